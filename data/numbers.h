#pragma once
// Reading list entries as numbers and writing them back as captions.
// Entries are right-aligned by leading spaces and use a decimal comma ("  25,4").
#include <optional>
#include <string>
#include <string_view>

namespace data {

// The entry as a number: leading spaces skipped, a comma (or point) as the decimal
// separator, an optional sign. Anything else, or nothing at all, gives no value.
std::optional<double> readNumber(std::string_view text);

// The same number in hundredths, exact for every size of the tables ("    1,3" -> 130),
// so that sizes are compared without floating-point surprises.
std::optional<long long> readHundredths(std::string_view text);

// Number caption: no leading spaces, decimal comma, no trailing zeros ("  2,0" -> "2",
// "  25,4" -> "25,4"). No value for a text that is not a number.
std::optional<std::string> numberCaption(std::string_view text);

// Diameter caption: the Cyrillic "ф" followed by the number caption ("  305" -> "ф305").
std::optional<std::string> diameterCaption(std::string_view text);

// Number of characters (code points) of a UTF-8 text.
constexpr std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace data
