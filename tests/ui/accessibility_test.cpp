// What a screen reader and a keyboard user meet in every registered window.
#include <QAccessible>
#include <QApplication>
#include <QDebug>
#include <QLabel>

#include "tests/ui/support.h"
#include "toolkit/accessibility.h"

namespace {

class Accessibility : public ui::WindowTest {};

// Walks the accessibility tree as a screen reader does and collects the controls that must
// have a name and say nothing.
void silent(QAccessibleInterface* node, QStringList& out, int depth = 0) {
    if (!node || depth > 40) return;
    if (auto* w = qobject_cast<QWidget*>(node->object()); w && w->isVisibleTo(w->window()) && tk::needsName(w)) {
        const QString name = node->text(QAccessible::Name).trimmed();
        const QString what = w->window()->objectName() + "/" + w->objectName() + " (" + w->metaObject()->className() + ")";
        if (name.isEmpty()) out << what;
        // SHL_PRINT_NAMES=1 lists what a screen reader says for each, for reading them through.
        if (qEnvironmentVariableIsSet("SHL_PRINT_NAMES")) qInfo().noquote() << what << "->" << name << "[" + w->accessibleName() + "]";
    }
    for (int i = 0; i < node->childCount(); ++i) silent(node->child(i), out, depth + 1);
}

TEST_F(Accessibility, EveryFocusableControlAndPictureHasAName) {
    QStringList names = tk::Registry::instance().names();
    names.sort();
    for (const QString& name : names) {
        tk::Window* w = tk::show(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QStringList unnamed;
        silent(QAccessible::queryAccessibleInterface(w), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
        w->close();
        ui::settle();
    }
}

TEST_F(Accessibility, PicturesSayWhatTheyShow) {
    tk::show("Swod");
    auto* button = ui::find<QWidget>("Swod", "Комманда1");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->accessibleName().isEmpty());
    tk::show("Obozn");
    EXPECT_EQ(ui::find<QWidget>("Obozn", "Рисунок1")->accessibleName(), "Сечение круга типа 1");
    tk::show("Primer");
    EXPECT_EQ(ui::find<QWidget>("Primer", "Метка4")->accessibleName(), "Зернистость: 10-П");
}

// Controls whose neighbours once gave them a wrong name: a grit list named after the kind
// heading beside it, drop-downs after the note over them, tables after one column's heading or
// a note, words broken over two lines read in halves, pictures all named for the window.
TEST_F(Accessibility, ControlsAreNamedForWhatTheyAre) {
    struct Case {
        const char* window;
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {"F27181a", "Комбо1", "Вид шкурки"},
        {"F27181a", "Комбо2", "Зернистость"},
        {"F27181a", "Изображение1", "Разрывная нагрузка, Н, не менее"},
        {"F27181", "И1", "Шлифматериалы и связки"},
        {"F13344", "Изображение1", "Размеры рулонов"},
        {"F10054", "Изображение2", "Марки шлифматериала"},
        {"F5009", "Комманда4", "Вид рабочего слоя"},
        {"Obozn", "Комбо1", "Обозначение типа"},
        {"Zerno", "Комбо1", "Зернистость"},
        {"F_bobina", "Комбо1", "Стандарт шлифовальной шкурки"},
        {"F_lenta", "Комбо1", "Стандарт шлифовальной шкурки"},
        {"F_konus", "И_К", "Размеры полного конуса"},
        {"F_disk", "Изображение1", "Размеры шлифовальных дисков, мм"},
        {"Tip12", "Изображение1", "Тип 12"},
        {"Skorost", "Комбо4", "Цветные полосы"},
        {"Tip_brus", "Комбо1", "Тип бруска"},
        {"Tip_seg", "Комбо1", "Тип сегмента"},
        {"Zwuk", "Комбо2", "Степень твердости: из зеленого карбида кремния"},
        {"Poisk", "Rezultaty", "Найдено"},
        {"Rasshifrovka", "Elementy", "Элементы обозначения"},
        {"Swod_shkurka", "Комманда1", "Шкурка по выбранному ГОСТ"},
        {"Primer_brus", "Изображение1", "Таблица зернистостей"},
        {"Avtor", "Изображение1(3)", "Круг отрезной"},
    };
    for (const Case& c : cases) {
        tk::show(c.window);
        auto* w = ui::find<QWidget>(c.window, c.control);
        ASSERT_NE(w, nullptr) << c.window << "/" << c.control;
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.name)) << c.window << "/" << c.control;
    }
}

// On this desktop a drop-down reports its entry as its name; what it is comes from the label it
// is "labelled by", which must be the one beside it.
TEST_F(Accessibility, DropDownsAreLabelledByTheLabelBesideThem) {
    struct Case {
        const char* window;
        const char* control;
        const char* label;
    };
    const Case cases[] = {
        {"F27181a", "Комбо2", "Зернистость"},  // its heading broken over two lines
        {"F_bobina", "Комбо1", "Стандарт шлифовальной шкурки"},
    };
    for (const Case& c : cases) {
        tk::show(c.window);
        QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(ui::find<QWidget>(c.window, c.control));
        ASSERT_NE(combo, nullptr) << c.window;
        QStringList labels;
        for (const auto& [other, relation] : combo->relations(QAccessible::Label))
            if (qobject_cast<QLabel*>(other->object())) labels << other->text(QAccessible::Name).simplified().remove("- ");
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(c.label)}) << c.window;
    }
}

TEST_F(Accessibility, EscapeClosesEveryWindowButTheMainOne) {
    tk::show("Swod");
    tk::Window* zerno = tk::show("Zerno");
    QTest::keyClick(zerno, Qt::Key_Escape);
    ui::settle();
    EXPECT_EQ(tk::Registry::instance().find("Zerno"), nullptr);
    QTest::keyClick(tk::Registry::instance().find("Swod"), Qt::Key_Escape);
    ui::settle();
    EXPECT_NE(tk::Registry::instance().find("Swod"), nullptr);
}

// From the keyboard alone: Tab reaches a section button of the main window and Return presses it.
TEST_F(Accessibility, TabAndReturnOpenASection) {
    tk::Window* swod = tk::show("Swod");
    QWidget* button = ui::find<QWidget>("Swod", "Комманда1");
    ASSERT_NE(button, nullptr);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::qWait(200);  // the press is animated, as a click on the screen
    EXPECT_NE(tk::Registry::instance().find("Primer"), nullptr);
    (void)swod;
}

}  // namespace
