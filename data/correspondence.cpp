/*
 * Searches the two list tables linearly by exact entry text, so a standard's trailing space must
 * be part of the text passed in.
 */
#include "data/correspondence.h"

namespace data {

std::optional<std::string_view> standardTitle(std::string_view entry) {
    for (const RussianStandard& s : kRussianStandards)
        if (s.entry == entry) return s.title;
    return std::nullopt;
}

std::optional<std::string_view> standardsBodyFullName(std::string_view entry) {
    for (const StandardsBody& b : kStandardsBodies)
        if (b.entry == entry) return b.fullName;
    return std::nullopt;
}

}  // namespace data
