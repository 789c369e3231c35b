#pragma once
// Working speeds of the speed window (Skorost): permitted speeds of grinding wheels by
// shape type, of grinding heads by type and diameter range, the maximum speed of
// cutting-off wheels by their colour stripe, and the calculator between a wheel's
// peripheral speed and its rotational frequency.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// Permitted working speeds of grinding wheels, m/s, by wheel type entry.
struct WheelSpeeds {
    std::string_view types;
    std::string_view speeds;
};

inline constexpr std::array<WheelSpeeds, 5> wheelSpeeds{{
    {"1", "30; 35; 40; 50; 60; 80"},
    {"4", "30; 35; 40; 50; 60"},
    {"2, 36", "25; 30; 35"},
    {"6, 11, 12, 14", "20; 25; 30"},
    {"Прочие круги", "15; 25; 30; 35; 50"},
}};

// Working speed of grinding heads, m/s, by head type (Latin letters) and range of outer
// diameters, mm; the ranges of a type in list order.
struct HeadSpeed {
    std::string_view type;
    std::string_view diameters;
    std::string_view speed;
};

inline constexpr std::array<HeadSpeed, 13> headSpeeds{{
    {"AW", "3 - 6", "10 - 15"},
    {"AW", "8 - 18", "20"},
    {"AW", "20 - 40", "35"},
    {"DW", "12 - 20", "25"},
    {"EW", "10", "15 - 20"},
    {"EW", "16 - 20", "25"},
    {"EW", "32 - 45", "35"},
    {"F-1W", "6 - 10", "10 - 15"},
    {"F-1W", "25 - 38", "35"},
    {"KW", "16 - 20", "25 - 30"},
    {"KW", "32 - 40", "25 - 30"},
    {"F-2W", "10 - 32", "25"},
    {"FW", "16 - 25", "35"},
}};

// Head types in list order.
inline constexpr std::array<std::string_view, 7> headTypes{{"AW", "DW", "EW", "F-1W", "KW", "F-2W", "FW"}};

// Maximum working speed of cutting-off wheels, m/s, by the colour stripe painted on them.
struct StripeSpeed {
    std::string_view stripe;
    int speed;
};

inline constexpr std::array<StripeSpeed, 6> stripeSpeeds{{
    {"без полосы", 40},
    {"синяя", 50},
    {"желтая", 63},
    {"красная", 80},
    {"зеленая", 100},
    {"зеленая и синяя", 120},
}};

// Speeds text of the wheel type entry, or nothing.
std::optional<std::string_view> wheelSpeedsOf(std::string_view types);

// Diameter ranges of a head type in table order; empty for a type not in the table.
std::vector<std::string_view> headDiameterRanges(std::string_view type);

// Speed of the (type, range) pair, or nothing.
std::optional<std::string_view> headSpeedOf(std::string_view type, std::string_view diameters);

// Maximum speed of the stripe, or nothing.
std::optional<int> stripeSpeedOf(std::string_view stripe);

// The calculator's two modes: from the peripheral speed V (m/s) to the rotational
// frequency N (rpm), or back; D is the outer diameter in mm in both.
enum class SpeedCalculation { Revolutions, Speed };

// The constant the calculator takes for pi.
inline constexpr double calculatorPi = 3.141593;

// A calculator input as a number: digits with at most one separator, "," or ".", and
// at least one digit; read as the standard library reads a decimal number. Nothing for
// any other text, or for a number beyond the range of double.
std::optional<double> readCalculatorInput(std::string_view text);

// The result text the calculator shows for these inputs: the result rounded half up to a
// whole number, after passing through a text of 15 significant digits; the empty text
// when either input is empty or unreadable, when D is 0 in the revolutions mode, or when
// the result is not finite or has more than 15 digits.
std::string calculateSpeed(SpeedCalculation mode, std::string_view diameter, std::string_view input);


}  // namespace data
