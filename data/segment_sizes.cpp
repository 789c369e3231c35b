/*
 * Finds a segment type by its exact list entry with a linear scan, returning the first matching
 * index.
 */
#include "data/segment_sizes.h"

namespace data {

std::optional<std::size_t> findSegmentType(std::string_view entry) {
    for (std::size_t i = 0; i < kSegmentTypes.size(); ++i)
        if (kSegmentTypes[i].entry == entry) return i;
    return std::nullopt;
}

}  // namespace data
