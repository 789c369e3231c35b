/*
 * Draws a table of text cells, some spanning several slots, with its lines being the black pixels
 * the cells leave uncovered, and tells a screen reader of it as a table of read-only cells.
 * setTable keeps the cells in `cells_` and, in `cover_`, the index of the cell covering each slot
 * (-1 for none); share turns the column and row weights into pixel edges whenever the size or
 * table changes, and drops the cached text layouts that depend on them. paintEvent fills the dirty
 * area black, then each cell's room inset by one pixel, with its text laid out once and reused.
 * GridAccessible gives each cell a CellAccessible, made on first request and held by `cells_`
 * until the table's interface goes.
 */
#include "grid.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

#include "toolkit/accessibility.h"
#include "toolkit/lists.h"

namespace tk {

namespace {

// Splits `total` pixels by the weights so that the parts add up to `total` exactly.
std::vector<int> split(int total, const std::vector<int>& weights) {
    // Each part is the difference of rounded cumulative edges, so rounding errors never add up: 10
    // pixels by {1,1,1} gives edges (10+1)/3=3, (20+1)/3=7, (30+1)/3=10, parts 3, 4, 3. With all
    // weights zero every part is 0.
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

// Room the text of a cell keeps from the cell's left and right edges.
constexpr int kTextMargin = 3;
// The colour of heading rows when no cell background has been set.
const QColor kHeadingBackground(235, 235, 235);

// ---- what a screen reader is told: a table of read-only cells ----

class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // `grid_` is a QPointer, and the index can outrun a later, smaller table, so every answer
    // first checks isValid.
    CellAccessible(Grid* grid, int index) : grid_(grid), index_(index) {}

    bool isValid() const override { return grid_ && index_ < static_cast<int>(grid_->cells().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        // A cell's line breaks are read as spaces.
        return isValid() && t == QAccessible::Name ? QString(cell().text).replace('\n', ' ') : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // The whole cell, spans included, in screen coordinates.
        const QRect r = grid_->cellRect(cell().row, cell().col);
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!isValid() || !grid_->isVisible()) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QList<QAccessibleInterface*> heads;
        // Heading cells have no headers; for others, the leading rows that isHeading accepts each
        // give the cell over this column, a head spanning several heading rows listed once.
        if (!isValid() || grid_->isHeading(cell().row)) return heads;
        QAccessibleInterface* table = parent();
        auto* t = table ? table->tableInterface() : nullptr;
        for (int r = 0; t && grid_->isHeading(r); ++r)
            if (QAccessibleInterface* head = t->cellAt(r, cell().col); head && !heads.contains(head)) heads << head;
        return heads;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? cell().col : -1; }
    int rowIndex() const override { return isValid() ? cell().row : -1; }
    int columnExtent() const override { return isValid() ? cell().colSpan : 0; }
    int rowExtent() const override { return isValid() ? cell().rowSpan : 0; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const Grid::Cell& cell() const { return grid_->cells()[static_cast<std::size_t>(index_)]; }

    QPointer<Grid> grid_;
    int index_;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(Grid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Children are the cells, not the slots: an empty slot has no child.
    int childCount() const override { return static_cast<int>(grid()->cells().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index >= childCount()) return nullptr;
        // A negative index passes this check, and PartInterfaces::get returns null for it.
        return cells_.get(index, [&] { return new CellAccessible(grid(), index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* c =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // The parts' row and column are the cell's own top-left slot, which the cover map resolves
        // back to that cell's index.
        return c ? grid()->cellIndex(c->rowIndex(), c->columnIndex()) : -1;
    }
    // A linear search over the cells; the point is turned from screen into grid coordinates first.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = grid()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            const Grid::Cell& c = grid()->cells()[static_cast<std::size_t>(i)];
            if (grid()->cellRect(c.row, c.col).contains(p)) return child(i);
        }
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // An empty slot gives cellIndex -1, and child(-1) null.
    QAccessibleInterface* cellAt(int row, int column) const override { return child(grid()->cellIndex(row, column)); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        // A column under a heading spanning several columns takes that heading's text.
        return grid()->rowCount() && grid()->isHeading(0) ? grid()->cellText(0, column) : QString();
    }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    Grid* grid() const { return static_cast<Grid*>(widget()); }
    // Mutable because the const child() creates interfaces on first use.
    mutable PartInterfaces cells_;
};

}  // namespace

Grid::Grid(QWidget* parent, const QString& name) : QWidget(parent) {
    // Registers the factory for Grid once, before this grid's interface can be asked for.
    installAccessible<Grid, GridAccessible>();
    setObjectName(name);
    // Click focus without Tab focus: a user can focus the grid with the mouse but Tab passes it
    // by, while needsName still asks for a name, since the policy is not NoFocus.
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent covers the whole dirty rectangle itself, starting with black, so Qt need not
    // clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Grid::~Grid() = default;

void Grid::setTable(const data::GridTable& table, std::vector<int> columnWeights, std::vector<int> rowWeights) {
    // Negative counts become an empty table.
    rows_ = std::max(0, table.rows);
    cols_ = std::max(0, table.cols);
    headerRows_ = table.headerRows;
    cells_.clear();
    // Every slot starts uncovered.
    cover_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), -1);
    for (const data::GridCell& c : table.cells) {
        // Cells outside the table are dropped; spans are clamped to what is left, so a cell at row
        // 3 of 5 asking for 4 rows gets 2.
        if (c.row < 0 || c.col < 0 || c.row >= rows_ || c.col >= cols_) continue;
        const Cell cell{qs(c.text), c.row, c.col, std::clamp(c.rowSpan, 1, rows_ - c.row),
                        std::clamp(c.colSpan, 1, cols_ - c.col)};
        const int index = static_cast<int>(cells_.size());
        for (int r = cell.row; r < cell.row + cell.rowSpan; ++r)
            for (int k = cell.col; k < cell.col + cell.colSpan; ++k) cover_[static_cast<std::size_t>(r * cols_ + k)] = index;
        cells_.push_back(cell);
    }
    // Weights given here stand before those of the table's data; neither: equal shares.
    if (columnWeights.empty()) columnWeights.assign(table.columnWeights.begin(), table.columnWeights.end());
    if (rowWeights.empty()) rowWeights.assign(table.rowWeights.begin(), table.rowWeights.end());
    // A weight list of the wrong length is replaced by equal weights.
    columnWeights_ = columnWeights.size() == static_cast<std::size_t>(cols_) ? std::move(columnWeights)
                                                                           : std::vector<int>(cols_, 1);
    rowWeights_ = rowWeights.size() == static_cast<std::size_t>(rows_) ? std::move(rowWeights)
                                                                       : std::vector<int>(rows_, 1);
    // Recomputes edges for the new table and clears the cached layouts, whose indices belong to
    // the old cells.
    share();
    update();
    // Screen readers are told the whole table changed, so they ask for rows, columns and cells
    // anew.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

void Grid::setPicture(const data::GridPicture& picture, std::vector<int> columnWeights, std::vector<int> rowWeights) {
    // 15 twips to a pixel, rounded half up.
    resize((picture.widthTwips * 2 + 15) / 30, (picture.heightTwips * 2 + 15) / 30);
    setTable(picture.grid, std::move(columnWeights), std::move(rowWeights));
}

void Grid::setCellBackground(const QColor& colour) {
    background_ = colour;
    update();
}

// The index of the cell covering the slot, -1 for an empty slot or one outside the table.
int Grid::cellIndex(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return -1;
    return cover_[static_cast<std::size_t>(row * cols_ + col)];
}

QString Grid::cellText(int row, int col) const {
    const int i = cellIndex(row, col);
    return i < 0 ? QString() : cells_[static_cast<std::size_t>(i)].text;
}

// Empty slots count as spanning one row, as columnSpan does for columns.
int Grid::rowSpan(int row, int col) const {
    const int i = cellIndex(row, col);
    return i < 0 ? 1 : cells_[static_cast<std::size_t>(i)].rowSpan;
}

int Grid::columnSpan(int row, int col) const {
    const int i = cellIndex(row, col);
    return i < 0 ? 1 : cells_[static_cast<std::size_t>(i)].colSpan;
}

QFont Grid::cellFont(int row) const {
    QFont f = font();
    if (isHeading(row)) f.setBold(true);
    return f;
}

// -1 (and width 0) outside the table; edges have one more entry than slots.
int Grid::columnLeft(int col) const { return col >= 0 && col < cols_ ? columnEdges_[static_cast<std::size_t>(col)] : -1; }
int Grid::columnWidth(int col) const {
    return col >= 0 && col < cols_ ? columnEdges_[static_cast<std::size_t>(col) + 1] - columnEdges_[static_cast<std::size_t>(col)] : 0;
}
int Grid::rowTop(int row) const { return row >= 0 && row < rows_ ? rowEdges_[static_cast<std::size_t>(row)] : -1; }
int Grid::rowHeight(int row) const {
    return row >= 0 && row < rows_ ? rowEdges_[static_cast<std::size_t>(row) + 1] - rowEdges_[static_cast<std::size_t>(row)] : 0;
}

// A slot inside a spanning cell gives the whole cell; an empty slot only itself.
QRect Grid::cellRect(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return {};
    int r0 = row, c0 = col, r1 = row + 1, c1 = col + 1;
    if (const int i = cellIndex(row, col); i >= 0) {
        const Cell& c = cells_[static_cast<std::size_t>(i)];
        r0 = c.row, c0 = c.col, r1 = c.row + c.rowSpan, c1 = c.col + c.colSpan;
    }
    const auto at = [](const std::vector<int>& edges, int i) { return edges[static_cast<std::size_t>(i)]; };
    // The rectangle ends one pixel before the next edge, on the pixel that becomes the right and
    // bottom line.
    return QRect(QPoint(at(columnEdges_, c0), at(rowEdges_, r0)), QPoint(at(columnEdges_, c1) - 1, at(rowEdges_, r1) - 1));
}

void Grid::share() {
    // The left and top lines take the first pixel column and row; the slots share the rest,
    // each ending in its own right and bottom line.
    const auto edges = [](int total, const std::vector<int>& weights) {
        // Width 11, two equal columns: split(10) gives 5 and 5, edges 1, 6, 11; pixel 0 is the
        // left line, columns cover 1..5 and 6..10, and inside() leaves 5 and 10 black as lines.
        std::vector<int> e{1};
        for (int part : split(total - 1, weights)) e.push_back(e.back() + part);
        return e;
    };
    columnEdges_ = edges(width(), columnWeights_);
    rowEdges_ = edges(height(), rowWeights_);
    // The layouts were wrapped to the old column widths.
    forgetLayouts();
}

void Grid::forgetLayouts() { layouts_.clear(); }

void Grid::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    share();
}

void Grid::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // cellFont derives from font(), so cached layouts no longer match.
    if (e->type() == QEvent::FontChange) forgetLayouts();
}

void Grid::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect dirty = e->rect();
    // Lines are what the cells leave uncovered.
    p.fillRect(dirty, Qt::black);
    const QColor base = background_.isValid() ? background_ : palette().color(QPalette::Base);
    // With no table only the left and top line stay black.
    if (rows_ == 0 || cols_ == 0) p.fillRect(rect().adjusted(1, 1, 0, 0), base);
    const auto inside = [](const QRect& r) { return r.adjusted(0, 0, -1, -1); };
    for (int r = 0; r < rows_; ++r)
        for (int k = 0; k < cols_; ++k)
            if (cellIndex(r, k) < 0) {
                // Empty slots get the base colour inside their own lines, as cells do.
                const QRect slot = inside(cellRect(r, k));
                if (slot.intersects(dirty)) p.fillRect(slot, base);
            }

    // Keeps one layout slot for each cell; share clears them whenever edges or cells change.
    layouts_.resize(cells_.size());
    // A set cell background also replaces the heading colour, so headings are then told apart only
    // by their bold font.
    const QColor heading = background_.isValid() ? background_ : kHeadingBackground;
    p.setPen(palette().color(QPalette::Text));
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell& c = cells_[i];
        const QRect room = inside(cellRect(c.row, c.col));
        if (!room.intersects(dirty)) continue;
        p.fillRect(room, isHeading(c.row) ? heading : base);
        const QRect textRect = room.adjusted(kTextMargin, 0, -kTextMargin, 0);
        std::unique_ptr<QTextLayout>& layout = layouts_[i];
        if (!layout) {
            // Laid out as an item view lays out wrapped text: lines one under the other with no
            // leading between them, each centred, the block centred in the cell.
            layout = std::make_unique<QTextLayout>(QString(c.text).replace('\n', QChar::LineSeparator), cellFont(c.row));
            QTextOption option(Qt::AlignCenter);
            option.setWrapMode(QTextOption::WordWrap);
            layout->setTextOption(option);
            layout->beginLayout();
            qreal y = 0;
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                // The wrap width is the text rect at the time of layout, valid until share clears
                // the cache.
                line.setLineWidth(textRect.width());
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout->endLayout();
        }
        // The block may be larger than textRect, and then stands out of it on all sides by the
        // same amount.
        const QRect block =
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, layout->boundingRect().size().toSize(), textRect);
        // A text longer than its cell is cut at the cell's edges, never drawn over its neighbours.
        const bool fits = room.contains(block);
        // Clipping only when needed keeps the common case free of clip changes.
        if (!fits) p.setClipRect(room);
        for (int l = 0; l < layout->lineCount(); ++l) layout->lineAt(l).draw(&p, block.topLeft());
        if (!fits) p.setClipping(false);
    }
}

}  // namespace tk
