#pragma once
// A list box and a drop-down list with edit field that raise one `clicked` when the user
// picks an entry (mouse, arrow keys, the entry already shown in a drop-down) and when code
// selects an index. Selecting in an empty list or out of range does nothing.
#include <QComboBox>
#include <QListWidget>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

class QPainter;
class QStyleOptionViewItem;

namespace tk {

// Draws an entry of a list as the style draws it (its background, chosen or not), without its text.
void drawEntryPanel(QPainter* p, const QStyleOptionViewItem& entry);

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr, const QString& name = {});

    void addItem(const QString& text);
    void addItems(const std::vector<std::string_view>& entries);
    int listIndex() const { return currentRow(); }
    // Selects entry i and raises clicked; false (and nothing happens) when i is out of range.
    bool setListIndex(int i);
    QString text() const;
    // Selects the entry equal to text (exact) and raises clicked; no match does nothing.
    bool setText(const QString& text);

signals:
    void clicked();

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void keyboardSearch(const QString&) override {}
    void focusInEvent(QFocusEvent* e) override;

private:
    bool samePainted(const QEvent* e) const;
    bool fromCode_ = false;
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
