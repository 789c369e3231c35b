#pragma once
// Grinding bars: the five shape types (entry, name, drawing, size table, heading
// strip and scroll step), the layout of the bar window that follows the chosen table,
// and the form tolerances by length. Sizes in millimetres; values in parentheses are not recommended.
#include <array>
#include <optional>
#include <string_view>

#include "data/grid.h"
#include "data/merged_table.h"

namespace data {

// ---- Size tables ----

// Square bars under the heading strip B = C | L.
inline constexpr TextRows<2, 16> kBarSquareRows{{
    {"2", "25"},
    {"2,5", "(32)"},
    {"3", "40"},
    {"4", "16; 40; 50"},
    {"5", "50; 80; (63)"},
    {"6", "50; 80; 100"},
    {"7", "50; 100"},
    {"10", "50; 100; 125; 150"},
    {"13", "100; 125; 150; 160"},
    {"16", "100; 150; 200"},
    {"18", "100"},
    {"20", "50; 100; 150; 200; 250"},
    {"22", "100"},
    {"25", "100; 150; 200; (315)"},
    {"40", "50"},
    {"45", "90"},
}};

// Rectangular bars under the heading strip B | C | L.
inline constexpr TextRows<3, 51> kBarFlatRows{{
    {"2", "3", "40"},
    {"3", "2", "32"},
    {"3", "4", "20"},
    {"3", "5", "32"},
    {"3", "5", "50"},
    {"4", "5", "25; 50"},
    {"4", "3", "40"},
    {"5", "4", "50"},
    {"6", "3", "100"},
    {"6", "5", "15; 50; 63"},
    {"6", "25", "70"},
    {"8", "4", "25"},
    {"8", "5; 7; 10; 12", "50"},
    {"8", "6", "80"},
    {"9", "6", "45"},
    {"9", "8", "32; 63; 100"},
    {"10", "8", "25; 100"},
    {"10", "5", "50; 100"},
    {"11", "9", "100; 125"},
    {"12", "4", "50"},
    {"12", "5", "32; 50"},
    {"12", "6; 8; 10", "50"},
    {"13", "6", "50; 125; 150"},
    {"13", "10", "50; 125"},
    {"14", "8", "25"},
    {"14", "10", "50"},
    {"15", "5", "75"},
    {"15", "6; 13", "50"},
    {"15", "14", "150"},
    {"16", "10", "45"},
    {"16", "4", "50"},
    {"16", "8", "30; 150"},
    {"16", "12", "25"},
    {"16", "13", "160"},
    {"20", "8", "25"},
    {"20", "10", "100; 150; 200"},
    {"20", "11", "50"},
    {"20", "13", "150"},
    {"20", "16", "80; 150"},
    {"22", "10", "32"},
    {"25", "4", "70"},
    {"25", "6", "75; 100"},
    {"25", "8; 9", "25; 100"},
    {"25", "13", "200"},
    {"25", "10; 16", "150"},
    {"25", "18", "80"},
    {"28", "20", "75"},
    {"32", "20", "200"},
    {"40", "20", "200"},
    {"56", "10; 12; 16; 20; 25", "100"},
    {"80", "20", "100"},
}};

// The three short tables carry their own heading row.
inline constexpr std::array<std::string_view, 2> kBarTriangleHeading{"B", "L"};
inline constexpr TextRows<2, 3> kBarTriangleRows{{
    {"6; 10", "100; 150"},
    {"13; 16", "150"},
    {"20; 25", "200"},
}};
inline constexpr std::array<std::string_view, 2> kBarRoundHeading{"D", "L"};
inline constexpr TextRows<2, 3> kBarRoundRows{{
    {"6; 10", "100"},
    {"13; 16", "150"},
    {"20; 25", "200"},
}};
inline constexpr TextRows<2, 3> kBarHalfRoundRows{{
    {"6; 10", "100"},
    {"13; 16", "150"},
    {"20; 25", "150; 200"},
}};

// The two long tables are 3600 twips wide (the strip above them) and as tall as their
// pictures; the short ones 1035 twips. The lengths take the wider column; the thicknesses
// of the rectangular bars, with their long runs, the widest.
inline constexpr std::array<int, 2> kBarTwoColumns{1, 2};
inline constexpr std::array<int, 3> kBarFlatColumns{1, 4, 3};
inline constexpr GridPicture kBarSquareTable{{kRunCells<kBarSquareRows>, 16, 2, 0, kBarTwoColumns}, 3600, 3975};   // И_БКва
inline constexpr GridPicture kBarFlatTable{{kRunCells<kBarFlatRows>, 51, 3, 0, kBarFlatColumns}, 3600, 12630};      // И_БПа
inline constexpr GridPicture kBarTriangleTable =
    headedRunsPicture<kBarTriangleHeading, kBarTriangleRows>(3600, 0, 1035, kBarTwoColumns);        // И_БТа
inline constexpr GridPicture kBarRoundTable =
    headedRunsPicture<kBarRoundHeading, kBarRoundRows>(3600, 0, 1035, kBarTwoColumns);              // И_БКра
inline constexpr GridPicture kBarHalfRoundTable =
    headedRunsPicture<kBarRoundHeading, kBarHalfRoundRows>(3600, 0, 1035, kBarTwoColumns);          // И_БПкра

// Heading strips above the two long tables.
inline constexpr std::array<GridCell, 2> kBarSquareStripCells{{{"B = C", 0, 0}, {"L", 0, 1}}};
inline constexpr std::array<GridCell, 3> kBarFlatStripCells{{{"B", 0, 0}, {"C", 0, 1}, {"L", 0, 2}}};
inline constexpr GridPicture kBarSquareStrip{{kBarSquareStripCells, 1, 2, 1, kBarTwoColumns}, 3600, 285};  // И_БКвб
inline constexpr GridPicture kBarFlatStrip{{kBarFlatStripCells, 1, 3, 1, kBarFlatColumns}, 3600, 285};      // И_БПб

// ---- The types ----

struct BarType {
    std::string_view entry;    // list entry
    std::string_view name;     // name shown beside the list
    std::string_view drawing;  // the type's drawing
    const GridPicture* table;  // size table
    const GridPicture* strip;  // heading strip of a scrolled table; nullptr: the table has its own heading
    int stepTwips;             // table movement per scroll unit (negative: upwards); 0 without a strip
};

inline constexpr std::array<BarType, 5> kBarTypes{{
    {"БКв", "квадратные", "И_БКв", &kBarSquareTable, &kBarSquareStrip, -100},
    {"БП", "прямоугольные", "И_БП", &kBarFlatTable, &kBarFlatStrip, -820},
    {"БТ", "треугольные", "И_БТ", &kBarTriangleTable, nullptr, 0},
    {"БКр", "круглые", "И_Бкр", &kBarRoundTable, nullptr, 0},
    {"БПкр", "полукруглые", "И_БПкр", &kBarHalfRoundTable, nullptr, 0},
}};

// Index of the type whose entry is exactly `entry`, or nothing.
std::optional<std::size_t> findBarType(std::string_view entry);

// ---- Layout of the bar window ----

inline constexpr int kBarScrollMax = 12;
inline constexpr int kBarBoxTopTwips = 2800;        // top of the table box (Рисунок2)
inline constexpr int kBarScrolledBoxTwips = 2775;   // height of the box of a scrolled table
inline constexpr int kBarWindowMarginTwips = 700;   // below the box, caption and borders included

struct BarLayout {
    bool strip = true;      // heading strip and scroll bar shown
    int boxHeightTwips = kBarScrolledBoxTwips;
    int windowHeightTwips = kBarScrolledBoxTwips + kBarBoxTopTwips + kBarWindowMarginTwips;
    int stepTwips = 0;
};

// Layout for a type; for no type (a text that matches none) the settings that precede
// the choice: strip and scroll bar shown, the scrolled box, step 0.
constexpr BarLayout barLayout(const BarType* type) {
    BarLayout l;
    if (!type) return l;
    if (type->strip) {
        l.stepTwips = type->stepTwips;
    } else {
        l.strip = false;
        l.boxHeightTwips = type->table->heightTwips;
    }
    l.windowHeightTwips = l.boxHeightTwips + kBarBoxTopTwips + kBarWindowMarginTwips;
    return l;
}

// Top of the table picture in its box for a scroll value and step.
constexpr int barTableTopTwips(int value, int stepTwips) { return value * stepTwips; }

// ---- Form tolerances ----

// Form tolerance by bar length: for types БКв, БП and for types БКр, БПкр, БТ.
struct BarFormTolerance {
    std::string_view length;
    std::string_view squareAndFlat;
    std::string_view roundAndTriangular;
};

inline constexpr std::array<BarFormTolerance, 4> kBarFormTolerances{{
    {"До 50", "0,2", "-"},
    {"Свыше 50 до 100", "0,3", "0,5"},
    {"Свыше 100 до 180", "0,4", "0,7"},
    {"Свыше 180", "0,5", "1,0"},
}};

// The table as a grid: two heading rows (the length heading and the common heading
// over the two type groups are merged), then the four lengths.
inline constexpr std::array<GridCell, 4 + 12> kBarFormCells = [] {
    std::array<GridCell, 16> cells{{
        {"Длина бруска, мм", 0, 0, 2},
        {"Допуск формы, мм, для типов", 0, 1, 1, 2},
        {"БКв; БП", 1, 1},
        {"БКр; БПкр; БТ", 1, 2},
    }};
    for (int r = 0; r < 4; ++r) {
        const auto& t = kBarFormTolerances[static_cast<std::size_t>(r)];
        cells[static_cast<std::size_t>(4 + 3 * r)] = {t.length, 2 + r, 0};
        cells[static_cast<std::size_t>(5 + 3 * r)] = {t.squareAndFlat, 2 + r, 1};
        cells[static_cast<std::size_t>(6 + 3 * r)] = {t.roundAndTriangular, 2 + r, 2};
    }
    return cells;
}();
inline constexpr std::array<int, 3> kBarFormColumns{5, 4, 4};
inline constexpr GridPicture kBarFormTable{{kBarFormCells, 6, 3, 2, kBarFormColumns}, 5700, 1440};

static_assert(noEmptyText(kBarSquareRows) && noEmptyText(kBarFlatRows));
static_assert(isWellFormed(kBarSquareTable.grid) && isWellFormed(kBarFlatTable.grid));
static_assert(isWellFormed(kBarTriangleTable.grid) && isWellFormed(kBarRoundTable.grid));
static_assert(isWellFormed(kBarHalfRoundTable.grid) && isWellFormed(kBarFormTable.grid));
static_assert(isWellFormed(kBarSquareStrip.grid) && isWellFormed(kBarFlatStrip.grid));
// The scroll range fits the long tables: the square table's overhang over the box is
// exactly 12 steps; the rectangular one ends within one step's reach.
static_assert(kBarSquareTable.heightTwips - kBarScrolledBoxTwips == -kBarScrollMax * kBarTypes[0].stepTwips);
static_assert(kBarFlatTable.heightTwips + kBarScrollMax * kBarTypes[1].stepTwips - kBarScrolledBoxTwips < 820);
static_assert(barLayout(&kBarTypes[0]).windowHeightTwips == 6275);
static_assert(barLayout(&kBarTypes[2]).windowHeightTwips == 4535);

}  // namespace data
