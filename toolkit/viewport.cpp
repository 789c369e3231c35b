/*
 * Builds the clipping box, its optional header strip and its scroll bar as siblings in the parent,
 * then puts a table inside the box. The bar's value drives scrollTo, which moves the table by step
 * times value and then calls onScroll. Wheel events over the box or the table are forwarded to the
 * bar, so they go through the same path.
 */
#include "toolkit/viewport.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "toolkit/grid.h"
#include "toolkit/toolkit.h"

namespace tk {

TableViewport::TableViewport(QWidget* parent, const ViewportDesign& d) : QWidget(parent) {
    setObjectName(d.box);
    setGeometry(twips(d.xTw, d.yTw, d.viewport.widthTwips, d.viewport.heightTwips));
    setBackground(this, sysColor(Sys::WindowBackground));

    int barTop = y();
    if (d.headerHeightTw > 0) {
        header_ = new QWidget(parent);
        header_->setObjectName(d.header);
        header_->setGeometry(twips(d.xTw, d.yTw - d.headerHeightTw, d.viewport.widthTwips, d.headerHeightTw));
        barTop = header_->y();
    }

    bar_ = new QScrollBar(Qt::Vertical, parent);
    bar_->setObjectName(d.bar);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    // The bar starts one pixel right of the box and spans from the strip's top to the box's
    // bottom: a box at y 100 and 200 px high, with a 20 px strip, gives a bar at y 80 and 220 px
    // high.
    bar_->setGeometry(geometry().right() + 1, barTop, tw(d.barWidthTw), geometry().bottom() + 1 - barTop);
    setRange(d.viewport.scrollMax, d.viewport.stepTwips);
    connect(bar_, &QScrollBar::valueChanged, this, &TableViewport::scrollTo);
    connect(bar_, &QScrollBar::sliderMoved, this, &TableViewport::scrollTo);

    if (!d.table.isEmpty()) {
        grid_ = new Grid(this, d.table);
        setTable(grid_);
    }
}

Grid* TableViewport::setPicture(const data::GridPicture& picture, std::vector<int> columnWeights,
                                std::vector<int> rowWeights) {
    if (!grid_) {
        grid_ = new Grid(this);
        setTable(grid_);
    }
    grid_->setPicture(picture, std::move(columnWeights), std::move(rowWeights));
    // setValue emits valueChanged only when the value changes, so scrollTo(0) still resets a table
    // that is already at 0.
    bar_->setValue(0);
    scrollTo(0);
    return grid_;
}

void TableViewport::setTable(QWidget* table) {
    table_ = table;
    table->setParent(this);
    table->move(0, 0);
    table->installEventFilter(this);
    table->show();
}

void TableViewport::setRange(int scrollMax, int stepTw) {
    stepTw_ = stepTw;
    bar_->setRange(0, scrollMax);
    bar_->setValue(0);
    scrollTo(0);
}

void TableViewport::setShown(bool shown) {
    setVisible(shown);
    bar_->setVisible(shown);
    if (header_) header_->setVisible(shown);
}

void TableViewport::scrollTo(int value) {
    // A step of -225 twips at value 2 moves the table's top to tw(-450), which is -30 px.
    if (table_) table_->move(0, tw(stepTw_ * value));
    if (onScroll) onScroll(value);
}

bool TableViewport::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::Wheel) return QWidget::eventFilter(watched, e);
    // Returning true keeps the table from handling the wheel itself.
    QCoreApplication::sendEvent(bar_, e);
    return true;
}

void TableViewport::wheelEvent(QWheelEvent* e) { QCoreApplication::sendEvent(bar_, e); }

}  // namespace tk
