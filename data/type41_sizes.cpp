/*
 * Checks the cutting-off wheel tables of types 41 and 42 at compile time and builds the lists,
 * labels and dimensions of their window from them. Each row stores its permitted values as
 * space-separated numbers. tokenCount, token and seriesIndex split that text and locate each
 * number in its series. valuesOf checks their order, and entriesOf maps the numbers back to the
 * right-aligned series entries the lists show. A D entry selects its row by exact text through
 * rowOf, type41Series and type42Series expand that row, and the entry and label functions read the
 * chain's selections by position.
 */
#include "type41_sizes.h"

#include <span>

#include "numbers.h"
#include "size_rows.h"

namespace data {

namespace {

constexpr std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// The space-separated values of a row, in order.
constexpr std::size_t tokenCount(std::string_view values) {
    // Counts runs of non-space characters, so repeated or trailing spaces add no empty values:
    // "0,3 0,6 1,0" gives 3.
    std::size_t n = 0;
    bool inToken = false;
    for (char c : values) {
        if (c != ' ' && !inToken) ++n;
        inToken = c != ' ';
    }
    return n;
}

// Skips the spaces before a value, takes the run up to the next space, and repeats until the i-th
// run; i is expected to be below tokenCount.
constexpr std::string_view token(std::string_view values, std::size_t i) {
    std::size_t at = 0;
    for (std::size_t k = 0;; ++k) {
        while (at < values.size() && values[at] == ' ') ++at;
        std::size_t end = at;
        while (end < values.size() && values[end] != ' ') ++end;
        if (k == i) return values.substr(at, end - at);
        at = end;
    }
}

// Position of a value in its series, or the series size when it is none of it.
constexpr std::size_t seriesIndex(std::span<const std::string_view> series, std::string_view value) {
    // Series entries are right-aligned, so they are trimmed before the comparison with a value
    // written without spaces.
    std::size_t i = 0;
    while (i < series.size() && trimmed(series[i]) != value) ++i;
    return i;
}

// Every value of the row is a value of the series, in the series' order, none repeated.
constexpr bool valuesOf(std::span<const std::string_view> series, std::string_view values) {
    const std::size_t n = tokenCount(values);
    if (n == 0) return false;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = seriesIndex(series, token(values, i));
        // An index not above the previous one means a repeat or an out-of-order value; for "10 13"
        // in the type 41 bore series the indices are 0 and 1, which pass.
        if (at == series.size() || (i > 0 && at <= previous)) return false;
        previous = at;
    }
    return true;
}

// The diameters of the rows, read row by row, are the D list in order, each once.
template <std::size_t N, std::size_t R, class Row>
constexpr bool rowsCoverList(const std::array<std::string_view, N>& list, const std::array<Row, R>& rows) {
    std::size_t next = 0;
    for (std::size_t r = 0; r < R; ++r)
        for (std::size_t i = 0; i < rows[r].d.size(); ++i) {
            const std::string_view& d = rows[r].d[i];
            // Unused d slots are empty and skipped, so a row may list fewer diameters than its
            // array holds.
            if (d.empty()) continue;
            // Each filled slot must be the next D entry, so every list entry appears in exactly
            // one row and rowOf finds a unique row for it.
            if (next >= N || list[next] != d) return false;
            ++next;
        }
    return next == N;
}

constexpr bool type41RowsWellFormed() {
    for (const Type41Row& r : type41Rows)
        if (!valuesOf(type41ThicknessSeries, r.t) || !valuesOf(type41BoreSeries, r.h)) return false;
    return rowsCoverList(type41Diameters, type41Rows);
}

constexpr bool type42RowsWellFormed() {
    for (const Type42Row& r : type42Rows) {
        if (!valuesOf(type42ThicknessSeries, r.u) || !valuesOf(type42BoreSeries, r.h) ||
            !valuesOf(type42KSeries, r.k))
            return false;
        // Rmin must be 1 to 255 and min must be given, as both end up in labels.
        if (r.rMin <= 0 || r.rMin > 255 || r.min.empty()) return false;
    }
    return rowsCoverList(type42Diameters, type42Rows);
}

static_assert(type41RowsWellFormed());
static_assert(type42RowsWellFormed());

Entries entriesOf(std::span<const std::string_view> series, std::string_view values) {
    Entries out;
    // Relies on the compile-time checks: every value is in the series, so seriesIndex never
    // returns the series size here. "10 13" becomes the entries "  10" and "  13".
    for (std::size_t i = 0, n = tokenCount(values); i < n; ++i) out.push_back(series[seriesIndex(series, token(values, i))]);
    return out;
}

template <class Row, std::size_t R>
const Row* rowOf(const std::array<Row, R>& rows, std::string_view d) {
    for (const Row& row : rows)
        for (std::string_view x : row.d)
            if (!x.empty() && x == d) return &row;
    return nullptr;
}

Entries type41D(Selections) { return Entries(type41Diameters.begin(), type41Diameters.end()); }
Entries type41T(Selections before) {
    // chosenAt(before, 0) is the D selection; the whole row is expanded and only its T list kept.
    const auto s = type41Series(chosenAt(before, 0));
    return s ? s->t : Entries{};
}
Entries type41H(Selections before) {
    const auto s = type41Series(chosenAt(before, 0));
    return s ? s->h : Entries{};
}

Entries type42D(Selections) { return Entries(type42Diameters.begin(), type42Diameters.end()); }
Entries type42U(Selections before) {
    const auto s = type42Series(chosenAt(before, 0));
    return s ? s->u : Entries{};
}
Entries type42H(Selections before) {
    const auto s = type42Series(chosenAt(before, 0));
    return s ? s->h : Entries{};
}
Entries type42K(Selections before) {
    const auto s = type42Series(chosenAt(before, 0));
    return s ? s->k : Entries{};
}

Labels type41Labels(Selections chosen) {
    Labels out;
    // Chain order is D, T, H, so position 2 is H and goes to Метка5, while position 1 is T and
    // goes to Метка6; the && stops at the first false put.
    put(out, "Метка4", cuttingDiameterCaption(chosenAt(chosen, 0))) &&
        put(out, "Метка5", diameterCaption(chosenAt(chosen, 2))) &&
        put(out, "Метка6", numberCaption(chosenAt(chosen, 1)));
    return out;
}

// Rmin and min belong to the diameter whose lists were filled last, which is the chosen one.
Labels type42Labels(Selections chosen) {
    const auto row = type42Series(chosenAt(chosen, 0));
    Labels out;
    // Positions are D, U, H, K, and U is written to both Метка13 and Метка14. The row test between
    // the puts skips Rmin and min when the D entry matches no row, and an earlier false put skips
    // them too. rMin 10 gives "Rmin10", and min "4,6" gives "4,6min".
    put(out, "Метка11", cuttingDiameterCaption(chosenAt(chosen, 0))) &&
        put(out, "Метка13", numberCaption(chosenAt(chosen, 1))) &&
        put(out, "Метка14", numberCaption(chosenAt(chosen, 1))) &&
        put(out, "Метка16", diameterCaption(chosenAt(chosen, 2))) &&
        put(out, "Метка12", diameterCaption(chosenAt(chosen, 3))) && row &&
        put(out, "Метка15", "Rmin" + std::to_string(row->rMin)) &&
        put(out, "Метка17", std::string(row->min) + "min");
    return out;
}

constexpr std::array<DependentList, 3> type41Chain{
    DependentList{"Список1", type41D},
    DependentList{"Список2", type41T},
    DependentList{"Список3", type41H},
};
// Four lists; each entry function reads only position 0, the D selection.
constexpr std::array<DependentList, 4> type42Chain{
    DependentList{"Список4", type42D},
    DependentList{"Список5", type42U},
    DependentList{"Список6", type42H},
    DependentList{"Список7", type42K},
};

// Section of type 41: a thin plate of outer radius 50, bore 11, thickness 6.
constexpr Dimension kType41Dimensions[] = {
    {DimensionKind::Horizontal, {-50, 6}, {50, 6}, 26, std::nullopt, false, "Метка4"},
    {DimensionKind::Horizontal, {-11, 6}, {11, 6}, 13, Point{-28, 13}, true, "Метка5", "ф304,8"},
    {DimensionKind::Vertical, {50, 0}, {50, 6}, 57, std::nullopt, false, "Метка6"},
};

// Section of type 42: bore 11, the centre 0 to 4 high bent up to the plate 9 to 13 high.
constexpr Dimension kType42Dimensions[] = {
    {DimensionKind::Horizontal, {-50, 13}, {50, 13}, 46, std::nullopt, false, "Метка11"},
    {DimensionKind::Horizontal, {-17, 4}, {17, 4}, 30, std::nullopt, false, "Метка12", "ф35,5"},
    {DimensionKind::Vertical, {50, 9}, {50, 13}, 58, Point{64, 20}, false, "Метка13"},
    {DimensionKind::Vertical, {11, 0}, {11, 4}, 6, Point{26, 18}, false, "Метка14"},
    {DimensionKind::Leader, {-23, 4.5}, {}, 0, Point{-30, -4}, true, "Метка15", "Rmin10"},
    {DimensionKind::Horizontal, {-11, 0}, {11, 0}, -9, Point{-22, -18}, true, "Метка16", "ф76,2"},
    {DimensionKind::Vertical, {19, 0}, {50, 9}, 58, std::nullopt, false, "Метка17", "4,6min"},
};

}  // namespace

