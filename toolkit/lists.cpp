#include "lists.h"

#include <QAbstractListModel>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "toolkit/accessibility.h"

namespace tk {

namespace {

// The drop-downs complete nothing: a choice is made from the list only. Qt gives the line edit
// of a drop-down a completer of its own (a model, its filter and their connections, much of the
// cost of making a drop-down) unless the line edit already has one; this one is lent to each new
// line edit for that moment and taken back before the drop-down is used.
QCompleter* lentCompleter() {
    static auto* completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

QStringList entryList(const std::vector<std::string_view>& entries) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(entries.size()));
    for (auto e : entries) list << qs(e);
    return list;
}

// The entries of a drop-down: texts alone. Qt's own model for a drop-down keeps each entry as an
// item object with a table of its data (about 150 bytes more an entry, over a thousand entries
// with every window open); the entries here have nothing but their text. Items behave as Qt's.
class EntryModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void append(const QStringList& more) {
        if (more.isEmpty()) return;
        beginInsertRows({}, int(entries_.size()), int(entries_.size() + more.size() - 1));
        entries_ += more;
        endInsertRows();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(entries_.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!has(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return entries_[index.row()];
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!has(index) || (role != Qt::DisplayRole && role != Qt::EditRole)) return false;
        entries_[index.row()] = value.toString();
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!has(index)) return Qt::ItemIsDropEnabled;
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
               Qt::ItemIsDropEnabled;
    }

    bool insertRows(int row, int count, const QModelIndex& parent = {}) override {
        if (parent.isValid() || count < 1 || row < 0 || row > entries_.size()) return false;
        beginInsertRows({}, row, row + count - 1);
        entries_.insert(row, count, QString());
        endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex& parent = {}) override {
        if (parent.isValid() || count < 1 || row < 0 || row + count > entries_.size()) return false;
        beginRemoveRows({}, row, row + count - 1);
        entries_.remove(row, count);
        endRemoveRows();
        return true;
    }

private:
    bool has(const QModelIndex& index) const {
        return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() < entries_.size();
    }
    QStringList entries_;
};

}  // namespace

void drawEntryPanel(QPainter* p, const QStyleOptionViewItem& entry) {
    QStyleOptionViewItem panel = entry;
    panel.text.clear();
    const QStyle* style = entry.widget ? entry.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, p, entry.widget);
}

namespace {

// ---- what a screen reader is told of a list box: a list of entries ----

class EntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EntryAccessible(ListBox* list, int row) : list_(list), row_(row) {}

    bool isValid() const override { return list_ && row_ < list_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? list_->entry(row_).trimmed() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = list_->entryRect(row_) & list_->viewport()->rect();
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = s.focusable = true;
        if (!isValid() || !list_->isVisible() || !list_->entryRect(row_).intersects(list_->viewport()->rect())) {
            s.invisible = s.offscreen = true;
            return s;
        }
        s.selected = list_->currentRow() == row_;
        s.focused = s.selected && list_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction() && list_->currentRow() != row_) list_->setCurrentRow(row_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<ListBox> list_;
    int row_;
};

class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::List) {}
    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index >= childCount()) return nullptr;
        return entries_.get(index, [&] { return new EntryAccessible(list(), index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = entries_.indexOf(child);
        return index < childCount() ? index : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int row = list()->entryAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return row >= 0 ? child(row) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return list()->hasFocus() && list()->currentRow() >= 0 ? child(list()->currentRow()) : nullptr;
    }

private:
    ListBox* list() const { return static_cast<ListBox*>(widget()); }
    mutable PartInterfaces entries_;
};

// As Qt's item views show a text: a line break is drawn as a line separator.
QString shown(QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

}  // namespace

ListBox::ListBox(QWidget* parent, const QString& name) : QAbstractScrollArea(parent) {
    installAccessible<ListBox, ListAccessible>();
    setObjectName(name);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setRange(0, 0);
    viewport()->setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_MacShowFocusRect);
}

void ListBox::addItem(const QString& text) { addEntries(QStringList{text}); }

void ListBox::addItems(const std::vector<std::string_view>& entries) { addEntries(entryList(entries)); }

