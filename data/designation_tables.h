#pragma once
// The small tables under the designation examples of grinding heads, segments and
// bars: the abrasive materials, grits and hardness grades that the "(см. таблицу)"
// explainers point to. Each has one heading row.
#include <array>

#include "data/grid.h"

namespace data {

// Grinding heads: material kind, grade, grit, hardness; the hardness range is one
// cell for both materials.
inline constexpr std::array<GridCell, 11> kHeadMaterialCells{{
    {"Шлифматериал, вид", 0, 0},
    {"Шлифматериал, марка", 0, 1},
    {"Зернистость", 0, 2},
    {"Степень твердости", 0, 3},
    {"Белый электрокорунд", 1, 0},
    {"25А; 24А", 1, 1},
    {"40 ÷ 6", 1, 2},
    {"С1 ÷ СТ2", 1, 3, 2},
    {"Карбид кремния зеленый", 2, 0},
    {"64С; 63С", 2, 1},
    {"40 ÷ 16", 2, 2},
}};
inline constexpr int kHeadMaterialColumns[] = {5, 4, 3, 4};
inline constexpr int kHeadMaterialRows[] = {3, 2, 2};
inline constexpr GridPicture kHeadMaterialTable{
    {kHeadMaterialCells, 3, 4, 1, kHeadMaterialColumns, kHeadMaterialRows}, 7095, 1125};

// Grinding segments: material, grade, grit; the grit range 125 - 10 is one cell for
// the last two rows.
inline constexpr std::array<GridCell, 11> kSegmentMaterialCells{{
    {"Шлифовальный материал", 0, 0},
    {"Марка шлифматериала", 0, 1},
    {"Зернистость", 0, 2},
    {"Нормальный электрокорунд", 1, 0},
    {"15А", 1, 1},
    {"50 - 10", 1, 2},
    {"Нормальный электрокорунд", 2, 0},
    {"14А; 13А", 2, 1},
    {"125 - 10", 2, 2, 2},
    {"Хромотитанистый электрокорунд", 3, 0},
    {"55С; 54С; 53С", 3, 1},
}};
inline constexpr int kSegmentMaterialColumns[] = {5, 3, 2};
inline constexpr GridPicture kSegmentMaterialTable{{kSegmentMaterialCells, 4, 3, 1, kSegmentMaterialColumns}, 7620, 1620};

// Grinding bars: abrasive material kind and grit range.
inline constexpr std::array<GridCell, 6> kBarMaterialCells{{
    {"Вид абразивного материала", 0, 0},
    {"Зернистость", 0, 1},
    {"Электрокорунд", 1, 0},
    {"16 - М5", 1, 1},
    {"Карбид кремния", 2, 0},
    {"16 - М7", 2, 1},
}};
inline constexpr int kBarMaterialColumns[] = {3, 2};
inline constexpr int kBarMaterialRows[] = {4, 3, 3};
inline constexpr GridPicture kBarMaterialTable{{kBarMaterialCells, 3, 2, 1, kBarMaterialColumns, kBarMaterialRows}, 3945, 1260};

static_assert(isWellFormed(kHeadMaterialTable.grid));
static_assert(isWellFormed(kSegmentMaterialTable.grid));
static_assert(isWellFormed(kBarMaterialTable.grid));

}  // namespace data
