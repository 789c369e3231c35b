/*
 * Answers the type 4 dimension window's list and caption lookups by scanning the type4Sizes rows
 * in order. Compile-time checks guarantee that the rows are grouped by D in list order and that
 * each (D, T) pair occurs once, and the scans rely on both. The chain positions D, H, T, F are the
 * selection indices that each builder reads, and labelTexts turns a completed selection into the
 * captions named by the dimension lines.
 */
#include "type4_sizes.h"

namespace data {

namespace {

// The index d advances once per change of D, so any row whose D differs from the entry at d means
// the rows are out of list order or a D is revisited. The final test demands a row for every
// listed diameter.
constexpr bool rowsFollow() {
    std::size_t d = 0;
    for (std::size_t i = 0; i < type4Sizes.size(); ++i) {
        const Type4Sizes& r = type4Sizes[i];
        if (i > 0 && r.d != type4Sizes[i - 1].d) ++d;
        if (d >= type4Diameters.size() || r.d != type4Diameters[d] || !slotsWellFormed(r.u)) return false;
        if (r.angle != "40°" && r.angle != "60°") return false;
        // A height belongs to one bore of its diameter, so U follows from D and T alone.
        for (std::size_t j = 0; j < i; ++j)
            if (type4Sizes[j].d == r.d && type4Sizes[j].t == r.t) return false;
    }
    return d + 1 == type4Diameters.size();
}

static_assert(entriesAscending(type4Diameters));
static_assert(rowsFollow());

Entries dEntries(Selections) { return Entries(type4Diameters.begin(), type4Diameters.end()); }
// Positions follow chain: 0 is D, 1 is H, 2 is T.
Entries hEntries(Selections before) { return type4Bores(chosenAt(before, 0)); }
Entries tEntries(Selections before) { return type4Heights(chosenAt(before, 0), chosenAt(before, 1)); }
// H is skipped here, which the (D, T) uniqueness checked above allows.
Entries uEntries(Selections before) { return type4RimWidths(chosenAt(before, 0), chosenAt(before, 2)); }

Labels labelTexts(Selections chosen) {
    const std::string_view d = chosenAt(chosen, 0), h = chosenAt(chosen, 1), t = chosenAt(chosen, 2),
                           u = chosenAt(chosen, 3);
    const auto angle = type4Angle(d, h, t);
    Labels out;
    // Each put runs only while the previous one returned true, and the angle becomes an owned
    // string.
    put(out, "A", angle ? std::optional<std::string>(*angle) : std::nullopt) &&
        put(out, "Метка1", listedDiameter(d)) && put(out, "Метка2", diameterCaption(h)) &&
        put(out, "Метка3", numberCaption(u)) && put(out, "Метка4", numberCaption(t));
    return out;
}

constexpr std::array<DependentList, 4> chain{
    DependentList{"D", dEntries},
    DependentList{"H", hEntries},
    DependentList{"T", tEntries},
    DependentList{"F", uEntries},
};

// Section of type 4: outer radius 50, bore 14, height 28, the rim 9 to 19 high.
constexpr Dimension kDimensions[] = {
    {DimensionKind::Horizontal, {-50, 19}, {50, 19}, 56, std::nullopt, false, "Метка1"},
    {DimensionKind::Horizontal, {-14, 28}, {14, 28}, 35, std::nullopt, false, "Метка2"},
    {DimensionKind::Vertical, {-50, 9}, {-50, 19}, -57, std::nullopt, false, "Метка3"},
    {DimensionKind::Vertical, {-36, 0}, {-36, 28}, -72, Point{-72, -9}, true, "Метка4"},
    {DimensionKind::Leader, {43, 4.5}, {}, 0, Point{60, -9}, false, "A"},
};

}  // namespace

// Only consecutive repeats are dropped, which is enough because a D's rows are grouped by H; D 250
// yields one bore from five rows.
std::vector<std::string_view> type4Bores(std::string_view d) {
    std::vector<std::string_view> out;
    for (const Type4Sizes& r : type4Sizes)
        if (sameSize(r.d, d) && (out.empty() || out.back() != r.h)) out.push_back(r.h);
    return out;
}

std::vector<std::string_view> type4Heights(std::string_view d, std::string_view h) {
    std::vector<std::string_view> out;
    for (const Type4Sizes& r : type4Sizes)
        if (sameSize(r.d, d) && sameSize(r.h, h)) out.push_back(r.t);
    return out;
}

std::vector<std::string_view> type4RimWidths(std::string_view d, std::string_view t) {
    for (const Type4Sizes& r : type4Sizes)
        if (sameSize(r.d, d) && sameSize(r.t, t)) return filled(r.u);
    return {};
}

std::optional<std::string_view> type4Angle(std::string_view d, std::string_view h, std::string_view t) {
    for (const Type4Sizes& r : type4Sizes)
        if (sameSize(r.d, d) && sameSize(r.h, h) && sameSize(r.t, t)) return r.angle;
    return std::nullopt;
}

const DependentLists& type4Lists() {
    static const DependentLists lists{chain, labelTexts};
    return lists;
}

std::vector<Dimension> type4Dimensions() { return {std::begin(kDimensions), std::end(kDimensions)}; }

}  // namespace data
