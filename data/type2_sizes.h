#pragma once
// Size series of type 2 (ring) and type 36 (pressed-in nuts) grinding wheels: the outer
// diameters D, the H permitted for each D and the heights T permitted for each (D, H),
// with the wall W of the ring and the lookups of the two dimension windows.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "dependent_lists.h"
#include "size_rows.h"
#include "wheel_sections.h"

namespace data {

// One permitted (D, H) with its heights, in list order; rows grouped by D in the order of
// the D list, H in list order.
struct RingSizes {
    std::string_view d;
    std::string_view h;
    Slots<3> t;
};

// Type 2: inner diameter H, height T.
inline constexpr std::array<std::string_view, 6> type2Diameters{"200", "300", "400", "450", "500", "600"};

inline constexpr std::array type2Sizes{
    RingSizes{"200", "  76", {"  80"}},
    RingSizes{"200", " 125", {"  80"}},
    RingSizes{"200", " 150", {"100"}},
    RingSizes{"200", " 160", {"100"}},
    RingSizes{"300", "203", {"  80", "160"}},
    RingSizes{"300", "250", {"100"}},
    RingSizes{"400", "305", {"  63", "125"}},
    RingSizes{"450", "250", {"125", "150"}},
    RingSizes{"450", "305", {"125", "150"}},
    RingSizes{"450", "380", {"125", "150"}},
    RingSizes{"500", "380", {"100", "125", "150"}},
    RingSizes{"500", "400", {"100", "125", "150"}},
    RingSizes{"600", "380", {"100", "150"}},
    RingSizes{"600", "480", {"100", "150"}},
};

// Type 36: the dimension H, height T (written without leading spaces).
inline constexpr std::array<std::string_view, 7> type36Diameters{"400", "450", "500", "600", "650", "700", "750"};

inline constexpr std::array type36Sizes{
    RingSizes{"400", "160", {"50"}},
    RingSizes{"400", "301", {"50"}},
    RingSizes{"450", "305", {"63"}},
    RingSizes{"500", "203", {"60"}},
    RingSizes{"600", "305", {"75"}},
    RingSizes{"650", "  50", {"40"}},
    RingSizes{"700", "  51", {"50"}},
    RingSizes{"750", "  25", {"70"}},
    RingSizes{"750", "  50", {"40", "50"}},
    RingSizes{"750", "350", {"45"}},
};

// H entries for a D (compared as a number), in list order; empty for a D of no row.
std::vector<std::string_view> type2Bores(std::string_view d);
std::vector<std::string_view> type36Bores(std::string_view d);

// T entries for a D and one of its H (both compared as numbers); empty if there is no such pair.
std::vector<std::string_view> type2Heights(std::string_view d, std::string_view h);
std::vector<std::string_view> type36Heights(std::string_view d, std::string_view h);

// Wall of the type 2 ring, (D - H) / 2 made whole: rounded half up for D 200 and 400, the
// fraction cut off for every other D. No value for a text that is not a number.
std::optional<long long> type2Wall(std::string_view d, std::string_view h);

// The type 2 window: D -> H -> T, writing the wall to "Метка3", "ф" and the D entry as it
// stands to "Метка1", the inner diameter to "Метка2" and the height to "A" (in this order).
const DependentLists& type2Lists();
// The type 36 window: D -> H -> T, writing the outer diameter to "Метка4", the height to
// "Метка5" and H to "Метка6" (in this order).
const DependentLists& type36Lists();

// Dimension lines of the two drawings, named by the labels above.
std::vector<Dimension> type2Dimensions();
std::vector<Dimension> type36Dimensions();

}  // namespace data
