// The grit window: the bordered table of grain size and content indices, the application
// of the grit and the legend, driven by the grit list.
#include <QLabel>

#include "toolkit/lists.h"
#include "data/grits.h"
#include "tests/ui/support.h"

namespace {

// SetUp shows the Zerno window and fetches the grit list. A missing window or list aborts the test
// before any check uses them.
class ZernoTest : public ui::WindowTest {
protected:
    void SetUp() override {
        window = tk::show("Zerno");
        ASSERT_NE(window, nullptr);
        combo = ui::find<tk::ComboBox>("Zerno", "Комбо1");
        ASSERT_NE(combo, nullptr);
    }
    // Looks the label up anew on each call; OpensOnTen checks every fixed name for null before
    // reading its text.
    static QLabel* label(const char* name) { return ui::find<QLabel>("Zerno", name); }
    // Grain size, В, П, Н, Д as the value row shows them.
    static QStringList row() {
        // The value cells run Метка12, 11, 10, 9 for В, П, Н, Д, the reverse of their numbers,
        // matching the heads Метка4 to Метка7.
        return {label("Метка8")->text(), label("Метка12")->text(), label("Метка11")->text(),
                label("Метка10")->text(), label("Метка9")->text()};
    }
    static QString application() { return label("Метка13")->text(); }
    // Groups count from one here: group 5 reads data::gritApplications[4].
    static QString applicationText(int group) { return tk::qs(data::gritApplications[group - 1]); }

    void choose(int i) { ui::choose(combo, i); }

    tk::Window* window = nullptr;
    tk::ComboBox* combo = nullptr;
};

TEST_F(ZernoTest, OpensOnTenWithTheTableAndLegend) {
    EXPECT_EQ(window->windowTitle(), "Зернистость");
    EXPECT_EQ(window->size(), QSize(283, 307));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(245, 245, 255));

    EXPECT_EQ(combo->count(), 28);
    EXPECT_EQ(combo->itemText(0), "200");
    EXPECT_EQ(combo->itemText(14), "    8");
    EXPECT_EQ(combo->itemText(27), "М5");
    // The window opens on "  10", index 13 of the 28 entries, as TypingIsSwallowed confirms
    // through listIndex.
    EXPECT_EQ(combo->text(), "  10");
    EXPECT_EQ(row(), QStringList({"125-100", "-", "55", "45", "41"}));
    EXPECT_EQ(application(), applicationText(5));

    const struct {
        const char* name;
        const char* text;
    } fixed[] = {
        {"Метка1", "                    Зернис- тость"},
        {"Метка2", "Размер зерна основной фракции, мкм"},
        {"Метка3", "Индекс обозна- чения содержания зерна основной фракции*, %"},
        {"Метка4", "В"}, {"Метка5", "П"}, {"Метка6", "Н"}, {"Метка7", "Д"},
        {"Метка14", "* В - высшее"}, {"Метка17", "П - повышенное"},
        {"Метка16", "Н - нормальное"}, {"Метка15", "Д - допустимое"},
    };
    for (const auto& f : fixed) {
        ASSERT_NE(label(f.name), nullptr) << f.name;
        EXPECT_EQ(label(f.name)->text(), f.text) << f.name;
    }
    EXPECT_EQ(label("Метка4")->toolTip(), "Высшее");
    EXPECT_EQ(label("Метка12")->toolTip(), "Высшее");
}

