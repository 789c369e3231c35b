/*
 * Checks the bond table at compile time and turns a marking into the bond's name and application
 * text.
 */
#include "bonds.h"

#include <algorithm>

namespace data {

namespace {

constexpr bool bondsWellFormed() {
    for (std::size_t i = 0; i < bonds.size(); ++i) {
        // bondOf indexes bondApplications with this value unchecked, so its range is proven here.
        if (bonds[i].application < 0 || bonds[i].application >= static_cast<int>(bondApplications.size()))
            return false;
        // Markings must be unique, since bondOf returns the first match.
        for (std::size_t j = i + 1; j < bonds.size(); ++j)
            if (bonds[i].marking == bonds[j].marking) return false;
    }
    // Every application is some bond's.
    for (int a = 0; a < static_cast<int>(bondApplications.size()); ++a)
        if (std::none_of(bonds.begin(), bonds.end(), [a](const Bond& b) { return b.application == a; }))
            return false;
    return true;
}
static_assert(bondsWellFormed());

}  // namespace

// Exact text match; an unknown marking gives nothing.
std::optional<BondDisplay> bondOf(std::string_view marking) {
    auto it = std::find_if(bonds.begin(), bonds.end(), [&](const Bond& b) { return b.marking == marking; });
    if (it == bonds.end()) return std::nullopt;
    return BondDisplay{it->name, bondApplications[static_cast<std::size_t>(it->application)]};
}

}  // namespace data
