/*
 * Searches the small constant tables in order. Each lookup returns the first row whose key equals
 * the given text exactly, with no trimming, or nothing.
 */
#include "data/sandpaper_bases.h"

namespace data {

std::optional<Osnova> findBase(std::span<const Osnova> table, std::string_view entry) {
    for (const Osnova& row : table)
        if (row.entry == entry) return row;
    return std::nullopt;
}

std::optional<std::string_view> findGrades(std::span<const Shlifmaterial> table, std::string_view kind) {
    for (const Shlifmaterial& row : table)
        if (row.kind == kind) return row.grades;
    return std::nullopt;
}

// Only the 10054-82 paper types are searched.
std::optional<std::string_view> paperTypeDescription(std::string_view entry) {
    for (const PaperType& row : kPaperTypes10054)
        if (row.entry == entry) return row.description;
    return std::nullopt;
}

}  // namespace data
