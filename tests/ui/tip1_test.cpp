// The type 1 dimension window: D, then the bores H for it, then the heights T for the pair.
#include <QLabel>

#include "toolkit/lists.h"
#include "art/section_drawing.h"
#include "tests/ui/support.h"

namespace {

// SetUp opens Tip1 and binds the three lists. The ASSERTs end a test early if the window or any
// list is missing.
class Tip1Test : public ui::WindowTest {
protected:
    void SetUp() override {
        window = tk::show("Tip1");
        ASSERT_NE(window, nullptr);
        d = ui::find<tk::ListBox>("Tip1", "D");
        h = ui::find<tk::ListBox>("Tip1", "H");
        t = ui::find<tk::ListBox>("Tip1", "T");
        ASSERT_TRUE(d && h && t);
    }
    // The texts at the height, the bore and the outer diameter of the drawing.
    QStringList labels() const {
        QStringList out;
        // Order is T, H, D: at startup {"6", "ф1", "ф3"} reads height 6, bore ф1, diameter ф3.
        for (const char* name : {"Метка4", "Метка5", "Метка6"}) out << ui::find<QLabel>("Tip1", name)->text();
        return out;
    }

    tk::Window* window = nullptr;
    tk::ListBox* d = nullptr;
    tk::ListBox* h = nullptr;
    tk::ListBox* t = nullptr;
};

}  // namespace

TEST_F(Tip1Test, OpensWithDiameter3) {
    EXPECT_EQ(window->windowTitle(), "Тип 1");
    EXPECT_EQ(window->size(), QSize(355, 181));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 250, 215));
    EXPECT_EQ(ui::find<art::SectionDrawing>("Tip1", "Рисунок1")->type(), 1);
    for (auto [name, text] : {std::pair{"Метка1", "D"}, std::pair{"Метка2", "H"}, std::pair{"Метка3", "T"}})
        EXPECT_EQ(ui::find<QLabel>("Tip1", name)->text(), text);
    // Entries are right-aligned with leading spaces, so every comparison uses the padded text,
    // such as "      3" and "1060".
    EXPECT_EQ(d->count(), 30);
    EXPECT_EQ(d->entry(29), "1060");
    EXPECT_EQ(d->text(), "      3");
    // D 3 has the single bore "    1", and that pair offers heights 6, 8 and 10.
    EXPECT_EQ(ui::entries(h), QStringList({"    1"}));
    EXPECT_EQ(h->text(), "    1");
    EXPECT_EQ(ui::entries(t), QStringList({"    6", "    8", "  10"}));
    EXPECT_EQ(t->text(), "    6");
    EXPECT_EQ(labels(), QStringList({"6", "ф1", "ф3"}));
}

TEST_F(Tip1Test, ClickingDThenHOffersThePermittedHeights) {
    const struct {
        const char* d;
        const char* h;  // clicked after D; empty: the first H stays
        QStringList bores;
        QStringList heights;
        QStringList labels;  // with the first height selected
    } cases[] = {
        {"    63", "  16", {"  10", "  16", "  20"}, {"  13"}, {"13", "ф16", "ф63"}},
        {"    50", "  10", {"  10", "  13", "  16"}, {"    4", "    5"}, {"4", "ф10", "ф50"}},
        {"      5", "", {"    2"}, {"    2", "    8"}, {"2", "ф2", "ф5"}},
        {"      8", "    3", {"    3", "    4"}, {"    6", "    8", "  10", "  13", "  16"}, {"6", "ф3", "ф8"}},
        {"      8", "    4", {"    3", "    4"}, {"    6", "  10", "  16"}, {"6", "ф4", "ф8"}},
        {"    20", "    6", {"    6", "    8"},
         {"    4", "    5", "    6", "    8", "  10", "  13", "  16", "  20", "  25", "  32", "  40"}, {"4", "ф6", "ф20"}},
        {"    20", "    8", {"    6", "    8"}, {"  16", "  25", "  32"}, {"16", "ф8", "ф20"}},
        {"  600", "305", {"203", "305"},
         {"  10", "  13", "  16", "  20", "  25", "  32", "  40", "  50", "  63", "  80", "100", "125", "150", "160", "200",
          "250"},
         {"10", "ф305", "ф600"}},
        {"  600", "203", {"203", "305"},
         {"  10", "  13", "  16", "  20", "  25", "  32", "  40", "  50", "  63", "  80", "100", "125", "160", "200"},
         {"10", "ф203", "ф600"}},
        {"1060", "", {"305"}, {"  40", "  50", "  63", "  80", "100", "125"}, {"40", "ф305", "ф1060"}},
    };
    // Each case clicks D first, so H and T are rebuilt before anything is checked. The T list is
    // then checked for the chosen pair.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.d) + " / " + c.h);
        ui::clickEntry(d, c.d);
        EXPECT_EQ(ui::entries(h), c.bores);
        // An empty h (first character zero) skips the click, so the first bore D offered stays
        // selected.
        if (*c.h) ui::clickEntry(h, c.h);
        EXPECT_EQ(ui::entries(t), c.heights);
        // After each cascade the first height is selected, and the labels show that height.
        EXPECT_EQ(t->text(), c.heights.value(0));
        EXPECT_EQ(labels(), c.labels);
    }
}

