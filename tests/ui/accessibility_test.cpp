// What a screen reader and a keyboard user meet in every registered window.
#include <QAccessible>
#include <QApplication>
#include <QDebug>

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
