/*
 * Validates the ring size tables of types 2 and 36 at compile time and serves the lookups, labels
 * and drawing dimensions of their two windows. Both types share boresOf and heightsOf, which scan
 * a span of RingSizes for the selected D and H. The entry functions pass them the selections by
 * list position. The label functions build the captions, for type 2 including the wall from
 * type2Wall. Each window's chain is a function-local static made on first use, while the dimension
 * lists are copied from constant arrays on every call.
 */
#include "type2_sizes.h"

#include <cmath>
#include <span>

namespace data {

namespace {

// d indexes the D list and advances by one each time the row diameter changes, so rows must be
// grouped by D, in list order, with no D skipped. The final test d + 1 == N also requires the last
// D of the list to have rows. A repeated (D, H) text pair fails as well.
template <std::size_t N, std::size_t R>
constexpr bool rowsFollow(const std::array<std::string_view, N>& diameters, const std::array<RingSizes, R>& rows) {
    std::size_t d = 0;
    for (std::size_t i = 0; i < R; ++i) {
        if (i > 0 && rows[i].d != rows[i - 1].d) ++d;
        if (d >= N || rows[i].d != diameters[d] || !slotsWellFormed(rows[i].t)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].d == rows[i].d && rows[j].h == rows[i].h) return false;
    }
    return d + 1 == N;
}

static_assert(entriesAscending(type2Diameters));
static_assert(entriesAscending(type36Diameters));
// Pins the row count of type 2 to the fourteen rings.
static_assert(type2Sizes.size() == 14, "fourteen rings of type 2");
static_assert(rowsFollow(type2Diameters, type2Sizes));
static_assert(rowsFollow(type36Diameters, type36Sizes));

std::vector<std::string_view> boresOf(std::span<const RingSizes> rows, std::string_view d) {
    std::vector<std::string_view> out;
    for (const RingSizes& r : rows)
        if (sameSize(r.d, d)) out.push_back(r.h);
    return out;
}

std::vector<std::string_view> heightsOf(std::span<const RingSizes> rows, std::string_view d, std::string_view h) {
    // Returns the heights of the first row matching both D and H; rowsFollow excludes repeated
    // text pairs.
    for (const RingSizes& r : rows)
        if (sameSize(r.d, d) && sameSize(r.h, h)) return filled(r.t);
    return {};
}

Entries type2DEntries(Selections) { return Entries(type2Diameters.begin(), type2Diameters.end()); }
Entries type2HEntries(Selections before) { return type2Bores(chosenAt(before, 0)); }
Entries type2TEntries(Selections before) { return type2Heights(chosenAt(before, 0), chosenAt(before, 1)); }
Entries type36DEntries(Selections) { return Entries(type36Diameters.begin(), type36Diameters.end()); }
Entries type36HEntries(Selections before) { return type36Bores(chosenAt(before, 0)); }
Entries type36TEntries(Selections before) { return type36Heights(chosenAt(before, 0), chosenAt(before, 1)); }

Labels type2Labels(Selections chosen) {
    const std::string_view d = chosenAt(chosen, 0), h = chosenAt(chosen, 1), t = chosenAt(chosen, 2);
    Labels out;
    // The && chain evaluates the put calls left to right and stops at the first that returns
    // false, so labels after a missing caption stay unwritten; the wall comes first and needs both
    // D and H.
    put(out, "Метка3", wholeCaption(type2Wall(d, h))) && put(out, "Метка1", listedDiameter(d)) &&
        put(out, "Метка2", diameterCaption(h)) && put(out, "A", numberCaption(t));
    return out;
}

Labels type36Labels(Selections chosen) {
    const std::string_view d = chosenAt(chosen, 0), h = chosenAt(chosen, 1), t = chosenAt(chosen, 2);
    Labels out;
    // Written D, T, H; as in type2Labels, a false put ends the chain.
    put(out, "Метка4", diameterCaption(d)) && put(out, "Метка5", numberCaption(t)) &&
        put(out, "Метка6", diameterCaption(h));
    return out;
}

constexpr std::array<DependentList, 3> type2Chain{
    DependentList{"D", type2DEntries},
    DependentList{"H", type2HEntries},
    DependentList{"T", type2TEntries},
};
constexpr std::array<DependentList, 3> type36Chain{
    DependentList{"D", type36DEntries},
    DependentList{"H", type36HEntries},
    DependentList{"T", type36TEntries},
};

// Section of type 2: a ring of outer radius 50, bore 38, height 44.
constexpr Dimension kType2Dimensions[] = {
    {DimensionKind::Horizontal, {-50, 44}, {50, 44}, 54, std::nullopt, false, "Метка1"},
    {DimensionKind::Horizontal, {-38, 30}, {38, 30}, 30, std::nullopt, false, "Метка2"},
    {DimensionKind::Horizontal, {-50, 0}, {-38, 0}, -9, Point{-48, -19}, true, "Метка3"},
    {DimensionKind::Vertical, {50, 0}, {50, 44}, 57, Point{60, -9}, false, "A"},
};

// Section of type 36: outer radius 50, bore 16, height 24, nuts in the lower face.
constexpr Dimension kType36Dimensions[] = {
    {DimensionKind::Horizontal, {-50, 24}, {50, 24}, 36, std::nullopt, false, "Метка4"},
    {DimensionKind::Horizontal, {-16, 0}, {16, 0}, -9, Point{-30, -20}, true, "Метка6"},
    {DimensionKind::Vertical, {50, 0}, {50, 24}, 58, Point{62, -9}, false, "Метка5"},
};

}  // namespace

std::vector<std::string_view> type2Bores(std::string_view d) { return boresOf(type2Sizes, d); }
std::vector<std::string_view> type36Bores(std::string_view d) { return boresOf(type36Sizes, d); }

std::vector<std::string_view> type2Heights(std::string_view d, std::string_view h) {
    return heightsOf(type2Sizes, d, h);
}
std::vector<std::string_view> type36Heights(std::string_view d, std::string_view h) {
    return heightsOf(type36Sizes, d, h);
}

std::optional<long long> type2Wall(std::string_view d, std::string_view h) {
    // Works in hundredths, so D - H is an exact integer; dividing by 200 both halves it and
    // converts it to millimetres.
    const auto dh = readHundredths(d), hh = readHundredths(h);
    if (!dh || !hh) return std::nullopt;
    const double w = static_cast<double>(*dh - *hh) / 200.0;  // exact: hundredths halved
    // Only D 200 and D 400 round half up: D 200, H 125 gives 7500 / 200 = 37.5, floored after
    // adding 0.5 to 38. Every other D truncates: D 300, H 203 gives 9700 / 200 = 48.5, cut to 48.
    const bool rounded = *dh == 20000 || *dh == 40000;
    return static_cast<long long>(rounded ? std::floor(w + 0.5) : std::trunc(w));
}

const DependentLists& type2Lists() {
    // Made once on first use and shared by every caller.
    static const DependentLists chain{type2Chain, type2Labels};
    return chain;
}

const DependentLists& type36Lists() {
    static const DependentLists chain{type36Chain, type36Labels};
    return chain;
}

// Each call copies the constant array into a new vector.
std::vector<Dimension> type2Dimensions() { return {std::begin(kType2Dimensions), std::end(kType2Dimensions)}; }
std::vector<Dimension> type36Dimensions() { return {std::begin(kType36Dimensions), std::end(kType36Dimensions)}; }

}  // namespace data
