#include "lists.h"

#include <QApplication>
#include <QChildEvent>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace tk {

namespace {

// The drop-downs complete nothing: a choice is made from the list only. Qt gives the line edit
// of an editable drop-down a completer of its own (a model, its filter and their connections,
// most of the cost of making a drop-down) unless the line edit already has one; this one is lent
// to the new line edit for that moment and taken back before the drop-down is used.
class CompleterLender : public QObject {
public:
    static CompleterLender& instance() {
        static auto* lender = new CompleterLender(QCoreApplication::instance());
        return *lender;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The line edit is whole once the drop-down gives it its palette, before it asks for a completer.
        if (e->type() == QEvent::PaletteChange)
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !edit->completer()) edit->setCompleter(completer_);
        return false;
    }

private:
    explicit CompleterLender(QObject* parent) : QObject(parent), completer_(new QCompleter(this)) {}
    QCompleter* completer_;
};

}  // namespace

void drawEntryPanel(QPainter* p, const QStyleOptionViewItem& entry) {
    QStyleOptionViewItem panel = entry;
    panel.text.clear();
    const QStyle* style = entry.widget ? entry.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, p, entry.widget);
}

namespace {

// Paints an entry of a list box. An entry of one line that fits is laid out once and drawn where
// and as the style draws it; the style would lay it out twice and shape it three times to find
// whether it needs eliding. Anything else (a long entry, several lines, a check box or an icon,
// the entry with the focus) goes the style's way.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem entry = option;
        initStyleOption(&entry, index);
        const QWidget* widget = entry.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        constexpr auto kDecorated = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                                    QStyleOptionViewItem::HasDecoration;
        // The focus frame is drawn over the text (the style tints the entry with it).
        if (entry.text.isEmpty() || (entry.features & kDecorated) ||
            (entry.state & (QStyle::State_Editing | QStyle::State_HasFocus)))
            return QStyledItemDelegate::paint(p, option, index);

        // The text's place is the entry's whole width, whatever the text (the style would measure it).
        QStyleOptionViewItem textless = entry;
        textless.text.clear();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect =
            style->subElementRect(QStyle::SE_ItemViewItemText, &textless, widget).adjusted(margin, 0, -margin, 0);
        QTextOption layoutOption;
        layoutOption.setWrapMode(QTextOption::ManualWrap);
        layoutOption.setTextDirection(entry.direction);
        layoutOption.setAlignment(QStyle::visualAlignment(entry.direction, entry.displayAlignment));
        QTextLayout layout(entry.text, entry.font);
        layout.setTextOption(layoutOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
        const bool oneLine = !layout.createLine().isValid();
        layout.endLayout();
        if (!oneLine || line.naturalTextWidth() > textRect.width()) return QStyledItemDelegate::paint(p, option, index);

        drawEntryPanel(p, entry);

        QPalette::ColorGroup group = entry.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(entry.state & QStyle::State_Active)) group = QPalette::Inactive;
        const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, entry.displayAlignment,
                                              layout.boundingRect().size().toSize(), textRect);
        p->save();
        p->setClipRect(entry.rect);
        p->setPen(entry.palette.color(group, entry.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
        layout.draw(p, QPointF(textRect.x(), box.top()));
        p->restore();
    }
};

QStringList entryList(const std::vector<std::string_view>& entries) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(entries.size()));
    for (auto e : entries) list << qs(e);
    return list;
}

}  // namespace

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setItemDelegate(new EntryDelegate(this));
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
    lending_ = true;
    setEditable(true);
    lending_ = false;
    for (QObject* child : children()) child->removeEventFilter(&CompleterLender::instance());
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // Qt picks the entry that equals the edited text when editing ends (Return, focus leaving);
    // here only a choice from the list selects, so that step is cut off.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int) { emit clicked(); });
}

void ComboBox::childEvent(QChildEvent* e) {
    if (lending_ && e->added()) e->child()->installEventFilter(&CompleterLender::instance());
    QComboBox::childEvent(e);
}

void ComboBox::addItems(const std::vector<std::string_view>& entries) { QComboBox::addItems(entryList(entries)); }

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
