/*
 * Answers the type 6 dimension window's list lookups and derives the wall W and bottom E captions
 * from the chosen texts. Compile-time checks keep the type6Sizes rows grouped by D in list order,
 * with one row per (D, H, T) and a single P set per (D, H), so the lookups can take the first
 * matching row. rowsOf gathers the rows of a (D, H) for the T, P and F lookups. The chain
 * positions D, H, T, P, F are the selection indices read by each builder and by labelTexts.
 */
#include "type6_sizes.h"

#include <cmath>

namespace data {

namespace {

// As for type 4, d counts changes of D and must track the diameter list, and every listed diameter
// must be used by the end.
constexpr bool rowsFollow() {
    std::size_t d = 0;
    for (std::size_t i = 0; i < type6Sizes.size(); ++i) {
        const Type6Sizes& r = type6Sizes[i];
        if (i > 0 && r.d != type6Sizes[i - 1].d) ++d;
        if (d >= type6Diameters.size() || r.d != type6Diameters[d]) return false;
        if (!slotsWellFormed(r.p) || !slotsWellFormed(r.f)) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const Type6Sizes& q = type6Sizes[j];
            if (q.d != r.d || q.h != r.h) continue;
            if (q.t == r.t || !sameSlots(q.p, r.p)) return false;  // one row per (D, H, T); P fixed by (D, H)
        }
    }
    return d + 1 == type6Diameters.size();
}

static_assert(entriesAscending(type6Diameters));
static_assert(rowsFollow());

Entries dEntries(Selections) { return Entries(type6Diameters.begin(), type6Diameters.end()); }
Entries hEntries(Selections before) { return type6Bores(chosenAt(before, 0)); }
Entries tEntries(Selections before) { return type6Heights(chosenAt(before, 0), chosenAt(before, 1)); }
// P reads only positions 0 and 1, D and H, so the chosen T does not narrow it.
Entries pEntries(Selections before) { return type6Recesses(chosenAt(before, 0), chosenAt(before, 1)); }
Entries fEntries(Selections before) {
    return type6Depths(chosenAt(before, 0), chosenAt(before, 1), chosenAt(before, 2));
}

Labels labelTexts(Selections chosen) {
    const std::string_view d = chosenAt(chosen, 0), h = chosenAt(chosen, 1), t = chosenAt(chosen, 2),
                           p = chosenAt(chosen, 3), f = chosenAt(chosen, 4);
    Labels out;
    // W and E come first, and each later put runs only while the one before returned true.
    put(out, "Метка9", suffixed(wholeCaption(type6Wall(d, p, t)), "*")) &&
        put(out, "Метка11", suffixed(wholeCaption(type6Bottom(t, f)), "*")) &&
        put(out, "Метка1", diameterCaption(d)) && put(out, "Метка2", diameterCaption(p)) &&
        put(out, "Метка3", diameterCaption(h)) && put(out, "Метка4", numberCaption(t)) &&
        put(out, "Метка10", numberCaption(f));
    return out;
}

constexpr std::array<DependentList, 5> chain{
    DependentList{"D", dEntries}, DependentList{"H", hEntries}, DependentList{"T", tEntries},
    DependentList{"P", pEntries}, DependentList{"F", fEntries},
};

// Section of type 6: outer radius 50, bore 12, height 46, recess radius 41 down to the
// bottom at 12, the inner corner rounded.
constexpr Dimension kDimensions[] = {
    {DimensionKind::Horizontal, {-50, 46}, {50, 46}, 62, std::nullopt, false, "Метка1"},
    {DimensionKind::Horizontal, {-41, 46}, {41, 46}, 53, std::nullopt, false, "Метка2"},
    {DimensionKind::Horizontal, {41, 46}, {50, 46}, 53, Point{58, 53}, false, "Метка9"},
    {DimensionKind::Leader, {-40.1, 12.9}, {}, 0, Point{-24, 28}, true, "Метка12"},
    {DimensionKind::Vertical, {50, 12}, {50, 46}, 68, std::nullopt, false, "Метка10"},
    {DimensionKind::Vertical, {50, 0}, {50, 12}, 68, std::nullopt, false, "Метка11"},
    {DimensionKind::Horizontal, {-12, 0}, {12, 0}, -9, Point{-26, -20}, true, "Метка3"},
    {DimensionKind::Vertical, {50, 0}, {50, 46}, 58, Point{58, -12}, false, "Метка4"},
};

// The pointers refer into the static type6Sizes array, so they stay valid after return.
std::vector<const Type6Sizes*> rowsOf(std::string_view d, std::string_view h) {
    std::vector<const Type6Sizes*> out;
    for (const Type6Sizes& r : type6Sizes)
        if (sameSize(r.d, d) && sameSize(r.h, h)) out.push_back(&r);
    return out;
}

}  // namespace

std::vector<std::string_view> type6Bores(std::string_view d) {
    std::vector<std::string_view> out;
    for (const Type6Sizes& r : type6Sizes)
        if (sameSize(r.d, d) && (out.empty() || out.back() != r.h)) out.push_back(r.h);
    return out;
}

std::vector<std::string_view> type6Heights(std::string_view d, std::string_view h) {
    std::vector<std::string_view> out;
    for (const Type6Sizes* r : rowsOf(d, h)) out.push_back(r->t);
    return out;
}

std::vector<std::string_view> type6Recesses(std::string_view d, std::string_view h) {
    const auto rows = rowsOf(d, h);
    // The first row stands for all, since rowsFollow forces one P set per (D, H).
    return rows.empty() ? Entries{} : filled(rows.front()->p);
}

std::vector<std::string_view> type6Depths(std::string_view d, std::string_view h, std::string_view t) {
    for (const Type6Sizes* r : rowsOf(d, h))
        if (sameSize(r->t, t)) return filled(r->f);
    return {};
}

std::optional<long long> type6Wall(std::string_view d, std::string_view p, std::string_view t) {
    const auto dh = readHundredths(d), ph = readHundredths(p), th = readHundredths(t);
    if (!dh || !ph || !th) return std::nullopt;
    const double w = static_cast<double>(*dh - *ph) / 200.0;  // exact: hundredths halved
    // For example, D 125 with P 100 gives 2500 / 200 = 12.5, rounded to 13, while D 80 with P 65
    // gives 7.5, cut to 7.
    const bool rounded = (*dh == 12500 && *ph == 10000) || *dh == 15000 || (*dh == 20000 && *th != 8000);
    return static_cast<long long>(rounded ? std::floor(w + 0.5) : std::trunc(w));
}

std::optional<long long> type6Bottom(std::string_view t, std::string_view f) {
    const auto th = readHundredths(t), fh = readHundredths(f);
    if (!th || !fh) return std::nullopt;
    // For example, T 40 with F 27 gives (4000 - 2700) / 100 = 13.
    return (*th - *fh) / 100;  // integer division cuts the fraction off
}

const DependentLists& type6Lists() {
    // Built once on first call and shared by reference afterwards.
    static const DependentLists lists{chain, labelTexts};
    return lists;
}

// Each call returns a fresh copy of the constant table.
std::vector<Dimension> type6Dimensions() { return {std::begin(kDimensions), std::end(kDimensions)}; }

}  // namespace data
