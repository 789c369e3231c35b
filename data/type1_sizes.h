#pragma once
// Size series of type 1 grinding wheels (straight profile): the outer diameters D, the
// bores H permitted for each D and the heights T permitted for each (D, H), with the
// lookups of the type 1 dimension window.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dependent_lists.h"

namespace data {

// Entries of the D list, in order. A one-digit number has six leading spaces, two digits
// four, three digits two, four digits none, so the text order is the number order.
inline constexpr std::array<std::string_view, 30> type1Diameters{
    "      3", "      4", "      5", "      6", "      8", "    10", "    13", "    16", "    20", "    25",
    "    32", "    40", "    50", "    63", "    80", "  100", "  125", "  150", "  175", "  200",
    "  250", "  300", "  350", "  400", "  450", "  500", "  600", "  750", "  900", "1060",
};

// The heights that the T list may hold, in ascending order, as entries: a number below 10
// has four leading spaces, two digits two, three digits none.
inline constexpr std::array<std::string_view, 26> type1HeightSeries{
    "    1", "    1,3", "    1,6", "    2", "    2,5", "    3,2", "    4", "    5", "    6", "    8", "  10", "  13", "  16",
    "  20", "  25", "  32", "  40", "  50", "  63", "  80", "100", "125", "150", "160", "200", "250",
};

// Permitted bore of a diameter, with the lower and upper bound of the height (inclusive).
struct Type1Bounds {
    std::string_view d;     // entry of the D list
    std::string_view h;     // entry of the H list
    std::string_view tMin;  // millimetres with a decimal comma, compared exactly
    std::string_view tMax;
};

// One row per (D, H), grouped by D in the order of the D list, bores in list order.
inline constexpr std::array type1Bounds{
    Type1Bounds{"      3", "    1", "6", "10"},
    Type1Bounds{"      4", "    1,6", "1", "10"},
    Type1Bounds{"      5", "    2", "2", "8"},
    Type1Bounds{"      6", "    1,6", "6", "10"},
    Type1Bounds{"      6", "    2", "2", "13"},
    Type1Bounds{"      8", "    3", "6", "16"},
    Type1Bounds{"      8", "    4", "6", "16"},
    Type1Bounds{"    10", "    3", "3,2", "20"},
    Type1Bounds{"    10", "    4", "6", "16"},
    Type1Bounds{"    13", "    4", "3,2", "20"},
    Type1Bounds{"    13", "    6", "3,2", "20"},
    Type1Bounds{"    16", "    6", "6", "40"},
    Type1Bounds{"    20", "    6", "4", "40"},
    Type1Bounds{"    20", "    8", "16", "32"},
    Type1Bounds{"    25", "    6", "3,2", "40"},
    Type1Bounds{"    25", "    8", "13", "40"},
    Type1Bounds{"    25", "  10", "16", "25"},
    Type1Bounds{"    32", "    6", "2,5", "10"},
    Type1Bounds{"    32", "  10", "6", "40"},
    Type1Bounds{"    32", "  13", "6", "40"},
    Type1Bounds{"    40", "    6", "6", "10"},
    Type1Bounds{"    40", "    8", "2", "10"},
    Type1Bounds{"    40", "  10", "2", "10"},
    Type1Bounds{"    40", "  13", "6", "40"},
    Type1Bounds{"    40", "  16", "32", "63"},
    Type1Bounds{"    50", "  10", "4", "5"},
    Type1Bounds{"    50", "  13", "6", "50"},
    Type1Bounds{"    50", "  16", "6", "63"},
    Type1Bounds{"    63", "  10", "3,2", "13"},
    Type1Bounds{"    63", "  16", "13", "13"},
    Type1Bounds{"    63", "  20", "6", "63"},
    Type1Bounds{"    80", "  20", "3,2", "100"},
    Type1Bounds{"    80", "  32", "3,2", "63"},
    Type1Bounds{"  100", "  13", "4", "10"},
    Type1Bounds{"  100", "  20", "4", "100"},
    Type1Bounds{"  100", "  32", "4", "80"},
    Type1Bounds{"  125", "  20", "6", "63"},
    Type1Bounds{"  125", "  32", "4", "63"},
    Type1Bounds{"  125", "  51", "6", "100"},
    Type1Bounds{"  150", "  20", "4", "63"},
    Type1Bounds{"  150", "  32", "4", "63"},
    Type1Bounds{"  150", "  51", "6", "100"},
    Type1Bounds{"  175", "  32", "5", "50"},
    Type1Bounds{"  200", "  32", "3,2", "80"},
    Type1Bounds{"  200", "  51", "6", "100"},
    Type1Bounds{"  200", "  76", "4", "200"},
    Type1Bounds{"  250", "  32", "6", "63"},
    Type1Bounds{"  250", "  51", "6", "63"},
    Type1Bounds{"  250", "  76", "2,5", "125"},
    Type1Bounds{"  250", "127", "2,5", "160"},
    Type1Bounds{"  300", "  32", "6", "200"},
    Type1Bounds{"  300", "  76", "6", "200"},
    Type1Bounds{"  300", "127", "2,5", "200"},
    Type1Bounds{"  350", "  76", "32", "50"},
    Type1Bounds{"  350", "127", "5", "200"},
    Type1Bounds{"  350", "203", "5", "200"},
    Type1Bounds{"  400", "127", "6", "200"},
    Type1Bounds{"  400", "203", "4", "200"},
    Type1Bounds{"  450", "127", "6", "80"},
    Type1Bounds{"  450", "203", "6", "100"},
    Type1Bounds{"  500", "203", "10", "200"},
    Type1Bounds{"  500", "305", "8", "250"},
    Type1Bounds{"  600", "203", "10", "200"},
    Type1Bounds{"  600", "305", "10", "250"},
    Type1Bounds{"  750", "305", "16", "250"},
    Type1Bounds{"  900", "305", "25", "125"},
    Type1Bounds{"1060", "305", "40", "125"},
};

// Heights of the series whose presence does not follow from the bounds: for the diameter
// `d` the height `t` is offered only with the bore `onlyWithH`, and then without testing
// the bounds; with an empty onlyWithH it is never offered. Entries as in the lists.
struct Type1Exception {
    std::string_view d;
    std::string_view t;
    std::string_view onlyWithH;
};

inline constexpr std::array type1Exceptions{
    Type1Exception{"      5", "    2,5", ""},
    Type1Exception{"      5", "    3,2", ""},
    Type1Exception{"      5", "    4", ""},
    Type1Exception{"      5", "    5", ""},
    Type1Exception{"      5", "    6", ""},
    Type1Exception{"      8", "    8", "    3"},
    Type1Exception{"      8", "  13", "    3"},
    Type1Exception{"    20", "  20", "    6"},
    Type1Exception{"  600", "150", "305"},
};

// H entries for a D, in list order. D is compared as a number ("      3" and "3" are the
// same diameter); a text that is no diameter of the series gives an empty list.
std::vector<std::string_view> type1Bores(std::string_view d);

// T entries for a D and one of its bores: every series height within the bounds, in
// ascending order, adjusted by the exceptions. Empty for an unknown D or H.
std::vector<std::string_view> type1Heights(std::string_view d, std::string_view h);

// Texts written at the dimension lines of the drawing.
struct Type1Labels {
    std::string t;  // height: number caption ("    1,6" -> "1,6")
    std::string h;  // bore: "ф" and number caption ("305" -> "ф305")
    std::string d;  // outer diameter ("1060" -> "ф1060")
    bool operator==(const Type1Labels&) const = default;
};

// Label texts for the chosen entries; no value if one of them is not a number.
std::optional<Type1Labels> type1Labels(std::string_view d, std::string_view h, std::string_view t);

// The type 1 window as a chain of lists D -> H -> T, writing the height to "Метка4",
// the bore to "Метка5" and the outer diameter to "Метка6" (in this order).
const DependentLists& type1Lists();

}  // namespace data
