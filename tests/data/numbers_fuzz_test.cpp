// The number reader and the caption writers driven with random text of every kind a keyboard,
// a clipboard or a list can hand them: the characters of numbers in every arrangement, empty,
// separators alone or repeated, thousands of digits, arbitrary bytes. Each result is either
// "no number" or what an independent reading of the same text gives. Seeded, so a failure
// names the text that caused it and repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "data/numbers.h"
#include "data/working_speeds.h"

namespace {

// The reading the reader promises, done another way: spaces, a sign, digits, at most one
// separator, more digits, at least one digit in all, nothing else; the whole part up to the
// size the reader takes (its last digit appended to at most 100000000000).
struct Reference {
    bool number = false;
    bool negative = false;
    std::string whole, fraction;  // digits
};

Reference reference(const std::string& text) {
    Reference r;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return r;
    std::string rest = text.substr(i);
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        r.negative = rest[0] == '-';
        rest.erase(0, 1);
    }
    const std::size_t sep = rest.find_first_of(",.");
    r.whole = rest.substr(0, sep);
    if (sep != std::string::npos) r.fraction = rest.substr(sep + 1);
    auto digitsOnly = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (!digitsOnly(r.whole) || !digitsOnly(r.fraction) || r.whole.size() + r.fraction.size() == 0) return r;
    // Leading zeros do not count; the reader stops before a digit that would follow a prefix
    // greater than 100000000000.
    std::string significant = r.whole.substr(std::min(r.whole.find_first_not_of('0'), r.whole.size()));
    if (significant.size() > 1) {
        const std::string prefix = significant.substr(0, significant.size() - 1);
        const std::string limit = "100000000000";
        if (prefix.size() > limit.size() || (prefix.size() == limit.size() && prefix > limit)) return r;
    }
    r.number = true;
    return r;
}

std::string randomText(std::mt19937& rng) {
    static const std::string numberChars = " 0123456789,.+-";
    std::uniform_int_distribution<int> kind(0, 5);
    std::string s;
    switch (kind(rng)) {
        case 0: {  // the characters of numbers in any arrangement
            const int n = std::uniform_int_distribution<int>(0, 12)(rng);
            for (int i = 0; i < n; ++i)
                s += numberChars[std::uniform_int_distribution<std::size_t>(0, numberChars.size() - 1)(rng)];
            break;
        }
        case 1: {  // well-formed entries as the lists write them, right-aligned
            s = std::string(std::uniform_int_distribution<int>(0, 6)(rng), ' ');
            s += std::to_string(std::uniform_int_distribution<int>(0, 99999)(rng));
            if (rng() % 2) s += (rng() % 2 ? ',' : '.') + std::to_string(rng() % 1000);
            break;
        }
        case 2:  // separators alone or repeated
            s = std::string(std::uniform_int_distribution<int>(1, 4)(rng), rng() % 2 ? ',' : '.');
            break;
        case 3:  // very long runs of digits
            s = std::string(std::uniform_int_distribution<int>(10, 4000)(rng), static_cast<char>('0' + rng() % 10));
            if (rng() % 2) s = "0000000000000000000" + s.substr(0, 12);
            break;
        case 4: {  // arbitrary bytes (any UTF-8 and none)
            const int n = std::uniform_int_distribution<int>(0, 10)(rng);
            for (int i = 0; i < n; ++i) s += static_cast<char>(rng() & 0xFF);
            break;
        }
        default:  // Cyrillic and Latin letters among digits
            s = std::to_string(rng() % 1000) + (rng() % 2 ? "ф" : "x") + std::to_string(rng() % 10);
    }
    return s;
}

TEST(NumbersFuzz, EveryTextIsNoNumberOrItsValue) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 20000; ++n) {
            const std::string text = randomText(rng);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", text \"" + text + "\"");
            const Reference ref = reference(text);
            const std::optional<double> value = data::readNumber(text);
            ASSERT_EQ(value.has_value(), ref.number);
            if (!ref.number) {
                EXPECT_FALSE(data::readHundredths(text));
                EXPECT_FALSE(data::numberCaption(text));
                continue;
            }
            std::string decimal = ref.whole.empty() ? "0" : ref.whole;
            if (!ref.fraction.empty()) decimal += "." + ref.fraction;
            const double expected = std::strtod(decimal.c_str(), nullptr) * (ref.negative ? -1 : 1);
            EXPECT_NEAR(*value, expected, std::abs(expected) * 1e-12 + 1e-12);

            // Hundredths exist exactly when no digit beyond the second of the fraction is set.
            const bool exact = ref.fraction.size() <= 2 || ref.fraction.find_first_not_of('0', 2) == std::string::npos;
            const std::optional<long long> hundredths = data::readHundredths(text);
            ASSERT_EQ(hundredths.has_value(), exact);
            if (!exact) continue;
            EXPECT_NEAR(static_cast<double>(*hundredths), expected * 100, std::abs(expected) * 1e-10 + 1e-6);

            // The caption reads back to the same size, with no spaces and no trailing zeros.
            const std::optional<std::string> caption = data::numberCaption(text);
            ASSERT_TRUE(caption);
            EXPECT_EQ(data::readHundredths(*caption), hundredths);
            EXPECT_EQ(caption->find(' '), std::string::npos);
            if (caption->find(',') != std::string::npos) EXPECT_NE(caption->back(), '0');
            EXPECT_EQ(caption->find('.'), std::string::npos);
            EXPECT_EQ(data::diameterCaption(text), "ф" + *caption);
        }
    }
}

// The speed calculator takes what its boxes let through: whatever the texts, its result is
// empty or a whole number written in digits, never undefined behaviour, and it depends on
// nothing but the inputs (the same inputs twice give the same result).
TEST(NumbersFuzz, CalculatorGivesNothingOrDigits) {
    std::mt19937 rng(5);
    for (int n = 0; n < 20000; ++n) {
        const std::string d = randomText(rng), v = randomText(rng);
        const auto mode = rng() % 2 ? data::SpeedCalculation::Revolutions : data::SpeedCalculation::Speed;
        SCOPED_TRACE("D \"" + d + "\", input \"" + v + "\"");
        const std::string result = data::calculateSpeed(mode, d, v);
        EXPECT_EQ(result.find_first_not_of("0123456789"), std::string::npos) << result;
        EXPECT_LE(result.size(), 15u);
        EXPECT_EQ(data::calculateSpeed(mode, d, v), result);
        if (!data::readCalculatorInput(d) || !data::readCalculatorInput(v)) EXPECT_EQ(result, "");
    }
}

}  // namespace
