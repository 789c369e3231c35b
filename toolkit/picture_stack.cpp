/*
 * Keeps an ordered list of widgets and shows at most one: show hides every other entry before
 * showing the chosen one, and showNamed shows the first entry whose objectName matches. Any index
 * out of range sets current to -1 and hides all.
 */
#include "toolkit/picture_stack.h"

namespace tk {

QWidget* PictureStack::add(QWidget* w) {
    w->hide();
    items_.push_back(w);
    return w;
}

QWidget* PictureStack::show(int i) {
    current_ = (i >= 0 && i < size()) ? i : -1;
    for (int k = 0; k < size(); ++k)
        if (k != current_) items_[static_cast<std::size_t>(k)]->hide();
    if (current_ < 0) return nullptr;
    QWidget* w = items_[static_cast<std::size_t>(current_)];
    w->show();
    return w;
}

QWidget* PictureStack::showNamed(const QString& name) {
    for (int k = 0; k < size(); ++k)
        if (items_[static_cast<std::size_t>(k)]->objectName() == name) return show(k);
    return show(-1);
}

QWidget* PictureStack::at(int i) const {
    return (i >= 0 && i < size()) ? items_[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace tk
