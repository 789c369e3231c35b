// The search window: results follow the typing, and a chosen result opens its window on
// its entry; reached from the main window's menu and Ctrl+F.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "tests/ui/support.h"
#include "toolkit/baked_pictures.h"

#include <memory>

namespace {

// The results' texts, in order.
QStringList texts(const QListWidget* results) {
    QStringList out;
    for (int i = 0; i < results->count(); ++i) out << results->item(i)->text();
    return out;
}

class PoiskTest : public ui::OneWindowTest {
protected:
    PoiskTest() : OneWindowTest("Poisk") {}

    // Types the query into a cleared input line, as a user would.
    void search(const QString& query) {
        auto* input = get<QLineEdit>("Vvod");
        input->clear();
        input->setFocus();
        ui::type(input, query);
    }
    // Row of the result whose text starts with `start`, or -1.
    int row(const QString& start) {
        auto* results = get<QListWidget>("Rezultaty");
        for (int i = 0; i < results->count(); ++i)
            if (results->item(i)->text().startsWith(start)) return i;
        return -1;
    }
    // Clicks result `row` with the mouse.
    void click(int row) {
        auto* results = get<QListWidget>("Rezultaty");
        results->scrollToItem(results->item(row));
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(row)).center());
    }
};

TEST_F(PoiskTest, MenuItemAndCtrlFOpenIt) {
    tk::Window* swod = tk::show("Swod");
    auto* item = swod->findChild<QAction*>("Poisk_");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Поиск");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+F"));
    item->trigger();
    ASSERT_NE(window(), nullptr);
    window()->close();
    ui::settle();

    QApplication::setActiveWindow(swod);
    QTest::keyClick(swod, Qt::Key_F, Qt::ControlModifier);
    ui::settle();
    EXPECT_NE(window(), nullptr);
}

TEST_F(PoiskTest, ResultsFollowTheTypingBestFirstWithWhereTheyAre) {
    open();
    auto* results = get<QListWidget>("Rezultaty");
    auto* count = get<QLabel>("Метка2");
    EXPECT_EQ(results->count(), 0);
    EXPECT_EQ(count->text(), "");

    search("кор");
    const int some = results->count();
    ui::type(get<QLineEdit>("Vvod"), "унд");
    EXPECT_LT(results->count(), some);  // narrowed with every letter
    EXPECT_EQ(texts(results).value(0), "Корунд\n      Глоссарий");
    EXPECT_EQ(results->currentRow(), 0);
    EXPECT_EQ(count->text(), QString("Найдено: %1").arg(results->count()));

    search("Карбид кремния чёрный");  // "ё" and case do not matter
    EXPECT_EQ(texts(results).value(0), "53С — Карбид кремния черный\n      Марка абразива");

    search("qqq");
    EXPECT_EQ(results->count(), 0);
    EXPECT_EQ(count->text(), "Ничего не найдено");
    get<QLineEdit>("Vvod")->clear();
    EXPECT_EQ(results->count(), 0);
    EXPECT_EQ(count->text(), "");
}

struct Choice {
    const char* query;
    const char* result;  // start of the result clicked
    const char* window;
    const char* list;    // the list that must show the entry; empty: only opened
    const char* entry;
};

const Choice kChoices[] = {
    {"корунд", "Корунд\n", "Swod", "Комбо1", "Корунд"},
    {"2424", "ГОСТ 2424-83", "sootwet", "Комбо1", "ГОСТ 2424-83 "},
    {"CM1", "СМ1 ", "Tverdost", "Комбо1", "СМ1"},  // Latin letters for the Cyrillic grade
    {"пп", "ПП ", "Obozn", "Комбо2", "ПП"},
    {"5009", "ГОСТ 5009-82 — Шкурка", "Swod_shkurka", "Комбо1", "  5009-82"},
    {"k5", "К5 ", "Swjazka", "Комбо1", "К5"},
    {"лепест", "Круги лепестковые\n", "F_krug_l", "", ""},
    // Window captions, read from the windows themselves.
    {"рабочая скор", "Рабочая скорость\n      Окно программы", "Skorost", "", ""},
    {"расшифр", "Расшифровка обозначения\n", "Rasshifrovka", "", ""},
};

TEST_F(PoiskTest, ChoosingAResultOpensItsWindowOnItsEntry) {
    open();
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(c.query);
        search(QString::fromUtf8(c.query));
        const int r = row(QString::fromUtf8(c.result));
        ASSERT_GE(r, 0);
        click(r);
        ui::settle();
        ASSERT_NE(tk::Registry::instance().find(c.window), nullptr);
        if (*c.list) {
            auto* list = ui::find<tk::ComboBox>(c.window, QString::fromUtf8(c.list));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->text(), QString::fromUtf8(c.entry));
        }
    }
    // The chosen entry shows what the window shows for it when picked by hand.
    EXPECT_TRUE(ui::find<QLabel>("Swod", "Текст1")->text().startsWith("природный минерал"));
    EXPECT_EQ(ui::find<QLabel>("Obozn", "Метка3")->text(), "1");
}

// The captions stored when the program was built (so that the first search need not build all
// the windows) are the ones the windows themselves give.
TEST(StoredCaptions, AreTheWindowsOwn) {
    tk::Registry& registry = tk::Registry::instance();
    int stored = 0;
    for (const QString& name : registry.names()) {
        const QString caption = tk::bakedCaption(name);
        if (caption.isEmpty()) continue;
        ++stored;
        const std::unique_ptr<QWidget> built(registry.factories()[name]());
        EXPECT_EQ(caption, built->windowTitle()) << name.toStdString();
    }
    if (stored == 0) GTEST_SKIP() << "built without stored pictures";
    EXPECT_EQ(stored, registry.names().size());
}

TEST_F(PoiskTest, FindsWindowsByTheirCaptionsWithoutOpeningThem) {
    open();
    search("Шкурка по ГОСТ 27181");
    EXPECT_EQ(texts(get<QListWidget>("Rezultaty")),
              QStringList({"Шкурка по ГОСТ 27181-86\n      Окно программы", "Шкурка по ГОСТ 27181-86\n      Окно программы"}));
    EXPECT_EQ(tk::Registry::instance().find("F27181"), nullptr);
    EXPECT_EQ(tk::Registry::instance().find("F27181a"), nullptr);
    EXPECT_EQ(tk::Registry::instance().caption("Nothing"), "");
}

TEST_F(PoiskTest, EnterOpensTheHighlightedResultTheBestUntilAnotherIsPicked) {
    open();
    search("24a");
    QTest::keyClick(get<QLineEdit>("Vvod"), Qt::Key_Return);
    ui::settle();
    auto* grade = ui::find<tk::ComboBox>("Marka", "Комбо1");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->text(), "24А");
    EXPECT_EQ(ui::find<QLabel>("Marka", "Метка1")->text(), "Электрокорунд белый");

    // Down and Up in the input line pick another result for Enter, staying inside the list.
    search("корунд");
    auto* input = get<QLineEdit>("Vvod");
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(get<QListWidget>("Rezultaty")->currentRow(), 0);
    QTest::keyClick(input, Qt::Key_Down);
    QTest::keyClick(input, Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(ui::find<tk::ComboBox>("Swod", "Комбо1")->text(), "Сферокорунд");

    search("qqq");  // nothing to open
    QTest::keyClick(input, Qt::Key_Down);
    QTest::keyClick(get<QLineEdit>("Vvod"), Qt::Key_Return);
}

}  // namespace
