/*
 * Builds a titled frame and a note label from their design descriptors, each placed at its design
 * position converted to pixels.
 */
#include "families/parts.h"

#include <QGroupBox>
#include <QLabel>

namespace families {

QGroupBox* frame(QWidget* parent, const FrameDesign& f) {
    auto* frame = new QGroupBox(tk::qs(f.title), parent);
    frame->setObjectName(tk::qs(f.name));
    frame->setGeometry(f.place.px());
    return frame;
}

QLabel* note(QWidget* parent, const NoteDesign& n) {
    QLabel* l = tk::label(parent, tk::qs(n.name), tk::qs(n.text), n.place.px(), n.align);
    // An invalid colour leaves the label with its default text colour.
    if (n.colour.isValid()) tk::setForeground(l, n.colour);
    return l;
}

}  // namespace families
