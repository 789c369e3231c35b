/*
 * Builds frames and notes from their descriptors, and finds the widget that should hold a control
 * by its frame name.
 */
#include "families/pieces.h"

#include <QGroupBox>
#include <QLabel>

namespace families {

QGroupBox* frame(QWidget* parent, const FrameDesign& f) {
    auto* frame = new QGroupBox(tk::qs(f.title), parent);
    frame->setObjectName(tk::qs(f.name));
    frame->setGeometry(f.place.px());
    if (f.background.isValid()) tk::setBackground(frame, f.background);  // before its controls take it
    return frame;
}

QWidget* holder(QWidget* window, std::string_view frame) {
    if (frame.empty()) return window;
    // `findChild` searches every descendant and returns the first widget with that name.
    QWidget* w = window->findChild<QWidget*>(tk::qs(frame));
    return w ? w : window;
}

QLabel* note(QWidget* parent, const NoteDesign& n) {
    QLabel* l = tk::label(parent, tk::qs(n.name), tk::qs(n.text), n.place.px(), n.align);
    // An invalid colour keeps the window's text colour.
    if (n.colour.isValid()) tk::setForeground(l, n.colour);
    return l;
}

}  // namespace families
