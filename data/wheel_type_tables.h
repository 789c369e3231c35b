#pragma once
// Dimension tables of the wheel types whose window shows the section drawing and the table
// of sizes without lists (types 3, 5, 7, 10, 11, 12, 14, 23 and 26), and the design of those
// windows: caption, size, where the drawing, the note and the table stand, and how the four
// tall tables scroll under their strip of column headings.
//
// Sizes are in millimetres, angles in degrees. A size in parentheses is not recommended.
// Where a cell holds two sizes ("2; 3") they pair, in order, with the two sizes of the other
// such cell of the row. Within one diameter, a value that repeats in consecutive rows is
// written once across them (a merged cell).
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/grid.h"
#include "data/numbers.h"
#include "data/wheel_sections.h"

namespace data {

// ---- Building a table grid from its rows ----

template <std::size_t R, std::size_t C>
using SizeRows = std::array<std::array<std::string_view, C>, R>;

namespace size_tables {

// Row r continues the cell of column c above it: same diameter, same text.
template <std::size_t R, std::size_t C>
constexpr bool continues(const SizeRows<R, C>& rows, std::size_t r, std::size_t c) {
    return r > 0 && rows[r][0] == rows[r - 1][0] && rows[r][c] == rows[r - 1][c];
}

}  // namespace size_tables

// Number of grid cells the rows make, with the heading row when there is one.
template <std::size_t R, std::size_t C>
constexpr std::size_t sizeCellCount(const SizeRows<R, C>& rows, bool headed) {
    std::size_t n = headed ? C : 0;
    for (std::size_t r = 0; r < R; ++r)
        for (std::size_t c = 0; c < C; ++c) n += size_tables::continues(rows, r, c) ? 0 : 1;
    return n;
}

// The cells of a size table: the headings as row 0 when given (then the sizes start at row
// 1), and each run of a repeated value within one diameter as one merged cell.
template <std::size_t N, std::size_t R, std::size_t C>
constexpr std::array<GridCell, N> sizeCells(const SizeRows<R, C>& rows,
                                            const std::array<std::string_view, C>* headings = nullptr) {
    std::array<GridCell, N> cells{};
    std::size_t i = 0;
    const int top = headings ? 1 : 0;
    if (headings)
        for (std::size_t c = 0; c < C; ++c) cells[i++] = GridCell{(*headings)[c], 0, static_cast<int>(c)};
    for (std::size_t r = 0; r < R; ++r)
        for (std::size_t c = 0; c < C; ++c) {
            if (size_tables::continues(rows, r, c)) continue;
            std::size_t end = r + 1;
            while (end < R && size_tables::continues(rows, end, c)) ++end;
            cells[i++] = GridCell{rows[r][c], static_cast<int>(r) + top, static_cast<int>(c),
                                  static_cast<int>(end - r), 1};
        }
    return cells;
}

// Relative column widths: the longest text of each column, headings included, and room
// for a margin on either side. A heading strip and its body share them, so they align.
template <std::size_t R, std::size_t C>
constexpr std::array<int, C> sizeColumnWeights(const SizeRows<R, C>& rows,
                                               const std::array<std::string_view, C>& headings) {
    std::array<int, C> weights{};
    for (std::size_t c = 0; c < C; ++c) {
        int longest = static_cast<int>(utf8Length(headings[c]));
        for (const auto& row : rows) longest = std::max(longest, static_cast<int>(utf8Length(row[c])));
        weights[c] = longest + 2;
    }
    return weights;
}

// The heading row of a size table alone, for a strip above a scrolled body.
template <std::size_t C>
constexpr std::array<GridCell, C> headingCells(const std::array<std::string_view, C>& headings) {
    std::array<GridCell, C> cells{};
    for (std::size_t c = 0; c < C; ++c) cells[c] = GridCell{headings[c], 0, static_cast<int>(c)};
    return cells;
}

// ---- Type 3: taper on one side ----
// The taper runs from the flat of diameter J down to the rim of width U at the angle A; the
// flat is recessed round the bore to the diameter P and the depth F. J is D less twice
// (T - U) / tan A, rounded up to the whole millimetre.

inline constexpr std::array<std::string_view, 8> kType3Headings{"D", "T", "H", "P", "F", "U", "A", "J"};
inline constexpr SizeRows<52, 8> kType3Sizes{{
    {"63", "10", "10", "20", "5", "3,0", "20°", "25"},
    {"80", "10", "10", "20", "5", "3,0", "20°", "42"},
    {"80", "10", "13", "25", "5", "3,0", "20°", "42"},
    {"80", "10", "20", "32", "5", "3,0", "20°", "42"},
    {"80", "13", "10", "20", "6", "4,0", "20°", "31"},
    {"80", "13", "13", "25", "6", "4,0", "20°", "31"},
    {"100", "10", "20", "32", "5", "3,0", "20°", "62"},
    {"100", "10", "32", "50", "5", "3,0", "20°", "62"},
    {"100", "13", "20", "32", "6", "4,0", "20°", "51"},
    {"100", "13", "32", "50", "6", "4,0", "20°", "51"},
    {"100", "16", "20", "32", "8", "5,0", "20°", "40"},
    {"125", "10", "20", "32", "5", "3,0", "20°", "87"},
    {"125", "10", "32", "50", "5", "3,0", "20°", "87"},
    {"125", "13", "20", "32", "6", "4,0", "20°", "76"},
    {"125", "13", "32", "50", "6", "4,0", "20°", "76"},
    {"125", "16", "32", "50", "8", "5,0", "20°", "65"},
    {"125", "20", "20", "32", "10", "5,0", "20°", "43"},
    {"150", "10", "32", "50", "5", "3,0", "30°", "126"},
    {"150", "13", "32", "50", "6", "4,0", "30°", "119"},
    {"150", "16", "32", "50", "8", "5,0", "30°", "112"},
    {"150", "20", "32", "50", "10", "5,0", "30°", "99"},
    {"150", "25", "32", "50", "10", "5,0", "30°", "81"},
    {"(175)", "13", "32", "50", "6", "4,0", "30°", "144"},
    {"(175)", "16", "32", "50", "8", "5,0", "30°", "137"},
    {"(175)", "20", "32", "50", "10", "5,0", "30°", "124"},
    {"200", "10", "32", "50", "5", "3,0", "30°", "176"},
    {"200", "13", "32", "50", "6", "4,0", "30°", "169"},
    {"200", "16", "32", "50", "8", "5,0", "30°", "162"},
    {"200", "16", "76", "110", "8", "5,0", "30°", "162"},
    {"200", "20", "32", "50", "10", "5,0", "30°", "149"},
    {"200", "20", "76", "110", "10", "5,0", "30°", "149"},
    {"200", "25", "76", "110", "10", "5,0", "30°", "131"},
    {"250", "13", "76", "110", "6", "4,0", "30°", "219"},
    {"250", "16", "76", "110", "8", "5,0", "30°", "212"},
    {"250", "20", "76", "110", "10", "5,0", "30°", "199"},
    {"250", "25", "76", "110", "10", "5,0", "30°", "181"},
    {"250", "32", "76", "110", "13", "5,0", "30°", "157"},
    {"300", "16", "76", "110", "8", "5,0", "30°", "262"},
    {"300", "16", "127", "180", "8", "5,0", "30°", "262"},
    {"300", "20", "76", "110", "10", "5,0", "30°", "249"},
    {"300", "20", "127", "180", "10", "5,0", "30°", "249"},
    {"300", "25", "127", "180", "10", "5,0", "30°", "231"},
    {"300", "32", "127", "180", "13", "5,0", "30°", "207"},
    {"350", "20", "127", "180", "10", "5,0", "30°", "299"},
    {"350", "25", "127", "180", "10", "5,0", "30°", "281"},
    {"350", "32", "127", "180", "13", "5,0", "30°", "257"},
    {"400", "20", "127", "180", "10", "5,0", "30°", "349"},
    {"400", "20", "203", "260", "10", "5,0", "30°", "349"},
    {"400", "25", "203", "260", "10", "5,0", "30°", "331"},
    {"400", "32", "203", "260", "13", "5,0", "30°", "307"},
    {"500", "25", "203", "260", "10", "5,0", "30°", "431"},
    {"500", "32", "203", "260", "13", "5,0", "30°", "407"},
}};

// ---- Type 5: recess on one side, diameter P, depth F ----
// The largest diameter is made without a standard recess.

inline constexpr std::array<std::string_view, 5> kType5Headings{"D", "T", "H", "P", "F"};
inline constexpr SizeRows<85, 5> kType5Sizes{{
    {"10", "13", "3", "5", "6"},
    {"10", "16", "3", "5", "8"},
    {"13", "13", "4", "7", "6"},
    {"13", "16", "4", "7", "8"},
    {"13", "20", "4", "7", "10"},
    {"16", "16", "6", "10", "8"},
    {"16", "20", "6", "10", "10"},
    {"16", "25", "6", "10", "10"},
    {"20", "20", "6", "12", "10"},
    {"20", "25", "6", "12", "10"},
    {"20", "32", "6", "12", "13"},
    {"25", "25", "6", "15", "10"},
    {"25", "25", "10", "15", "10"},
    {"25", "32", "6", "15", "13"},
    {"25", "32", "10", "15", "13"},
    {"32", "25", "10", "20", "10"},
    {"32", "25", "13", "20", "10"},
    {"32", "32", "10", "20", "13"},
    {"32", "32", "13", "20", "13"},
    {"32", "40", "13", "20", "16"},
    {"40", "25", "13", "25", "10"},
    {"40", "25", "16", "25", "10"},
    {"40", "32", "13", "25", "13"},
    {"40", "32", "16", "25", "13"},
    {"40", "40", "16", "25", "16"},
    {"40", "50", "16", "25", "20"},
    {"50", "25", "16", "32", "10"},
    {"50", "25", "20", "32", "10"},
    {"50", "32", "16", "32", "13"},
    {"50", "32", "20", "32", "13"},
    {"50", "40", "20", "32", "16"},
    {"50", "50", "20", "32", "20"},
    {"63", "25", "16", "40", "10"},
    {"63", "25", "20", "40", "10"},
    {"63", "32", "16", "40", "13"},
    {"63", "32", "20", "40", "13"},
    {"63", "40", "20", "40", "16"},
    {"63", "50", "20", "40", "20"},
    {"80", "25", "20", "50", "10"},
    {"80", "25", "32", "50", "10"},
    {"80", "32", "20", "50", "13"},
    {"80", "32", "32", "50", "13"},
    {"80", "40", "32", "50", "16"},
    {"80", "50", "32", "50", "20"},
    {"100", "32", "20", "63", "13"},
    {"100", "32", "32", "63", "13"},
    {"100", "40", "20", "63", "16"},
    {"100", "40", "32", "63", "16"},
    {"100", "50", "20", "63", "20"},
    {"100", "50", "32", "63", "20"},
    {"100", "63", "32", "63", "25"},
    {"125", "40", "20", "80", "16"},
    {"125", "40", "32", "80", "16"},
    {"125", "50", "32", "80", "20"},
    {"125", "63", "32", "80", "25"},
    {"150", "40", "32", "100", "16"},
    {"150", "50", "32", "100", "20"},
    {"150", "63", "32", "100", "25"},
    {"150", "63", "76", "100", "25"},
    {"(175)", "50", "32", "110", "20"},
    {"(175)", "63", "32", "110", "25"},
    {"200", "50", "32", "125", "20"},
    {"200", "50", "76", "125", "20"},
    {"200", "63", "76", "125", "25"},
    {"250", "40", "76", "160", "16"},
    {"250", "50", "76", "160", "20"},
    {"250", "63", "76", "160", "25"},
    {"250", "63", "127", "160", "25"},
    {"300", "40", "76", "200", "16"},
    {"300", "50", "76", "200", "20"},
    {"300", "50", "127", "200", "20"},
    {"300", "63", "127", "200", "25"},
    {"350", "40", "127", "225", "16"},
    {"350", "50", "127", "225", "20"},
    {"350", "63", "127", "225", "25"},
    {"400", "50", "127", "250", "20"},
    {"400", "50", "203", "250", "20"},
    {"400", "63", "203", "250", "25"},
    {"450", "63", "203", "280", "25"},
    {"500", "40", "203", "320", "16"},
    {"500", "50", "203", "320", "20"},
    {"500", "63", "203", "320", "25"},
    {"600", "50", "305", "", ""},
    {"600", "63", "305", "", ""},
    {"600", "80", "305", "", ""},
}};

// ---- Type 7: recesses on both sides, diameter P, depths F and G ----

inline constexpr std::array<std::string_view, 6> kType7Headings{"D", "T", "H", "P", "F", "G"};
inline constexpr SizeRows<32, 6> kType7Sizes{{
    {"100", "25", "32", "88", "8", "8"},
    {"125", "40", "32", "109", "16", "16"},
    {"125", "50", "32", "109", "16", "16"},
    {"150", "40", "32", "128", "16", "16"},
    {"150", "50", "32", "128", "16", "16"},
    {"200", "40", "32", "170", "16", "16"},
    {"200", "50", "32", "170", "16", "16"},
    {"200", "50", "76", "170", "16", "16"},
    {"200", "63", "76", "170", "16", "16"},
    {"250", "40", "76", "210", "16", "16"},
    {"250", "50", "76", "210", "16", "16"},
    {"250", "63", "76", "210", "16", "16"},
    {"300", "40", "76", "250", "16", "16"},
    {"300", "50", "127", "250", "16", "16"},
    {"300", "63", "127", "250", "16", "16"},
    {"350", "50", "127", "290", "16", "16"},
    {"350", "63", "127", "290", "16", "16"},
    {"400", "50", "127", "330", "16", "16"},
    {"400", "63", "203", "330", "16", "16"},
    {"400", "80", "203", "330", "16", "16"},
    {"500", "50", "203", "420", "16", "16"},
    {"500", "63", "203", "420", "16", "16"},
    {"500", "80", "203", "420", "16", "16"},
    {"600", "63", "305", "500", "16", "16"},
    {"600", "80", "305", "500", "16", "16"},
    {"600", "100", "305", "500", "25", "25"},
    {"750", "63", "305", "620", "16", "16"},
    {"750", "80", "305", "620", "16", "16"},
    {"750", "100", "305", "620", "25", "25"},
    {"900", "63", "305", "740", "16", "16"},
    {"900", "80", "305", "740", "16", "16"},
    {"900", "100", "305", "740", "25", "25"},
}};

// ---- Type 11: taper cup ----
// Rim inside diameter P = D - 2W, depth of the cup F = T - E; the outer wall rises at the
// angle A from the back of diameter J, the inner wall at A1 from the bottom of diameter K.

inline constexpr std::array<std::string_view, 11> kType11Headings{"D", "T", "H", "P", "F", "A", "A₁", "W", "K", "E", "J"};
inline constexpr SizeRows<26, 11> kType11Sizes{{
    {"50", "25", "13", "40", "16", "70°", "70°", "5", "25", "8", "34"},
    {"50", "32", "13", "40", "24", "70°", "70°", "5", "23", "8", "27"},
    {"63", "32", "13", "51", "24", "70°", "70°", "6", "34", "8", "40"},
    {"63", "32", "20", "51", "24", "70°", "70°", "6", "34", "8", "40"},
    {"63", "40", "20", "51", "32", "70°", "70°", "6", "28", "8", "34"},
    {"80", "40", "20", "64", "30", "70°", "70°", "8", "42", "10", "51"},
    {"80", "40", "32", "64", "30", "70°", "70°", "8", "42", "10", "51"},
    {"80", "50", "32", "64", "40", "70°", "70°", "8", "35", "10", "44"},
    {"100", "40", "20", "80", "30", "70°", "70°", "10", "58", "10", "71"},
    {"100", "50", "20", "80", "40", "70°", "70°", "10", "51", "10", "64"},
    {"100", "50", "32", "80", "40", "70°", "70°", "10", "51", "10", "64"},
    {"125", "50", "32", "105", "37", "70°", "70°", "10", "78", "13", "89"},
    {"125", "63", "32", "105", "50", "70°", "70°", "10", "69", "13", "79"},
    {"125", "80", "32", "105", "67", "70°", "70°", "10", "56", "13", "67"},
    {"150", "50", "32", "118", "34", "70°", "70°", "16", "93", "16", "114"},
    {"150", "63", "32", "118", "47", "70°", "70°", "16", "84", "16", "104"},
    {"150", "80", "32", "118", "64", "70°", "70°", "16", "71", "16", "92"},
    {"(175)", "63", "32", "143", "43", "80°", "80°", "16", "128", "20", "153"},
    {"(175)", "80", "32", "143", "60", "80°", "80°", "16", "122", "20", "147"},
    {"200", "63", "32", "160", "38", "80°", "80°", "20", "147", "25", "178"},
    {"200", "80", "32", "160", "55", "80°", "80°", "20", "141", "25", "172"},
    {"200", "80", "76", "160", "55", "80°", "80°", "20", "141", "25", "172"},
    {"200", "100", "76", "160", "75", "80°", "80°", "20", "134", "25", "165"},
    {"250", "100", "100", "190", "60", "80°", "80°", "30", "169", "40", "215"},
    {"250", "140", "100", "190", "100", "80°", "80°", "30", "155", "40", "200"},
    {"300", "150", "150", "230", "110", "80°", "80°", "35", "190", "40", "247"},
}};

// ---- Type 10: recesses on both sides and a hub of diameter K ----

inline constexpr std::array<std::string_view, 6> kType10Headings{"D", "T", "H", "K", "F", "W"};
inline constexpr SizeRows<3, 6> kType10Sizes{{
    {"150", "8", "32", "65", "2", "6"},
    {"150", "10", "32", "65", "3", "6"},
    {"150", "16", "51", "65", "5", "6"},
}};

// ---- Type 12: dish ----

inline constexpr std::array<std::string_view, 10> kType12Headings{"D", "T", "H", "K", "N", "U", "W", "A", "E", "J"};
inline constexpr SizeRows<7, 10> kType12Sizes{{
    {"80", "8", "13", "30", "3", "2", "4", "15°", "6", "36"},
    {"100", "10; (13)", "20", "40", "4", "2", "6", "15°", "6,9", "22"},
    {"125", "13", "32", "50", "5", "3", "6", "15°", "9", "50"},
    {"150", "16", "32", "60", "6", "4", "8", "15°", "10", "61"},
    {"(175)", "16; 20", "32", "75", "3", "3", "16", "25°", "12; 17", "120; 100"},
    {"200", "20", "32", "80", "8", "4", "10", "15°", "12", "80"},
    {"250", "25", "32", "100", "10", "6", "13", "15°", "15", "108"},
}};

// ---- Type 14: dish with a thin flange ----

inline constexpr std::array<std::string_view, 11> kType14Headings{"D", "T", "H", "K", "N", "U", "r", "A", "A₁", "E", "J"};
inline constexpr SizeRows<8, 11> kType14Sizes{{
    {"100", "10", "20", "40", "4", "2; 3", "3", "15°", "10°", "6", "40; 48"},
    {"150", "10", "32", "80", "–", "2", "3", "30°", "7°", "10", "122"},
    {"150", "16", "32", "60", "6", "4", "3", "15°", "10°", "10", "60"},
    {"200", "20", "32", "80", "8", "4", "3", "15°", "10°", "12", "80"},
    {"250", "25", "32", "100", "10", "5; 6", "3", "15°", "10°", "15", "100; 108"},
    {"(280)", "25", "40", "105", "7", "4; 8", "3", "15°", "6°", "18", "123; 153"},
    {"300", "20; 25", "127", "185", "–", "2", "6", "30°", "10°", "20; 25", "238; 220"},
    {"350", "40", "127", "200", "–", "2", "12", "45°", "7°", "40", "274"},
}};

// ---- Type 23: cylindrical recess and conical relief on one side ----

inline constexpr std::array<std::string_view, 8> kType23Headings{"D", "T", "H", "P", "U", "A", "N", "F"};
inline constexpr SizeRows<5, 8> kType23Sizes{{
    {"300", "50", "127", "200", "25", "20°", "18", "7"},
    {"350", "50", "127", "265", "25", "20°", "15", "10"},
    {"500", "50", "203", "375", "25", "15°", "17", "8"},
    {"600", "80", "305", "375", "35", "10°", "20", "15"},
    {"750", "80", "305", "500", "35", "10°", "22", "13"},
}};

// ---- The tables as grids ----
// The four tall tables are a body without headings under a strip of them; the others
// carry their headings in row 0.

inline constexpr auto kType3Cells = sizeCells<sizeCellCount(kType3Sizes, false)>(kType3Sizes);
inline constexpr auto kType5Cells = sizeCells<sizeCellCount(kType5Sizes, false)>(kType5Sizes);
inline constexpr auto kType7Cells = sizeCells<sizeCellCount(kType7Sizes, false)>(kType7Sizes);
inline constexpr auto kType11Cells = sizeCells<sizeCellCount(kType11Sizes, false)>(kType11Sizes);
inline constexpr auto kType3HeadingCells = headingCells(kType3Headings);
inline constexpr auto kType5HeadingCells = headingCells(kType5Headings);
inline constexpr auto kType7HeadingCells = headingCells(kType7Headings);
inline constexpr auto kType11HeadingCells = headingCells(kType11Headings);
inline constexpr auto kType10Cells = sizeCells<sizeCellCount(kType10Sizes, true)>(kType10Sizes, &kType10Headings);
inline constexpr auto kType12Cells = sizeCells<sizeCellCount(kType12Sizes, true)>(kType12Sizes, &kType12Headings);
inline constexpr auto kType14Cells = sizeCells<sizeCellCount(kType14Sizes, true)>(kType14Sizes, &kType14Headings);
inline constexpr auto kType23Cells = sizeCells<sizeCellCount(kType23Sizes, true)>(kType23Sizes, &kType23Headings);

inline constexpr auto kType3Weights = sizeColumnWeights(kType3Sizes, kType3Headings);
inline constexpr auto kType5Weights = sizeColumnWeights(kType5Sizes, kType5Headings);
inline constexpr auto kType7Weights = sizeColumnWeights(kType7Sizes, kType7Headings);
inline constexpr auto kType11Weights = sizeColumnWeights(kType11Sizes, kType11Headings);
inline constexpr auto kType10Weights = sizeColumnWeights(kType10Sizes, kType10Headings);
inline constexpr auto kType12Weights = sizeColumnWeights(kType12Sizes, kType12Headings);
inline constexpr auto kType14Weights = sizeColumnWeights(kType14Sizes, kType14Headings);
inline constexpr auto kType23Weights = sizeColumnWeights(kType23Sizes, kType23Headings);

// ---- The windows ----

// A rectangle of the design in twips, relative to the client area (a table body: to its
// viewport).
struct TwipsRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// A table taller than its window: its body moves inside a borderless viewport under a strip
// of the column headings, by a vertical scroll bar at their right that reaches from the top of
// the strip to the bottom of the viewport.
struct ScrolledSizeTable {
    std::string_view stripName;  // the strip picture, right above the viewport at value 0
    GridPicture strip;
    int stripTopMoved = 0;       // top of the strip for any other value
    std::string_view viewportName;
    int x = 0;                   // top-left of the viewport
    int y = 0;
    ScrolledViewport viewport;   // its size, the bar's maximum and the (negative) step of the body
    std::string_view barName;
};

struct SizeTableDesign {
    std::string_view name = {};     // class and objectName: "Tip3"
    std::string_view caption = {};  // "Тип 3"
    int type = 0;              // wheel type drawn
    int width = 0;             // client area
    int height = 0;
    bool sansSerifBold = true;  // window font "MS Sans Serif" 8.25 bold; otherwise the toolkit's
    std::string_view drawingName = {};
    TwipsRect drawing = {};
    std::optional<TwipsRect> note = {};  // the note on sizes in parentheses (Метка1)
    std::string_view tableName = {};  // empty: no table
    TwipsRect table = {};             // a scrolled body: inside its viewport
    GridPicture tablePicture = {};
    std::span<const int> columnWeights = {};
    std::optional<ScrolledSizeTable> scrolled = {};
    std::vector<Dimension> (*dimensions)() = nullptr;  // dimension lines on the drawing
};

inline constexpr std::string_view kSizeTableNote =
    "Примечание. Размеры, заключенные в скобки, применять не рекомендуется.";
inline constexpr std::string_view kSizeTableNoteName = "Метка1";

// Dimension lines of the drawings, labelled by the column letters of the tables.
std::vector<Dimension> type3Dimensions();
std::vector<Dimension> type5Dimensions();
std::vector<Dimension> type7Dimensions();
std::vector<Dimension> type10Dimensions();
std::vector<Dimension> type11Dimensions();
std::vector<Dimension> type12Dimensions();
std::vector<Dimension> type14Dimensions();
std::vector<Dimension> type23Dimensions();
std::vector<Dimension> type26Dimensions();

namespace size_tables {

// A scrolled body (no headings), a table with its headings in row 0, a heading strip alone.
template <std::size_t R, std::size_t C>
constexpr GridPicture body(std::span<const GridCell> cells, const SizeRows<R, C>&, int w, int h) {
    return GridPicture{GridTable{cells, static_cast<int>(R), static_cast<int>(C), 0}, w, h};
}
template <std::size_t R, std::size_t C>
constexpr GridPicture headed(std::span<const GridCell> cells, const SizeRows<R, C>&, int w, int h) {
    return GridPicture{GridTable{cells, static_cast<int>(R) + 1, static_cast<int>(C), 1}, w, h};
}
template <std::size_t C>
constexpr GridPicture strip(const std::array<GridCell, C>& cells, int w, int h) {
    return GridPicture{GridTable{cells, 1, static_cast<int>(C), 1}, w, h};
}

}  // namespace size_tables

// The nine windows. A scrolled body is drawn 10 to 20 twips shorter than the picture it
// stands for (13875, 23205 and 6945 twips for types 3, 5 and 11) so that at the end of the
// bar's range its last row shows whole, lower edge included, at the bottom of the viewport.
inline constexpr std::array<SizeTableDesign, 9> kSizeTableDesigns{{
    {.name = "Tip3", .caption = "Тип 3", .type = 3, .width = 5985, .height = 5760, .sansSerifBold = true,
     .drawingName = "Изображение2", .drawing = {120, 120, 2730, 1965},
     .note = TwipsRect{2970, 120, 2895, 1965},
     .tableName = "Изображение1", .table = {0, 0, 5385, 13855},
     .tablePicture = size_tables::body(kType3Cells, kType3Sizes, 5385, 13855),
     .columnWeights = kType3Weights,
     .scrolled = ScrolledSizeTable{.stripName = "Изображение3",
                                    .strip = size_tables::strip(kType3HeadingCells, 5385, 285),
                                    .stripTopMoved = 2160,
                                    .viewportName = "Рисунок1",
                                    .x = 120,
                                    .y = 2445,
                                    .viewport = {5535, 3255, 10, -1060},
                                    .barName = "ВСкролинг1"},
     .dimensions = type3Dimensions},
    {.name = "Tip5", .caption = "Тип 5", .type = 5, .width = 4110, .height = 5760, .sansSerifBold = true,
     .drawingName = "Изображение2", .drawing = {120, 120, 2325, 1620},
     .note = TwipsRect{2565, 120, 1425, 1620},
     .tableName = "Изображение1", .table = {0, 0, 3450, 23195},
     .tablePicture = size_tables::body(kType5Cells, kType5Sizes, 3450, 23195),
     .columnWeights = kType5Weights,
     .scrolled = ScrolledSizeTable{.stripName = "Изображение3",
                                    .strip = size_tables::strip(kType5HeadingCells, 3450, 285),
                                    .stripTopMoved = 1815,
                                    .viewportName = "Рисунок1",
                                    .x = 120,
                                    .y = 2100,
                                    .viewport = {3615, 3495, 10, -1970},
                                    .barName = "ВСкролинг1"},
     .dimensions = type5Dimensions},
    {.name = "Tip7", .caption = "Тип 7", .type = 7, .width = 6120, .height = 5775, .sansSerifBold = true,
     .drawingName = "Изображение1", .drawing = {120, 120, 2325, 1575},
     .note = TwipsRect{2565, 120, 3435, 1575},
     .tableName = "Изображение2", .table = {0, 0, 5505, 8505},
     .tablePicture = size_tables::body(kType7Cells, kType7Sizes, 5505, 8505),
     .columnWeights = kType7Weights,
     .scrolled = ScrolledSizeTable{.stripName = "Изображение3",
                                    .strip = size_tables::strip(kType7HeadingCells, 5505, 285),
                                    .stripTopMoved = 1760,
                                    .viewportName = "Рисунок1",
                                    .x = 120,
                                    .y = 2055,
                                    .viewport = {5655, 3615, 20, -245},
                                    .barName = "ВСкролинг1"},
     .dimensions = type7Dimensions},
    {.name = "Tip10", .caption = "Тип 10", .type = 10, .width = 3480, .height = 3675, .sansSerifBold = false,
     .drawingName = "Изображение1", .drawing = {120, 120, 3285, 2310},
     .tableName = "Изображение2", .table = {120, 2535, 3255, 1035},
     .tablePicture = size_tables::headed(kType10Cells, kType10Sizes, 3255, 1035),
     .columnWeights = kType10Weights,
     .dimensions = type10Dimensions},
    {.name = "Tip11", .caption = "Тип 11", .type = 11, .width = 5415, .height = 6705, .sansSerifBold = true,
     .drawingName = "Изображение2", .drawing = {120, 120, 3660, 2385},
     .note = TwipsRect{3900, 120, 1395, 2385},
     .tableName = "Изображение1", .table = {0, 0, 4845, 6935},
     .tablePicture = size_tables::body(kType11Cells, kType11Sizes, 4845, 6935),
     .columnWeights = kType11Weights,
     .scrolled = ScrolledSizeTable{.stripName = "Изображение3",
                                    .strip = size_tables::strip(kType11HeadingCells, 4845, 270),
                                    .stripTopMoved = 2580,
                                    .viewportName = "Рисунок1",
                                    .x = 120,
                                    .y = 2850,
                                    .viewport = {4935, 3735, 10, -320},
                                    .barName = "ВСкролинг1"},
     .dimensions = type11Dimensions},
    {.name = "Tip12", .caption = "Тип 12", .type = 12, .width = 5685, .height = 4140, .sansSerifBold = true,
     .drawingName = "Изображение2", .drawing = {120, 120, 3045, 1890},
     .note = TwipsRect{3285, 120, 2280, 1890},
     .tableName = "Изображение1", .table = {120, 2070, 5430, 2025},
     .tablePicture = size_tables::headed(kType12Cells, kType12Sizes, 5430, 2025),
     .columnWeights = kType12Weights,
     .dimensions = type12Dimensions},
    {.name = "Tip14", .caption = "Тип 14", .type = 14, .width = 6240, .height = 4395, .sansSerifBold = true,
     .drawingName = "Изображение1", .drawing = {120, 120, 3045, 1890},
     .note = TwipsRect{3285, 120, 2835, 1890},
     .tableName = "Изображение2", .table = {120, 2070, 6015, 2265},
     .tablePicture = size_tables::headed(kType14Cells, kType14Sizes, 6015, 2265),
     .columnWeights = kType14Weights,
     .dimensions = type14Dimensions},
    {.name = "Tip23", .caption = "Тип 23", .type = 23, .width = 4905, .height = 3540, .sansSerifBold = true,
     .drawingName = "Изображение2", .drawing = {960, 120, 2640, 1665},
     .tableName = "Изображение1", .table = {120, 1890, 4620, 1530},
     .tablePicture = size_tables::headed(kType23Cells, kType23Sizes, 4620, 1530),
     .columnWeights = kType23Weights,
     .dimensions = type23Dimensions},
    {.name = "Tip26", .caption = "Тип 26", .type = 26, .width = 3300, .height = 2430, .sansSerifBold = false,
     .drawingName = "Изображение1", .drawing = {120, 120, 3060, 2205},
     .dimensions = type26Dimensions},
}};

// The window of that name, or nothing.
std::optional<SizeTableDesign> sizeTableDesign(std::string_view name);

// Top of the heading strip for a value of the bar.
constexpr int sizeStripTopTwips(const ScrolledSizeTable& s, int value) {
    return value == 0 ? s.y - s.strip.heightTwips : s.stripTopMoved;
}

namespace size_tables {

constexpr double number(std::string_view s) {
    double v = 0;
    for (char ch : s)
        if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
    return v;
}

// Diameters ascend down a table (a repeated one continues its group).
template <std::size_t R, std::size_t C>
constexpr bool diametersAscend(const SizeRows<R, C>& rows) {
    for (std::size_t r = 1; r < R; ++r)
        if (number(rows[r][0]) < number(rows[r - 1][0])) return false;
    return true;
}

template <std::size_t R, std::size_t C>
constexpr bool noEmptyCells(const SizeRows<R, C>& rows, std::size_t exceptFrom = R) {
    for (std::size_t r = 0; r < R && r < exceptFrom; ++r)
        for (const auto& cell : rows[r])
            if (cell.empty()) return false;
    return true;
}

// The window's design holds together: everything lies inside the window, the table fills its
// picture with readable rows, and a scrolled body shows its last row whole at the bottom of the
// viewport at the end of the bar's range, having moved at most 19700 twips.
constexpr bool designHolds(const SizeTableDesign& w) {
    const auto inside = [&w](int x, int y, int width, int height) {
        return x >= 0 && y >= 0 && x + width <= w.width && y + height <= w.height;
    };
    const auto insideRect = [&inside](const TwipsRect& r) { return inside(r.x, r.y, r.w, r.h); };
    if (!insideRect(w.drawing)) return false;
    if (w.note && !insideRect(*w.note)) return false;
    if (w.tableName.empty()) return !w.scrolled && w.tablePicture.grid.cells.empty();
    if (!isWellFormed(w.tablePicture.grid)) return false;
    if (w.columnWeights.size() != static_cast<std::size_t>(w.tablePicture.grid.cols)) return false;
    if (w.table.w != w.tablePicture.widthTwips || w.table.h != w.tablePicture.heightTwips) return false;
    const int rowTwips = w.tablePicture.heightTwips / w.tablePicture.grid.rows;
    if (rowTwips < 240 || rowTwips > 300) return false;
    if (!w.scrolled) return insideRect(w.table);
    const ScrolledSizeTable& s = *w.scrolled;
    const ScrolledViewport& v = s.viewport;
    if (!isWellFormed(s.strip.grid) || s.strip.grid.cols != w.tablePicture.grid.cols) return false;
    if (s.strip.widthTwips != w.tablePicture.widthTwips || w.tablePicture.widthTwips > v.widthTwips) return false;
    if (!inside(s.x, s.y - s.strip.heightTwips, v.widthTwips, v.heightTwips + s.strip.heightTwips)) return false;
    if (-v.stepTwips * v.scrollMax > 19700) return false;
    return lastRowReachable(v, w.tablePicture);
}

}  // namespace size_tables

static_assert(kType10Sizes.size() == 3 && kType23Sizes.size() == 5 && kType12Sizes.size() == 7 &&
              kType14Sizes.size() == 8);
static_assert(size_tables::diametersAscend(kType3Sizes) && size_tables::diametersAscend(kType5Sizes) &&
              size_tables::diametersAscend(kType7Sizes) && size_tables::diametersAscend(kType11Sizes) &&
              size_tables::diametersAscend(kType12Sizes) && size_tables::diametersAscend(kType14Sizes) &&
              size_tables::diametersAscend(kType23Sizes));
// Only the recess of the largest type 5 wheels is left open.
static_assert(size_tables::noEmptyCells(kType3Sizes) && size_tables::noEmptyCells(kType5Sizes, 82) &&
              size_tables::noEmptyCells(kType7Sizes) && size_tables::noEmptyCells(kType11Sizes) &&
              size_tables::noEmptyCells(kType10Sizes) && size_tables::noEmptyCells(kType12Sizes) &&
              size_tables::noEmptyCells(kType14Sizes) && size_tables::noEmptyCells(kType23Sizes));
// One check per window: together they would outrun the compiler's budget for constant evaluation.
static_assert(size_tables::designHolds(kSizeTableDesigns[0]));
static_assert(size_tables::designHolds(kSizeTableDesigns[1]));
static_assert(size_tables::designHolds(kSizeTableDesigns[2]));
static_assert(size_tables::designHolds(kSizeTableDesigns[3]));
static_assert(size_tables::designHolds(kSizeTableDesigns[4]));
static_assert(size_tables::designHolds(kSizeTableDesigns[5]));
static_assert(size_tables::designHolds(kSizeTableDesigns[6]));
static_assert(size_tables::designHolds(kSizeTableDesigns[7]));
static_assert(size_tables::designHolds(kSizeTableDesigns[8]));

}  // namespace data
