/*
 * Answers lookups on the grit table and checks that table at compile time. The grain size is found
 * by exact entry text. The content indices and application are found by list position, which is
 * clamped into the table. gritDisplay bundles the three for one choice.
 */
#include "grits.h"

#include <algorithm>

namespace data {

namespace {

constexpr bool isMicroGrit(std::string_view e) { return e.starts_with("\xD0\x9C"); }  // Cyrillic "М"

// Coarse entries: 2 * (3 - digits) leading spaces, then only digits.
constexpr bool coarseAligned(std::string_view e) {
    // Example: "  80" has 2 spaces and 2 digits, and 2 * (3 - 2) = 2, so it passes; " 80" fails.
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
        // After the first micro-grit, any coarse entry fails, so all coarse grits must come before
        // the micro-grits.
        if (isMicroGrit(e)) {
            micro = true;
        } else if (micro || !coarseAligned(e)) {
            return false;  // coarse grits come first, each right-aligned
        }
        if (grits[i].grainSize.find('-') == std::string_view::npos) return false;
        for (std::size_t j = i + 1; j < grits.size(); ++j)
            if (grits[j].entry == e) return false;
    }
    // Also requires at least one micro-grit.
    return micro;
}
static_assert(gritsWellFormed(), "grits: aligned coarse entries first, then the micro-grits, unique");
static_assert(grits[defaultGritIndex].entry == "  10");

// The application groups run from 1 to 7 down the list, never going back.
constexpr bool applicationsInOrder() {
    int group = 1;
    for (const Grit& g : grits) {
        // Each grit may stay in the group before it or move to the next one. Skipping a group or
        // going back fails.
        if (g.application < group || g.application > group + 1) return false;
        group = g.application;
    }
    // The last group must equal the number of application texts, which keeps gritApplication's
    // index in range.
    return grits.front().application == 1 && group == static_cast<int>(gritApplications.size());
}
static_assert(applicationsInOrder());

const Grit& gritAt(int index) {
    // Example: -5 gives grits[0] and 40 gives grits[27].
    return grits[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(grits.size()) - 1))];
}

}  // namespace

std::optional<std::string_view> grainSize(std::string_view entry) {
    auto it = std::find_if(grits.begin(), grits.end(), [&](const Grit& g) { return g.entry == entry; });
    if (it == grits.end()) return std::nullopt;
    return it->grainSize;
}

ContentIndices contentIndices(int index) { return gritAt(index).indices; }

int gritApplicationGroup(int index) { return gritAt(index).application; }

std::string_view gritApplication(int index) {
    return gritApplications[static_cast<std::size_t>(gritApplicationGroup(index) - 1)];
}

GritDisplay gritDisplay(std::string_view entry, int index) {
    return {grainSize(entry), contentIndices(index), gritApplication(index)};
}

}  // namespace data
