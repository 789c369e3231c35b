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

constexpr std::string_view withoutLeadingSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

constexpr bool isSeriesHeight(std::string_view text) {
    for (std::string_view s : type1HeightSeries)
        if (withoutLeadingSpaces(s) == withoutLeadingSpaces(text)) return true;
    return false;
}

// Rows are grouped by D in the order of the D list, every D has a row, and every bound
// is a height of the series.
constexpr bool boundsWellFormed() {
    std::size_t d = 0;
    for (std::size_t i = 0; i < type1Bounds.size(); ++i) {
        const Type1Bounds& row = type1Bounds[i];
        if (i > 0 && row.d != type1Bounds[i - 1].d) ++d;
        if (d >= type1Diameters.size() || row.d != type1Diameters[d]) return false;
        if (!isSeriesHeight(row.tMin) || !isSeriesHeight(row.tMax)) return false;
    }
    return d + 1 == type1Diameters.size();
}

constexpr bool exceptionsRefer() {
    for (const Type1Exception& e : type1Exceptions) {
        bool d = false, t = false, h = e.onlyWithH.empty();
        for (std::string_view x : type1Diameters) d = d || x == e.d;
        for (std::string_view x : type1HeightSeries) t = t || x == e.t;
        for (const Type1Bounds& row : type1Bounds) h = h || (row.d == e.d && row.h == e.onlyWithH);
        if (!d || !t || !h) return false;
    }
    return true;
}

static_assert(strictlyAscending(type1Diameters));
static_assert(strictlyAscending(type1HeightSeries));
static_assert(type1Bounds.size() == 67);
static_assert(boundsWellFormed());
static_assert(exceptionsRefer());

// The rows of the diameter `d` (compared as a number); empty for any other text.
std::span<const Type1Bounds> boundsOf(std::string_view d) {
    auto key = readHundredths(d);
    if (!key) return {};
    std::size_t first = 0;
    while (first < type1Bounds.size() && readHundredths(type1Bounds[first].d) != key) ++first;
    std::size_t last = first;
    while (last < type1Bounds.size() && type1Bounds[last].d == type1Bounds[first].d) ++last;
    return std::span(type1Bounds).subspan(first, last - first);
}

const Type1Exception* exceptionFor(std::string_view d, std::string_view t) {
    for (const Type1Exception& e : type1Exceptions)
        if (e.d == d && e.t == t) return &e;
    return nullptr;
}

Entries diameterEntries(Selections) { return Entries(type1Diameters.begin(), type1Diameters.end()); }
Entries boreEntries(Selections before) { return before.size() < 1 ? Entries{} : type1Bores(before[0]); }
Entries heightEntries(Selections before) {
    return before.size() < 2 ? Entries{} : type1Heights(before[0], before[1]);
}

Labels labelTexts(Selections chosen) {
    Labels out;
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

constexpr std::array<DependentList, 3> type1Chain{
    DependentList{"D", diameterEntries},
    DependentList{"H", boreEntries},
    DependentList{"T", heightEntries},
};

}  // namespace

std::vector<std::string_view> type1Bores(std::string_view d) {
    std::vector<std::string_view> out;
    for (const Type1Bounds& row : boundsOf(d)) out.push_back(row.h);
    return out;
}

std::vector<std::string_view> type1Heights(std::string_view d, std::string_view h) {
    auto bore = readHundredths(h);
    if (!bore) return {};
    for (const Type1Bounds& row : boundsOf(d)) {
        if (readHundredths(row.h) != bore) continue;
        const long long tMin = *readHundredths(row.tMin);
        const long long tMax = *readHundredths(row.tMax);
        std::vector<std::string_view> out;
        for (std::string_view s : type1HeightSeries) {
            if (const Type1Exception* e = exceptionFor(row.d, s)) {
                if (!e->onlyWithH.empty() && e->onlyWithH == row.h) out.push_back(s);
                continue;
            }
            const long long t = *readHundredths(s);
            if (tMin <= t && t <= tMax) out.push_back(s);
        }
        return out;
    }
    return {};
}

std::optional<Type1Labels> type1Labels(std::string_view d, std::string_view h, std::string_view t) {
    auto tText = numberCaption(t);
    auto hText = diameterCaption(h);
    auto dText = diameterCaption(d);
    if (!tText || !hText || !dText) return std::nullopt;
    return Type1Labels{*tText, *hText, *dText};
}

const DependentLists& type1Lists() {
    static const DependentLists chain{type1Chain, labelTexts};
    return chain;
}

}  // namespace data
