#pragma once
// Grinding heads: the six shape types chosen from a list (code, name, picture and
// its small size table) and the size table of the cylindrical type AW, shown in a
// scrolled viewport. Sizes in millimetres; values in parentheses are not recommended.
#include <array>
#include <optional>
#include <string_view>

#include "data/grid.h"
#include "data/merged_table.h"

namespace data {

// ---- Size tables of the six listed types ----
// Each table has a heading row with the column letters; values equal to the one
// above them in the same column are one merged cell, as the pictures draw them.

inline constexpr std::array<std::string_view, 3> kDwHeading{"D", "H", "h"};
inline constexpr TextRows<3, 3> kDwRows{{
    {"12", "6", "3"},
    {"16; 20", "8", "6"},
    {"25; 40", "10", "6"},
}};

inline constexpr std::array<std::string_view, 4> kEwHeading{"D", "H", "d", "h"};
inline constexpr TextRows<4, 4> kEwRows{{
    {"10", "25", "3", "15"},
    {"16", "50", "6", "15"},
    {"20", "25; 32", "6", "15"},
    {"32", "50", "6", "20"},
}};

inline constexpr std::array<std::string_view, 5> kF1wHeading{"D", "H", "d", "h", "r"};
inline constexpr TextRows<5, 5> kF1wRows{{
    {"6", "10", "2", "6", "12"},
    {"10", "20", "3", "10", "25"},
    {"25", "40", "6", "16", "45"},
    {"32", "50", "6", "25", "65"},
    {"35; 38", "22", "10", "10", "65"},
}};

inline constexpr std::array<std::string_view, 5> kKwHeading{"D", "H", "d", "h", "r"};
inline constexpr TextRows<5, 5> kKwRows{{
    {"16", "16; (40)", "(3); 6", "6; (13)", "2"},
    {"20", "32; (63)", "6", "13; (32)", "(3); 6"},
    {"25", "32", "6", "13", "4"},
    {"32", "40", "6", "13", "(5); 6"},
    {"40", "60", "13", "32", "5"},
}};

inline constexpr std::array<std::string_view, 3> kF2wHeading{"D", "d", "h"};
inline constexpr TextRows<3, 8> kF2wRows{{
    {"(6)", "3", "(3)"},
    {"(8)", "3", "(3)"},
    {"10", "3", "4"},
    {"(12)", "3", "(4)"},
    {"16", "6", "6"},
    {"20", "6", "8"},
    {"25", "6", "10"},
    {"32", "6", "13"},
}};

inline constexpr std::array<std::string_view, 5> kFwHeading{"D", "H", "h", "d", "r"};
inline constexpr TextRows<5, 4> kFwRows{{
    {"(12)", "(16)", "5", "3", "(6,0); 8,0"},
    {"16", "20", "(8)", "6", "(6,0); 8,0"},
    {"20", "(25); (32)", "(8); 13", "6", "10"},
    {"25", "25; (32)", "10; (13)", "6", "12,5"},
}};

inline constexpr GridPicture kDwTable = headedRunsPicture<kDwHeading, kDwRows>(2400);
inline constexpr GridPicture kEwTable = headedRunsPicture<kEwHeading, kEwRows>(3000);
inline constexpr GridPicture kF1wTable = headedRunsPicture<kF1wHeading, kF1wRows>(3600);
inline constexpr GridPicture kKwTable = headedRunsPicture<kKwHeading, kKwRows>(4200);
inline constexpr GridPicture kF2wTable = headedRunsPicture<kF2wHeading, kF2wRows>(2400);
inline constexpr GridPicture kFwTable = headedRunsPicture<kFwHeading, kFwRows>(4200);

// ---- The listed types ----

struct HeadType {
    std::string_view entry;    // list entry: the type code in Latin letters
    std::string_view name;     // name shown beside the list
    std::string_view picture;  // the type's picture (drawing with its size table)
    const GridPicture* table;  // the size table under the drawing
    LetteredRows sizes;        // the same table as written, for checking a marking's sizes
};

inline constexpr std::array<HeadType, 6> kHeadTypes{{
    {"DW", "угловые", "И_DW", &kDwTable, letteredRows<kDwHeading, kDwRows>()},
    {"EW", "конические", "И_EW", &kEwTable, letteredRows<kEwHeading, kEwRows>()},
    {"F-1W", "сводчатые", "И_F1W", &kF1wTable, letteredRows<kF1wHeading, kF1wRows>()},
    {"KW", "конические с закругленной вершиной", "И_KW", &kKwTable, letteredRows<kKwHeading, kKwRows>()},
    {"F-2W", "шаровые", "И_F2W", &kF2wTable, letteredRows<kF2wHeading, kF2wRows>()},
    {"FW", "шаровые с цилиндрической боковой поверхностью", "И_FW", &kFwTable, letteredRows<kFwHeading, kFwRows>()},
}};

// Index of the listed type whose entry is exactly `entry`, or nothing.
std::optional<std::size_t> findHeadType(std::string_view entry);

// ---- Type AW (cylindrical) ----

// One row of the AW table: outer diameter, height, bore diameter, bore depth.
inline constexpr std::array<std::string_view, 4> kAwHeading{"D", "H", "d", "h"};
inline constexpr TextRows<4, 47> kAwRows{{
    {"3", "6", "1,0", "3"},
    {"4; 5", "6", "2,0", "3"},
    {"4; 5", "10", "1,5", "6"},
    {"4; 5", "6", "2,0", "3"},
    {"4; 5", "10", "2,0", "6"},
    {"6", "6", "2,0", "3"},
    {"6", "10", "2,0", "6"},
    {"6", "6", "3,0", "3"},
    {"6", "10; 16", "3,0", "6; 8"},
    {"8", "10; 16", "3,0", "6; 8"},
    {"8", "25", "3,0", "13"},
    {"8", "10; 16", "6,0", "6; 8"},
    {"8", "25", "6,0", "13"},
    {"10", "6", "3,0; 6,0", "3"},
    {"10", "10; 16", "3,0; 6,0", "6; 8"},
    {"10", "25", "3,0; 6,0", "13"},
    {"10", "40", "3,0; 6,0", "20"},
    {"(12); 13", "6", "3,0; 4,0; 6,0", "3"},
    {"(12); 13", "16", "3,0; 4,0; 6,0", "6; 8"},
    {"(12); 13", "20; 25", "3,0; 4,0; 6,0", "10"},
    {"(12); 13", "40", "3,0; 4,0; 6,0", "20"},
    {"16", "3; 6; 8", "6,0", "3"},
    {"16", "10; 16", "6,0", "6"},
    {"16", "20; 25", "6,0", "8"},
    {"16", "40; 50", "6,0", "20"},
    {"16", "63", "6,0", "32"},
    {"18", "6", "6,0", "3"},
    {"18", "20", "6,0", "8"},
    {"20", "10", "6,0", "6"},
    {"20", "16", "6,0", "8"},
    {"20", "22; 25; 32", "6,0", "13"},
    {"20", "40", "6,0", "20"},
    {"20", "63", "6,0", "32"},
    {"25", "10", "6,0", "6"},
    {"25", "16", "6,0", "8"},
    {"25", "25; 32", "6,0", "13"},
    {"25", "40", "6,0", "20"},
    {"25", "63", "6,0", "32"},
    {"30", "10", "6,0", "6"},
    {"32", "16", "6,0", "8"},
    {"32", "25; 32", "6,0", "13"},
    {"32", "40", "6,0", "20"},
    {"32", "63", "6,0", "32"},
    {"40", "16", "6,0; 8,0; 9,0; 13,0", "8"},
    {"40", "25", "6,0; 8,0; 9,0; 13,0", "13"},
    {"40", "40", "6,0; 8,0; 9,0; 13,0", "20"},
    {"40", "(63); 60", "6,0; 8,0; 9,0; 13,0", "32"},
}};

// How the AW picture merges its cells: every D group is one cell; equal heights run
// on (so the 6 of D 3 also covers the first row of D 4; 5, and 10; 16 covers the last
// row of D 6 and the first of D 8); equal bore diameters are one cell within a D group,
// and 6,0 runs on from D 16 down to D 32; the bore depth 6; 8 is one cell with that
// height over D 6 and D 8.
constexpr Joins<4, 47> awJoins() {
    Joins<4, 47> joins{};
    for (std::size_t r = 1; r < kAwRows.size(); ++r) {
        const auto& row = kAwRows[r];
        const auto& above = kAwRows[r - 1];
        const bool sameGroup = row[0] == above[0];
        joins[r][0] = sameGroup;
        joins[r][1] = row[1] == above[1];
        joins[r][2] = row[2] == above[2] && (sameGroup || row[2] == "6,0");
        joins[r][3] = row[3] == above[3] && (sameGroup || row[3] == "6; 8");
    }
    return joins;
}

inline constexpr Joins<4, 47> kAwJoins = awJoins();
inline constexpr auto kAwCells = mergedCells<mergedCellCount(kAwJoins, false)>(kAwRows, kAwJoins);
// The bore column holds the longest runs of values.
inline constexpr std::array<int, 4> kAwColumns{3, 4, 6, 3};
inline constexpr GridPicture kAwTable{{kAwCells, 47, 4, 0, kAwColumns}, 2745, 11895};  // Изображение2
inline constexpr LetteredRows kAwSizes = letteredRows<kAwHeading, kAwRows>();  // for checking a marking

// The heading strip above the viewport.
inline constexpr std::array<GridCell, 4> kAwHeadingCells{{
    {"D", 0, 0}, {"H", 0, 1}, {"d", 0, 2}, {"h", 0, 3}}};
inline constexpr GridPicture kAwHeadingStrip{{kAwHeadingCells, 1, 4, 1, kAwColumns}, 2745, 285};  // Изображение3

// The viewport that clips the AW table (Рисунок1) and its scroll bar (ВСкролинг1).
inline constexpr ScrolledViewport kAwViewport{2775, 3135, 10, -875};

constexpr int awTableTopTwips(int value) { return pictureTopTwips(kAwViewport, value); }

static_assert(noEmptyText(kAwRows) && joinsMatchText(kAwRows, kAwJoins));
static_assert(isWellFormed(kAwTable.grid) && isWellFormed(kAwHeadingStrip.grid));
static_assert(isWellFormed(kDwTable.grid) && isWellFormed(kEwTable.grid) && isWellFormed(kF1wTable.grid));
static_assert(isWellFormed(kKwTable.grid) && isWellFormed(kF2wTable.grid) && isWellFormed(kFwTable.grid));
static_assert(noEmptyText(kDwRows) && noEmptyText(kEwRows) && noEmptyText(kF1wRows));
static_assert(noEmptyText(kKwRows) && noEmptyText(kF2wRows) && noEmptyText(kFwRows));
static_assert(awTableTopTwips(10) == -8750);
// At value 10 the last row stands in the viewport (all but the picture's last 10 twips).
static_assert(awTableTopTwips(10) + kAwTable.heightTwips * 46 / 47 < kAwViewport.heightTwips &&
              awTableTopTwips(10) + kAwTable.heightTwips - kAwViewport.heightTwips <= 10);

}  // namespace data