TEST_F(ZernoTest, CellsFormOneBorderedTable) {
    // Each index head stands over its value cell; neighbours share their border line.
    const char* heads[] = {"Метка4", "Метка5", "Метка6", "Метка7"};
    const char* values[] = {"Метка12", "Метка11", "Метка10", "Метка9"};
    // QRect::right() is left + width − 1, so equal right and left edges mean neighbouring cells
    // overlap by one pixel and draw one shared border line.
    for (int i = 0; i < 4; ++i) {
        const QRect head = label(heads[i])->geometry(), value = label(values[i])->geometry();
        EXPECT_EQ(head.left(), value.left()) << heads[i];
        EXPECT_EQ(head.right(), value.right()) << heads[i];
        EXPECT_EQ(head.bottom(), value.top()) << heads[i];
        EXPECT_EQ(label(values[i])->frameShape(), QFrame::Box);
        EXPECT_EQ(label(values[i])->palette().color(QPalette::Window), QColor(255, 255, 255));
        // The first value cell has no left neighbour, so the shared-border check starts from the
        // second.
        if (i > 0) {
            EXPECT_EQ(label(values[i - 1])->geometry().right(), value.left());
        }
    }
    // Метка3 must span exactly from the first index head to the last.
    const QRect spanning = label("Метка3")->geometry();
    EXPECT_EQ(spanning.left(), label("Метка4")->geometry().left());
    EXPECT_EQ(spanning.right(), label("Метка7")->geometry().right());
    EXPECT_EQ(label("Метка1")->geometry().right(), label("Метка2")->geometry().left());
    EXPECT_EQ(label("Метка2")->geometry().right(), spanning.left());
    // The grit list sits directly left of the grain-size cell, and the application label lies
    // wholly below that row.
    EXPECT_EQ(combo->geometry().right(), label("Метка8")->geometry().left());
    EXPECT_LT(label("Метка8")->geometry().bottom(), label("Метка13")->geometry().top());
}

TEST_F(ZernoTest, ChosenGritShowsItsRowAndApplication) {
    const struct {
        int index;
        const char* entry;
        QStringList row;
        int application;
    } cases[] = {
        {0, "200", {"2500-2000", "-", "55", "45", "41"}, 1},
        {4, "  80", {"1000-800", "-", "55", "45", "41"}, 1},
        {5, "  63", {"800-630", "-", "55", "45", "41"}, 2},
        {9, "  25", {"315-250", "-", "55", "43", "39"}, 3},
        {12, "  12", {"160-125", "-", "55", "45", "41"}, 5},
        {15, "    6", {"80-63", "-", "55", "40", "36"}, 5},
        {16, "    5", {"63-50", "-", "55", "40", "36"}, 6},
        {19, "М63", {"63-50", "60", "50", "45", "42"}, 7},
        {17, "    4", {"50-40", "-", "55", "40", "36"}, 6},
        {20, "М50", {"50-40", "60", "50", "45", "42"}, 7},
        {18, "    3", {"40-28", "-", "55", "40", "36"}, 6},
        {21, "М40", {"40-28", "60", "50", "45", "42"}, 7},
        {23, "М20", {"20-14", "60", "50", "40", "37"}, 7},
        {25, "М10", {"10-7", "55", "45", "40", "37"}, 7},
        {27, "М5", {"5-3", "55", "45", "40", "37"}, 7},
    };
    for (const auto& c : cases) {
        choose(c.index);
        EXPECT_EQ(combo->text(), c.entry);
        EXPECT_EQ(row(), c.row) << c.entry;
        EXPECT_EQ(application(), applicationText(c.application)) << c.entry;
    }
}

TEST_F(ZernoTest, ArrowKeysMoveThroughTheGrits) {
    combo->setFocus();
    // Up moves to the entry above, from index 13 through 12 to 11, towards the coarser grits that
    // start at "200".
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->text(), "  12");
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->text(), "  16");
    EXPECT_EQ(row(), QStringList({"200-160", "-", "55", "43", "39"}));
    EXPECT_EQ(application(), applicationText(4));
}

TEST_F(ZernoTest, TypingIsSwallowedAndRunsNoLookup) {
    combo->setFocus();
    ui::type(combo, "М8");
    EXPECT_EQ(combo->text(), "  10");
    // The list index stays on "  10" after typing, so typed letters neither select nor search.
    EXPECT_EQ(combo->listIndex(), 13);
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_Backspace);
    // Backspace edits the shown text from "  10" to "  1", but the row still shows the values for
    // 10, because no lookup runs.
    EXPECT_EQ(combo->text(), "  1");
    EXPECT_EQ(row(), QStringList({"125-100", "-", "55", "45", "41"}));
}

}  // namespace
