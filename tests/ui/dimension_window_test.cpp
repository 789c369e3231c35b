// The dependent-list window on a small chain that uses what the type 1 window does not: a
// drop-down as first list, two lists refilled by the same click, and an empty refill.
#include <QLabel>

#include <array>

#include "toolkit/lists.h"
#include "tests/ui/support.h"
#include "families/dimension_window.h"

namespace {

using data::Entries;
using data::Selections;

// A: "1", "2", "3". B depends on A (nothing for "3"); C depends on A alone, so a click on B
// must leave it alone. Labels: LB the text of B, then LC the text of C.
constexpr std::array<data::DependentList, 3> kLists{
    data::DependentList{"A", [](Selections) { return Entries{"1", "2", "3"}; }},
    data::DependentList{"B",
                        [](Selections s) {
                            // An A choice of "1" gives B two entries and "2" gives one; anything
                            // else, here "3", gives none, which is the empty refill the second
                            // test checks.
                            if (s[0] == "1") return Entries{"10", "11"};
                            if (s[0] == "2") return Entries{"20"};
                            return Entries{};
                        }},
    data::DependentList{"C", [](Selections s) { return s[0] == "1" ? Entries{"c1", "c2"} : Entries{"c3"}; }},
};

// Builds label texts in chain order, LB from B's choice and then LC from C's. The loop breaks at
// the first empty choice, so an empty B also leaves LC out even when C has a choice: choices {"3",
// "", "c3"} give no labels at all.
data::Labels labelTexts(Selections chosen) {
    data::Labels out;
    for (auto [label, source] : {std::pair{"LB", 1}, std::pair{"LC", 2}}) {
        if (chosen[source].empty()) break;
        out.push_back({label, std::string(chosen[source])});
    }
    return out;
}

// Built on the first call and kept for the program's life, so every window made from design()
// refers to this one chain object.
const data::DependentLists& chain() {
    static const data::DependentLists c{kLists, labelTexts};
    return c;
}

using families::ListDesign;
using families::ListKind;

// A is the only drop-down, so the fixture finds it as a tk::ComboBox and finds B and C as
// tk::ListBox.
constexpr std::array<ListDesign, 3> kPlaces{
    ListDesign{ListKind::DropDown, {60, 300, 900, 360}, "HA", "A", "A", false},
    ListDesign{ListKind::ListBox, {1080, 300, 900, 1200}, "HB", "B"},
    ListDesign{ListKind::ListBox, {2100, 300, 900, 1200}, "HC", "C", {}, true, 0},
};
constexpr std::array<families::ChainDesign, 1> kChains{families::ChainDesign{chain, kPlaces}};
// The notes carry the names LB and LC that labelTexts fills and shown() reads back.
constexpr std::array<families::NoteDesign, 2> kNotes{
    families::NoteDesign{"LB", "-", {60, 1700, 900, 240}},
    families::NoteDesign{"LC", "-", {1080, 1700, 900, 240}},
};

const families::DimensionWindowDesign& design() {
    static const families::DimensionWindowDesign d{
        .window = {"Chain", "Chain", 3200, 2100},
        .background = QColor(255, 250, 215),
        .chains = kChains,
        .notes = kNotes,
    };
    return d;
}

class DimensionWindowTest : public ui::WindowTest {
protected:
    // The window is registered under "Chain" before tk::show is called with that name. The ASSERTs
    // stop the test before a null list pointer can be used.
    void SetUp() override {
        tk::Registry::instance().add("Chain", [] { return new families::DimensionWindow(design()); });
        ASSERT_NE(tk::show("Chain"), nullptr);
        a = ui::find<tk::ComboBox>("Chain", "A");
        b = ui::find<tk::ListBox>("Chain", "B");
        c = ui::find<tk::ListBox>("Chain", "C");
        ASSERT_TRUE(a && b && c);
    }
    static void click(tk::ListBox* list, int row) {
        // Clicks the centre of the row's rectangle in the viewport, so the choice comes through a
        // real mouse click, not a set index.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->entryRect(row).center());
    }
    // Both note texts joined by one space, for example "10 c1" right after the window opens.
    QString shown() const {
        return ui::find<QLabel>("Chain", "LB")->text() + " " + ui::find<QLabel>("Chain", "LC")->text();
    }

    ui::ScopedRegistry registry;
    tk::ComboBox* a = nullptr;
    tk::ListBox* b = nullptr;
    tk::ListBox* c = nullptr;
};

}  // namespace

TEST_F(DimensionWindowTest, ListsRefilledByTheSameClickKeepEachOther) {
    EXPECT_EQ(a->text(), "1");
    EXPECT_EQ(b->text(), "10");
    EXPECT_EQ(c->text(), "c1");
    EXPECT_EQ(shown(), "10 c1");

    // Row 1 of C is "c2". B keeps "10" because C's entries depend only on A.
    click(c, 1);
    EXPECT_EQ(b->text(), "10");
    EXPECT_EQ(shown(), "10 c2");
    click(b, 1);
    EXPECT_EQ(c->text(), "c2") << "C depends on A only: a click on B leaves it";
    EXPECT_EQ(shown(), "11 c2");

    // Down on the focused drop-down moves A from "1" to "2". That refills B with its single entry
    // "20" and C with "c3".
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Down);
    EXPECT_EQ(a->text(), "2");
    EXPECT_EQ(b->count(), 1);
    EXPECT_EQ(c->text(), "c3");
    EXPECT_EQ(shown(), "20 c3");
}

TEST_F(DimensionWindowTest, AnEmptyRefillStopsQuietly) {
    // Index 2 is "3", for which B's source returns no entries.
    a->setListIndex(2);
    EXPECT_EQ(b->count(), 0);
    // labelTexts breaks at the empty B, so neither note changes from its earlier text.
    EXPECT_EQ(shown(), "10 c1") << "the labels stop at the first list without a choice";
    // Going back to "1" refills B, and its first entry "10" is chosen again.
    a->setListIndex(0);
    EXPECT_EQ(shown(), "10 c1");
    EXPECT_EQ(b->text(), "10");
}
