#pragma once
// A picture stack: N named widgets (pictures, tables, frames) in one place, of which exactly
// one or none is visible, chosen by index or by name.
#include <QString>
#include <QWidget>
#include <vector>

namespace tk {

class PictureStack {
public:
    // Adds a widget (hidden). Its objectName is how `showNamed` finds it.
    QWidget* add(QWidget* w);

    // Shows entry i alone; an index outside the stack hides them all. Returns the shown one.
    QWidget* show(int i);
    // Shows the entry with that objectName alone; no such entry hides them all.
    QWidget* showNamed(const QString& name);
    void hideAll() { show(-1); }

    int current() const { return current_; }
    QWidget* at(int i) const;
    int size() const { return static_cast<int>(items_.size()); }

private:
    std::vector<QWidget*> items_;
    int current_ = -1;
};

}  // namespace tk
