#pragma once
// Tables of the sandpaper standards windows drawn as grids: roll and sheet sizes, kinds
// and sizes of the waterproof cloth sandpaper, breaking loads and the materials of the
// sandpaper for hard-to-machine materials. Each grid carries the widths of its columns in
// twips, so that a heading strip and the body under it line up.
#include <array>
#include <string_view>

#include "data/grid.h"

namespace data {

// ---- 5009-82: cloth rolls -------------------------------------------------------------

inline constexpr std::array<int, 2> kRollSizes5009Columns{2760, 1470};
inline constexpr std::array<GridCell, 5> kRollSizes5009Cells{{
    {"Ширина, мм", 0, 0},
    {"Длина, м", 0, 1},
    {"725; 740; 770; 800; 830", 1, 0},
    {"20; 30*; 50**", 1, 1, 2},
    {"1350; 1400", 2, 0},
}};
inline constexpr GridPicture kRollSizes5009{{kRollSizes5009Cells, 3, 2, 1, kRollSizes5009Columns}, 4230, 765};

// ---- 6456-82: paper rolls, shown through a scrolled viewport ---------------------------

inline constexpr std::array<int, 3> kRollSizes6456Columns{1230, 3360, 1110};

inline constexpr std::array<GridCell, 3> kRollSizes6456HeadingCells{{
    {"Зернистость", 0, 0},
    {"Ширина, мм", 0, 1},
    {"Длина, м", 0, 2},
}};
inline constexpr GridPicture kRollSizes6456Heading{{kRollSizes6456HeadingCells, 1, 3, 1, kRollSizes6456Columns}, 5700, 285};

// Ten rows (grit; widths; length); equal neighbours merged.
inline constexpr std::array<GridCell, 22> kRollSizes6456Cells{{
    {"50", 0, 0, 2},
    {"1250", 0, 1},
    {"20", 0, 2},
    {"720; 750; 800; 850; 900; 1000", 1, 1},
    {"30", 1, 2, 3},
    {"40-16", 2, 0},
    {"1250; 1350; 1400", 2, 1},
    {"40; 32", 3, 0},
    {"1000", 3, 1},
    {"40-16", 4, 0},
    {"720; 750; 800; 850; 900", 4, 1},
    {"50", 4, 2, 4},
    {"25-10", 5, 0},
    {"1000", 5, 1},
    {"12", 6, 0},
    {"900", 6, 1},
    {"12-М40", 7, 0, 2},
    {"1250; 1350; 1400", 7, 1},
    {"720; 750; 800; 850; 900", 8, 1},
    {"100", 8, 2, 2},
    {"8-М40", 9, 0},
    {"1000", 9, 1},
}};
inline constexpr GridPicture kRollSizes6456{{kRollSizes6456Cells, 10, 3, 0, kRollSizes6456Columns}, 5700, 2490};

// The viewport that clips the roll table (Рисунок1, ВСкролинг1): 15 units of 45 twips up.
inline constexpr ScrolledViewport kRollViewport6456{5775, 1815, 15, -45};

// ---- 10054-82: rolls and sheets ---------------------------------------------------------

inline constexpr std::array<int, 4> kSizes10054Columns{2040, 1260, 1500, 1800};
inline constexpr std::array<GridCell, 16> kSizes10054Cells{{
    {"Рулоны", 0, 0, 1, 2},
    {"Листы", 0, 2, 1, 2},
    {"Ширина, мм", 1, 0},
    {"Длина, м", 1, 1},
    {"Ширина, мм", 1, 2},
    {"Длина, мм", 1, 3},
    {"500; 650; 700; 750", 2, 0},
    {"50; 100", 2, 1},
    {"950; 1000", 3, 0, 2},
    {"30; 50", 3, 1, 2},
    {"140; 230", 2, 2},
    {"320; 280; 310", 2, 3},
    {"280", 3, 2},
    {"310", 3, 3},
    {"320", 4, 2},
    {"320", 4, 3},
}};
inline constexpr GridPicture kSizes10054{{kSizes10054Cells, 5, 4, 2, kSizes10054Columns}, 6600, 1275};

// The abrasive materials of 10054-82, fixed.
inline constexpr std::array<int, 2> kAbrasives10054Columns{2460, 1800};
inline constexpr std::array<int, 4> kAbrasives10054Rows{450, 270, 270, 270};
inline constexpr std::array<GridCell, 8> kAbrasives10054Cells{{
    {"Вид шлифматериала", 0, 0},
    {"Марка шлифматериала", 0, 1},
    {"Нормальный электрокорунд", 1, 0},
    {"15А; 14А; 13А", 1, 1},
    {"Зеленый карбид кремния", 2, 0},
    {"64С; 63С", 2, 1},
    {"Черный карбид кремния", 3, 0},
    {"54С; 53С; 51С", 3, 1},
}};
inline constexpr GridPicture kAbrasives10054{{kAbrasives10054Cells, 4, 2, 1, kAbrasives10054Columns, kAbrasives10054Rows}, 4260, 1260};

// ---- 13344-79: kinds and sizes of the waterproof cloth sandpaper ------------------------

inline constexpr std::array<int, 3> kKindSizes13344Columns{1380, 1740, 900};
inline constexpr std::array<int, 3> kKindSizes13344Rows{240, 450, 450};
inline constexpr std::array<GridCell, 9> kKindSizes13344Cells{{
    {"Вид", 0, 0},
    {"Ширина, мм", 0, 1},
    {"Длина, м", 0, 2},
    {"О (однослойная)", 1, 0},
    {"600; 725; 745; 775; 800; 820; 840", 1, 1},
    {"20; 30", 1, 2},
    {"Д (двухслойная)", 2, 0},
    {"725; 745; 775; 800; 820; 840", 2, 1},
    {"20", 2, 2},
}};
inline constexpr GridPicture kKindSizes13344{{kKindSizes13344Cells, 3, 3, 1, kKindSizes13344Columns, kKindSizes13344Rows}, 4020, 1140};

// ---- 27181-86: materials under the headings Вид, Марка, Зернистость, base, Связка ------

inline constexpr std::array<int, 5> kMaterials27181Columns{1620, 780, 900, 2100, 3000};

inline constexpr std::string_view kCombinedBond27181 =
    "Комбинированная (К) - мездровый клей по ГОСТ 3252-80 плюс фенолоформальдегидная смола; синтетическая (С)";
inline constexpr std::string_view kSyntheticBond27181 = "Синтетическая (С)";

// Non-waterproof cloth: two materials, each with two grit ranges and their cloths.
inline constexpr std::array<GridCell, 13> kMaterials27181ClothCells{{
    {"Нормальный электрокорунд", 0, 0, 2},
    {"15А; 14А", 0, 1, 2},
    {"25 - М28", 0, 2},
    {"6708 (С2П)", 0, 3},
    {"50 - М28", 1, 2},
    {"6709 (У2П); 7095 (У2Р)", 1, 3},
    {"Черный карбид кремния", 2, 0, 2},
    {"54С; 51С", 2, 1, 2},
    {"25 - М28", 2, 2},
    {"6708 (С2П)", 2, 3},
    {"50 - М28", 3, 2},
    {"6709 (У2П); 7095 (У2Р)", 3, 3},
    {kCombinedBond27181, 0, 4, 4},
}};
// Waterproof cloth: one grit range, cloths and bond for both materials.
inline constexpr std::array<GridCell, 7> kMaterials27181WaterproofClothCells{{
    {"Нормальный электрокорунд", 0, 0},
    {"15А; 14А", 0, 1},
    {"Черный карбид кремния", 1, 0},
    {"54С; 51С", 1, 1},
    {"50 - М28", 0, 2, 2},
    {"6709 (У2П); 7095 (У2Р)", 0, 3, 2},
    {kSyntheticBond27181, 0, 4, 2},
}};
// Waterproof paper, rolls and sheets alike.
inline constexpr std::array<GridCell, 5> kMaterials27181PaperCells{{
    {"Черный карбид кремния", 0, 0},
    {"54С; 51С", 0, 1},
    {"М63 - М28", 0, 2},
    {"Влагопрочная бумага с полимерной пропиткой и латексным покрытием ОВП-120 (Л2)", 0, 3},
    {kSyntheticBond27181, 0, 4},
}};
// The three pictures stand at one place and share its size.
inline constexpr int kMaterials27181Width = 8400, kMaterials27181Height = 1050;
inline constexpr GridPicture kMaterials27181Cloth{
    {kMaterials27181ClothCells, 4, 5, 0, kMaterials27181Columns}, kMaterials27181Width, kMaterials27181Height};
inline constexpr GridPicture kMaterials27181WaterproofCloth{
    {kMaterials27181WaterproofClothCells, 2, 5, 0, kMaterials27181Columns}, kMaterials27181Width, kMaterials27181Height};
inline constexpr GridPicture kMaterials27181Paper{
    {kMaterials27181PaperCells, 1, 5, 0, kMaterials27181Columns}, kMaterials27181Width, kMaterials27181Height};

// ---- 27181-86: breaking loads (kind; cloth or paper; state; lengthwise; crosswise) -----

inline constexpr std::array<int, 5> kBreakingLoads27181Columns{1830, 1020, 870, 1020, 1020};
inline constexpr std::array<GridCell, 20> kBreakingLoads27181Cells{{
    {"Неводостойкая тканевая", 0, 0, 2},
    {"У2П; У2Р", 0, 1},
    {"Сухое", 0, 2, 2},
    {"1764,0", 0, 3},
    {"490,0", 0, 4},
    {"С2П", 1, 1},
    {"1715,0", 1, 3},
    {"441,0", 1, 4, 2},
    {"Водостойкая тканевая", 2, 0},
    {"У2П; У2Р", 2, 1},
    {"Влажное", 2, 2},
    {"1666,0", 2, 3},
    {"Водостойкая бумажная", 3, 0, 2},
    {"Л2", 3, 1, 2},
    {"Сухое", 3, 2},
    {"83,5", 3, 3},
    {"42,0", 3, 4},
    {"Влажное", 4, 2},
    {"42,0", 4, 3},
    {"24,5", 4, 4},
}};
inline constexpr GridPicture kBreakingLoads27181{{kBreakingLoads27181Cells, 5, 5, 0, kBreakingLoads27181Columns}, 5760, 1350};

namespace sandpaper_tables_checks {

template <std::size_t N>
constexpr int sum(const std::array<int, N>& a) {
    int s = 0;
    for (int v : a) s += v;
    return s;
}

}  // namespace sandpaper_tables_checks

static_assert(isWellFormed(kRollSizes5009.grid));
static_assert(isWellFormed(kRollSizes6456Heading.grid));
static_assert(isWellFormed(kRollSizes6456.grid));
static_assert(isWellFormed(kSizes10054.grid));
static_assert(isWellFormed(kAbrasives10054.grid));
static_assert(isWellFormed(kKindSizes13344.grid));
static_assert(isWellFormed(kMaterials27181Cloth.grid));
static_assert(isWellFormed(kMaterials27181WaterproofCloth.grid));
static_assert(isWellFormed(kMaterials27181Paper.grid));
static_assert(isWellFormed(kBreakingLoads27181.grid));

// Columns fill their pictures exactly; heading strip and body of the roll table agree.
static_assert(sandpaper_tables_checks::sum(kRollSizes5009Columns) == kRollSizes5009.widthTwips);
static_assert(sandpaper_tables_checks::sum(kRollSizes6456Columns) == kRollSizes6456.widthTwips);
static_assert(kRollSizes6456Heading.widthTwips == kRollSizes6456.widthTwips);
static_assert(sandpaper_tables_checks::sum(kSizes10054Columns) == kSizes10054.widthTwips);
static_assert(sandpaper_tables_checks::sum(kAbrasives10054Columns) == kAbrasives10054.widthTwips);
static_assert(sandpaper_tables_checks::sum(kKindSizes13344Columns) == kKindSizes13344.widthTwips);
static_assert(sandpaper_tables_checks::sum(kKindSizes13344Rows) == kKindSizes13344.heightTwips);
static_assert(sandpaper_tables_checks::sum(kAbrasives10054Rows) == kAbrasives10054.heightTwips);
static_assert(sandpaper_tables_checks::sum(kMaterials27181Columns) == kMaterials27181Width);
static_assert(sandpaper_tables_checks::sum(kBreakingLoads27181Columns) == kBreakingLoads27181.widthTwips);

// Scrolled to the end, the roll table's last row stands at the bottom of the viewport.
static_assert(lastRowReachable(kRollViewport6456, kRollSizes6456));
static_assert(pictureTopTwips(kRollViewport6456, 15) == -675);

}  // namespace data
