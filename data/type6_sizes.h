#pragma once
// Size series of type 6 grinding wheels (straight cup): the outer diameters D, the bores H
// for each D, the heights T, the recess diameters P and the recess depths F, with the
// derived wall W and bottom E and the lookups of the type 6 dimension window.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "dependent_lists.h"
#include "size_rows.h"
#include "wheel_sections.h"

namespace data {

inline constexpr std::array<std::string_view, 10> type6Diameters{
    "  40", "  50", "  80", "100", "125", "150", "175", "200", "250", "300",
};

// One permitted (D, H, T) with its recess diameters and depths; rows grouped by D in the
// order of the D list, then by H, heights in list order. P depends on D and H only.
struct Type6Sizes {
    std::string_view d;
    std::string_view h;
    std::string_view t;
    Slots<3> p;
    Slots<2> f;
};

inline constexpr std::array type6Sizes{
    Type6Sizes{"  40", "  13", "  25", {"  32"}, {"  20"}},
    Type6Sizes{"  50", "  13", "  32", {"  40"}, {"  25"}},
    Type6Sizes{"  80", "  20", "  40", {"  50", "  65", "  68"}, {"  32"}},
    Type6Sizes{"  80", "  22", "  40", {"  50", "  65", "  68"}, {"  32"}},
    Type6Sizes{"100", "  20", "  50", {"  80", "  84"}, {"  25", "  40"}},
    Type6Sizes{"100", "  22", "  50", {"  80", "  84"}, {"  25", "  40"}},
    Type6Sizes{"125", "  22", "  63", {"100", "109"}, {"  50"}},
    Type6Sizes{"125", "  32", "  63", {"100", "109"}, {"  50"}},
    Type6Sizes{"125", "  51", "  63", {"100", "109"}, {"  50"}},
    Type6Sizes{"125", "  76", "  63", {"100", "109"}, {"  50"}},
    Type6Sizes{"150", "  22", "  80", {"125"}, {"  65"}},
    Type6Sizes{"150", "  32", "  80", {"125"}, {"  65"}},
    Type6Sizes{"150", "  51", "  80", {"125"}, {"  65"}},
    Type6Sizes{"150", "  76", "  80", {"125"}, {"  65"}},
    Type6Sizes{"175", "  96", "115", {"145"}, {"100"}},
    Type6Sizes{"200", "  32", "  63", {"165"}, {"  50"}},
    Type6Sizes{"200", "  51", "  40", {"165"}, {"  27"}},
    Type6Sizes{"200", "  51", "  63", {"165"}, {"  50"}},
    Type6Sizes{"200", "  76", "  80", {"170"}, {"  65"}},
    Type6Sizes{"250", "  76", "100", {"125"}, {"  48", "  75"}},
    Type6Sizes{"250", "127", "100", {"195"}, {"  48", "  75"}},
    Type6Sizes{"250", "150", "100", {"200"}, {"  75"}},
    Type6Sizes{"300", "127", "100", {"250"}, {"  75"}},
};

// H entries for a D (compared as a number), in list order.
std::vector<std::string_view> type6Bores(std::string_view d);
// T entries for a D and H (compared as numbers).
std::vector<std::string_view> type6Heights(std::string_view d, std::string_view h);
// P entries for a D and H.
std::vector<std::string_view> type6Recesses(std::string_view d, std::string_view h);
// F entries for a D, H and T.
std::vector<std::string_view> type6Depths(std::string_view d, std::string_view h, std::string_view t);

// Wall W = (D - P) / 2 made whole: rounded half up for D 125 with P 100, for D 150 and for
// D 200 with any T but 80; the fraction cut off otherwise. No value for an unreadable text.
std::optional<long long> type6Wall(std::string_view d, std::string_view p, std::string_view t);
// Bottom E = T - F, its whole part.
std::optional<long long> type6Bottom(std::string_view t, std::string_view f);

// The type 6 window: D -> H -> T -> P -> F, writing W and "*" to "Метка9", E and "*" to
// "Метка11", then D, P, H (each "ф" and its number) to "Метка1", "Метка2", "Метка3", T to
// "Метка4" and F to "Метка10".
const DependentLists& type6Lists();

// Dimension lines of the type 6 drawing, named by the labels above; the inner fillet is
// marked by "Метка12", whose design caption "R5*" stays.
std::vector<Dimension> type6Dimensions();

}  // namespace data
