/*
 * Lookups over the constant sandpaper product tables. Each function scans its array in order and
 * returns the first exact match, or nothing. A code entry is first read as a number before it is
 * compared with the integer codes of the standards.
 */
#include "data/sandpaper_products.h"

#include "data/numbers.h"

namespace data {

std::optional<double> codeNumber(std::string_view entry) { return readNumber(entry); }

std::optional<std::string_view> standardLabelOfCode(std::string_view entry) {
    const auto number = codeNumber(entry);
    if (!number) return std::nullopt;
    for (const StandardCode& c : kStandardCodes)
        if (*number == c.code) return c.label;
    return std::nullopt;
}

const SandpaperProduct* sandpaperProduct(std::string_view window) {
    for (const SandpaperProduct& p : kSandpaperProducts)
        if (p.window == window) return &p;
    return nullptr;
}

std::optional<std::size_t> buttonOfCode(std::span<const StandardButton> buttons, double code) {
    std::optional<std::size_t> otherwise;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A code-0 button is only kept as the fallback, and an exact match later in the span still
        // wins; with codes {2, 0} and code 4, index 1 is returned.
        if (buttons[i].code == 0) otherwise = i;
        else if (code == buttons[i].code) return i;
    }
    return otherwise;
}

std::optional<std::string_view> typeDescription(std::span<const ProductType> types, std::string_view type) {
    for (const ProductType& t : types)
        if (t.type == type) return t.description;
    return std::nullopt;
}

BobbinSizes bobbinSizes(std::string_view type) {
    const std::span<const std::string_view> widths(kBeltWidths);
    // Type "Б" takes the first 85 belt widths ("2,5" to "1500"); every other text takes the first
    // 37.
    if (type == "Б") return {widths.first(kBobbinWidthsTypeB), kBobbinLengthsTypeB};
    return {widths.first(kBobbinWidthsEveryType), kBobbinLengthsMachine};
}

const FlapWheelLayout& flapWheelLayout(std::string_view type) {
    return type == "КЛ" ? kFlapWheelLayout : kMandrelWheelLayout;
}

}  // namespace data