void ListBox::addEntries(const QStringList& entries) {
    if (entries.isEmpty()) return;
    const bool first = entries_.empty();
    entries_.insert(entries_.end(), entries.begin(), entries.end());
    if (first) rowHeight_ = -1;  // all entries are as high as the first
    entriesChanged();
}

void ListBox::clear() {
    entries_.clear();
    rowHeight_ = -1;
    pressed_ = -1;
    const bool chosen = current_ >= 0;
    current_ = -1;
    verticalScrollBar()->setValue(0);
    entriesChanged();
    emit cleared();
    if (chosen) emit currentRowChanged(-1);
}

QString ListBox::entry(int row) const {
    return row >= 0 && row < count() ? entries_[static_cast<std::size_t>(row)] : QString();
}

int ListBox::find(const QString& text) const {
    const auto it = std::find(entries_.begin(), entries_.end(), text);
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

void ListBox::entriesChanged() {
    updateScrollBar();
    viewport()->update();
}

void ListBox::setCurrentRow(int row) {
    if (row < -1 || row >= count()) row = -1;
    choose(row, true);
}

// Makes `row` the chosen entry: repainted, scrolled into view (once shown, if hidden), told to
// a screen reader, and raised as a change (and a click when it comes from the user or from
// setCurrentRow, as Qt's list raises its change for both).
void ListBox::choose(int row, bool scroll) {
    if (row == current_) return;
    const int previous = current_;
    current_ = row;
    if (row >= 0) {
        if (!isVisible()) scrollOnShow_ = true;
        else if (scroll) scrollToEntry(row);
    }
    viewport()->update();
    if (QAccessible::isActive()) {
        if (row >= 0 && hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(row);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(row >= 0 ? row : previous);
        QAccessible::updateAccessibility(&selection);
    }
    emit currentRowChanged(row);
    if (row >= 0 && !quiet_) emit clicked();
}

bool ListBox::setListIndex(int i) {
    if (i < 0 || i >= count()) return false;
    quiet_ = true;
    choose(i, true);
    quiet_ = false;
    emit clicked();
    return true;
}

bool ListBox::setText(const QString& text) {
    const int row = find(text);
    return row >= 0 && setListIndex(row);
}

// The option an entry is drawn and measured with, as Qt's list view makes it.
QStyleOptionViewItem ListBox::entryOption() const {
    QStyleOptionViewItem o;
    o.initFrom(this);
    o.state &= ~QStyle::State_MouseOver;
    o.font = font();
    if (!hasFocus()) o.state &= ~QStyle::State_Active;
    o.state &= ~QStyle::State_HasFocus;
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    o.decorationSize = QSize(icon, icon);
    o.decorationPosition = QStyleOptionViewItem::Left;
    o.decorationAlignment = Qt::AlignCenter;
    o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    o.textElideMode = Qt::ElideRight;
    o.showDecorationSelected = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
    o.locale = locale();
    o.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    o.widget = this;
    o.features |= QStyleOptionViewItem::HasDisplay;
    o.styleObject = nullptr;
    return o;
}

void ListBox::measure() const {
    if (rowHeight_ >= 0) return;
    if (entries_.empty()) {
        rowHeight_ = 0;
        hintWidth_ = 0;
        return;
    }
    QStyleOptionViewItem o = entryOption();
    o.text = shown(entries_.front());
    const QSize hint = style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), this);
    rowHeight_ = std::max(0, hint.height());
    hintWidth_ = hint.width();
}

int ListBox::rowHeight() const {
    measure();
    return rowHeight_;
}

// Whole entries the list shows at once; all of them when they fit.
int ListBox::visibleRows() const {
    const int h = rowHeight();
    if (h <= 0 || count() * h <= viewport()->height()) return count();
    return viewport()->height() / h;
}

// The scroll bar moves by entries, as in Qt's lists: its value is the entry at the top.
void ListBox::updateScrollBar() {
    if (count() == 0 || rowHeight() <= 0) {
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    const int page = visibleRows();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, count() - page);
}

QRect ListBox::entryRect(int row) const {
    if (row < 0 || row >= count()) return {};
    const int h = rowHeight();
    return QRect(0, (row - verticalScrollBar()->value()) * h, std::max(hintWidth_, viewport()->width()), h);
}

