#include "families/table_window.h"

#include <QFrame>
#include <QLabel>

#include "art/section_drawing.h"
#include "toolkit/grid.h"

namespace families {

QWidget* drawing(QWidget* parent, const DrawingSpec& spec) {
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    box->setGeometry(spec.place.px());
    QWidget* inside = nullptr;
    if (spec.sectionType) {
        auto* section = new art::SectionDrawing(box);
        tk::setBackground(section, tk::sysColor(tk::Sys::CaptionText));
        section->setType(spec.sectionType);
        if (spec.dimensions) section->setDimensions(spec.dimensions());
        for (const Caption& c : spec.captions)
            if (QLabel* l = section->label(tk::qs(c.name))) l->setText(tk::qs(c.text));
        inside = section;
    } else if (spec.make) {
        inside = spec.make(box);
    }
    if (inside) {
        inside->setObjectName(tk::qs(spec.name));
        inside->setGeometry(box->contentsRect());
    } else {
        box->setObjectName(tk::qs(spec.name));
    }
    return box;
}

tk::Grid* table(QWidget* parent, const TableSpec& spec) {
    auto* g = new tk::Grid(parent, tk::qs(spec.name));
    g->setPicture(*spec.picture, spec.columnWeights, spec.rowWeights);
    g->move(tk::tw(spec.xTw), tk::tw(spec.yTw));
    return g;
}

tk::TableViewport* scrolledTable(QWidget* parent, const ScrolledSpec& spec) {
    auto* v = new tk::TableViewport(parent, spec.viewport);
    if (spec.body) v->setPicture(*spec.body, spec.columnWeights);
    if (spec.header && v->header()) {
        auto* strip = new tk::Grid(v->header());
        strip->setPicture(*spec.header, spec.columnWeights);
        strip->move(0, 0);
    }
    return v;
}

TableWindow::TableWindow(const TableWindowDesign& design) : tk::Window(design.window), design_(design) {
    if (design.fontPoints > 0) setFont(tk::sansSerif(design.fontPoints));
    for (const DrawingSpec& d : design.drawings) drawingBoxes_.push_back(drawing(this, d));
    for (const NoteDesign& n : design.notes) note(this, n);
    for (const TableSpec& t : design.tables) table(this, t);
    for (const ScrolledSpec& s : design.scrolled) viewports_.push_back(scrolledTable(this, s));
}

void TableWindow::load() { tk::setBackground(this, design_.background); }

}  // namespace families
