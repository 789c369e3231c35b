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

// The heights that the T list may hold, in ascending order, as entries: a number below 10
// has four leading spaces, two digits two, three digits none.
inline constexpr std::array<std::string_view, 26> type1HeightSeries{
    "    1", "    1,3", "    1,6", "    2", "    2,5", "    3,2", "    4", "    5", "    6", "    8", "  10", "  13", "  16",
    "  20", "  25", "  32", "  40", "  50", "  63", "  80", "100", "125", "150", "160", "200", "250",
};

// A bore permitted for a diameter, with the lower and upper bound of the height (inclusive).
struct Type1Bore {
    std::string_view h;     // entry of the H list; empty: no further bore
    std::string_view tMin;  // millimetres with a decimal comma, compared exactly
    std::string_view tMax;
};

// One diameter of the series, as the D list shows it, with its bores in list order.
struct Type1Diameter {
    std::string_view d;
    std::array<Type1Bore, 5> bores;
};

// The diameters in list order. A one-digit number has six leading spaces, two digits four,
// three digits two, four digits none, so the text order is the number order.
inline constexpr std::array<Type1Diameter, 30> type1Series{{
    {"      3", {{{"    1", "6", "10"}}}},
    {"      4", {{{"    1,6", "1", "10"}}}},
    {"      5", {{{"    2", "2", "8"}}}},
    {"      6", {{{"    1,6", "6", "10"}, {"    2", "2", "13"}}}},
    {"      8", {{{"    3", "6", "16"}, {"    4", "6", "16"}}}},
    {"    10", {{{"    3", "3,2", "20"}, {"    4", "6", "16"}}}},
    {"    13", {{{"    4", "3,2", "20"}, {"    6", "3,2", "20"}}}},
    {"    16", {{{"    6", "6", "40"}}}},
    {"    20", {{{"    6", "4", "40"}, {"    8", "16", "32"}}}},
    {"    25", {{{"    6", "3,2", "40"}, {"    8", "13", "40"}, {"  10", "16", "25"}}}},
    {"    32", {{{"    6", "2,5", "10"}, {"  10", "6", "40"}, {"  13", "6", "40"}}}},
    {"    40", {{{"    6", "6", "10"}, {"    8", "2", "10"}, {"  10", "2", "10"}, {"  13", "6", "40"}, {"  16", "32", "63"}}}},
    {"    50", {{{"  10", "4", "5"}, {"  13", "6", "50"}, {"  16", "6", "63"}}}},
    {"    63", {{{"  10", "3,2", "13"}, {"  16", "13", "13"}, {"  20", "6", "63"}}}},
    {"    80", {{{"  20", "3,2", "100"}, {"  32", "3,2", "63"}}}},
    {"  100", {{{"  13", "4", "10"}, {"  20", "4", "100"}, {"  32", "4", "80"}}}},
    {"  125", {{{"  20", "6", "63"}, {"  32", "4", "63"}, {"  51", "6", "100"}}}},
    {"  150", {{{"  20", "4", "63"}, {"  32", "4", "63"}, {"  51", "6", "100"}}}},
    {"  175", {{{"  32", "5", "50"}}}},
    {"  200", {{{"  32", "3,2", "80"}, {"  51", "6", "100"}, {"  76", "4", "200"}}}},
    {"  250", {{{"  32", "6", "63"}, {"  51", "6", "63"}, {"  76", "2,5", "125"}, {"127", "2,5", "160"}}}},
    {"  300", {{{"  32", "6", "200"}, {"  76", "6", "200"}, {"127", "2,5", "200"}}}},
    {"  350", {{{"  76", "32", "50"}, {"127", "5", "200"}, {"203", "5", "200"}}}},
    {"  400", {{{"127", "6", "200"}, {"203", "4", "200"}}}},
    {"  450", {{{"127", "6", "80"}, {"203", "6", "100"}}}},
    {"  500", {{{"203", "10", "200"}, {"305", "8", "250"}}}},
    {"  600", {{{"203", "10", "200"}, {"305", "10", "250"}}}},
    {"  750", {{{"305", "16", "250"}}}},
    {"  900", {{{"305", "25", "125"}}}},
    {"1060", {{{"305", "40", "125"}}}},
}};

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

// The type 1 window as a chain of lists D -> H -> T, writing the height to "Метка4",
// the bore to "Метка5" and the outer diameter to "Метка6" (in this order).
const DependentLists& type1Lists();

}  // namespace data
