#pragma once
// Size tables written row by row, with the cells that run over several rows merged:
// a slot "joined" to the one above belongs to the same cell. The rows are kept as
// plain text rows (easy to read and to look up); the grid cells are derived from
// them at compile time.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

#include "data/grid.h"

namespace data {

template <std::size_t C, std::size_t R>
using TextRows = std::array<std::array<std::string_view, C>, R>;

template <std::size_t C, std::size_t R>
using Joins = std::array<std::array<bool, C>, R>;

// A size table as written, headed by the letters of its columns, for reading a size by its
// letters. Empty (no rows) for a type that has no size table.
struct LetteredRows {
    std::span<const std::string_view> heading;
    std::size_t rows = 0;
    std::string_view (*cell)(std::size_t row, std::size_t column) = nullptr;
};

template <const auto& Heading, const auto& Rows>
constexpr LetteredRows letteredRows() {
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(Rows[0])>> == Heading.size());
    return {Heading, Rows.size(), [](std::size_t row, std::size_t column) { return Rows[row][column]; }};
}

// Joins of the usual table picture: a value equal to the one above it in the same
// column is one cell with it.
template <std::size_t C, std::size_t R>
constexpr Joins<C, R> equalRuns(const TextRows<C, R>& rows) {
    Joins<C, R> joins{};
    for (std::size_t r = 1; r < R; ++r)
        for (std::size_t c = 0; c < C; ++c) joins[r][c] = rows[r][c] == rows[r - 1][c];
    return joins;
}

// Number of grid cells: the heading row (if any) plus every slot not joined above.
template <std::size_t C, std::size_t R>
constexpr std::size_t mergedCellCount(const Joins<C, R>& joins, bool heading) {
    std::size_t n = heading ? C : 0;
    for (const auto& row : joins)
        for (bool j : row) n += j ? 0 : 1;
    return n;
}

// The grid cells: an optional heading row, then one cell per run of joined slots.
template <std::size_t N, std::size_t C, std::size_t R>
constexpr std::array<GridCell, N> mergedCells(const TextRows<C, R>& rows, const Joins<C, R>& joins,
                                              const std::array<std::string_view, C>* heading = nullptr) {
    std::array<GridCell, N> cells{};
    std::size_t n = 0;
    const int top = heading ? 1 : 0;
    if (heading)
        for (std::size_t c = 0; c < C; ++c) cells[n++] = GridCell{(*heading)[c], 0, static_cast<int>(c)};
    for (std::size_t r = 0; r < R; ++r)
        for (std::size_t c = 0; c < C; ++c) {
            if (joins[r][c]) continue;
            int span = 1;
            while (r + span < R && joins[r + span][c]) ++span;
            cells[n++] = GridCell{rows[r][c], static_cast<int>(r) + top, static_cast<int>(c), span};
        }
    return cells;
}

// The cells of a table with a heading row whose equal values run into one cell, and
// that table as a picture of the given width, its rows of the given height (or, with
// a total height, sharing that), its columns sharing the width by the weights (empty:
// equally).
template <const auto& Heading, const auto& Rows>
inline constexpr auto kHeadedRunCells =
    mergedCells<mergedCellCount(equalRuns(Rows), true)>(Rows, equalRuns(Rows), &Heading);

template <const auto& Heading, const auto& Rows>
constexpr GridPicture headedRunsPicture(int widthTwips, int rowTwips = 255, int heightTwips = 0,
                                        std::span<const int> columnWeights = {}) {
    const int rows = static_cast<int>(Rows.size()) + 1;
    return {{kHeadedRunCells<Heading, Rows>, rows, static_cast<int>(Heading.size()), 1, columnWeights}, widthTwips,
            heightTwips > 0 ? heightTwips : rows * rowTwips};
}

// The cells of a table without heading whose equal values run into one cell.
template <const auto& Rows>
inline constexpr auto kRunCells = mergedCells<mergedCellCount(equalRuns(Rows), false)>(Rows, equalRuns(Rows));

// A slot is joined only to an equal value above it.
template <std::size_t C, std::size_t R>
constexpr bool joinsMatchText(const TextRows<C, R>& rows, const Joins<C, R>& joins) {
    for (std::size_t c = 0; c < C; ++c) {
        if (joins[0][c]) return false;
        for (std::size_t r = 1; r < R; ++r)
            if (joins[r][c] && rows[r][c] != rows[r - 1][c]) return false;
    }
    return true;
}

template <std::size_t C, std::size_t R>
constexpr bool noEmptyText(const TextRows<C, R>& rows) {
    for (const auto& row : rows)
        for (std::string_view t : row)
            if (t.empty()) return false;
    return true;
}

}  // namespace data
