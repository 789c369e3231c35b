/*
 * Builds a sandpaper standards window entirely from a StandardDesign. The constructor walks the
 * design's spans in a fixed order: frames, example rows, texts, explanations with their
 * connectors, lookup drop-downs, grids and pictures, creating widgets for each entry. Frames are
 * registered by name in frames_, and area() resolves every later entry's frame name through that
 * map, falling back to the window itself. Connectors are thin widgets made by line() and placed by
 * connect() from element boxes that elementBox() maps into window pixels. load() applies the
 * design's fixed height and each lookup's default index, pairing lookups_ with design_.lookups by
 * position.
 */
#include "coated/standard_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "toolkit/grid.h"
#include "toolkit/lookup.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"

namespace coated {

using tk::qs;

namespace {

// Style::Window breaks out of the switch to the same sans-serif font the window sets on itself.
QFont styleFont(Style s) {
    switch (s) {
        case Style::Plain: return tk::sansSerif(8.25, false);
        case Style::Heading: return tk::font("Times New Roman", 14.25, true, true);
        case Style::Example: return tk::font("Arial", 12, true);
        case Style::Caption: return tk::font("Arial", 9.75, true);
        case Style::Window: break;
    }
    return tk::sansSerif(8.25);
}

// Gives a label a one-pixel plain box and its colours. An invalid text colour means the system
// window-text colour, so callers that pass only a background get ordinary text.
void boxed(QLabel* l, const QColor& background, const QColor& text = {}) {
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    tk::setColours(l, background, text.isValid() ? text : tk::sysColor(tk::Sys::WindowText));
}

// The horizontal centre of a rectangle, used as a connector's default column; for example, left 40
// and width 100 give 90.
int middle(const QRect& r) { return r.left() + r.width() / 2; }

}  // namespace

// lines_ starts at 1 here, overriding the member default, so connectors are named Строка1, Строка2
// and so on in creation order. design_ is only a reference, and frames_ keys point into it, so the
// design must outlive the window.
StandardWindow::StandardWindow(const StandardDesign& d) : tk::Window(d.window), design_(d), lines_(1) {
    setFont(tk::sansSerif(8.25));
    // Colours before controls (the one Load gives, where it gives one): set on a window full of
    // controls, a colour spreads to each of them.
    if (const QColor c = d.background.isValid() ? d.background : d.designBackground; c.isValid())
        tk::setBackground(this, c);
    // Read after the background is set, so frames without a colour of their own take the window's
    // final colour.
    const QColor window = palette().color(QPalette::Window);

    // Frames are built in design order and registered at once. A parent name is resolved through
    // area(), so it must name an earlier frame; otherwise the frame lands in the window.
    for (const FrameDesign& f : d.frames) {
        QWidget* parent = area(f.parent);
        QWidget* w = nullptr;
        if (f.border) {
            w = families::frame(parent, f.design);
        } else {
            w = new QWidget(parent);
            w->setObjectName(qs(f.design.name));
            w->setGeometry(f.design.place.px());
        }
        tk::setBackground(w, f.design.background.isValid() ? f.design.background : window);
        frames_[f.design.name] = w;
    }

    // Explainers and caption are left empty because the explanations are built separately below,
    // in window coordinates.
    for (const RowDesign& r : d.rows) {
        rows_.push_back(std::make_unique<designation::DesignationRow>(
            area(r.frame), designation::RowLayout{
                               .elements = r.elements,
                               .explainers = {},
                               .frame = designation::Frame::Rectangle,
                               .rowTopTw = r.topTw,
                               .rowLeftTw = r.leftTw,
                               .captionText = {},
                               .shapeName = r.shape,
                           }));
        // The row's rectangle is found by its object name in the row's area and recoloured to
        // match the connectors. An invalid colour leaves it as DesignationRow drew it.
        if (d.connectors.isValid())
            if (auto* shape = area(r.frame)->findChild<QFrame*>(qs(r.shape))) tk::setForeground(shape, d.connectors);
    }

    for (const TextDesign& t : d.texts) {
        QLabel* l = tk::label(area(t.frame), qs(t.name), qs(t.text), t.place.px(), t.align);
        l->setFont(styleFont(t.style));
        // A bordered text with no background gets the white value colour; an unbordered one passes
        // its possibly invalid colours straight to setColours.
        if (t.border)
            boxed(l, t.background.isValid() ? t.background : colours::kValue, t.colour);
        else
            tk::setColours(l, t.background, t.colour);
    }

    // Explanations always go on the window itself, never in a frame, so their places and the
    // element boxes share window coordinates.
    for (const ExplainerDesign& x : d.explainers) {
        const QRect place = x.place.px();
        if (x.kind == designation::Kind::Button) {
            auto* b = new tk::PictureButton(this, qs(x.name));
            if (!x.joins.empty()) b->setProperty("explains", true);  // Tab keeps the order of the elements
            b->setText(qs(x.text));
            tk::setColours(b, x.colour, tk::sysColor(tk::Sys::WindowText));
            b->setGeometry(place);
            // A button with a target name shows that window by name when clicked; the name is
            // copied into the lambda.
            if (!x.opens.empty()) {
                const QString opens = qs(x.opens);
                QObject::connect(b, &QPushButton::clicked, b, [opens] { tk::show(opens); });
            }
        } else {
            QLabel* l = tk::label(this, qs(x.name), qs(x.text), place, x.align);
            boxed(l, x.colour);
        }
        // An element its row lacks gives a null rect and is skipped. A row index past the rows
        // throws from rows_.at().
        for (const Joined& j : x.joins) {
            const QRect inWindow = elementBox(static_cast<std::size_t>(j.row), j.element);
            if (inWindow.isNull()) continue;
            // atTw is a window x in twips; any negative value uses the element's centre instead.
            const int at = j.atTw >= 0 ? tk::tw(j.atTw) : middle(inWindow);
            connect(inWindow, at, place, x.joint);
        }
    }

    // Value labels show their own names until a lookup fills them.
    for (const LookupDesign& s : d.lookups) {
        QWidget* parent = area(s.frame);
        std::vector<QLabel*> labels;
        for (const ValueDesign& v : s.labels) {
            QLabel* l = tk::label(parent, qs(v.name), qs(v.name), v.place.px(), Qt::AlignCenter);
            boxed(l, s.background);
            labels.push_back(l);
        }
        std::vector<std::string_view> entries;
        for (const auto& b : s.bases) entries.push_back(b.entry);
        for (const auto& k : s.kinds) entries.push_back(k.kind);
        for (const auto& p : s.paperTypes) entries.push_back(p.entry);
        // Captures s by reference into the design's span. The first non-empty table decides the
        // search: a base gives name, lengthwise and crosswise load for the three labels in order,
        // a kind gives its grades, a paper type its description. No match gives nullopt, and the
        // int argument is unused.
        tk::LookupFn lookup = [&s](const std::string& text, int) -> std::optional<QStringList> {
            if (!s.bases.empty()) {
                if (auto row = data::findBase(s.bases, text))
                    return QStringList{qs(row->name), qs(row->lengthwise), qs(row->crosswise)};
            } else if (!s.kinds.empty()) {
                if (auto grades = data::findGrades(s.kinds, text)) return QStringList{qs(*grades)};
            } else {
                for (const auto& p : s.paperTypes)
                    if (p.entry == text) return QStringList{qs(p.description)};
            }
            return std::nullopt;
        };
        tk::ComboBox* combo = tk::lookupDropDown(
            parent, tk::DropDownDesign{.name = qs(s.combo), .place = s.place.px(), .entries = entries, .filter = false},
            labels, lookup);
        tk::setBackground(combo, s.background);
        // Stored in the same order as design_.lookups, which load() relies on to pair each list
        // with its default index.
        lookups_.push_back(combo);
    }

    for (const GridDesign& g : d.grids) {
        tk::Grid* grid = families::table(area(g.frame), g.table);
        grid->setFont(tk::sansSerif(8.25, false));
        // every cell, headings too, in the colour of what it explains
        if (g.background.isValid()) grid->setCellBackground(g.background);
    }

    for (const PictureDesign& s : d.pictures) {
        auto* pic = new tk::Picture(area(s.frame), qs(s.name));
        pic->setPicture(s.path);
        pic->setBorder(true);
        pic->setGeometry(s.place.px());
    }
}

// An empty name and an unknown name both give the window, so content with a misspelt frame name
// lands in the window instead of failing.
QWidget* StandardWindow::area(std::string_view frame) const {
    if (frame.empty()) return const_cast<StandardWindow*>(this);
    const auto it = frames_.find(frame);
    return it != frames_.end() ? it->second : const_cast<StandardWindow*>(this);
}

// The row's box is in the coordinates of the element label's parent; translating it by that
// parent's offset in the window gives window pixels.
QRect StandardWindow::elementBox(std::size_t row, std::string_view element) const {
    const designation::DesignationRow& r = *rows_.at(row);
    const tk::ClickLabel* l = r.label(element);
    return l ? r.box(element).translated(l->parentWidget()->mapTo(this, QPoint(0, 0))) : QRect();
}

QColor StandardWindow::connectorColour() const {
    return design_.connectors.isValid() ? design_.connectors : tk::sysColor(tk::Sys::WindowText);
}

// Each strip is at least one pixel each way and lets mouse clicks through. It is lowered below its
// siblings so labels and buttons draw over its ends.
QWidget* StandardWindow::line(const QRect& r) {
    auto* l = new QWidget(this);
    l->setObjectName(QString("Строка%1").arg(lines_++));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    tk::setBackground(l, connectorColour());
    l->setGeometry(r.x(), r.y(), std::max(r.width(), 1), std::max(r.height(), 1));
    l->lower();
    return l;
}

std::vector<QWidget*> StandardWindow::connect(const QRect& element, int x, const QRect& to, Joint joint) {
    // For example, element right 200, explanation left 400, centres at y 50 and 80: bend 300,
    // horizontal 201–300 at y 50, vertical at 300 from 50 to 80, then horizontal 300–399 at y 80.
    if (joint == Joint::Side) {
        // out of the right side at mid height, over to the explanation's left side
        const int y0 = element.center().y(), y1 = to.center().y();
        const int bend = (element.right() + to.left()) / 2;
        std::vector<QWidget*> lines{line({element.right() + 1, y0, bend - element.right(), 1})};
        if (y1 != y0) lines.push_back(line({bend, std::min(y0, y1), 1, std::abs(y1 - y0) + 1}));
        lines.push_back(line({bend, y1, to.left() - bend, 1}));
        return lines;
    }
    if (to.bottom() < element.top()) {
        // an explanation above the row: up from the element's top to the explanation's level
        const int level = to.top() + to.height() / 2;
        // When x falls within the explanation's width, a single vertical runs from just under it
        // down to the element's top.
        if (x >= to.left() && x <= to.right()) return {line({x, to.bottom() + 1, 1, element.top() - to.bottom() - 1})};
        // Otherwise the vertical rises from the element's top to the explanation's mid height, and
        // a horizontal reaches the explanation's nearer side.
        return {line({x, level, 1, element.top() - level}),
                to.right() < x ? line({to.right() + 1, level, x - to.right(), 1}) : line({x, level, to.left() - x, 1})};
    }
    // The explanation lies below the row: lines start one pixel under the element box.
    const int y = element.bottom() + 1;
    if (x >= to.left() && x <= to.right()) return {line({x, y, 1, to.top() - y})};
    const int level = to.top() + to.height() / 2;
    // The vertical reaches mid height inclusively; for example, y 100 with explanation top 200 and
    // height 20 gives level 210 and a vertical 100–210. With to.right 50 and x 80, the horizontal
    // covers 51–80.
    return {line({x, y, 1, level - y + 1}),
            to.right() < x ? line({to.right() + 1, level, x - to.right(), 1}) : line({x, level, to.left() - x, 1})};
}

void StandardWindow::load() {
    // Fixes the height only when the design gives one; 0 keeps the window design's size.
    if (design_.loadHeightTw > 0) {
        const int h = tk::tw(design_.loadHeightTw);
        setFixedHeight(h);
    }
    for (std::size_t i = 0; i < lookups_.size(); ++i) lookups_[i]->setListIndex(design_.lookups[i].defaultIndex);
}

}  // namespace coated
