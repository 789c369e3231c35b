/*
 * Builds the parts of a table window from its descriptor: a bordered box holding a wheel section
 * or a widget the window makes, grids standing for table pictures, and viewports with their body
 * and heading strip filled. The TableWindow constructor sets font and background, then creates
 * drawings, notes, tables and scrolled tables in that order.
 */
#include "families/table_window.h"

#include <QFrame>
#include <QLabel>

#include "art/section_drawing.h"
#include "toolkit/grid.h"

namespace families {

QWidget* drawing(QWidget* parent, const TableDrawingDesign& design) {
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    box->setGeometry(design.place.px());
    QWidget* inside = nullptr;
    // A nonzero section type wins over make; with neither, the box stays empty and carries the
    // name itself.
    if (design.sectionType) {
        auto* section = new art::SectionDrawing(box);
        tk::setBackground(section, tk::sysColor(tk::Sys::CaptionText));
        section->setType(design.sectionType);
        if (design.dimensions) section->setDimensions(design.dimensions());
        // A caption whose name matches no label of the section is skipped.
        for (const Caption& c : design.captions)
            if (QLabel* l = section->label(tk::qs(c.name))) l->setText(tk::qs(c.text));
        inside = section;
    } else if (design.make) {
        inside = design.make(box);
    }
    if (inside) {
        inside->setObjectName(tk::qs(design.name));
        // Filling the contents rectangle keeps the drawing inside the one-pixel border.
        inside->setGeometry(box->contentsRect());
    } else {
        box->setObjectName(tk::qs(design.name));
    }
    return box;
}

tk::Grid* table(QWidget* parent, const TableDesign& design) {
    auto* g = new tk::Grid(parent, tk::qs(design.name));
    g->setPicture(*design.picture, design.columnWeights, design.rowWeights);
    g->move(tk::tw(design.xTw), tk::tw(design.yTw));
    return g;
}

tk::TableViewport* scrolledTable(QWidget* parent, const ScrolledTableDesign& design) {
    auto* v = new tk::TableViewport(parent, design.viewport);
    if (design.body) v->setPicture(*design.body, design.columnWeights);
    // The strip is drawn only when the design gives a header picture and the viewport has a strip
    // to hold it.
    if (design.header && v->header()) {
        auto* strip = new tk::Grid(v->header());
        strip->setPicture(*design.header, design.columnWeights);
        strip->move(0, 0);
    }
    return v;
}

TableWindow::TableWindow(const TableWindowDesign& design) : tk::Window(design.window), design_(design) {
    if (design.fontPoints > 0) setFont(tk::sansSerif(design.fontPoints));
    // Colours before controls: set on a window full of controls, a colour spreads to each of them.
    tk::setBackground(this, design.background);
    // Only drawing boxes and viewports are kept, in descriptor order, so drawingBox(i) and
    // viewport(i) follow the descriptor's indices.
    for (const TableDrawingDesign& d : design.drawings) drawingBoxes_.push_back(drawing(this, d));
    for (const NoteDesign& n : design.notes) note(this, n);
    for (const TableDesign& t : design.tables) table(this, t);
    for (const ScrolledTableDesign& s : design.scrolled) viewports_.push_back(scrolledTable(this, s));
}

}  // namespace families
