/*
 * Builds the size-table windows from the rows of data::kSizeTableDesigns. designOf converts every
 * row once into a Built, whose TableWindowDesign points at the drawing, note and table pieces held
 * beside it, and returns the design of the named row. SizeTableWindow hands that design to
 * families::TableWindow and then, for a scrolled table whose heading strip moves, attaches a
 * scroll handler that repositions the strip.
 */
#include "wheels/size_table_windows.h"

#include <QScrollBar>
#include <array>
#include <vector>

#include "data/wheel_type_tables.h"
#include "toolkit/toolkit.h"

namespace wheels {
namespace {

tk::Tw place(const data::TwipsRect& r) { return {r.x, r.y, r.w, r.h}; }

// The family descriptor of one design row, with the pieces its spans point at.
struct Built {
    // The design's spans point at these members, so they have to stay alive as long as the design
    // is used.
    std::array<families::TableDrawingDesign, 1> drawing;
    std::vector<families::NoteDesign> notes;
    std::vector<families::TableDesign> tables;
    std::vector<families::ScrolledTableDesign> scrolled;
    families::TableWindowDesign design;
};

void build(Built& b, const data::SizeTableDesign& w) {
    b.drawing[0] = {w.drawingName, place(w.drawing), w.type, w.dimensions};
    // A note is added only for rows that have one.
    if (w.note)
        b.notes.push_back({data::kSizeTableNoteName, data::kSizeTableNote, place(*w.note), {}, {},
                           Qt::AlignLeft | Qt::AlignTop});
    const std::vector<int> weights(w.columnWeights.begin(), w.columnWeights.end());
    // A scrolled table goes into the viewport design with its heading strip; otherwise a named
    // table is placed directly, and a row with no table name gets none.
    if (w.scrolled) {
        const data::ScrolledSizeTable& s = *w.scrolled;
        b.scrolled.push_back({tk::ViewportDesign{.box = tk::qs(s.viewportName),
                                                 .bar = tk::qs(s.barName),
                                                 .table = tk::qs(w.tableName),
                                                 .xTw = s.x,
                                                 .yTw = s.y,
                                                 .viewport = s.viewport,
                                                 .headerHeightTw = s.strip.heightTwips,
                                                 .header = tk::qs(s.stripName)},
                              &w.tablePicture, &s.strip, weights});
    } else if (!w.tableName.empty()) {
        b.tables.push_back({w.tableName, &w.tablePicture, w.table.x, w.table.y, weights});
    }
    b.design = {
        .window = {w.name.data(), tk::qs(w.caption), w.width, w.height},
        .background = QColor(255, 250, 215),
        .fontPoints = w.sansSerifBold ? 8.25 : 0,
        .drawings = b.drawing,
        .notes = b.notes,
        .tables = b.tables,
        .scrolled = b.scrolled,
    };
}

const families::TableWindowDesign& designOf(std::string_view name) {
    // Built on the first call and kept for the rest of the program, so the spans the returned
    // designs hold stay valid.
    static const std::array<Built, data::kSizeTableDesigns.size()> all = [] {
        std::array<Built, data::kSizeTableDesigns.size()> a;
        for (std::size_t i = 0; i < a.size(); ++i) build(a[i], data::kSizeTableDesigns[i]);
        return a;
    }();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (data::kSizeTableDesigns[i].name == name) return all[i].design;
    // An unknown name falls back to the first row's design.
    return all[0].design;
}

}  // namespace

SizeTableWindow::SizeTableWindow(std::string_view name) : families::TableWindow(designOf(name)) {
    const auto row = data::sizeTableDesign(name);
    if (!row || !row->scrolled) return;
    const data::ScrolledSizeTable s = *row->scrolled;
    // The strip stays put when its moved top equals its resting place above the table; for
    // example, y = 600 with a 300-twip strip and stripTopMoved = 300 attaches no handler.
    if (s.stripTopMoved == s.y - s.strip.heightTwips) return;
    tk::TableViewport* v = viewport();
    QWidget* strip = v->header();
    // The row is copied into the lambda, so each scroll value is converted to the strip's top in
    // twips and then to pixels.
    v->onScroll = [strip, s](int value) {
        strip->move(strip->x(), tk::tw(data::sizeStripTopTwips(s, value)));
    };
}

}  // namespace wheels

Tip3::Tip3() : SizeTableWindow("Tip3") {}
Tip5::Tip5() : SizeTableWindow("Tip5") {}
Tip7::Tip7() : SizeTableWindow("Tip7") {}
Tip10::Tip10() : SizeTableWindow("Tip10") {}
Tip11::Tip11() : SizeTableWindow("Tip11") {}
Tip12::Tip12() : SizeTableWindow("Tip12") {}
Tip14::Tip14() : SizeTableWindow("Tip14") {}
Tip23::Tip23() : SizeTableWindow("Tip23") {}
Tip26::Tip26() : SizeTableWindow("Tip26") {}
