#pragma once
// Building blocks of the size series tables behind the dimension windows: rows whose
// entries sit in a fixed number of cells (the unused cells empty), sizes compared as
// numbers, exactly in hundredths.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "dependent_lists.h"
#include "numbers.h"

namespace data {

template <std::size_t N>
using Slots = std::array<std::string_view, N>;

// The filled cells, in order.
template <std::size_t N>
Entries filled(const Slots<N>& cells) {
    Entries out;
    for (std::string_view s : cells)
        if (!s.empty()) out.push_back(s);
    return out;
}

// Both texts are numbers and the same size ("  76" and "76"); an unreadable text matches nothing.
inline bool sameSize(std::string_view a, std::string_view b) {
    const auto x = readHundredths(a);
    return x && x == readHundredths(b);
}

// Filled cells come first and none is repeated.
template <std::size_t N>
constexpr bool slotsWellFormed(const Slots<N>& cells) {
    bool gap = false;
    for (std::size_t i = 0; i < N; ++i) {
        if (cells[i].empty()) {
            gap = true;
            continue;
        }
        if (gap) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (cells[j] == cells[i]) return false;
    }
    return !cells[0].empty();
}

// The same cells, filled alike.
template <std::size_t N>
constexpr bool sameSlots(const Slots<N>& a, const Slots<N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        // Unused cells are only asked whether they are empty: copying one in a constant
        // expression trips a compiler fault (g++ 12).
        if (a[i].empty() != b[i].empty()) return false;
        if (!a[i].empty() && a[i] != b[i]) return false;
    }
    return true;
}

// A size entry in hundredths for compile-time checks: leading spaces, digits, a decimal
// comma with up to two digits; -1 for anything else.
constexpr long long entryHundredths(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    long long whole = 0, frac = 0;
    int digits = 0, fracDigits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) whole = whole * 10 + (s[i] - '0');
    if (i < s.size() && s[i] == ',')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9' && fracDigits < 2; ++i, ++fracDigits)
            frac = frac * 10 + (s[i] - '0');
    if (digits == 0 || i != s.size()) return -1;
    return whole * 100 + (fracDigits == 1 ? frac * 10 : frac);
}

// Size entries in strictly ascending order of their numbers.
constexpr bool entriesAscending(std::span<const std::string_view> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entryHundredths(entries[i]) < 0) return false;
        if (i > 0 && entryHundredths(entries[i - 1]) >= entryHundredths(entries[i])) return false;
    }
    return true;
}

// The chosen entry of list `i`, or an empty text when the chain is shorter.
inline std::string_view chosenAt(Selections chosen, std::size_t i) { return i < chosen.size() ? chosen[i] : ""; }

// Appends a label text when there is one; false when there is none, so that a run of
// `put(...) && put(...)` stops at the first label it cannot write.
inline bool put(Labels& out, std::string_view label, std::optional<std::string> text) {
    if (!text) return false;
    out.push_back({label, std::move(*text)});
    return true;
}

// A whole number written without decimals.
inline std::optional<std::string> wholeCaption(std::optional<long long> n) {
    if (!n) return std::nullopt;
    return std::to_string(*n);
}

// "ф" and a list entry as it stands, for lists whose entries carry no leading spaces.
inline std::optional<std::string> listedDiameter(std::string_view entry) {
    if (entry.empty()) return std::nullopt;
    return "ф" + std::string(entry);
}

// `text` followed by `suffix`, when there is a text.
inline std::optional<std::string> suffixed(std::optional<std::string> text, std::string_view suffix) {
    if (text) text->append(suffix);
    return text;
}

}  // namespace data