std::optional<Type41Series> type41Series(std::string_view d) {
    const Type41Row* row = rowOf(type41Rows, d);
    if (!row) return std::nullopt;
    // Expands the row's value text into list entries, T then H.
    return Type41Series{entriesOf(type41ThicknessSeries, row->t), entriesOf(type41BoreSeries, row->h)};
}

std::optional<Type42Series> type42Series(std::string_view d) {
    const Type42Row* row = rowOf(type42Rows, d);
    if (!row) return std::nullopt;
    return Type42Series{entriesOf(type42ThicknessSeries, row->u), entriesOf(type42BoreSeries, row->h),
                        entriesOf(type42KSeries, row->k), row->rMin, row->min};
}

std::optional<std::string> cuttingDiameterCaption(std::string_view d) {
    // Every parenthesized entry of the two D lists holds three digits, so substr(2, 3) takes the
    // whole number; other entries go to diameterCaption.
    if (d.starts_with(" (")) return "ф" + std::string(d.substr(2, 3));
    return diameterCaption(d);
}

const DependentLists& type41Lists() {
    // Built once on first use; every call returns the same chain.
    static const DependentLists chain{type41Chain, type41Labels};
    return chain;
}

const DependentLists& type42Lists() {
    static const DependentLists chain{type42Chain, type42Labels};
    return chain;
}

// Returns a fresh copy of the constant array on each call.
std::vector<Dimension> type41Dimensions() {
    return {std::begin(kType41Dimensions), std::end(kType41Dimensions)};
}
std::vector<Dimension> type42Dimensions() {
    return {std::begin(kType42Dimensions), std::end(kType42Dimensions)};
}

}  // namespace data
