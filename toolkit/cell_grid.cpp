/*
 * Places bordered, wrapping label cells on a parent at rectangles taken from two edge lists, and
 * finds them again by object name; `cell` builds each label at the rectangle `rect` gives.
 */
#include "toolkit/cell_grid.h"

#include "toolkit/toolkit.h"

namespace tk {

CellGrid::CellGrid(QWidget* parent, std::span<const int> columnEdgesTw, std::span<const int> rowEdgesTw, QFont font)
    : parent_(parent), columns_(columnEdgesTw), rows_(rowEdgesTw), font_(std::move(font)) {}

QRect CellGrid::rect(int c0, int c1, int r0, int r1) const {
    const int left = tw(columns_[static_cast<std::size_t>(c0)]), top = tw(rows_[static_cast<std::size_t>(r0)]);
    // One pixel is added to each side's length so the rectangle ends on the next edge: from 10 to
    // 30 gives width 21, sharing pixel 30 with the neighbour's border.
    return QRect(left, top, tw(columns_[static_cast<std::size_t>(c1)]) - left + 1,
                 tw(rows_[static_cast<std::size_t>(r1)]) - top + 1);
}

QLabel* CellGrid::cell(const QString& name, const QString& text, int c0, int c1, int r0, int r1,
                       Qt::Alignment align) const {
    auto* l = new QLabel(text, parent_);
    l->setObjectName(name);
    l->setFont(font_);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(align);
    l->setWordWrap(true);
    setColours(l, sysColor(Sys::WindowBackground), sysColor(Sys::WindowText));
    l->setGeometry(rect(c0, c1, r0, r1));
    return l;
}

QLabel* CellGrid::operator[](const QString& name) const { return parent_->findChild<QLabel*>(name); }

}  // namespace tk
