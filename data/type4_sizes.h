#pragma once
// Size series of type 4 grinding wheels (taper on both sides): the outer diameters D, the
// bores H for each D, the heights T for each (D, H), the rim widths U and the profile
// angle, with the lookups of the type 4 dimension window.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dependent_lists.h"
#include "size_rows.h"
#include "wheel_sections.h"

namespace data {

inline constexpr std::array<std::string_view, 5> type4Diameters{"250", "300", "350", "400", "500"};

// One permitted (D, H, T) with its rim widths and profile angle; rows grouped by D in the
// order of the D list, then by H, heights in list order.
struct Type4Sizes {
    std::string_view d;
    std::string_view h;
    std::string_view t;
    Slots<2> u;
    std::string_view angle;
};

inline constexpr std::array type4Sizes{
    Type4Sizes{"250", "  76", "  10", {"    4"}, "40°"},
    Type4Sizes{"250", "  76", "  13", {"    4"}, "40°"},
    Type4Sizes{"250", "  76", "  16", {"    4"}, "40°"},
    Type4Sizes{"250", "  76", "  20", {"    4"}, "40°"},
    Type4Sizes{"250", "  76", "  25", {"    5", "    9"}, "40°"},
    Type4Sizes{"300", "127", "  20", {"    5"}, "40°"},
    Type4Sizes{"300", "127", "  25", {"    6"}, "60°"},
    Type4Sizes{"300", "127", "  32", {"    9"}, "60°"},
    Type4Sizes{"350", "127", "  13", {"    5"}, "40°"},
    Type4Sizes{"350", "127", "  25", {"    5"}, "40°"},
    Type4Sizes{"350", "127", "  32", {"    8"}, "40°"},
    Type4Sizes{"350", "160", "    8", {"    3"}, "60°"},
    Type4Sizes{"400", "127", "  16", {"    4"}, "40°"},
    Type4Sizes{"400", "127", "  20", {"    5"}, "40°"},
    Type4Sizes{"400", "127", "  25", {"    5"}, "40°"},
    Type4Sizes{"400", "127", "  32", {"    5"}, "40°"},
    Type4Sizes{"400", "203", "    8", {"    3"}, "60°"},
    Type4Sizes{"400", "203", "  10", {"    3"}, "60°"},
    Type4Sizes{"400", "203", "  13", {"    3"}, "60°"},
    Type4Sizes{"500", "203", "  32", {"    8"}, "40°"},
};

// H entries for a D (compared as a number), in list order.
std::vector<std::string_view> type4Bores(std::string_view d);
// T entries for a D and H (compared as numbers).
std::vector<std::string_view> type4Heights(std::string_view d, std::string_view h);
// U entries for a D and T (compared as numbers).
std::vector<std::string_view> type4RimWidths(std::string_view d, std::string_view t);
// Profile angle, "40°" or "60°", for a D, H and T; no value for a combination of no row.
std::optional<std::string_view> type4Angle(std::string_view d, std::string_view h, std::string_view t);

// The type 4 window: D -> H -> T -> F (the U list), writing the angle to "A", "ф" and the D
// entry as it stands to "Метка1", the bore to "Метка2", U to "Метка3" and T to "Метка4".
const DependentLists& type4Lists();

// Dimension lines of the type 4 drawing, named by the labels above.
std::vector<Dimension> type4Dimensions();

}  // namespace data
