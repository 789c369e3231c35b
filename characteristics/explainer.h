#pragma once
// Pieces of the windows that explain one element of a designation: labels, bordered cells,
// multi-line text boxes and frames, each placed by a descriptor row, and the frames'
// colours set by Load.
#include <QColor>
#include <QPlainTextEdit>
#include <span>
#include <string_view>

#include "families/pieces.h"
#include "toolkit/toolkit.h"

class QLabel;

namespace explainer {

enum class Look {
    Plain,  // transparent label
    Cell,   // bordered, on the system window background
    Head,   // bordered, transparent
};

struct LabelDesign {
    std::string_view name;
    std::string_view text;
    tk::Tw place;                  // in the window, or in `frame`
    std::string_view frame = {};   // objectName of the frame that holds it; empty: the window
    QColor colour = {};            // text colour; invalid: the window text
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    double points = 0;             // font size; 0: the window's font
    Look look = Look::Plain;
};

// A multi-line text box. Typed characters are swallowed (Backspace still deletes).
struct TextBoxDesign {
    std::string_view name;
    std::string_view text;         // lines end with CR LF
    tk::Tw place;
    std::string_view frame = {};
    QColor colour = {};
    double points = 0;
    bool scrollBar = false;        // vertical scroll bar
    bool border = true;
};

// The pieces of a window, built in this order: frames, then labels, then text boxes.
struct Pieces {
    std::span<const families::FrameDesign> frames = {};
    std::span<const LabelDesign> labels = {};
    std::span<const TextBoxDesign> texts = {};
};

void build(QWidget* window, const Pieces& pieces);

using families::holder;

QLabel* label(QWidget* window, const LabelDesign& design);
QPlainTextEdit* textBox(QWidget* window, const TextBoxDesign& design);

// Shows a text whose lines end with CR LF, one line a paragraph.
void setText(QPlainTextEdit* box, std::string_view text);

// A label's or text box's font: the window's family at `points`, bold.
QFont fontOf(double points);

}  // namespace explainer
