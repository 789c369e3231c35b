/*
 * Checks the designation grid tables. A merged cell must be returned for every row it spans, and
 * isWellFormed must reject grids that leave a slot uncovered, cover one twice, overhang an edge or
 * claim more heading rows than rows.
 */
#include "data/designation_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

std::string at(const data::GridTable& t, int row, int col) {
    const auto* cell = data::cellAt(t, row, col);
    return cell ? std::string(cell->text) : std::string("<none>");
}

// A merged cell answers from each row it covers, so rows 1 and 2 of column 3 give the same text.
TEST(DesignationTables, MergedCellsCoverBothRows) {
    const struct {
        const data::GridTable* table;
        int row, col;
        const char* text;
    } cases[] = {
        {&data::kHeadMaterialTable.grid, 0, 3, "Степень твердости"},
        {&data::kHeadMaterialTable.grid, 1, 3, "\u04211 \u00f7 \u0421\u04222"},  // С1 ÷ СТ2
        {&data::kHeadMaterialTable.grid, 2, 3, "\u04211 \u00f7 \u0421\u04222"},
        {&data::kHeadMaterialTable.grid, 2, 1, "64\u0421; 63\u0421"},
        {&data::kSegmentMaterialTable.grid, 1, 2, "50 - 10"},
        {&data::kSegmentMaterialTable.grid, 2, 2, "125 - 10"},
        {&data::kSegmentMaterialTable.grid, 3, 2, "125 - 10"},
        {&data::kSegmentMaterialTable.grid, 3, 0, "Хромотитанистый электрокорунд"},
        {&data::kBarMaterialTable.grid, 2, 1, "16 - \u041c7"},
        {&data::kBarMaterialTable.grid, 3, 1, "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(*c.table, c.row, c.col), c.text) << c.row << "," << c.col;
}

TEST(DesignationTables, WellFormedRejectsGapsOverlapsAndOverhangs) {
    // In this 2 by 2 grid, "a" spans both rows of column 0, and "b" and "c" fill column 1.
    static constexpr std::array<data::GridCell, 3> full{{{"a", 0, 0, 2}, {"b", 0, 1}, {"c", 1, 1}}};
    static constexpr std::array<data::GridCell, 4> overlap{
        {{"a", 0, 0, 2}, {"b", 0, 1}, {"c", 1, 1}, {"d", 1, 0}}};
    static constexpr std::array<data::GridCell, 2> overhang{{{"a", 0, 0, 1, 3}, {"b", 1, 0, 1, 2}}};
    EXPECT_TRUE(data::isWellFormed({full, 2, 2}));
    // Only "a" and "b", leaving slot (1,1) empty.
    EXPECT_FALSE(data::isWellFormed({std::span(full.data(), 2), 2, 2}));  // slot (1,1) uncovered
    EXPECT_FALSE(data::isWellFormed({overlap, 2, 2}));                     // (1,0) twice
    EXPECT_FALSE(data::isWellFormed({overhang, 2, 2}));                    // spans past the right
    EXPECT_FALSE(data::isWellFormed({full, 2, 2, 3}));                     // more headings than rows
}

}  // namespace
