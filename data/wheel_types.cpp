/*
 * Checks the wheel-type and old-designation tables at compile time and answers lookups on them. It
 * finds a type row by its exact list entry, builds the dimension button caption from a type text,
 * and gives the new type number of an old designation. It also finds the dimension window by
 * number or by type text. Each lookup scans its table and returns the first match, or no value.
 */
#include "wheel_types.h"

#include "numbers.h"

namespace data {

namespace {

constexpr bool numbersAscend() {
    for (std::size_t i = 1; i < wheelTypes.size(); ++i)
        if (wheelTypes[i - 1].number >= wheelTypes[i].number) return false;
    return true;
}

constexpr bool oldDesignationsUnique() {
    for (std::size_t i = 0; i < oldDesignations.size(); ++i)
        for (std::size_t j = i + 1; j < oldDesignations.size(); ++j)
            if (oldDesignations[i].old == oldDesignations[j].old) return false;
    return true;
}

constexpr int dimensionWindowCount() {
    int n = 0;
    // A type counts as having a window only when its window name is non-empty, the same test that
    // dimensionWindow applies.
    for (const WheelType& t : wheelTypes) n += t.dimensionWindow.empty() ? 0 : 1;
    return n;
}

static_assert(numbersAscend(), "type numbers are unique and in list order");
static_assert(oldDesignationsUnique());
static_assert(dimensionWindowCount() == 14, "fourteen types have a dimension window");

}  // namespace

std::optional<WheelType> findWheelType(std::string_view entry) {
    for (const WheelType& t : wheelTypes)
        if (t.entry == entry) return t;
    return std::nullopt;
}

std::optional<std::string> dimensionButtonCaption(std::string_view typeText) {
    auto number = numberCaption(typeText);
    if (!number) return std::nullopt;
    return "Размеры кругов " + *number + " типа";
}

std::optional<std::string_view> newTypeNumber(std::string_view oldDesignation) {
    for (const OldDesignation& d : oldDesignations)
        if (d.old == oldDesignation) return d.newType;
    return std::nullopt;
}

std::optional<std::string_view> dimensionWindow(double number) {
    for (const WheelType& t : wheelTypes)
        if (t.number == number && !t.dimensionWindow.empty()) return t.dimensionWindow;
    return std::nullopt;
}

std::optional<std::string_view> dimensionWindowOf(std::string_view typeText) {
    auto number = readNumber(typeText);
    if (!number) return std::nullopt;
    return dimensionWindow(*number);
}

}  // namespace data
