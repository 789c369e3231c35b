#pragma once
// A list box and a drop-down list with edit field that raise one `clicked` when the user
// picks an entry (mouse, arrow keys, the entry already shown in a drop-down) and when code
// selects an index. Selecting in an empty list or out of range does nothing.
#include <QComboBox>
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QStyleOptionViewItem>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

class QPainter;

namespace tk {

// Draws an entry of a list as the style draws it (its background, chosen or not), without its text.
void drawEntryPanel(QPainter* p, const QStyleOptionViewItem& entry);

// A list of texts, one column, one entry chosen at most. It looks and answers the mouse, the keys
// and the wheel as Qt's list widget does (an entry is chosen on press, the arrows, page and
// home/end keys move the choice, the chosen entry is scrolled into view), but it is painted from
// its texts alone: no model, item objects or selection model are made for it.
class ListBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr, const QString& name = {});

    void addItem(const QString& text);
    void addItems(const std::vector<std::string_view>& entries);
    // Empties the list; nothing is chosen after it. Raises cleared (and currentRowChanged(-1)
    // when an entry was chosen), never clicked.
    void clear();
    int count() const { return static_cast<int>(entries_.size()); }
    // The text of entry `row`, or an empty text out of range.
    QString entry(int row) const;
    // The first entry with exactly this text, or -1.
    int find(const QString& text) const;

    int currentRow() const { return current_; }
    // Chooses entry `row` (-1: none) and scrolls it into view; raises currentRowChanged, and
    // clicked when an entry is chosen.
    void setCurrentRow(int row);
    int listIndex() const { return current_; }
    // Selects entry i and raises clicked; false (and nothing happens) when i is out of range.
    bool setListIndex(int i);
    QString text() const { return entry(current_); }
    // Selects the entry equal to text (exact) and raises clicked; no match does nothing.
    bool setText(const QString& text);

    // Where entry `row` is drawn, in the viewport's coordinates (empty out of range).
    QRect entryRect(int row) const;
    // The entry under a point of the viewport, or -1.
    int entryAt(QPoint p) const;
    // Scrolls the least that shows entry `row` whole.
    void scrollToEntry(int row);

signals:
    // The user chose an entry (mouse, keys) or code selected one through setListIndex/setText.
    void clicked();
    void currentRowChanged(int row);
    // The entries were emptied (clear).
    void cleared();
    // The mouse was pressed and released on the same entry.
    void entryClicked(int row);
    // The entry was activated: double-clicked, or Return or Enter on the current entry.
    void entryActivated(int row);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    void addEntries(const QStringList& entries);
    void entriesChanged();
    void choose(int row, bool scroll);
    int pageFrom(int row, bool down) const;
    void stepDragScroll();
    void measure() const;
    int rowHeight() const;
    int visibleRows() const;
    void updateScrollBar();
    QStyleOptionViewItem entryOption() const;
    bool samePainted(const QEvent* e) const;

    std::vector<QString> entries_;
    int current_ = -1;
    int pressed_ = -1;
    bool scrollOnShow_ = false;
    bool quiet_ = false;          // setListIndex raises its one click itself
    QBasicTimer delayedScroll_;   // after a press, unless a double click follows
    QBasicTimer dragScroll_;      // while the mouse drags the choice near an edge
    int dragStep_ = 0;            // entries the next step of that scrolls, growing to a page
    QPoint dragAt_;               // where the mouse is while it drags
    mutable int rowHeight_ = -1;  // measured from the first entry, as all entries are one line alike
    mutable int hintWidth_ = 0;   // the first entry's width, which all entries take when wider than the list
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr, const QString& name = {});

    void addItems(const std::vector<std::string_view>& entries);
    int listIndex() const { return currentIndex(); }
    bool setListIndex(int i);
    // The edit field's text.
    QString text() const { return currentText(); }
    // Replaces the edit field's text only; raises nothing.
    void setText(const QString& text);

signals:
    void clicked();
};

// One text column of a table, in table order: tk::column(data::grits, &data::Grit::entry).
template <class Rows, class Row>
std::vector<std::string_view> column(const Rows& rows, std::string_view Row::*field) {
    std::vector<std::string_view> texts;
    texts.reserve(std::size(rows));
    for (const Row& r : rows) texts.push_back(r.*field);
    return texts;
}


}  // namespace tk