TEST_F(Tip1Test, ClickingTWritesItsHeight) {
    ui::clickEntry(d, "  500");
    ui::clickEntry(h, "305");
    // With D 500 and H 305, T 8 is only written to the height label; bore and diameter stay as
    // chosen.
    ui::clickEntry(t, "    8");
    EXPECT_EQ(labels(), QStringList({"8", "ф305", "ф500"}));
    // A new D resets H to its first bore, "    1,6" for D 4. T 1,6 is then clicked from that
    // pair's heights.
    ui::clickEntry(d, "      4");
    ui::clickEntry(t, "    1,6");
    EXPECT_EQ(labels(), QStringList({"1,6", "ф1,6", "ф4"}));
}

TEST_F(Tip1Test, AnotherDResetsHAndTToTheirFirstEntries) {
    ui::clickEntry(d, "    25");
    ui::clickEntry(h, "  10");
    ui::clickEntry(t, "  20");
    ui::clickEntry(d, "    32");  // its bores "    6", "  10", "  13" include the previous 10
    // H goes back to its first bore "    6", even though the previous 10 is also offered. T
    // follows from the pair (32, 6).
    EXPECT_EQ(h->text(), "    6");
    EXPECT_EQ(ui::entries(t), QStringList({"    2,5", "    3,2", "    4", "    5", "    6", "    8", "  10"}));
    EXPECT_EQ(t->text(), "    2,5");
    EXPECT_EQ(labels(), QStringList({"2,5", "ф6", "ф32"}));
}

TEST_F(Tip1Test, ArrowKeysRunTheSameCascades) {
    d->setFocus();
    // Down from D 3 selects D 4, and the cascade selects H "    1,6" and T's first height 1 from
    // 11 entries.
    QTest::keyClick(d, Qt::Key_Down);
    EXPECT_EQ(d->text(), "      4");
    EXPECT_EQ(h->text(), "    1,6");
    EXPECT_EQ(t->count(), 11);
    EXPECT_EQ(labels(), QStringList({"1", "ф1,6", "ф4"}));

    QTest::keyClick(d, Qt::Key_Down);
    QTest::keyClick(d, Qt::Key_Down);  // "      6": bores "    1,6", "    2"
    h->setFocus();
    // Down in H moves from "    1,6" to "    2". T is rebuilt for (6, 2), and its first height is
    // 2.
    QTest::keyClick(h, Qt::Key_Down);
    EXPECT_EQ(h->text(), "    2");
    EXPECT_EQ(t->text(), "    2");
    EXPECT_EQ(labels(), QStringList({"2", "ф2", "ф6"}));

    t->setFocus();
    // End selects the last height, "  13", and only the height label changes.
    QTest::keyClick(t, Qt::Key_End);
    EXPECT_EQ(t->text(), "  13");
    EXPECT_EQ(labels(), QStringList({"13", "ф2", "ф6"}));
}

TEST_F(Tip1Test, TypingMovesNoSelection) {
    d->setFocus();
    ui::type(d, "5");
    // Even a full entry's digits, "1060", select nothing, so D stays at 3.
    ui::type(d, "1060");
    EXPECT_EQ(d->text(), "      3");
    h->setFocus();
    ui::type(h, "1");
    t->setFocus();
    ui::type(t, "8");
    EXPECT_EQ(h->text(), "    1");
    EXPECT_EQ(t->text(), "    6");
    EXPECT_EQ(labels(), QStringList({"6", "ф1", "ф3"}));
}

TEST_F(Tip1Test, ReopenedAfterClosingStartsFromD3) {
    ui::clickEntry(d, "  900");
    // The window is built afresh after closing, so it starts again from D 3 with its first bore
    // and height.
    window->close();
    ui::settle();
    tk::show("Tip1");
    EXPECT_EQ(ui::find<tk::ListBox>("Tip1", "D")->text(), "      3");
    EXPECT_EQ(labels(), QStringList({"6", "ф1", "ф3"}));
}