int ListBox::entryAt(QPoint p) const {
    const int h = rowHeight();
    if (h <= 0 || p.x() < 0 || p.x() >= std::max(hintWidth_, viewport()->width()) || p.y() < 0) return -1;
    const int row = p.y() / h + verticalScrollBar()->value();
    return row < count() ? row : -1;
}

// The least scrolling that shows the entry whole: at the top when it is above, at the bottom
// when below.
void ListBox::scrollToEntry(int row) {
    const QRect r = entryRect(row);
    if (r.isEmpty()) return;
    const QRect area = viewport()->rect();
    if (r.top() < area.top()) verticalScrollBar()->setValue(row);
    else if (r.bottom() > area.bottom()) {
        const int shown = std::min(row + 1, rowHeight() > 0 ? area.height() / rowHeight() : 0);
        verticalScrollBar()->setValue(row - std::max(shown, 1) + 1);
    }
}

void ListBox::scrollContentsBy(int, int) { viewport()->update(); }

void ListBox::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBar();
}

void ListBox::paintEvent(QPaintEvent* e) {
    const int h = rowHeight();
    if (h <= 0) return;
    QPainter p(viewport());
    QStyleOptionViewItem o = entryOption();
    const QStyle::State state = o.state;
    const bool focus = hasFocus() || viewport()->hasFocus();
    const int top = verticalScrollBar()->value();
    const int first = top + std::max(0, e->rect().top()) / h;
    const int last = std::min(count() - 1, top + e->rect().bottom() / h);
    for (int row = first; row <= last; ++row) {
        o.rect = entryRect(row);
        o.state = state;
        if (row == current_) o.state |= QStyle::State_Selected;
        if (state & QStyle::State_Enabled) o.palette.setCurrentColorGroup(QPalette::Normal);
        if (focus && row == current_) o.state |= QStyle::State_HasFocus;
        o.text = shown(entries_[static_cast<std::size_t>(row)]);
        style()->drawControl(QStyle::CE_ItemViewItem, &o, &p, this);
    }
}

// A list with no entry chosen and without the focus looks the same in an active window and in
// an inactive one; one with a chosen entry or the focus is repainted when its window is
// activated or deactivated.
bool ListBox::samePainted(const QEvent* e) const {
    return (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) && !hasFocus() &&
           current_ < 0 && viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

bool ListBox::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (!samePainted(e)) viewport()->update();
            break;
        case QEvent::Show:
            updateScrollBar();
            if (scrollOnShow_) {
                scrollOnShow_ = false;
                if (current_ >= 0) scrollToEntry(current_);
            }
            break;
        default:
            break;
    }
    return QAbstractScrollArea::event(e);
}

void ListBox::timerEvent(QTimerEvent* e) {
    if (e->timerId() == delayedScroll_.timerId()) {
        delayedScroll_.stop();
        if (pressed_ >= 0 && pressed_ == current_) scrollToEntry(current_);
    } else if (e->timerId() == dragScroll_.timerId()) {
        stepDragScroll();
    } else {
        QAbstractScrollArea::timerEvent(e);
    }
}

// The keys of Qt's lists: arrows, page up and down, home and end move the choice (from none,
// any of them chooses the first entry); Return and Enter activate the chosen entry; Ctrl+C copies
// it. Typed letters choose nothing.
void ListBox::keyPressEvent(QKeyEvent* e) {
    if (e == QKeySequence::Copy) {
        if (current_ >= 0) QGuiApplication::clipboard()->setText(entry(current_));
        e->accept();
        return;
    }
    const int key = e->key();
    const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
                       key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (moves && count() > 0) {
        int row = current_;
        if (row < 0) row = 0;
        else if (key == Qt::Key_Up) row = std::max(0, row - 1);
        else if (key == Qt::Key_Down) row = std::min(count() - 1, row + 1);
        else if (key == Qt::Key_Home) row = 0;
        else if (key == Qt::Key_End) row = count() - 1;
        else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) row = pageFrom(row, key == Qt::Key_PageDown);
        if (row != current_) {
            choose(row, true);
            e->accept();
            return;
        }
    }
    if (moves || key == Qt::Key_Escape || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Delete ||
        key == Qt::Key_Backspace) {
        e->ignore();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (current_ >= 0) emit entryActivated(current_);
        e->ignore();
        return;
    }
    const bool modified = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Space || key == Qt::Key_Select || e == QKeySequence::SelectAll ||
        (!e->text().isEmpty() && !modified))
        e->accept();
    else
        e->ignore();
}

