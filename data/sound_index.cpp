/*
 * Looks up sound index rows and cells by grade in the ceramic, roughing and vulcanite tables, and
 * checks those tables at compile time. Lookups scan a table for the first row with the given grade
 * and return a copy of the row, or only its index text, wrapped in an optional. The static_asserts
 * require both ceramic tables to share grades and their medium and fine columns, well-formed
 * cells, and unique grades in the roughing and vulcanite tables.
 */
#include "sound_index.h"

#include <algorithm>

namespace data {

namespace {

// Both ceramic tables list the same grades, differ only in the coarse column, and every
// cell is "-" or indices joined by "; ".
constexpr bool cellWellFormed(std::string_view c) {
    // "-" is accepted only as the whole cell.
    if (c == "-") return true;
    bool digit = false;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] >= '0' && c[i] <= '9') {
            digit = true;
        } else if (c.substr(i, 2) == "; " && digit) {
            digit = false;
            ++i;
        } else {
            return false;
        }
    }
    // A cell must end in a digit, so "3; " and an empty text fail.
    return digit;
}

constexpr bool ceramicTablesAgree() {
    // The green carbide table is read at the same positions as the corundum one.
    for (std::size_t i = 0; i < soundIndexCorundum.size(); ++i) {
        const auto& a = soundIndexCorundum[i];
        const auto& b = soundIndexGreenCarbide[i];
        if (a.grade != b.grade || a.medium != b.medium || a.fine != b.fine) return false;
        // b's medium and fine equal a's by the check above, so only b.coarse needs its own test.
        for (auto c : {a.coarse, a.medium, a.fine, b.coarse})
            if (!cellWellFormed(c)) return false;
    }
    return true;
}
static_assert(ceramicTablesAgree());

template <std::size_t N>
constexpr bool cellsWellFormed(const std::array<SoundIndexCell, N>& t) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!cellWellFormed(t[i].index)) return false;
        // A repeated grade fails.
        for (std::size_t j = i + 1; j < N; ++j)
            if (t[i].grade == t[j].grade) return false;
    }
    return true;
}
static_assert(cellsWellFormed(soundIndexRoughing));
static_assert(cellsWellFormed(soundIndexVulcanite));

template <class Table>
auto findGrade(const Table& t, std::string_view grade) {
    // A linear scan that yields the first row with this grade, or end.
    return std::find_if(t.begin(), t.end(), [&](const auto& r) { return r.grade == grade; });
}

template <class Row, std::size_t N>
std::optional<Row> rowOf(const std::array<Row, N>& t, std::string_view grade) {
    auto it = findGrade(t, grade);
    if (it == t.end()) return std::nullopt;
    return *it;
}

}  // namespace

std::optional<SoundIndexRow> soundIndexCorundumRow(std::string_view grade) {
    return rowOf(soundIndexCorundum, grade);
}

std::optional<SoundIndexRow> soundIndexGreenCarbideRow(std::string_view grade) {
    return rowOf(soundIndexGreenCarbide, grade);
}

std::optional<std::string_view> soundIndexRoughingCell(std::string_view grade) {
    auto r = rowOf(soundIndexRoughing, grade);
    if (!r) return std::nullopt;
    // Only the index text of the row is handed back.
    return r->index;
}

std::optional<std::string_view> soundIndexVulcaniteCell(std::string_view grade) {
    auto r = rowOf(soundIndexVulcanite, grade);
    if (!r) return std::nullopt;
    return r->index;
}

}  // namespace data
