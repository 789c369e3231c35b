/*
 * Looks up the speed tables by exact key and turns the calculator's two texts into a whole-number
 * result. Compile-time checks make each table's keys unique and keep the head rows grouped by type
 * in headTypes order, so every lookup's first match is its only one. readCalculatorInput parses
 * each text, and calculateSpeed combines the two values and returns the empty text on any failure.
 */
#include "working_speeds.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace data {

namespace {

template <class Table>
constexpr bool keysUnique(const Table& t, auto key) {
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j)
            if (key(t[i]) == key(t[j])) return false;
    return true;
}
static_assert(keysUnique(wheelSpeeds, [](const WheelSpeeds& r) { return r.types; }));
static_assert(keysUnique(stripeSpeeds, [](const StripeSpeed& r) { return r.stripe; }));
static_assert(keysUnique(headTypes, [](std::string_view t) { return t; }));

// Every head row belongs to a listed type, the rows of a type stand together and the
// types appear in list order; no (type, range) pair repeats.
constexpr bool headSpeedsWellFormed() {
    std::size_t type = 0;
    for (std::size_t i = 0; i < headSpeeds.size(); ++i) {
        while (type < headTypes.size() && headTypes[type] != headSpeeds[i].type) ++type;
        if (type == headTypes.size()) return false;
        for (std::size_t j = i + 1; j < headSpeeds.size(); ++j)
            if (headSpeeds[j].type == headSpeeds[i].type && headSpeeds[j].diameters == headSpeeds[i].diameters)
                return false;
    }
    // Each listed head type needs at least one row, so headDiameterRanges is never empty for a
    // type in headTypes.
    for (auto t : headTypes)
        if (std::none_of(headSpeeds.begin(), headSpeeds.end(), [t](const HeadSpeed& h) { return h.type == t; }))
            return false;
    return true;
}
static_assert(headSpeedsWellFormed());

// Largest result shown: whole numbers of at most 15 digits, as many as the text of
// 15 significant digits carries exactly.
constexpr double largestResult = 999999999999999.0;

// x written with 15 significant digits and read back.
double throughFifteenDigits(double x) {
    char buf[64];
    // Fifteen significant digits drop noise in the last binary digits: 1909.4999999999998 is
    // written as 1909.5 and then rounds up to 1910.
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    double back = 0.0;
    std::from_chars(buf, written.ptr, back);
    return back;
}

}  // namespace

std::optional<std::string_view> wheelSpeedsOf(std::string_view types) {
    auto it = std::find_if(wheelSpeeds.begin(), wheelSpeeds.end(),
                           [&](const WheelSpeeds& w) { return w.types == types; });
    if (it == wheelSpeeds.end()) return std::nullopt;
    return it->speeds;
}

std::vector<std::string_view> headDiameterRanges(std::string_view type) {
    std::vector<std::string_view> ranges;
    for (const auto& h : headSpeeds)
        if (h.type == type) ranges.push_back(h.diameters);
    return ranges;
}

std::optional<std::string_view> headSpeedOf(std::string_view type, std::string_view diameters) {
    auto it = std::find_if(headSpeeds.begin(), headSpeeds.end(), [&](const HeadSpeed& h) {
        return h.type == type && h.diameters == diameters;
    });
    if (it == headSpeeds.end()) return std::nullopt;
    return it->speed;
}

std::optional<int> stripeSpeedOf(std::string_view stripe) {
    auto it = std::find_if(stripeSpeeds.begin(), stripeSpeeds.end(),
                           [&](const StripeSpeed& s) { return s.stripe == stripe; });
    if (it == stripeSpeeds.end()) return std::nullopt;
    return it->speed;
}

std::optional<double> readCalculatorInput(std::string_view text) {
    std::string number;
    int separators = 0;
    int digits = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            ++digits;
            number += c;
        } else if (c == ',' || c == '.') {
            // Both separators become '.', the only point that from_chars reads, so "1,5" reads
            // 1.5, and "1.2.3" is rejected at its second separator.
            if (++separators > 1) return std::nullopt;
            number += '.';
        } else {
            return std::nullopt;
        }
    }
    // A lone separator has no digit and is rejected, while "5." and ".5" read as 5 and 0.5.
    if (digits == 0) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return value;
}

std::string calculateSpeed(SpeedCalculation mode, std::string_view diameter, std::string_view input) {
    if (diameter.empty() || input.empty()) return {};
    const auto d = readCalculatorInput(diameter);
    const auto x = readCalculatorInput(input);
    if (!d || !x) return {};
    double result = 0.0;
    if (mode == SpeedCalculation::Revolutions) {
        if (*d == 0.0) return {};
        // With V = 35 and D = 400, this gives 35 * 1000 / 3.141593 / 400 * 60, about 1671.13,
        // which is shown as 1671.
        result = *x * 1000 / calculatorPi / *d * 60;  // V * 1000 / pi / D * 60, left to right
    } else {
        const double circumference = *d * calculatorPi;
        // With N = 1671 and D = 400, this gives 1671 * 1256.6372 / 1000 / 60, about 34.997, which
        // is shown as 35; a D of 0 here simply yields 0.
        result = *x * circumference / 1000 / 60;  // N * (D * pi) / 1000 / 60
    }
    if (!std::isfinite(result)) return {};
    // Adding 0.5 before floor rounds halves up, so 2.5 becomes 3.
    const double whole = std::floor(throughFifteenDigits(result) + 0.5);
    // The limit keeps the value within long long for the cast below.
    if (!std::isfinite(whole) || whole > largestResult) return {};
    return std::to_string(static_cast<long long>(whole));
}

}  // namespace data
