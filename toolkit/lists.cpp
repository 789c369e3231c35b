#include "lists.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>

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

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!fromCode_ && row >= 0) emit clicked();
    });
}

// A list with no entry chosen and without the focus looks the same in an active window and in
// an inactive one, but the view would repaint all of it each time its window is activated or
// deactivated, which is once more at every opening of a window.
bool ListBox::samePainted(const QEvent* e) const {
    return (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) && !hasFocus() &&
           !selectionModel()->hasSelection() && viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

bool ListBox::event(QEvent* e) { return samePainted(e) ? QWidget::event(e) : QListWidget::event(e); }

bool ListBox::viewportEvent(QEvent* e) { return samePainted(e) ? false : QListWidget::viewportEvent(e); }

// A list without a selection stays without one when it takes the focus (Qt would make the
// first entry current, which would count as a choice nobody made).
void ListBox::focusInEvent(QFocusEvent* e) {
    const bool none = currentRow() < 0;
    fromCode_ = true;
    QListWidget::focusInEvent(e);
    if (none && currentRow() >= 0) setCurrentRow(-1);
    fromCode_ = false;
}

void ListBox::addItem(const QString& text) { QListWidget::addItem(text); }

// Entries are inserted at once: one notice to the view instead of one per entry.
void ListBox::addItems(const std::vector<std::string_view>& entries) { QListWidget::addItems(entryList(entries)); }

bool ListBox::setListIndex(int i) {
    if (i < 0 || i >= count()) return false;
    fromCode_ = true;
    setCurrentRow(i);
    fromCode_ = false;
    emit clicked();
    return true;
}

QString ListBox::text() const {
    const QListWidgetItem* item = currentItem();
    return item && currentRow() >= 0 ? item->text() : QString();
}

bool ListBox::setText(const QString& text) {
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == text) return setListIndex(i);
    return false;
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
