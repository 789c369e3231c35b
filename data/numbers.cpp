/*
 * Each entry is parsed once into a sign, whole hundredths and a leftover fraction. readNumber
 * joins these parts into a double, readHundredths rejects any nonzero digit past the second
 * decimal, and the captions are written back from the hundredths.
 */
#include "numbers.h"

#include <cmath>
#include <cstdlib>

namespace data {

namespace {

// Integer part and up to two fractional digits, as hundredths; the fraction beyond two
// digits is kept in `rest` (scaled to [0, 1)) so readNumber stays exact enough.
struct Parsed {
    bool negative = false;
    long long hundredths = 0;
    double rest = 0.0;
};

std::optional<Parsed> parse(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    Parsed p;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        p.negative = t[i] == '-';
        ++i;
    }
    long long whole = 0;
    int digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        // The check comes before each new digit, so whole stays below about 10^12 and whole * 100
        // cannot overflow.
        if (whole > 100000000000LL) return std::nullopt;
        whole = whole * 10 + (t[i] - '0');
        ++i;
        ++digits;
    }
    long long frac = 0;
    int fracDigits = 0;
    double rest = 0.0, scale = 0.1;
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            // For "1,375", frac is 37 and rest is 0.5 (the third digit times 0.1), so readNumber
            // adds 0.005.
            if (fracDigits < 2) {
                frac = frac * 10 + (t[i] - '0');
            } else {
                rest += (t[i] - '0') * scale;
                scale /= 10;
            }
            ++fracDigits;
            ++i;
        }
    }
    // A text with no digits at all (" ", "-", ",") gives no value, and so does one with characters
    // left unread, such as trailing spaces.
    if (digits + fracDigits == 0 || i != t.size()) return std::nullopt;
    // A single fractional digit counts tenths: "1,3" gives frac 3, raised to 30, so hundredths is
    // 130.
    if (fracDigits == 1) frac *= 10;
    p.hundredths = whole * 100 + frac;
    p.rest = rest;
    return p;
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    auto p = parse(text);
    if (!p) return std::nullopt;
    double v = static_cast<double>(p->hundredths) / 100.0 + p->rest / 100.0;
    return p->negative ? -v : v;
}

std::optional<long long> readHundredths(std::string_view text) {
    auto p = parse(text);
    // Zeros past the second digit leave rest at 0, so "1,300" still gives 130 and "1,305" gives no
    // value.
    if (!p || p->rest != 0.0) return std::nullopt;
    return p->negative ? -p->hundredths : p->hundredths;
}

std::optional<std::string> numberCaption(std::string_view text) {
    auto h = readHundredths(text);
    if (!h) return std::nullopt;
    long long v = *h < 0 ? -*h : *h;
    std::string s = (*h < 0 ? "-" : "") + std::to_string(v / 100);
    // With v = 130 the caption is "1", then f = 30 adds ",3" without its trailing zero.
    long long f = v % 100;
    if (f != 0) {
        s += ',';
        s += static_cast<char>('0' + f / 10);
        if (f % 10 != 0) s += static_cast<char>('0' + f % 10);
    }
    return s;
}

std::optional<std::string> diameterCaption(std::string_view text) {
    auto c = numberCaption(text);
    if (!c) return std::nullopt;
    return "ф" + *c;
}

}  // namespace data
