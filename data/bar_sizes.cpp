/*
 * Finds a bar type's index by scanning kBarTypes for the exact entry text.
 */
#include "data/bar_sizes.h"

namespace data {

std::optional<std::size_t> findBarType(std::string_view entry) {
    for (std::size_t i = 0; i < kBarTypes.size(); ++i)
        if (kBarTypes[i].entry == entry) return i;
    return std::nullopt;
}

}  // namespace data
