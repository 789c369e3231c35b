#pragma once
// A bordered grid of text standing in for a picture of a table: black one-pixel lines round
// every cell, merged cells, heading rows in bold on a light grey. One widget paints the whole
// table from its cells (no item model, no child widgets), and tells a screen reader its cells
// as a table.
#include <QColor>
#include <QWidget>
#include <memory>
#include <vector>

#include "data/grid.h"

class QTextLayout;

namespace tk {

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr, const QString& name = {});
    ~Grid() override;

    // Fills the grid from the table. The grid keeps its current size and shares it among the
    // columns and rows in proportion to the weights (equal shares when a list is empty).
    // Heading rows are drawn bold on a slightly darker background.
    void setTable(const data::GridTable& table, std::vector<int> columnWeights = {}, std::vector<int> rowWeights = {});

    // Fills the grid and sizes it to the picture it stands in for.
    void setPicture(const data::GridPicture& picture, std::vector<int> columnWeights = {},
                    std::vector<int> rowWeights = {});

    // Every cell, headings too, on this colour (invalid: white, headings light grey).
    void setCellBackground(const QColor& colour);

    int rowCount() const { return rows_; }
    int columnCount() const { return cols_; }

    // One written cell: where it is anchored and how far it reaches.
    struct Cell {
        QString text;
        int row = 0, col = 0, rowSpan = 1, colSpan = 1;
    };
    const std::vector<Cell>& cells() const { return cells_; }
    // Index into cells() of the cell covering (row, col); -1 for an empty slot or outside.
    int cellIndex(int row, int col) const;

    // Text of the cell covering (row, col); empty outside the table.
    QString cellText(int row, int col) const;
    int rowSpan(int row, int col) const;
    int columnSpan(int row, int col) const;
    bool isHeading(int row) const { return row < headerRows_; }
    QFont cellFont(int row) const;

    // In the grid's own coordinates. A slot reaches from its left (top) pixel to its right
    // (bottom) line inclusive; the grid's left and top lines lie outside every slot.
    int columnLeft(int col) const;
    int columnWidth(int col) const;
    int rowTop(int row) const;
    int rowHeight(int row) const;
    // The whole cell covering (row, col), its right and bottom lines included.
    QRect cellRect(int row, int col) const;

    // Lets go of the cells' laid-out texts; they are laid out again as they are next painted.
    void forgetLayouts();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void share();

    std::vector<Cell> cells_;
    std::vector<int> cover_;  // rows_ × cols_ slots: index of the covering cell, or -1
    int rows_ = 0, cols_ = 0, headerRows_ = 0;
    std::vector<int> columnWeights_, rowWeights_;
    std::vector<int> columnEdges_, rowEdges_;  // cols_ + 1 and rows_ + 1 edges, from the first slot's start
    QColor background_;
    // The cells' texts laid out for their width, made on first paint and kept until the
    // sizes, the font or the table change, or the window gives back its pixels.
    mutable std::vector<std::unique_ptr<QTextLayout>> layouts_;
};

}  // namespace tk
