#pragma once
// Manufacturing accuracy of grinding heads in the classes А and Б: four lookups keyed
// by the exact text of a size-range entry (the inner runs of spaces right-align the
// numbers), and the one fixed pair of values.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace data {

struct HeadTolerance {
    std::string_view entry;   // size range as the list shows it
    std::string_view classA;  // value for class А
    std::string_view classB;  // value for class Б (equal to class А where one value serves both)
};

// Outer diameter D and height Н ("±" is U+00B1).
inline constexpr std::array<HeadTolerance, 5> kHeadOuterTolerances{{
    {"До 6", "±0,2", "±0,4"},
    {"Свыше   6 до 18", "±0,3", "±0,5"},
    {"Свыше 18 до 30", "±0,4", "±0,6"},
    {"Свыше 30 до 50", "±0,5", "±0,8"},
    {"Свыше 50", "±0,6", "±1,0"},
}};

// Bore diameter d.
inline constexpr std::array<HeadTolerance, 2> kHeadBoreTolerances{{
    {"До 6", "+0,2", "+0,3"},
    {"Свыше   6", "+0,3", "+0,4"},
}};

// Bore depth h: one value for both classes.
inline constexpr std::array<HeadTolerance, 4> kHeadBoreDepthTolerances{{
    {"До 3", "+0,5", "+0,5"},
    {"Свыше   3 до   6", "+1,0", "+1,0"},
    {"Свыше   6 до 18", "+2,0", "+2,0"},
    {"Свыше 18", "+3,0", "+3,0"},
}};

// Radial runout of heads with mandrels ("D" is the Latin letter).
inline constexpr std::array<HeadTolerance, 2> kHeadRunoutTolerances{{
    {"D до 20", "0,15", "0,25"},
    {"D свыше 20", "0,25", "0,4"},
}};

// Displacement of the bore axis of heads without mandrels: fixed, no list.
inline constexpr std::string_view kHeadAxisShiftA = "0,15";
inline constexpr std::string_view kHeadAxisShiftB = "0,25";

// The row of `table` whose entry is exactly `entry`, or nothing.
constexpr std::optional<HeadTolerance> findHeadTolerance(std::span<const HeadTolerance> table,
                                                         std::string_view entry) {
    for (const HeadTolerance& t : table)
        if (t.entry == entry) return t;
    return std::nullopt;
}

static_assert(findHeadTolerance(kHeadOuterTolerances, "Свыше 50")->classB == "±1,0");
static_assert(!findHeadTolerance(kHeadBoreTolerances, "Свыше 6"));

}  // namespace data
