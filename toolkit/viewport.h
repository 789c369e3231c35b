#pragma once
// A scrolled table: a borderless box that clips a tall table grid, an optional fixed header
// strip right above the box, and a vertical scroll bar beside them that reaches from the top
// of the strip to the bottom of the box. On every change of the bar's value, and while its
// thumb is dragged, the table's top moves to step × value (the step is negative: the table
// goes up). The wheel over the box or the table turns the bar.
#include <QWidget>
#include <functional>
#include <vector>

#include "data/grid.h"

class QScrollBar;

namespace tk {

class Grid;

struct ViewportDesign {
    QString box = "Рисунок1";       // the clipping box
    QString bar = "ВСкролинг1";     // the scroll bar
    QString table = {};             // the table grid inside the box; empty: no grid made here
    int xTw = 0, yTw = 0;           // top-left of the box in its parent (below the strip, if any)
    data::ScrolledViewport viewport;  // size of the box, bar maximum and step
    int headerHeightTw = 0;         // fixed strip above the box; 0: none
    QString header = {};            // objectName of the strip
    int barWidthTw = 255;
};

class TableViewport : public QWidget {
    Q_OBJECT
public:
    TableViewport(QWidget* parent, const ViewportDesign& design);

    // The grid inside the box (made when the design names it), or the one set later.
    Grid* grid() const { return grid_; }
    // Makes the box's grid show `picture` and sizes it to it; the bar goes back to 0.
    Grid* setPicture(const data::GridPicture& picture, std::vector<int> columnWeights = {},
                     std::vector<int> rowWeights = {});
    // Puts any widget in the box as the moving table (for tables that are not grids).
    void setTable(QWidget* table);
    QWidget* table() const { return table_; }

    // The strip above the box (nullptr without one); windows put their column headings in it.
    QWidget* header() const { return header_; }
    QScrollBar* bar() const { return bar_; }

    // Changes the maximum and the step at run time; the value goes back to 0.
    void setRange(int scrollMax, int stepTw);
    int stepTw() const { return stepTw_; }

    // Called after the table moved for a value: windows that nudge their strip hook in here.
    std::function<void(int value)> onScroll;

    // Shows or hides the box, its strip and its bar together.
    void setShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void scrollTo(int value);

    Grid* grid_ = nullptr;
    QWidget* table_ = nullptr;
    QWidget* header_ = nullptr;
    QScrollBar* bar_ = nullptr;
    int stepTw_ = 0;
};

}  // namespace tk
