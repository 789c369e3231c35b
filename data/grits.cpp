#include "grits.h"

#include <algorithm>
#include <climits>

namespace data {

namespace {

constexpr int anyIndex = INT_MAX;

// A value by list position: it applies to every index up to `last` (inclusive) that an
// earlier step does not take; the final step of each series reaches every index.
struct IndexStep {
    int last;
    std::string_view value;
};

// The content indices by list position.
constexpr std::array<IndexStep, 3> highestSteps{{{18, "-"}, {24, "60"}, {anyIndex, "55"}}};
constexpr std::array<IndexStep, 3> raisedSteps{{{18, "55"}, {24, "50"}, {anyIndex, "45"}}};
constexpr std::array<IndexStep, 6> normalSteps{
    {{8, "45"}, {11, "43"}, {14, "45"}, {18, "40"}, {22, "45"}, {anyIndex, "40"}}};
constexpr std::array<IndexStep, 6> permissibleSteps{
    {{8, "41"}, {11, "39"}, {14, "41"}, {18, "36"}, {22, "42"}, {anyIndex, "37"}}};

template <std::size_t N>
constexpr std::string_view stepValue(const std::array<IndexStep, N>& steps, int index) {
    for (const auto& s : steps)
        if (index <= s.last) return s.value;
    return steps.back().value;
}

constexpr bool isMicroGrit(std::string_view e) { return e.starts_with("\xD0\x9C"); }  // Cyrillic "М"

// Coarse entries: 2 * (3 - digits) leading spaces, then only digits.
constexpr bool coarseAligned(std::string_view e) {
    std::size_t spaces = 0;
    while (spaces < e.size() && e[spaces] == ' ') ++spaces;
    const std::size_t digits = e.size() - spaces;
    if (digits < 1 || digits > 3 || spaces != 2 * (3 - digits)) return false;
    for (std::size_t i = spaces; i < e.size(); ++i)
        if (e[i] < '0' || e[i] > '9') return false;
    return true;
}

constexpr bool gritsWellFormed() {
    bool micro = false;
    for (std::size_t i = 0; i < grits.size(); ++i) {
        const auto e = grits[i].entry;
        if (isMicroGrit(e)) {
            micro = true;
        } else if (micro || !coarseAligned(e)) {
            return false;  // coarse grits come first, each right-aligned
        }
        if (grits[i].grainSize.find('-') == std::string_view::npos) return false;
        for (std::size_t j = i + 1; j < grits.size(); ++j)
            if (grits[j].entry == e) return false;
    }
    return micro;
}
static_assert(gritsWellFormed(), "grits: aligned coarse entries first, then the micro-grits, unique");
static_assert(grits[defaultGritIndex].entry == "  10");

constexpr bool ascending(const auto& a) {
    for (std::size_t i = 1; i < a.size(); ++i)
        if (a[i - 1] >= a[i]) return false;
    return true;
}
static_assert(ascending(gritApplicationLastIndex));

}  // namespace

std::optional<std::string_view> grainSize(std::string_view entry) {
    auto it = std::find_if(grits.begin(), grits.end(), [&](const Grit& g) { return g.entry == entry; });
    if (it == grits.end()) return std::nullopt;
    return it->grainSize;
}

ContentIndices contentIndices(int index) {
    return {stepValue(highestSteps, index), stepValue(raisedSteps, index), stepValue(normalSteps, index),
            stepValue(permissibleSteps, index)};
}

int gritApplicationGroup(int index) {
    int group = 1;
    for (int last : gritApplicationLastIndex) {
        if (index <= last) return group;
        ++group;
    }
    return group;
}

std::string_view gritApplication(int index) {
    return gritApplications[static_cast<std::size_t>(gritApplicationGroup(index) - 1)];
}

GritDisplay gritDisplay(std::string_view entry, int index) {
    return {grainSize(entry), contentIndices(index), gritApplication(index)};
}

}  // namespace data
