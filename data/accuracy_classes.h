#pragma once
// Limit deviations of wheel dimensions for the accuracy classes АА, А and Б, and the
// unbalance classes each accuracy class admits, as the class window (Klass) shows them.
// Each table is looked up by the exact range text of its list (all letters Cyrillic;
// "±" is U+00B1). Values in millimetres with a decimal comma.
#include <array>
#include <optional>
#include <string_view>

namespace data {

// One size range. An empty `b` means the Б deviation is the А one: the window then
// copies whatever its А cell shows.
struct DeviationRow {
    std::string_view range;
    std::string_view aa;
    std::string_view a;
    std::string_view b = {};
};

// Outer diameter D.
inline constexpr std::array<DeviationRow, 9> diameterDeviations{{
    {"До 6", "±0,3", "±0,4"},
    {"Св. 6 до 30", "±0,5", "±0,8"},
    {"Св. 30 до 50", "±0,8", "±1,2"},
    {"Св. 50 до 80", "±1,0", "±1,6"},
    {"Св. 80 до 180", "±1,2", "±2,0"},
    {"Св. 180 до 260", "±1,5", "±2,7"},
    {"Св. 260 до 500", "±2,0", "±4,0"},
    {"Св. 500 до 800", "±2,5", "±5,0"},
    {"Св. 800", "±3,0", "±6,0"},
}};

// Height T.
inline constexpr std::array<DeviationRow, 7> heightDeviations{{
    {"До 3", "±0,10", "±0,3"},
    {"Св. 3 до 6", "±0,15", "±0,5"},
    {"Св. 6 до 10", "±0,20", "±0,6"},
    {"Св. 10 до 16", "±0,20", "±0,9"},
    {"Св. 16 до 40", "±0,20", "±1,2"},
    {"Св. 40 до 100", "±0,25", "±1,4"},
    {"Св. 100", "±0,30", "±2,0"},
}};

// Bore of all types but 2 and 36; plus deviations only, and Б a value of its own.
// The second and third ranges read "Св. 10 до 16" and "Св. 18 до 50" as the standard's
// table prints them.
inline constexpr std::array<DeviationRow, 8> boreDeviations{{
    {"До 10", "+0,1", "+0,2", "+0,2"},
    {"Св. 10 до 16", "+0,1", "+0,2", "+0,3"},
    {"Св. 18 до 50", "+0,1", "+0,2", "+0,3"},
    {"Св. 50 до 80", "+0,2", "+0,2", "+0,4"},
    {"Св. 80 до 120", "+0,2", "+0,2", "+0,5"},
    {"Св. 120 до 180", "+0,2", "+0,3", "+0,5"},
    {"Св. 180 до 260", "+0,2", "+0,3", "+0,6"},
    {"Св. 260", "+0,3", "+0,4", "+0,6"},
}};

// Central hole of types 2 and 36.
inline constexpr std::array<DeviationRow, 3> centralHoleDeviations{{
    {"До 120", "±1,0", "±1,5"},
    {"Св. 120 до 260", "±1,5", "±2,0"},
    {"Св. 260", "±2,0", "±3,0"},
}};

// The row of the table with exactly this range text, or nothing.
std::optional<DeviationRow> diameterDeviation(std::string_view range);
std::optional<DeviationRow> heightDeviation(std::string_view range);
std::optional<DeviationRow> boreDeviation(std::string_view range);
std::optional<DeviationRow> centralHoleDeviation(std::string_view range);

// Accuracy classes and the unbalance classes they admit.
struct UnbalanceClasses {
    std::string_view accuracy;
    std::string_view unbalance;
};

inline constexpr std::array<UnbalanceClasses, 3> unbalanceClasses{{
    {"АА", "1"},
    {"А", "1 - 2"},
    {"Б", "1 - 3"},
}};


}  // namespace data
