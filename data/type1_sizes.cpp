/*
 * Checks the type 1 size tables at compile time and answers the lookups of the type 1 window from
 * them. The static_asserts fail the build when diameters or heights are out of order, a bore is
 * repeated or follows an empty slot, a height bound is not a series height, or an exception names
 * an unknown diameter, height or bore. type1Bores finds the diameter row by numeric value and
 * lists its bores. type1Heights filters the height series by the chosen bore's bounds and the
 * exceptions. The entry functions feed both the earlier selections by position, and type1Lists
 * joins them with labelTexts into one static chain.
 */
#include "type1_sizes.h"

#include <span>

#include "numbers.h"

namespace data {

namespace {

// Right-aligned entries: the text order is the number order.
template <class Array>
constexpr bool strictlyAscending(const Array& a) {
    for (std::size_t i = 1; i < a.size(); ++i)
        if (!(a[i - 1] < a[i])) return false;
    return true;
}

// Strips only leading spaces, so the right-aligned series entry "    3,2" and the bare bound "3,2"
// compare equal.
constexpr std::string_view withoutLeadingSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// True when the text, ignoring leading spaces on both sides, is one of the series heights.
constexpr bool isSeriesHeight(std::string_view text) {
    for (std::string_view s : type1HeightSeries)
        if (withoutLeadingSpaces(s) == withoutLeadingSpaces(text)) return true;
    return false;
}

// The bores of a diameter come first and are unique; every bound is a height of the series.
constexpr bool boundsWellFormed() {
    for (const Type1Diameter& row : type1Series) {
        // Set at the first empty h, and a bore after it fails the check, so the filled bores form
        // a prefix of the five slots; slots beyond a row's initializers are value-initialized and
        // hence empty.
        bool ended = false;
        for (std::size_t i = 0; i < row.bores.size(); ++i) {
            const Type1Bore& b = row.bores[i];
            if (b.h.empty()) {
                ended = true;
                continue;
            }
            if (ended) return false;
            if (!isSeriesHeight(b.tMin) || !isSeriesHeight(b.tMax)) return false;
            // Exact text comparison with every earlier bore of the same row.
            for (std::size_t j = 0; j < i; ++j)
                if (row.bores[j].h == b.h) return false;
        }
        // Every diameter needs at least one bore.
        if (row.bores[0].h.empty()) return false;
    }
    return true;
}

// Counts the filled bore slots over all diameters; the assert below pins the total, so an added or
// dropped bore breaks the build until the count is updated.
constexpr std::size_t boreCount() {
    std::size_t n = 0;
    for (const Type1Diameter& row : type1Series)
        for (const Type1Bore& b : row.bores) n += b.h.empty() ? 0 : 1;
    return n;
}

// Exact text match, leading spaces included, used only by the compile-time checks; rowOf below
// matches by number instead.
constexpr const Type1Diameter* diameterRow(std::string_view d) {
    for (const Type1Diameter& row : type1Series)
        if (row.d == d) return &row;
    return nullptr;
}

constexpr bool exceptionsRefer() {
    for (const Type1Exception& e : type1Exceptions) {
        const Type1Diameter* row = diameterRow(e.d);
        // h starts true for an exception with an empty onlyWithH, which needs no bore; otherwise
        // one of the row's filled bores must equal it exactly.
        bool t = false, h = e.onlyWithH.empty();
        // The height must be a series entry exactly as written, since type1Heights looks
        // exceptions up by the series text.
        for (std::string_view x : type1HeightSeries) t = t || x == e.t;
        if (row)
            for (const Type1Bore& b : row->bores) h = h || (!b.h.empty() && b.h == e.onlyWithH);
        if (!row || !t || !h) return false;
    }
    return true;
}

constexpr bool diametersAscending() {
    for (std::size_t i = 1; i < type1Series.size(); ++i)
        if (!(type1Series[i - 1].d < type1Series[i].d)) return false;
    return true;
}

static_assert(diametersAscending());
static_assert(strictlyAscending(type1HeightSeries));
static_assert(boreCount() == 67);
static_assert(boundsWellFormed());
static_assert(exceptionsRefer());

// The row of the diameter `d` (compared as a number); nullptr for any other text.
const Type1Diameter* rowOf(std::string_view d) {
    // Both sides go through readHundredths, so "3" and "      3" find the same row; text that does
    // not parse gives nullptr before any scan.
    auto key = readHundredths(d);
    if (!key) return nullptr;
    for (const Type1Diameter& row : type1Series)
        if (readHundredths(row.d) == key) return &row;
    return nullptr;
}

// Exact text match on both keys; type1Heights passes the row's own D entry and a series entry, the
// forms that exceptionsRefer requires of every exception.
const Type1Exception* exceptionFor(std::string_view d, std::string_view t) {
    for (const Type1Exception& e : type1Exceptions)
        if (e.d == d && e.t == t) return &e;
    return nullptr;
}

Entries diameterEntries(Selections) {
    Entries out;
    for (const Type1Diameter& row : type1Series) out.push_back(row.d);
    return out;
}
// before[0] is the D selection; with no selection the H list is empty.
Entries boreEntries(Selections before) { return before.size() < 1 ? Entries{} : type1Bores(before[0]); }
Entries heightEntries(Selections before) {
    return before.size() < 2 ? Entries{} : type1Heights(before[0], before[1]);
}

Labels labelTexts(Selections chosen) {
    Labels out;
    // Needs a selection in all three lists. The labels are then written T, H, D, and the first
    // caption that yields nothing stops the rest, so a failing height leaves all three unwritten.
    if (chosen.size() < 3) return out;
    auto t = numberCaption(chosen[2]);
    if (!t) return out;
    out.push_back({"Метка4", *t});
    auto h = diameterCaption(chosen[1]);
    if (!h) return out;
    out.push_back({"Метка5", *h});
    auto d = diameterCaption(chosen[0]);
    if (!d) return out;
    out.push_back({"Метка6", *d});
    return out;
}

// The position of each list here is the index its entry function reads from the selections: 0 is
// D, 1 is H.
constexpr std::array<DependentList, 3> type1Chain{
    DependentList{"D", diameterEntries},
    DependentList{"H", boreEntries},
    DependentList{"T", heightEntries},
};

}  // namespace

std::vector<std::string_view> type1Bores(std::string_view d) {
    std::vector<std::string_view> out;
    if (const Type1Diameter* row = rowOf(d))
        for (const Type1Bore& b : row->bores)
            if (!b.h.empty()) out.push_back(b.h);
    return out;
}

std::vector<std::string_view> type1Heights(std::string_view d, std::string_view h) {
    auto bore = readHundredths(h);
    const Type1Diameter* row = rowOf(d);
    if (!bore || !row) return {};
    // The requested bore is matched by number, but the exceptions are tested against the row's own
    // bore text b.h.
    for (const Type1Bore& b : row->bores) {
        if (b.h.empty() || readHundredths(b.h) != bore) continue;
        const long long tMin = *readHundredths(b.tMin);
        const long long tMax = *readHundredths(b.tMax);
        std::vector<std::string_view> out;
        for (std::string_view s : type1HeightSeries) {
            // An exception overrides the bounds for its height: that height is kept only with the
            // named bore and skipped otherwise, even inside tMin..tMax. Example for D 8: with H 3
            // (bounds 6..16) the result is 6, 8, 10, 13, 16; with H 4 (same bounds) 8 and 13 are
            // dropped, giving 6, 10, 16.
            if (const Type1Exception* e = exceptionFor(row->d, s)) {
                if (!e->onlyWithH.empty() && e->onlyWithH == b.h) out.push_back(s);
                continue;
            }
            const long long t = *readHundredths(s);
            if (tMin <= t && t <= tMax) out.push_back(s);
        }
        // Returns at the first bore with the same value; an H that matches no bore falls through
        // to the empty list below.
        return out;
    }
    return {};
}

const DependentLists& type1Lists() {
    // Built once on the first call; every call returns the same object.
    static const DependentLists chain{type1Chain, labelTexts};
    return chain;
}

}  // namespace data
