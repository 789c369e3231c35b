/*
 * Checks that cellAt resolves merged cells in the sandpaper tables of several standards. A query
 * for any row a merged cell spans gives the merged text, and neighbouring cells keep their own.
 * The helper at turns each lookup into a string, so every case compares text.
 */
#include "data/sandpaper_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string at(const data::GridPicture& p, int row, int col) {
    const auto* cell = data::cellAt(p.grid, row, col);
    return cell ? std::string(cell->text) : std::string("<none>");
}

// Merged cells carry one value over the rows they join; neighbours outside keep theirs.
TEST(SandpaperTables, MergedCells) {
    // In kRollSizes5009, cells (1,1) and (2,1) share one value while (2,0) beside them keeps its
    // own. In kSizes10054, row 0 of column 1 holds "Рулоны" and row 1 of column 3 holds "Длина,
    // мм".
    const struct {
        const data::GridPicture* picture;
        int row, col;
        const char* text;
    } cases[] = {
        {&data::kRollSizes5009, 1, 1, "20; 30*; 50**"},
        {&data::kRollSizes5009, 2, 1, "20; 30*; 50**"},
        {&data::kRollSizes5009, 2, 0, "1350; 1400"},
        {&data::kRollSizes6456, 1, 0, "50"},  // grit 50 over rows 1-2
        {&data::kRollSizes6456, 0, 2, "20"},
        {&data::kRollSizes6456, 3, 2, "30"},  // 30 over rows 2-4
        {&data::kRollSizes6456, 3, 0, "40; 32"},
        {&data::kRollSizes6456, 7, 2, "50"},  // 50 over rows 5-8
        {&data::kRollSizes6456, 8, 0, "12-М40"},
        {&data::kRollSizes6456, 8, 2, "100"},
        {&data::kRollSizes6456, 9, 2, "100"},
        {&data::kRollSizes6456, 9, 1, "1000"},
        {&data::kSizes10054, 4, 0, "950; 1000"},
        {&data::kSizes10054, 4, 3, "320"},
        {&data::kSizes10054, 0, 1, "Рулоны"},
        {&data::kSizes10054, 1, 3, "Длина, мм"},
        {&data::kBreakingLoads27181, 1, 0, "Неводостойкая тканевая"},
        {&data::kBreakingLoads27181, 1, 2, "Сухое"},
        {&data::kBreakingLoads27181, 2, 4, "441,0"},  // over rows 2-3
        {&data::kBreakingLoads27181, 2, 2, "Влажное"},
        {&data::kBreakingLoads27181, 4, 1, "Л2"},
        {&data::kBreakingLoads27181, 3, 4, "42,0"},
        {&data::kBreakingLoads27181, 4, 3, "42,0"},  // equal, but not neighbours: not merged
        {&data::kMaterials27181Cloth, 3, 4, data::kCombinedBond27181.data()},
        {&data::kMaterials27181Cloth, 3, 3, "6709 (У2П); 7095 (У2Р)"},
        {&data::kMaterials27181WaterproofCloth, 1, 2, "50 - М28"},
        {&data::kMaterials27181Paper, 0, 2, "М63 - М28"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(*c.picture, c.row, c.col), c.text) << c.row << "," << c.col;
    // Cells (3,4) and (4,3) both read "42,0", yet cellAt must return two distinct cells, so equal
    // text alone does not join cells here.
    EXPECT_NE(data::cellAt(data::kBreakingLoads27181.grid, 3, 4), data::cellAt(data::kBreakingLoads27181.grid, 4, 3));
}

}  // namespace
