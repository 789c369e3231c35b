#pragma once
// Table content for the grid widget: bordered grids of text, possibly with merged
// cells and heading rows. Header-only and constexpr, so every table can be checked
// at compile time.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace data {

// One cell, anchored at its top-left slot; a merged cell spans several rows/columns.
struct GridCell {
    std::string_view text;
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

// A whole table: its cells and its size in slots. The first `headerRows` rows are
// column headings (drawn as such); tables without headings have 0.
struct GridTable {
    std::span<const GridCell> cells;
    int rows = 0;
    int cols = 0;
    int headerRows = 0;
    // Shares of the width and height of the picture per column and row; empty: equal shares.
    std::span<const int> columnWeights = {};
    std::span<const int> rowWeights = {};
};

// A table that stands in for a fixed-size picture of the window (twips).
struct GridPicture {
    GridTable grid;
    int widthTwips = 0;
    int heightTwips = 0;
};

constexpr bool covers(const GridCell& c, int row, int col) {
    return row >= c.row && row < c.row + c.rowSpan && col >= c.col && col < c.col + c.colSpan;
}

// The cell that covers slot (row, col), or nullptr outside the table.
constexpr const GridCell* cellAt(const GridTable& t, int row, int col) {
    for (const GridCell& c : t.cells)
        if (covers(c, row, col)) return &c;
    return nullptr;
}

// Every cell lies inside the table with positive spans, and every slot is covered
// by exactly one cell (no gaps, no overlapping merges).
constexpr bool isWellFormed(const GridTable& t) {
    if (t.rows <= 0 || t.cols <= 0 || t.headerRows < 0 || t.headerRows > t.rows) return false;
    if (!t.columnWeights.empty() && t.columnWeights.size() != static_cast<std::size_t>(t.cols)) return false;
    if (!t.rowWeights.empty() && t.rowWeights.size() != static_cast<std::size_t>(t.rows)) return false;
    for (const GridCell& c : t.cells) {
        if (c.rowSpan < 1 || c.colSpan < 1 || c.row < 0 || c.col < 0) return false;
        if (c.row + c.rowSpan > t.rows || c.col + c.colSpan > t.cols) return false;
    }
    for (int r = 0; r < t.rows; ++r)
        for (int k = 0; k < t.cols; ++k) {
            int n = 0;
            for (const GridCell& c : t.cells) n += covers(c, r, k) ? 1 : 0;
            if (n != 1) return false;
        }
    return true;
}

// Cells of a plain table (no merges) from an array of row structs, one column per
// member: cellsFromRows(rows, std::array{&Row::a, &Row::b}).
template <class Row, std::size_t N, std::size_t C>
constexpr std::array<GridCell, N * C> cellsFromRows(
    const std::array<Row, N>& rows, const std::array<std::string_view Row::*, C>& columns) {
    std::array<GridCell, N * C> cells{};
    for (std::size_t r = 0; r < N; ++r)
        for (std::size_t k = 0; k < C; ++k)
            cells[r * C + k] = GridCell{rows[r].*columns[k], static_cast<int>(r), static_cast<int>(k)};
    return cells;
}

// A borderless box that clips a tall table picture; the picture's top moves by the scroll
// bar's value times a signed step (twips, negative: up). The bar runs from 0 to scrollMax and
// moves by 1 for an arrow click and by 1 for a click in the track.
struct ScrolledViewport {
    int widthTwips = 0;
    int heightTwips = 0;
    int scrollMax = 0;
    int stepTwips = 0;
};

// Top of the picture inside its viewport for a scroll value (kept within the bar's range).
constexpr int pictureTopTwips(const ScrolledViewport& v, int value) {
    return std::clamp(value, 0, v.scrollMax) * v.stepTwips;
}

// At the bottom of its range the last row of the picture is inside the viewport, and one
// step less would leave it below.
constexpr bool lastRowReachable(const ScrolledViewport& v, const GridPicture& p) {
    const int bottom = pictureTopTwips(v, v.scrollMax) + p.heightTwips;
    return bottom <= v.heightTwips && bottom > v.heightTwips + v.stepTwips;
}

}  // namespace data
