#pragma once
// Size series of the cutting-off wheels: type 41 (flat; outer diameter D, thickness T,
// bore H) and type 42 (depressed centre; D, thickness U equal to E, bore H, diameter K, the
// bend radius Rmin and the minimum value min), with the lookups of their window. Diameters
// in parentheses are sizes that are not recommended.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dependent_lists.h"
#include "wheel_sections.h"

namespace data {

// Type 41. The entries of the D list, and the series of T and H entries.
inline constexpr std::array<std::string_view, 31> type41Diameters{
    "    50", "    63", "    80", "  100", "  115", "  125", "  150", "  180", "  200", "  230", "  250",
    "  300",  "  350",  " (356)", "  400", " (406)", "  450", " (457)", "  500", " (508)", "  600", " (610)",
    "  750",  " (762)", "  800",  "  900", "1000",   "1200",  "1250",   "1500",  "1800",
};

inline constexpr std::array<std::string_view, 20> type41ThicknessSeries{
    "  0,3", "  0,6", "  0,8", "  1,0", "  1,25", "  1,6", "  2,0", "  2,5", "  3,0", "  3,2",
    "  4,0", "  5,0", "  6,0", "  8,0", "  9,0",  "10,0",  "13,0",  "15,0",  "16,0",  "20,0",
};

inline constexpr std::array<std::string_view, 19> type41BoreSeries{
    "  10", "  13", "  16", "  20", "  22", "  23", "  25,4", "  32", "  40", "  51",
    "  60", "  76,2", "  80", "100", "127", "150", "152,4", "203,2", "304,8",
};

// The diameters that share a row (entries of the D list), and the values of the series
// they permit, written as numbers separated by single spaces ("0,3 0,6 1,0").
struct Type41Row {
    std::array<std::string_view, 4> d;
    std::string_view t;
    std::string_view h;
};

inline constexpr std::array type41Rows{
    Type41Row{{"    50"}, "0,3 0,6 1,0 2,0 2,5 3,2", "10"},
    Type41Row{{"    63"}, "0,3 0,6 0,8 1,0 1,25 1,6 2,0 2,5 3,2", "10 13"},
    Type41Row{{"    80"}, "0,6 0,8 1,0 1,25 1,6 2,0 2,5 3,2", "10 13"},
    Type41Row{{"  100"}, "0,6 0,8 1,0 1,25 1,6 2,0 2,5 3,2", "10 13 16 20"},
    Type41Row{{"  115"}, "1,0 1,6 2,0 2,5 3,0 3,2", "22 23"},
    Type41Row{{"  125"}, "0,6 0,8 1,0 1,25 1,6 2,0 2,5 3,0 3,2", "13 20 22 23 32"},
    Type41Row{{"  150"}, "0,6 0,8 1,0 1,25 1,6 2,0 2,5 3,0 3,2 4,0", "13 20 22 23 32"},
    Type41Row{{"  180"}, "1,0 1,25 1,6 2,0 2,5 3,0 3,2 4,0", "20 22 23 32"},
    Type41Row{{"  200"}, "1,0 1,6 2,0 2,5 3,0 3,2 4,0", "20 32"},
    Type41Row{{"  230"}, "1,6 2,0 2,5 3,0 3,2 4,0", "20 22 23 32"},
    Type41Row{{"  250"}, "1,6 2,0 2,5 3,0 3,2 4,0", "20 25,4 32"},
    Type41Row{{"  300"}, "2,0 2,5 3,0 3,2 4,0 6,0", "20 23 25,4 32 40 51"},
    Type41Row{{"  350", " (356)"}, "2,5 3,2 4,0", "20 23 25,4 32 40"},
    Type41Row{{"  400", " (406)", "  450", " (457)"}, "3,2 4,0 5,0", "25,4 32 40 51 60"},
    Type41Row{{"  500", " (508)"}, "4,0 5,0 6,0", "32 40 51 60"},
    Type41Row{{"  600", " (610)"}, "5,0 6,0 8,0", "32 40 51 76,2"},
    Type41Row{{"  750", " (762)"}, "6,0 8,0", "60 80 100 152,4"},
    Type41Row{{"  800"}, "6,0 8,0 10,0", "60 80 100"},
    Type41Row{{"  900"}, "8,0 9,0", "100"},
    Type41Row{{"1000"}, "8,0 10,0 13,0", "80 100 152,4"},
    Type41Row{{"1200"}, "10,0 13,0", "100 127"},
    Type41Row{{"1250"}, "10,0 13,0", "100 152,4 203,2"},
    Type41Row{{"1500"}, "13,0 15,0", "150 152,4 203,2"},
    Type41Row{{"1800"}, "16,0 20,0", "203,2 304,8"},
};

// Type 42. The entries of the D list, and the series of U, H and K entries.
inline constexpr std::array<std::string_view, 18> type42Diameters{
    "    80", "  100", "  115", "  125",  "  150", "  180", "  230", "  400",  " (406)",
    "  450",  " (457)", "  500", " (508)", "  600", " (610)", "  800", "1000", "1250",
};

inline constexpr std::array<std::string_view, 11> type42ThicknessSeries{
    "  2,0", "  2,5", "  3,0", "  3,2", "  4,0", "  5,0", "  6,0", "  8,0", "10,0", "13,0", "16,0",
};

inline constexpr std::array<std::string_view, 10> type42BoreSeries{
    "  10", "  16", "  22", "  23", "  40", "  60", "  76,2", "  80", "100", "127",
};

inline constexpr std::array<std::string_view, 7> type42KSeries{
    "  23", "  35,5", "  42", "  45", "122", "210", "325",
};

struct Type42Row {
    std::array<std::string_view, 5> d;
    std::string_view u;
    std::string_view h;
    std::string_view k;
    int rMin = 0;
    std::string_view min;
};

inline constexpr std::array type42Rows{
    Type42Row{{"    80"}, "2,0 2,5 3,2", "10", "23", 6, "4"},
    Type42Row{{"  100"}, "2,0 2,5 3,2", "16", "35,5", 6, "4"},
    Type42Row{{"  115", "  125", "  150", "  180", "  230"}, "2,0 2,5 3,0 3,2 4,0", "22 23", "42 45", 10, "4,6"},
    Type42Row{{"  400", " (406)", "  450", " (457)"}, "4,0 5,0 6,0", "40", "122", 10, "7,5"},
    Type42Row{{"  500", " (508)"}, "5,0 6,0", "40 60", "122", 10, "7,5"},
    Type42Row{{"  600", " (610)"}, "6,0 8,0", "60 76,2", "210", 10, "13"},
    Type42Row{{"  800"}, "8,0 10,0", "60 80 100", "210", 10, "13"},
    Type42Row{{"1000"}, "10,0 13,0", "127", "325", 12, "18"},
    Type42Row{{"1250"}, "13,0 16,0", "127", "325", 12, "18"},
};

struct Type41Series {
    std::vector<std::string_view> t;
    std::vector<std::string_view> h;
    bool operator==(const Type41Series&) const = default;
};

struct Type42Series {
    std::vector<std::string_view> u;
    std::vector<std::string_view> h;
    std::vector<std::string_view> k;
    int rMin = 0;
    std::string_view min;
    bool operator==(const Type42Series&) const = default;
};

// The lists of a D entry, matched exactly (leading spaces included); nothing for any other text.
std::optional<Type41Series> type41Series(std::string_view d);
std::optional<Type42Series> type42Series(std::string_view d);

// "ф" and the diameter of a D entry: the three characters after " (" for a diameter in
// parentheses (" (356)" -> "ф356"), the number caption otherwise ("    50" -> "ф50").
std::optional<std::string> cuttingDiameterCaption(std::string_view d);

// The window's two chains. Type 41: "Список1" refills "Список2" (T) and "Список3" (H),
// writing D to "Метка4", H to "Метка5" and T to "Метка6". Type 42: "Список4" refills
// "Список5" (U), "Список6" (H) and "Список7" (K), writing D to "Метка11", U to "Метка13"
// and "Метка14", H to "Метка16", K to "Метка12", Rmin to "Метка15" and min to "Метка17".
// Each stops at the first label whose list has no selection.
const DependentLists& type41Lists();
const DependentLists& type42Lists();

// Dimension lines of the two drawings, named by the labels above.
std::vector<Dimension> type41Dimensions();
std::vector<Dimension> type42Dimensions();

}  // namespace data
