#pragma once
// Pieces of window descriptors that every family shares: frames, notes and the fixed
// captions of drawing labels, with the calls that build them.
#include <QColor>
#include <QString>
#include <span>
#include <string_view>

#include "toolkit/toolkit.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace families {

// A fixed text: a drawing label's design caption that Load leaves alone ("R5*"), or a note.
struct Caption {
    std::string_view name;
    std::string_view text;
};

struct FrameDesign {
    std::string_view name;
    std::string_view title;
    tk::Tw place;
    QColor background;  // invalid: the window's
};

// A transparent label with a fixed text, wrapping within its width.
struct NoteDesign {
    std::string_view name;
    std::string_view text;
    tk::Tw place;
    std::string_view frame = {};  // objectName of the frame that holds it; empty: the window
    QColor colour = {};           // text colour; invalid: the window text
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// A frame of the design, in its background colour when it has one (frames without a colour take
// the window's), set at once so that its controls take it from the frame.
QGroupBox* frame(QWidget* parent, const FrameDesign& design);
// The widget named `frame` inside the window that holds a control, or the window itself for an
// empty name (or a name it does not have).
QWidget* holder(QWidget* window, std::string_view frame);
QLabel* note(QWidget* parent, const NoteDesign& design);

}  // namespace families
