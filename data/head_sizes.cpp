/*
 * Finds a listed head type by exact entry text, returning its index.
 */
#include "data/head_sizes.h"

namespace data {

std::optional<std::size_t> findHeadType(std::string_view entry) {
    for (std::size_t i = 0; i < kHeadTypes.size(); ++i)
        if (kHeadTypes[i].entry == entry) return i;
    return std::nullopt;
}

}  // namespace data
