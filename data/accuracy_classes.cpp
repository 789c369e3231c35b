/*
 * Checks the four deviation tables at compile time and finds a row by exact range text; the four
 * public lookups differ only in the table they search.
 */
#include "accuracy_classes.h"

#include <algorithm>

namespace data {

namespace {

// Ranges are unique within a table, every row has its АА and А values, and the Б column
// is given in the bore table alone.
template <std::size_t N>
constexpr bool deviationsWellFormed(const std::array<DeviationRow, N>& t, bool ownB) {
    for (std::size_t i = 0; i < N; ++i) {
        // b must be empty exactly when the table has no Б column of its own, so only
        // boreDeviations may carry it.
        if (t[i].aa.empty() || t[i].a.empty() || t[i].b.empty() != !ownB) return false;
        for (std::size_t j = i + 1; j < N; ++j)
            if (t[i].range == t[j].range) return false;
    }
    // The first range must open with "До " and the last must have no upper bound.
    return t[0].range.starts_with("До ") && t[N - 1].range.find(" до ") == std::string_view::npos;
}
static_assert(deviationsWellFormed(diameterDeviations, false));
static_assert(deviationsWellFormed(heightDeviations, false));
static_assert(deviationsWellFormed(boreDeviations, true));
static_assert(deviationsWellFormed(centralHoleDeviations, false));

template <std::size_t N>
std::optional<DeviationRow> find(const std::array<DeviationRow, N>& t, std::string_view range) {
    auto it = std::find_if(t.begin(), t.end(), [&](const DeviationRow& r) { return r.range == range; });
    if (it == t.end()) return std::nullopt;
    // Returns the row by value; its views still point into the constexpr table.
    return *it;
}

}  // namespace

std::optional<DeviationRow> diameterDeviation(std::string_view r) { return find(diameterDeviations, r); }
std::optional<DeviationRow> heightDeviation(std::string_view r) { return find(heightDeviations, r); }
std::optional<DeviationRow> boreDeviation(std::string_view r) { return find(boreDeviations, r); }
std::optional<DeviationRow> centralHoleDeviation(std::string_view r) { return find(centralHoleDeviations, r); }

}  // namespace data
