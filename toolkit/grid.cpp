#include "grid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <algorithm>
#include <numeric>

#include "toolkit/lists.h"

namespace tk {

namespace {

// Splits `total` pixels by the weights so that the parts add up to `total` exactly.
std::vector<int> split(int total, const std::vector<int>& weights) {
    const long sum = std::accumulate(weights.begin(), weights.end(), 0L);
    std::vector<int> parts;
    long done = 0, acc = 0;
    for (int w : weights) {
        acc += w;
        const long edge = sum ? (total * acc + sum / 2) / sum : 0;
        parts.push_back(static_cast<int>(edge - done));
        done = edge;
    }
    return parts;
}

// The application's style, but with black grid lines.
class GridStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Table_GridLineColor) return static_cast<int>(qRgb(0, 0, 0));
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* blackGridStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new GridStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

Grid::Grid(QWidget* parent, const QString& name) : QTableWidget(parent) {
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setFocusPolicy(Qt::ClickFocus);
    setWordWrap(true);
    setGridStyle(Qt::SolidLine);
    setCornerButtonEnabled(false);
    // The grid draws the right and bottom edge of every cell in black; the left and top edges
    // are drawn round it (see event()), so every line is one pixel wide.
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(1, 1, 0, 0);
    setStyle(blackGridStyle());
}

void Grid::setTable(const data::GridTable& table, std::vector<int> columnWeights, std::vector<int> rowWeights) {
    clearSpans();
    clear();
    setRowCount(table.rows);
    setColumnCount(table.cols);
    // Weights given here stand before those of the table's data; neither: equal shares.
    if (columnWeights.empty()) columnWeights.assign(table.columnWeights.begin(), table.columnWeights.end());
    if (rowWeights.empty()) rowWeights.assign(table.rowWeights.begin(), table.rowWeights.end());
    columnWeights_ = columnWeights.size() == static_cast<std::size_t>(table.cols) ? std::move(columnWeights)
                                                                                : std::vector<int>(table.cols, 1);
    rowWeights_ = rowWeights.size() == static_cast<std::size_t>(table.rows) ? std::move(rowWeights)
                                                                          : std::vector<int>(table.rows, 1);
    QFont headingFont = font();
    headingFont.setBold(true);
    for (const data::GridCell& c : table.cells) {
        auto* item = new QTableWidgetItem(qs(c.text));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (c.row < table.headerRows) {
            item->setFont(headingFont);
            item->setBackground(QColor(235, 235, 235));
        }
        setItem(c.row, c.col, item);
        if (c.rowSpan > 1 || c.colSpan > 1) setSpan(c.row, c.col, c.rowSpan, c.colSpan);
    }
    share();
}

void Grid::setPicture(const data::GridPicture& picture, std::vector<int> columnWeights, std::vector<int> rowWeights) {
    // 15 twips to a pixel, rounded half up.
    resize((picture.widthTwips * 2 + 15) / 30, (picture.heightTwips * 2 + 15) / 30);
    setTable(picture.grid, std::move(columnWeights), std::move(rowWeights));
}

QString Grid::cellText(int row, int col) const {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return {};
    for (int r = row; r >= 0; --r)
        for (int c = col; c >= 0; --c)
            if (const QTableWidgetItem* it = item(r, c); it && r + rowSpan(r, c) > row && c + columnSpan(r, c) > col)
                return it->text();
    return {};
}

bool Grid::event(QEvent* e) {
    const bool done = QTableWidget::event(e);
    if (e->type() == QEvent::Paint) {
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
    }
    return done;
}

void Grid::paintEvent(QPaintEvent* e) {
    QTableWidget::paintEvent(e);
    // With the headers hidden, the table view leaves the left pixel column of a cell merged
    // down from the first row outside its clip, so the first row's grid line pokes a one-pixel
    // tick into it: paint that pixel over with the cell's background.
    if (!showGrid() || rowCount() < 2) return;
    QPainter p(viewport());
    const int y = rowViewportPosition(0) + rowHeight(0) - 1;
    for (int c = 0; c < columnCount(); c += std::max(1, columnSpan(0, c))) {
        if (rowSpan(0, c) < 2) continue;
        const QTableWidgetItem* it = item(0, c);
        const QBrush bg = it && it->background().style() != Qt::NoBrush ? it->background() : palette().base();
        p.fillRect(QRect(columnViewportPosition(c), y, 1, 1), bg);
    }
}

void Grid::updateGeometries() {
    QTableWidget::updateGeometries();
    // The table view sets the viewport margins to the size of its headers, hidden here, so
    // without this the viewport would cover the pixels that the top and left edges are drawn in.
    if (viewportMargins() != QMargins(1, 1, 0, 0)) setViewportMargins(1, 1, 0, 0);
}

void Grid::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    share();
}

void Grid::share() {
    const QRect area = contentsRect().adjusted(1, 1, 0, 0);
    const auto widths = split(area.width(), columnWeights_);
    const auto heights = split(area.height(), rowWeights_);
    for (int c = 0; c < static_cast<int>(widths.size()) && c < columnCount(); ++c) setColumnWidth(c, widths[c]);
    for (int r = 0; r < static_cast<int>(heights.size()) && r < rowCount(); ++r) setRowHeight(r, heights[r]);
}

}  // namespace tk
