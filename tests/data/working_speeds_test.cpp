#include "data/working_speeds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using data::SpeedCalculation;
using Sv = std::vector<std::string_view>;

TEST(WorkingSpeeds, WheelAndStripeSpeeds) {
    EXPECT_EQ(data::wheelSpeedsOf("1"), "30; 35; 40; 50; 60; 80");
    EXPECT_EQ(data::wheelSpeedsOf("2, 36"), "25; 30; 35");
    EXPECT_EQ(data::wheelSpeedsOf("Прочие круги"), "15; 25; 30; 35; 50");
    EXPECT_EQ(data::wheelSpeedsOf("2"), std::nullopt);
    EXPECT_EQ(data::wheelSpeedsOf(""), std::nullopt);

    EXPECT_EQ(data::stripeSpeedOf("без полосы"), 40);
    EXPECT_EQ(data::stripeSpeedOf("желтая"), 63);
    EXPECT_EQ(data::stripeSpeedOf("зеленая"), 100);
    EXPECT_EQ(data::stripeSpeedOf("зеленая и синяя"), 120);
    EXPECT_EQ(data::stripeSpeedOf("зеленая "), std::nullopt);
}

TEST(WorkingSpeeds, HeadRangesAndSpeedsByPair) {
    EXPECT_EQ(data::headDiameterRanges("AW"), (Sv{"3 - 6", "8 - 18", "20 - 40"}));
    EXPECT_EQ(data::headDiameterRanges("EW"), (Sv{"10", "16 - 20", "32 - 45"}));
    EXPECT_EQ(data::headDiameterRanges("FW"), (Sv{"16 - 25"}));
    EXPECT_TRUE(data::headDiameterRanges("АW").empty());  // Cyrillic А
    EXPECT_TRUE(data::headDiameterRanges("").empty());

    struct Case {
        std::string_view type, range;
        std::optional<std::string_view> speed;
    };
    const Case cases[] = {
        {"AW", "3 - 6", "10 - 15"},
        {"EW", "10", "15 - 20"},
        {"EW", "32 - 45", "35"},
        {"EW", "16 - 20", "25"},      // the same range under two types
        {"KW", "16 - 20", "25 - 30"},
        {"FW", "16 - 25", "35"},
        {"AW", "16 - 20", std::nullopt},  // a range of another type
        {"EW", "", std::nullopt},
        {"", "3 - 6", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::headSpeedOf(c.type, c.range), c.speed) << c.type << " " << c.range;
}

// Inputs are read as correctly rounded doubles, as the compiler reads the same literal;
// the size-list reader composes "3,141593" from hundredths and misses it by one unit.
TEST(WorkingSpeeds, CalculatorReadsInputsAsCorrectlyRoundedNumbers) {
    struct Case {
        std::string_view text;
        double value;
    };
    const Case cases[] = {
        {"3,141593", 3.141593}, {"3.141593", 3.141593}, {"0,1", 0.1},   {"35,5", 35.5},
        {"5,", 5.0},            {",5", 0.5},            {"0007", 7.0},  {"0,000235619475", 0.000235619475},
    };
    for (const auto& c : cases) EXPECT_EQ(data::readCalculatorInput(c.text), c.value) << c.text;

    for (std::string_view bad : {"", ",", ".", "3..5", "3,,5", "4.5.", "3,5,", ".5,", "-5", "+5", " 5", "5 ",
                                 "1e5", "0x10", "5а"})
        EXPECT_EQ(data::readCalculatorInput(bad), std::nullopt) << bad;
    EXPECT_EQ(data::readCalculatorInput(std::string(400, '9')), std::nullopt);  // beyond double
}

TEST(WorkingSpeeds, Calculator) {
    constexpr auto rev = SpeedCalculation::Revolutions;  // V (m/s) -> N (rpm)
    constexpr auto spd = SpeedCalculation::Speed;        // N (rpm) -> V (m/s)
    const std::string huge(400, '9');
    const std::string e300 = "1" + std::string(300, '0');
    const std::string e308 = "1" + std::string(308, '0');
    struct Case {
        SpeedCalculation mode;
        std::string d, input;
        std::string_view shown;
    };
    const Case cases[] = {
        {rev, "400", "35", "1671"},
        {rev, "400", "3", "143"},
        {rev, "400", "35,5", "1695"},                // 1694.99996
        {rev, "400", "35.5", "1695"},                // the point separates too
        {rev, "400", "5,", "239"},
        {rev, "400", ",5", "24"},
        {rev, "250", "12,5", "955"},
        {rev, "400", "0", "0"},
        // Results a hair under a half: their 15-digit text reads as the half, which rounds up.
        {rev, "3", "0,000235619475", "2"},           // 1.4999999999999998
        {rev, "3", "0,002591814225", "17"},          // 16.499999999999996
        {rev, "1", "10000000000", "190985910651061"},  // 15 digits: still shown
        {spd, "500", "1910", "50"},
        {spd, "400", "2864,79", "60"},
        {spd, "355,6", "1500", "28"},
        {spd, "0", "3000", "0"},                     // no division by D in this mode
        {spd, "1000", "10000000000", "523598833"},
        // Failures show nothing, whatever was shown before.
        {rev, "0", "35", ""},                        // division by zero
        {rev, "0,0", "35", ""},
        {rev, "", "35", ""},
        {rev, "400", "", ""},
        {spd, "", "", ""},
        {rev, "400", "3..5", ""},
        {rev, "400", "4.5.", ""},
        {rev, "400", ",", ""},
        {spd, "4,0,0", "1910", ""},
        {rev, "400", huge, ""},                      // reads as no number
        {spd, huge, "1910", ""},
        {rev, "1", "100000000000000", ""},           // 19 digits: too long to show
        {rev, "400", e300, ""},                      // finite, far too large
        {spd, "1000", e308, ""},                     // the product overflows to inf
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.mode == rev ? "revolutions D=" : "speed D=") + c.d.substr(0, 20) + " input=" +
                     c.input.substr(0, 20));
        EXPECT_EQ(data::calculateSpeed(c.mode, c.d, c.input), c.shown);
    }
}

}  // namespace
