// Size tables and lookups of grinding heads, segments and bars, and the accuracy of heads.
#include <gtest/gtest.h>

#include <string>

#include "data/bar_sizes.h"
#include "data/head_accuracy.h"
#include "data/head_sizes.h"
#include "data/segment_sizes.h"

namespace {

std::string at(const data::GridTable& t, int row, int col) {
    const auto* cell = data::cellAt(t, row, col);
    return cell ? std::string(cell->text) : std::string("<none>");
}

// Top row and number of rows of the cell covering a slot.
std::pair<int, int> span(const data::GridTable& t, int row, int col) {
    // {-1, 0} marks an uncovered slot; no real cell starts on a negative row, so it never equals
    // an expected span.
    const auto* cell = data::cellAt(t, row, col);
    return cell ? std::pair{cell->row, cell->rowSpan} : std::pair{-1, 0};
}

// Slots inside a merge are read as well as its top: slot (9, 1) must yield the cell that starts at
// row 8 and covers 2 rows, so cellAt has to return the covering cell, not only a cell starting on
// the asked row.
TEST(HeadSizes, AwTableHasTheFortySevenListedRowsMergedAsDrawn) {
    const data::GridTable& t = data::kAwTable.grid;
    EXPECT_EQ(t.rows, 47);
    const struct {
        int row, col;
        const char* text;
        std::pair<int, int> span;  // top row, rows covered
    } cases[] = {
        {0, 0, "3", {0, 1}},
        {1, 1, "6", {0, 2}},               // H 6 of D 3 runs into D 4; 5 ...
        {1, 3, "3", {1, 1}},               // ... but its bore depth does not
        {3, 2, "2,0", {3, 2}},             // equal d inside D 4; 5
        {5, 2, "2,0", {5, 2}},             // not joined to the 2,0 of D 4; 5
        {9, 1, "10; 16", {8, 2}},          // last row of D 6 and first of D 8
        {9, 3, "6; 8", {8, 2}},
        {9, 2, "3,0", {9, 2}},             // d of D 8 is its own cell
        {17, 0, "(12); 13", {17, 4}},
        {20, 2, "3,0; 4,0; 6,0", {17, 4}},
        {21, 2, "6,0", {21, 22}},          // 6,0 runs from D 16 down to D 32
        {42, 2, "6,0", {21, 22}},
        {43, 2, "6,0; 8,0; 9,0; 13,0", {43, 4}},
        {46, 1, "(63); 60", {46, 1}},
        {46, 3, "32", {46, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(at(t, c.row, c.col), c.text) << c.row << "," << c.col;
        EXPECT_EQ(span(t, c.row, c.col), c.span) << c.row << "," << c.col;
    }
    // Rows run 0 to 46, so row 47 is past the end and no cell covers it.
    EXPECT_EQ(at(t, 47, 0), "<none>");
}

// The top moves up 875 twips a step: 1 gives -875 and 10 gives -8750, while 11 stays at -8750 and
// -1 stays at 0, so the step count is held to 0 through 10.
TEST(HeadSizes, AwViewportBringsTheLastRowsInAndClampsTheValue) {
    EXPECT_EQ(data::awTableTopTwips(0), 0);
    EXPECT_EQ(data::awTableTopTwips(1), -875);
    EXPECT_EQ(data::awTableTopTwips(10), -8750);
    EXPECT_EQ(data::awTableTopTwips(11), -8750);
    EXPECT_EQ(data::awTableTopTwips(-1), 0);
}

TEST(HeadSizes, TypeLookupIsExact) {
    const struct {
        const char* entry;
        int index;  // -1: no row
    } cases[] = {{"DW", 0}, {"KW", 3}, {"FW", 5}, {"F-1W", 2}, {"F1W", -1}, {" DW", -1}, {"dw", -1}, {"", -1}};
    for (const auto& c : cases) {
        const auto i = data::findHeadType(c.entry);
        // An empty optional becomes -1, so hits and misses are checked against the one index
        // column.
        EXPECT_EQ(i ? static_cast<int>(*i) : -1, c.index) << c.entry;
    }
    EXPECT_EQ(data::kHeadTypes[3].name, "конические с закругленной вершиной");
    EXPECT_EQ(data::kHeadTypes[3].picture, "И_KW");
}

// A span reads as top row and rows covered: {1, 4} for slot (4, 1) of the F2W table means that
// slot is the last of a four-row merge starting at row 1.
TEST(HeadSizes, SmallTablesHaveHeadingsAndRunEqualValuesTogether) {
    const struct {
        const data::GridTable* t;
        int row, col;
        const char* text;
        std::pair<int, int> span;
    } cases[] = {
        {&data::kDwTable.grid, 0, 2, "h", {0, 1}},
        {&data::kDwTable.grid, 3, 2, "6", {2, 2}},
        {&data::kEwTable.grid, 4, 2, "6", {2, 3}},
        {&data::kKwTable.grid, 1, 1, "16; (40)", {1, 1}},
        {&data::kKwTable.grid, 4, 4, "(5); 6", {4, 1}},
        {&data::kF2wTable.grid, 4, 1, "3", {1, 4}},
        {&data::kFwTable.grid, 2, 4, "(6,0); 8,0", {1, 2}},
        {&data::kF1wTable.grid, 5, 0, "35; 38", {5, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(at(*c.t, c.row, c.col), c.text) << c.text;
        EXPECT_EQ(span(*c.t, c.row, c.col), c.span) << c.text;
    }
}

// Each call searches only the span it is handed, so the same text can hit in one list and miss in
// another; padding inside an entry counts too.
TEST(HeadAccuracy, EachListLooksUpItsOwnTableByExactText) {
    using data::findHeadTolerance;
    const struct {
        std::span<const data::HeadTolerance> table;
        const char* entry;
        const char* a;  // nullptr: no row
        const char* b;
    } cases[] = {
        {data::kHeadOuterTolerances, "До 6", "±0,2", "±0,4"},
        {data::kHeadOuterTolerances, "Свыше   6 до 18", "±0,3", "±0,5"},
        {data::kHeadOuterTolerances, "Свыше 50", "±0,6", "±1,0"},
        {data::kHeadBoreDepthTolerances, "Свыше   6 до 18", "+2,0", "+2,0"},
        {data::kHeadBoreDepthTolerances, "До 3", "+0,5", "+0,5"},
        {data::kHeadBoreTolerances, "Свыше   6", "+0,3", "+0,4"},
        {data::kHeadRunoutTolerances, "D свыше 20", "0,25", "0,4"},
        {data::kHeadOuterTolerances, "Свыше 6 до 18", nullptr, nullptr},   // inner spaces matter
        {data::kHeadRunoutTolerances, "D до 20 ", nullptr, nullptr},
        {data::kHeadBoreTolerances, "Свыше   3 до   6", nullptr, nullptr},  // another list's entry
    };
    for (const auto& c : cases) {
        const auto row = findHeadTolerance(c.table, c.entry);
        // An unexpected miss ends the test here, so row-> is never read from an empty optional; an
        // expected miss skips the class checks through continue.
        ASSERT_EQ(row.has_value(), c.a != nullptr) << c.entry;
        if (!row) continue;
        EXPECT_EQ(row->classA, c.a) << c.entry;
        EXPECT_EQ(row->classB, c.b) << c.entry;
    }
}

// Entry texts keep the list's leading spaces, so "10С" hits with none while "  10С" misses, and "
// 6С" hits with two.
TEST(SegmentSizes, TypesWithAndWithoutSizeTables) {
    const struct {
        const char* entry;
        const char* name;
        const data::GridPicture* table;
    } cases[] = {
        {"  СП", "- прямоугольные", &data::kSegSpTable},
        {"  5С", "- трапецевидные", &data::kSeg5Table},
        {"  6С", "- специальные", nullptr},
        {"  7С", "- специальные", nullptr},
        {"  8С", "- специальные", &data::kSeg8Table},
        {"  9С", "- специальные", nullptr},
        {"10С", "- специальные", nullptr},
        {"11С", "- специальные", &data::kSeg11Table},
    };
    for (const auto& c : cases) {
        const auto i = data::findSegmentType(c.entry);
        ASSERT_TRUE(i) << c.entry;
        EXPECT_EQ(data::kSegmentTypes[*i].name, c.name);
        // Table pointers are compared, so a typed segment must point at the very table object, and
        // the special ones without a size table hold nullptr.
        EXPECT_EQ(data::kSegmentTypes[*i].table, c.table) << c.entry;
    }
    for (const char* miss : {"СП", "  10С", "  5C" /* Latin C */, "5С"})
        EXPECT_FALSE(data::findSegmentType(miss)) << miss;
}

TEST(SegmentSizes, TableCellsAndMerges) {
    const struct {
        const data::GridTable* t;
        int row, col;
        const char* text;
        std::pair<int, int> span;
    } cases[] = {
        {&data::kSegSpTable.grid, 0, 2, "L", {0, 1}},
        {&data::kSegSpTable.grid, 6, 0, "60; 80", {6, 1}},
        {&data::kSegSpTable.grid, 15, 2, "250", {14, 2}},
        {&data::kSeg1Table.grid, 4, 3, "180", {3, 2}},
        {&data::kSeg4Table.grid, 2, 0, "150; 160", {1, 2}},
        {&data::kSeg5Table.grid, 5, 3, "150; 160; 175; 200; 250", {4, 2}},
        {&data::kSeg11Table.grid, 1, 0, "80; 100; 120", {1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(at(*c.t, c.row, c.col), c.text) << c.text;
        EXPECT_EQ(span(*c.t, c.row, c.col), c.span) << c.text;
    }
}

// The empty entry finds no type, so barLayout gets nullptr and must give the strip layout with a
// step of 0.
TEST(BarSizes, LayoutFollowsTheTable) {
    const struct {
        const char* entry;  // "": no type
        bool strip;
        int box, window, step;
    } cases[] = {
        {"БКв", true, 2775, 6275, -100},
        {"БП", true, 2775, 6275, -820},
        {"БТ", false, 1035, 4535, 0},
        {"БКр", false, 1035, 4535, 0},
        {"БПкр", false, 1035, 4535, 0},
        {"", true, 2775, 6275, 0},
    };
    for (const auto& c : cases) {
        const auto i = data::findBarType(c.entry);
        // A missing type passes nullptr instead of indexing kBarTypes with an empty optional.
        const data::BarLayout l = data::barLayout(i ? &data::kBarTypes[*i] : nullptr);
        EXPECT_EQ(l.strip, c.strip) << c.entry;
        EXPECT_EQ(l.boxHeightTwips, c.box) << c.entry;
        EXPECT_EQ(l.windowHeightTwips, c.window) << c.entry;
        EXPECT_EQ(l.stepTwips, c.step) << c.entry;
    }
    // The top offset is the step count times the step: 12 × -820 = -9840.
    EXPECT_EQ(data::barTableTopTwips(12, -820), -9840);
    EXPECT_FALSE(data::findBarType("Бкр"));  // the drawing's name, not an entry
    EXPECT_EQ(data::kBarTypes[3].drawing, "И_Бкр");
}

TEST(BarSizes, TablesAndFormTolerances) {
    const struct {
        const data::GridTable* t;
        int row, col;
        const char* text;
    } cases[] = {
        {&data::kBarSquareTable.grid, 1, 1, "(32)"},
        {&data::kBarSquareTable.grid, 15, 0, "45"},
        {&data::kBarFlatTable.grid, 0, 0, "2"},
        {&data::kBarFlatTable.grid, 49, 1, "10; 12; 16; 20; 25"},
        {&data::kBarFlatTable.grid, 50, 2, "100"},
        {&data::kBarTriangleTable.grid, 0, 0, "B"},
        {&data::kBarHalfRoundTable.grid, 3, 1, "150; 200"},
        {&data::kBarFormTable.grid, 1, 0, "Длина бруска, мм"},
        {&data::kBarFormTable.grid, 2, 2, "-"},
        {&data::kBarFormTable.grid, 5, 0, "Свыше 180"},
        {&data::kBarFormTable.grid, 5, 2, "1,0"},
    };
    // Bar tables are checked by text alone; their spans are not pinned.
    for (const auto& c : cases) EXPECT_EQ(at(*c.t, c.row, c.col), c.text) << c.text;
    // The bottom-range check below takes heightTwips / 51, with integer division, as one row's
    // height, so this row count and that divisor must agree.
    EXPECT_EQ(data::kBarFlatTable.grid.rows, 51);
    EXPECT_EQ(data::kBarSquareTable.grid.rows, 16);
    // The flat table's last row is inside the box at the bottom of the range.
    EXPECT_LE(data::kBarFlatTable.heightTwips + data::barTableTopTwips(12, -820) -
                  data::kBarFlatTable.heightTwips / 51,
              data::kBarScrolledBoxTwips);
}

}  // namespace
