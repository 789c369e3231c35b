/*
 * Finds a term's definition by exact match, first row first; gives nothing when the term is
 * absent.
 */
#include "data/glossary.h"

namespace data {

std::optional<std::string_view> glossaryDefinition(std::string_view term) {
    for (const auto& row : kGlossary)
        if (row.term == term) return row.definition;
    return std::nullopt;
}

}  // namespace data
