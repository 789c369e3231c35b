#pragma once
// A bordered grid of text cells fed from a table of data, with merged cells and heading rows.
// Stands in for the table pictures: the text stays crisp, selectable and readable by a screen reader.
#include <QTableWidget>
#include <vector>

#include "data/grid.h"

namespace tk {

class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr, const QString& name = {});

    // Fills the grid from the table. The grid keeps its current size and shares it among the
    // columns and rows in proportion to the weights (equal shares when a list is empty).
    // Heading rows are drawn bold on a slightly darker background.
    void setTable(const data::GridTable& table, std::vector<int> columnWeights = {}, std::vector<int> rowWeights = {});

    // Fills the grid and sizes it to the picture it stands in for.
    void setPicture(const data::GridPicture& picture, std::vector<int> columnWeights = {},
                    std::vector<int> rowWeights = {});

    // Text of the cell covering (row, col); empty outside the table.
    QString cellText(int row, int col) const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void updateGeometries() override;

private:
    void share();
    std::vector<int> columnWeights_, rowWeights_;
};

}  // namespace tk
