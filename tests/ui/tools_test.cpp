// The head, segment and bar windows, reached from their designation examples as a user
// would: type lists with their names, drawings and size tables, the scrolled tables, the
// accuracy lookups, and the bar window's height that follows its table.
#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <map>

#include "art/tool_drawing.h"
#include "tests/ui/support.h"
#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/toolkit.h"

namespace {

// Opens `window` as a user reaches it: the main window's button of the tool opens its
// designation example, whose `button` opens the window.
tk::Window* openFrom(const QString& example, const QString& button, const QString& window) {
    // Each example window is paired with the button of the main window "Swod" that opens it. at()
    // throws for any other example, so only these three examples can be passed.
    const std::map<QString, QString> swodButtons{
        {"Primer_gol", "Комманда4"}, {"Primer_seg", "Комманда5"}, {"Primer_brus", "Комманда6"}};
    // Every step returns nullptr as soon as a window or button can't be reached. The callers then
    // fail on ASSERT_NE instead of clicking a null pointer.
    if (!tk::show("Swod")) return nullptr;
    auto* toExample = ui::find<QAbstractButton>("Swod", swodButtons.at(example));
    if (!toExample) return nullptr;
    QTest::mouseClick(toExample, Qt::LeftButton);
    ui::settle();
    auto* b = ui::find<QAbstractButton>(example, button);
    if (!b) return nullptr;
    QTest::mouseClick(b, Qt::LeftButton);
    ui::settle();
    // The window is looked up by name in tk::Registry rather than taken from the click. This lets
    // a test open a window twice and compare the two pointers.
    return tk::Registry::instance().find(window);
}

// objectNames of the children of `w` with one of `names` that a user sees.
QStringList shown(QWidget* w, const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        if (auto* c = w->findChild<QWidget*>(n); c && c->isVisibleTo(w)) out << n;
    return out;
}

// Returns the name of the drawing held by the art::ToolDrawing descendant called `name`. It
// returns an empty QString when there is no such descendant or it holds no drawing. An empty
// `name` matches any ToolDrawing descendant.
QString drawingOf(QWidget* w, const QString& name) {
    const auto* d = w->findChild<art::ToolDrawing*>(name);
    return d && d->drawing() ? tk::qs(d->drawing()->name) : QString();
}

// ---- Tip_AW ----

class TipAwTest : public ui::OneWindowTest {
protected:
    TipAwTest() : OneWindowTest("Tip_AW") {}
    // The pictures are listed in the same order as the list entries, so entry i goes with picture
    // i; for example, index 3 (KW) goes with И_KW.
    const QStringList pictures{"И_DW", "И_EW", "И_F1W", "И_KW", "И_F2W", "И_FW"};
};

TEST_F(TipAwTest, OpensOnDwAndShowsOnlyTheChosenTypesPicture) {
    tk::Window* w = openFrom("Primer_gol", "Комманда1", "Tip_AW");
    ASSERT_NE(w, nullptr);
    auto* types = get<tk::ComboBox>("Комбо1");
    auto* name = get<QLabel>("Метка2");
    QStringList entries;
    for (int i = 0; i < types->count(); ++i) entries << types->itemText(i);
    EXPECT_EQ(entries, QStringList({"DW", "EW", "F-1W", "KW", "F-2W", "FW"}));
    EXPECT_EQ(types->text(), "DW");
    EXPECT_EQ(name->text(), "угловые");
    EXPECT_EQ(shown(w, pictures), QStringList{"И_DW"});
    EXPECT_EQ(drawingOf(w, "Изображение1"), "AW");

    // Each case chooses a list index and expects the type's name and exactly one visible picture.
    // That picture's own drawing must carry the picture's name.
    const struct {
        int index;
        const char* name;
        const char* picture;
    } cases[] = {{3, "конические с закругленной вершиной", "И_KW"},
                 {5, "шаровые с цилиндрической боковой поверхностью", "И_FW"},
                 {2, "сводчатые", "И_F1W"},
                 {2, "сводчатые", "И_F1W"}};  // the entry already shown, chosen again
    for (const auto& c : cases) {
        ui::choose(types, c.index);
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(shown(w, pictures), QStringList{c.picture});
        EXPECT_EQ(drawingOf(w->findChild<QWidget*>(c.picture), {}), c.picture);
    }
    // Typed characters never reach the list.
    ui::type(types, "KW");
    // The last case chose index 2, so И_F1W is still the only picture shown.
    EXPECT_EQ(shown(w, pictures), QStringList{"И_F1W"});
}

TEST_F(TipAwTest, TableFollowsTheBarWhileDraggingAndOnRelease) {
    open();
    auto* bar = get<QScrollBar>("ВСкролинг1");
    auto* table = get<tk::Grid>("Изображение2");
    auto* box = get<QWidget>("Рисунок1");
    ASSERT_TRUE(bar && table && box);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(table->y(), 0);
    EXPECT_EQ(table->cellText(0, 0), "3");
    EXPECT_EQ(table->rowCount(), 47);

    // With tracking off, a slider held down changes only sliderPosition and not value(). The table
    // offset checked next can therefore come only from the drag path. Releasing the slider then
    // delivers the value change separately.
    bar->setTracking(false);
    bar->setSliderDown(true);
    bar->setSliderPosition(4);  // dragging: Scroll
    // The bar moves the table 875 twips per step: 4 × 875 = 3500, and at the maximum 10 × 875 =
    // 8750.
    EXPECT_EQ(table->y(), tk::tw(-3500));
    bar->setSliderDown(false);  // released: Change
    EXPECT_EQ(bar->value(), 4);
    EXPECT_EQ(table->y(), tk::tw(-3500));

    bar->setValue(10);
    EXPECT_EQ(table->y(), tk::tw(-8750));
    // The last row has come into the box.
    EXPECT_LE(table->y() + table->cellRect(46, 0).bottom(), box->height() + 1);
    EXPECT_GE(table->y() + table->rowTop(46), 0);
}

// ---- Tochn_gol ----

class TochnGolTest : public ui::OneWindowTest {
protected:
    TochnGolTest() : OneWindowTest("Tochn_gol") {}
    // Reads seven value labels in a fixed order. The last two must match the 0,15 and 0,25 that
    // also appear in frame Рамка4.
    QStringList values() const {
        QStringList out;
        for (const char* n : {"Метка9", "Метка10", "Метка2", "Метка3", "Метка11", "Метка21", "Метка20"})
            out << get<QLabel>(n)->text();
        return out;
    }
};

TEST_F(TochnGolTest, EachListChangesOnlyItsOwnValues) {
    ASSERT_NE(openFrom("Primer_gol", "Комманда9", "Tochn_gol"), nullptr);
    EXPECT_EQ(values(), QStringList({"±0,2", "±0,4", "+0,2", "+0,3", "+0,5", "0,15", "0,25"}));
    const QString frame4 = "Рамка4";
    QStringList fixed;
    for (auto* l : window()->findChild<QWidget*>(frame4)->findChildren<QLabel*>()) fixed << l->text();
    // On failure, every label text of the frame is printed, joined by '|'.
    EXPECT_TRUE(fixed.contains("0,15") && fixed.contains("0,25")) << fixed.join('|').toStdString();

    ui::choose(get<tk::ComboBox>("Комбо1"), 4);  // "Свыше 50"
    EXPECT_EQ(values(), QStringList({"±0,6", "±1,0", "+0,2", "+0,3", "+0,5", "0,15", "0,25"}));
    ui::choose(get<tk::ComboBox>("Комбо3"), 2);  // "Свыше   6 до 18"
    EXPECT_EQ(values(), QStringList({"±0,6", "±1,0", "+0,2", "+0,3", "+2,0", "0,15", "0,25"}));
    ui::choose(get<tk::ComboBox>("Комбо1"), 1);  // the same text in the first list
    ui::choose(get<tk::ComboBox>("Комбо4"), 1);
    ui::choose(get<tk::ComboBox>("Комбо2"), 1);
    // Together, these three choices change every value except the fifth, which keeps the +2,0 set
    // by Комбо3.
    EXPECT_EQ(values(), QStringList({"±0,3", "±0,5", "+0,3", "+0,4", "+2,0", "0,25", "0,4"}));

    ui::type(get<tk::ComboBox>("Комбо1"), "До 6");
    // Typing does not select an entry, so the first value stays at ±0,3 from index 1 rather than
    // changing.
    EXPECT_EQ(get<QLabel>("Метка9")->text(), "±0,3");
}

// ---- Tip_seg ----

class TipSegTest : public ui::OneWindowTest {
protected:
    TipSegTest() : OneWindowTest("Tip_seg") {}
    // There are eight tables for twelve types; 6С, 7С, 9С and 10С have none.
    const QStringList tables{"И_СПа", "И_1Са", "И_2Са", "И_3Са", "И_4Са", "И_5Са", "И_8Са", "И_11Са"};
};

TEST_F(TipSegTest, BothButtonsOfTheExampleBringUpOneWindow) {
    tk::Window* first = openFrom("Primer_seg", "Комманда1", "Tip_seg");
    ASSERT_NE(first, nullptr);
    // Index 4 is a state that a freshly created window would not have. The text check after the
    // second opening therefore tells reuse apart from recreation.
    ui::choose(get<tk::ComboBox>("Комбо1"), 4);
    tk::Window* second = openFrom("Primer_seg", "Комманда9", "Tip_seg");
    EXPECT_EQ(second, first);
    EXPECT_EQ(get<tk::ComboBox>("Комбо1")->text(), "  4С");  // state unchanged
    int count = 0;
    // Counting top-level widgets by objectName also catches a duplicate window that the registry
    // would not return.
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->objectName() == "Tip_seg" ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(TipSegTest, EachTypeShowsItsNameDrawingAndAtMostOneTable) {
    tk::Window* w = open();
    ASSERT_NE(w, nullptr);
    auto* types = get<tk::ComboBox>("Комбо1");
    auto* name = get<QLabel>("Метка1");
    EXPECT_EQ(types->text(), "  СП");
    EXPECT_EQ(name->text(), "- прямоугольные");
    EXPECT_EQ(shown(w, tables), QStringList{"И_СПа"});
    const struct {
        const char* entry;
        const char* name;
        const char* drawing;
        const char* table;  // "": none shown
    } cases[] = {
        {"  СП", "- прямоугольные", "И_СП", "И_СПа"},   {"  1С", "- выпукло-вогнутые", "И_1С", "И_1Са"},
        {"  2С", "- вогнуто-выпуклые", "И_2С", "И_2Са"}, {"  3С", "- выпукло-плоские", "И_3С", "И_3Са"},
        {"  4С", "- плоско-выпуклые", "И_4С", "И_4Са"},  {"  5С", "- трапецевидные", "И_5С", "И_5Са"},
        {"  6С", "- специальные", "И_6С", ""},           {"  7С", "- специальные", "И_7С", ""},
        {"  8С", "- специальные", "И_8С", "И_8Са"},      {"  9С", "- специальные", "И_9С", ""},
        {"10С", "- специальные", "И_10С", ""},           {"11С", "- специальные", "И_11С", "И_11Са"},
    };
    // The cases follow the list order, so cases[i] describes entry i. The count is asserted first
    // so the loop never chooses past a shorter list.
    ASSERT_EQ(types->count(), 12);
    for (int i = 0; i < 12; ++i) {
        const auto& c = cases[i];
        ui::choose(types, i);
        EXPECT_EQ(types->text(), c.entry);
        EXPECT_EQ(name->text(), c.name) << c.entry;
        EXPECT_EQ(drawingOf(w, "Рисунок1"), c.drawing) << c.entry;
        // An empty table string maps to an empty list, so for those types none of the eight tables
        // may be visible.
        EXPECT_EQ(shown(w, tables), *c.table ? QStringList{c.table} : QStringList{}) << c.entry;
    }
}

// ---- Tip_brus ----

class TipBrusTest : public ui::OneWindowTest {
protected:
    TipBrusTest() : OneWindowTest("Tip_brus") {}
    // Checked after every type change: the bar is back at 0 and the table at the top, and the
    // strip and the bar appear together. Box and window heights change by the same amount (2775 −
    // 1035 = 1740 = 6275 − 4535), while the width stays at 4245 twips.
    void expectLayout(bool strip, int boxTw, int windowTw) {
        QWidget* w = window();
        EXPECT_EQ(get<QWidget>("Изображение2")->isVisibleTo(w), strip);
        EXPECT_EQ(get<QScrollBar>("ВСкролинг1")->isVisibleTo(w), strip);
        EXPECT_EQ(get<QScrollBar>("ВСкролинг1")->value(), 0);
        EXPECT_EQ(get<tk::Grid>("Изображение1")->y(), 0);
        auto* box = get<QWidget>("Рисунок2");
        EXPECT_EQ(box->height(), tk::tw(boxTw));
        EXPECT_EQ(w->size(), QSize(tk::tw(4245), tk::tw(windowTw)));
        EXPECT_LT(box->geometry().bottom(), w->height());  // nothing cut off below
    }
};

TEST_F(TipBrusTest, HeightStripAndBarFollowTheTypeAndTheScrollResets) {
    tk::Window* w = openFrom("Primer_brus", "Комманда1", "Tip_brus");
    ASSERT_NE(w, nullptr);
    auto* types = get<tk::ComboBox>("Комбо1");
    auto* name = get<QLabel>("Метка1");
    auto* bar = get<QScrollBar>("ВСкролинг1");
    auto* table = get<tk::Grid>("Изображение1");
    EXPECT_EQ(types->text(), "БКв");
    EXPECT_EQ(name->text(), "квадратные");
    EXPECT_EQ(drawingOf(w, "Рисунок1"), "И_БКв");
    EXPECT_EQ(table->cellText(0, 1), "25");
    expectLayout(true, 2775, 6275);
    bar->setValue(12);
    // For БКв each bar step moves the table 100 twips: 12 × −100 = −1200.
    EXPECT_EQ(table->y(), tk::tw(-1200));

    const struct {
        int index;
        const char* name;
        const char* drawing;
        bool strip;
        // `step` is the table offset per bar step in twips. It is 0 for the types without a strip,
        // which are not scrolled.
        int box, height, step;
        const char* firstCell;
    } cases[] = {
        {2, "треугольные", "И_БТ", false, 1035, 4535, 0, "B"},
        {1, "прямоугольные", "И_БП", true, 2775, 6275, -820, "2"},
        {3, "круглые", "И_Бкр", false, 1035, 4535, 0, "D"},
        {4, "полукруглые", "И_БПкр", false, 1035, 4535, 0, "D"},
        {0, "квадратные", "И_БКв", true, 2775, 6275, -100, "2"},
    };
    for (const auto& c : cases) {
        // The type name labels every failure in the iteration, including those raised inside
        // expectLayout.
        SCOPED_TRACE(c.name);
        ui::choose(types, c.index);
        EXPECT_EQ(name->text(), c.name);
        EXPECT_EQ(drawingOf(w, "Рисунок1"), c.drawing);
        EXPECT_EQ(table->cellText(0, 0), c.firstCell);
        expectLayout(c.strip, c.box, c.height);
        if (c.strip) {
            bar->setValue(12);
            // The offset follows the chosen type. For example, прямоугольные gives 12 × −820 =
            // −9840 twips, and returning to квадратные gives −1200 again.
            EXPECT_EQ(table->y(), tk::tw(12 * c.step));
        }
    }
}

// ---- Klass_brus ----

using KlassBrusTest = ui::WindowTest;

TEST_F(KlassBrusTest, OpensFromTheBarExampleWithItsTexts) {
    tk::Window* w = openFrom("Primer_brus", "Комманда9", "Klass_brus");
    ASSERT_NE(w, nullptr);
    // This fixture has no single window, so each lookup names Klass_brus explicitly.
    const QString text = ui::find<QLabel>("Klass_brus", "Метка1")->text();
    // Eight line breaks make nine lines. The last line is compared in full, dot leaders included.
    EXPECT_EQ(text.count('\n'), 8);
    EXPECT_TRUE(text.endsWith("- бруски прочив типов  . . . . . . . . . . . . . . . . . . . ± IT17/2."));
    auto* table = ui::find<tk::Grid>("Klass_brus", "Изображение1");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellText(2, 2), "-");
    EXPECT_EQ(table->cellText(5, 2), "1,0");
}

}  // namespace