// The entry a page up or down reaches from `row`, as in Qt's lists: one fewer than the entries
// the list shows whole further on (none when it shows only one), one when an entry is higher
// than the list.
int ListBox::pageFrom(int row, bool down) const {
    const int h = rowHeight();
    const int height = viewport()->height();
    if (h <= 0) return row;
    const int step = h >= height ? 1 : height / h - 1;
    return std::clamp(row + (down ? step : -step), 0, count() - 1);
}

// The mouse chooses on press, as in Qt's lists; the chosen entry is scrolled into view a moment
// later, unless a double click follows.
void ListBox::mousePressEvent(QMouseEvent* e) {
    const int row = entryAt(e->position().toPoint());
    pressed_ = row;
    if (row < 0) return;
    choose(row, false);
    delayedScroll_.start(QApplication::doubleClickInterval() + 100, this);
}

// Dragging with the button down moves the choice with the mouse; near the top or bottom edge, or
// beyond it, the list scrolls a little faster at each step, as Qt's lists do.
void ListBox::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    dragAt_ = e->position().toPoint();
    const int row = entryAt(dragAt_);
    if (row >= 0 && row != current_) {
        choose(row, true);
        return;
    }
    constexpr int kMargin = 16;
    if (dragAt_.y() < kMargin || viewport()->height() - 1 - dragAt_.y() < kMargin) {
        if (!dragScroll_.isActive()) dragScroll_.start(50, this);
    } else {
        dragScroll_.stop();
        dragStep_ = 0;
    }
}

void ListBox::stepDragScroll() {
    QScrollBar* bar = verticalScrollBar();
    dragStep_ = std::min(dragStep_ + 1, std::max(1, bar->pageStep()));
    const int was = bar->value();
    bar->setValue(dragAt_.y() < viewport()->height() / 2 ? was - dragStep_ : was + dragStep_);
    if (bar->value() == was) {
        dragScroll_.stop();
        dragStep_ = 0;
        return;
    }
    const int row = entryAt(dragAt_);
    if (row >= 0 && row != current_) choose(row, false);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    dragScroll_.stop();
    dragStep_ = 0;
    const int row = entryAt(e->position().toPoint());
    if (row >= 0 && row == pressed_) {
        if (e->button() == Qt::LeftButton) emit entryClicked(row);
        if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this)) emit entryActivated(row);
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const int row = entryAt(e->position().toPoint());
    if (row < 0 || row != pressed_) {
        mousePressEvent(e);
        return;
    }
    if (e->button() == Qt::LeftButton &&
        !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
        emit entryActivated(row);
    pressed_ = -1;
}

// Taking the focus chooses nothing; the chosen entry shows the focus.
void ListBox::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

void ListBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        rowHeight_ = -1;
        updateScrollBar();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(e);
}

ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    setModel(new EntryModel(this));
    // Made editable the way Qt makes a drop-down editable, but for the list that opens, which
    // Qt would make at once (its view, delegate and their connections: half the cost of a
    // drop-down). Qt makes it when it is first wanted: opened, or read by a screen reader.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(lentCompleter());
    setLineEdit(edit);
    setCompleter(nullptr);
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // Qt picks the entry that equals the edited text when editing ends (Return, focus leaving);
    // here only a choice from the list selects, so that step is cut off.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int) { emit clicked(); });
}

void ComboBox::addItems(const std::vector<std::string_view>& entries) {
    if (auto* entryModel = dynamic_cast<EntryModel*>(model())) entryModel->append(entryList(entries));
    else QComboBox::addItems(entryList(entries));
}

bool ComboBox::setListIndex(int i) {
    if (i < 0 || i >= count()) return false;
    setCurrentIndex(i);
    setEditText(itemText(i));
    emit clicked();
    return true;
}

void ComboBox::setText(const QString& text) {
    if (QLineEdit* edit = lineEdit()) edit->setText(text);
}

}  // namespace tk
