/*
 * Turns descriptor rows into the explainer windows' frames, labels and text boxes, each placed
 * from its design's twips rectangle inside the window or the frame it names. Labels and boxes take
 * a font only when their design gives points, keeping the window's otherwise.
 */
#include "characteristics/explainer.h"

#include <QGroupBox>
#include <QLabel>

namespace explainer {

QFont fontOf(double points) { return tk::sansSerif(points); }

// Frames come first so that a label or text box naming its frame by objectName can be put inside
// it.
void build(QWidget* window, const Pieces& pieces) {
    for (const auto& f : pieces.frames) families::frame(window, f);
    for (const auto& l : pieces.labels) label(window, l);
    for (const auto& t : pieces.texts) textBox(window, t);
}

QLabel* label(QWidget* window, const LabelDesign& d) {
    QLabel* l = tk::label(families::holder(window, d.frame), tk::qs(d.name), tk::qs(d.text), d.place.px(), d.align);
    if (d.points > 0) l->setFont(fontOf(d.points));
    if (d.look != Look::Plain) {
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        l->setLineWidth(1);
        // Cells on a lattice overlap their neighbours by a pixel so the borders make single lines.
        l->resize(l->width() + 1, l->height() + 1);
    }
    // Only Cell takes the system window background; the invalid colour for other looks and an
    // invalid text colour leave those colours unset.
    tk::setColours(l, d.look == Look::Cell ? tk::sysColor(tk::Sys::WindowBackground) : QColor(), d.colour);
    return l;
}

QPlainTextEdit* textBox(QWidget* window, const TextBoxDesign& d) {
    auto* box = new QPlainTextEdit(holder(window, d.frame));
    box->setObjectName(tk::qs(d.name));
    box->setGeometry(d.place.px());
    if (d.points > 0) box->setFont(fontOf(d.points));
    // Only the vertical bar is optional; lines wrap at the box's width, so a horizontal bar is
    // never shown.
    box->setVerticalScrollBarPolicy(d.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setTabChangesFocus(true);
    if (!d.border) box->setFrameShape(QFrame::NoFrame);
    box->document()->setDocumentMargin(2);
    if (d.colour.isValid()) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text, d.colour);
        box->setPalette(p);
    }
    setText(box, d.text);
    tk::installFiltr(box);
    return box;
}

void setText(QPlainTextEdit* box, std::string_view text) {
    QString shown = tk::qs(text);
    // For example "a\r\nb\r\n" becomes "a\nb\n", then "a\nb" below: two paragraphs, not a third
    // empty one.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A final line break opens no empty line of its own.
    if (shown.endsWith('\n')) shown.chop(1);
    box->setPlainText(shown);
}

}  // namespace explainer
