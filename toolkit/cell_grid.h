#pragma once
// A cell grid: bordered label cells on a lattice of column and row edges (twips), each cell a
// named label spanning one or more slots. Neighbouring cells overlap by one pixel so that
// their borders make single lines. Used for small tables whose cells the logic writes.
#include <QFont>
#include <QLabel>
#include <span>

namespace tk {

class CellGrid {
public:
    // Edges in twips relative to `parent`, ascending.
    CellGrid(QWidget* parent, std::span<const int> columnEdgesTw, std::span<const int> rowEdgesTw, QFont font);

    // Pixel rectangle of the slots from column c0 to c1 and row r0 to r1 (edges, exclusive).
    QRect rect(int c0, int c1, int r0, int r1) const;

    // A bordered cell on the window-background colour in the window-text colour, wrapping.
    QLabel* cell(const QString& name, const QString& text, int c0, int c1, int r0, int r1,
                 Qt::Alignment align = Qt::AlignCenter) const;

    // The cell of that name, or nullptr.
    QLabel* operator[](const QString& name) const;

private:
    QWidget* parent_;
    std::span<const int> columns_, rows_;
    QFont font_;
};

}  // namespace tk
