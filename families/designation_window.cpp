#include "designation_window.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <map>
#include <vector>

#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"

namespace designation {

using tk::qs;
using tk::tw;

namespace {

constexpr int kHeadingTopTw = 90;
constexpr int kHeadingHeightTw = 420;
constexpr int kCaptionDropTw = 90;    // from the row down to the "№ стандарта" caption
constexpr int kCaptionWidthTw = 1500;
constexpr int kCaptionHeightTw = 300;

// The pixel column in the middle of a box.
int middle(const QRect& r) { return r.left() + r.width() / 2; }

Qt::Alignment alignment(Align a) {
    switch (a) {
        case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Centre: break;
    }
    return Qt::AlignCenter;
}

using tk::twips;

// A bordered label that explains an element: centred, wrapped, in the window-text colour.
QLabel* explanatoryLabel(QWidget* parent, const QString& name, const QString& text, const QColor& background) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    tk::setBackground(l, background);
    tk::setForeground(l, tk::sysColor(tk::Sys::WindowText));
    return l;
}

}  // namespace

DesignationRow::DesignationRow(QWidget* parent, const RowLayout& e) : parent_(parent), lines_(e.firstLine) {
    const QColor windowText = tk::sysColor(tk::Sys::WindowText);

    // The designation row; neighbouring boxes share their edges.
    int rowTw = 0;
    for (const Element& el : e.elements) rowTw += el.widthTw;
    const int rowLeftTw = e.rowLeftTw >= 0 ? e.rowLeftTw : (e.areaWidthTw - rowTw) / 2;
    const int top = tw(e.rowTopTw);
    const int bottom = tw(e.rowTopTw + e.rowHeightTw);  // first pixel below the row
    const QRect row(tw(rowLeftTw), top, tw(rowLeftTw + rowTw) - tw(rowLeftTw), bottom - top);
    row_ = row;

    // The thin frame round the row, drawn first so that everything else lies above it.
    if (e.frame == Frame::Lines) {
        line(row.left() - 1, row.top() - 1, row.width() + 2, 1);
        line(row.left() - 1, row.bottom() + 1, row.width() + 2, 1);
        line(row.left() - 1, row.top() - 1, 1, row.height() + 2);
        line(row.right() + 1, row.top() - 1, 1, row.height() + 2);
    } else {
        auto* shape = new QFrame(parent_);
        shape->setObjectName(qs(e.shapeName));
        shape->setFrameShape(QFrame::Box);
        shape->setFrameShadow(QFrame::Plain);
        shape->setLineWidth(1);
        tk::setForeground(shape, windowText);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        shape->setGeometry(row.adjusted(-1, -1, 1, 1));
    }

    std::map<std::string_view, QRect> boxes;
    std::map<std::string_view, tk::ClickLabel*> labels;
    int xTw = rowLeftTw;
    for (const Element& el : e.elements) {
        auto* l = new tk::ClickLabel(qs(el.caption), parent_, qs(el.name));
        l->setFont(tk::font("Arial", 12, true));
        l->setAlignment(Qt::AlignCenter);
        tk::setBackground(l, el.colour);
        l->setGeometry(tw(xTw), top, tw(xTw + el.widthTw) - tw(xTw), bottom - top);
        xTw += el.widthTw;
        boxes[el.name] = l->geometry();
        labels[el.name] = l;
        labels_.emplace_back(el.name, l);
    }

    // The standard number and its caption under it, joined by a short line.
    const Element& standard = e.elements.back();
    const QRect standardBox = boxes[standard.name];
    const int captionWidth = std::min(tw(kCaptionWidthTw), standardBox.width());
    QRect captionRect(middle(standardBox) - captionWidth / 2, bottom + tw(kCaptionDropTw), captionWidth,
                      tw(kCaptionHeightTw));
    if (!e.captionText.empty()) {
        auto* caption = new QLabel(qs(e.captionText), parent_);
        caption->setObjectName(qs(e.captionName));
        caption->setFont(tk::font("Arial", 9.75, true));
        caption->setFrameShape(QFrame::Box);
        caption->setFrameShadow(QFrame::Plain);
        caption->setAlignment(Qt::AlignCenter);
        tk::setBackground(caption, standard.colour);
        tk::setForeground(caption, windowText);
        caption->setGeometry(captionRect);
        line(middle(standardBox), bottom, 1, caption->y() - bottom);
    } else {
        captionRect = QRect(captionRect.x(), bottom, captionWidth, 0);
    }

    // Explainers: the columns are stacked from their tops; a middle one takes the slot of the
    // left column that its row names and stands straight under its element.
    const int leftX = tw(e.marginTw);
    const int rightEdge = tw(e.areaWidthTw - e.marginTw);
    const int leftTop = bottom + tw(e.columnDropTw);
    const int rightTop = captionRect.bottom() + 1 + tw(e.gapTw);
    auto slotTop = [&](Column column, int row) {
        const Column stack = column == Column::Right ? Column::Right : Column::Left;
        int y = stack == Column::Right ? rightTop : leftTop;
        for (const Explainer& x : e.explainers)
            if (x.column == stack && x.row < row) y += tw(x.heightTw) + tw(e.gapTw);
        return y;
    };

    std::map<std::string_view, std::vector<QRect>> explained;
    for (const Explainer& x : e.explainers) {
        const Column column = x.column;
        const int width = tw(x.widthTw ? x.widthTw
                                       : (column == Column::Right ? e.rightWidthTw : e.leftWidthTw));
        const int y = slotTop(column, x.row);
        int left = leftX;
        if (column == Column::Right) left = rightEdge - width;
        if (column == Column::Middle) left = middle(boxes[x.element]) - width / 2;
        const QRect r(left, y, width, tw(x.heightTw));

        const Element* el = nullptr;
        for (const Element& candidate : e.elements)
            if (candidate.name == x.element) el = &candidate;
        const QColor background =
            x.captionTextColour ? tk::sysColor(tk::Sys::CaptionText) : (el ? el->colour : QColor(0, 0, 0));

        if (x.kind == Kind::Button) {
            auto* b = new tk::PictureButton(parent_, qs(x.name));
            b->setProperty("explains", true);  // Tab keeps the order of the elements
            b->setText(qs(x.caption));
            tk::setBackground(b, background);
            tk::setForeground(b, windowText);
            b->setGeometry(r);
            if (!x.opens.empty()) {
                const QString opens = qs(x.opens);
                QObject::connect(b, &QPushButton::clicked, b, [opens] { tk::show(opens); });
            }
        } else {
            explanatoryLabel(parent_, qs(x.name), qs(x.caption), background)->setGeometry(r);
        }
        explained[x.element].push_back(r);
    }

    // A screen reader names each element by what explains it: "Зернистость: 10-П".
    for (const Explainer& x : e.explainers)
        if (tk::ClickLabel* l = labels[x.element]; l && l->accessibleName().isEmpty())
            l->setAccessibleName(qs(x.caption).simplified() + ": " + l->text());

    // Leaders: one per explainer, from under the element; an element with two explainers sends
    // the leader of the one further left from the left third of its box.
    for (auto& [name, list] : explained) {
        const QRect box = boxes[name];
        std::sort(list.begin(), list.end(),
                  [](const QRect& a, const QRect& b) { return a.center().x() < b.center().x(); });
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) leader(box, box.left() + box.width() * (i + 1) / (n + 1), list[i]);
    }

    // In the grinding wheel's example the element boxes open what their buttons open.
    if (e.clickableElements) {
        for (const Explainer& x : e.explainers) {
            if (x.opens.empty()) continue;
            tk::ClickLabel* l = labels[x.element];
            if (!l || l->property("opens").isValid()) continue;
            const QString opens = qs(x.opens);
            l->setProperty("opens", opens);
            l->setCursor(Qt::PointingHandCursor);
            QObject::connect(l, &tk::ClickLabel::clicked, l, [opens] { tk::show(opens); });
        }
    }

}

QRect DesignationRow::box(std::string_view element) const {
    tk::ClickLabel* l = label(element);
    return l ? l->geometry() : QRect();
}

tk::ClickLabel* DesignationRow::label(std::string_view element) const {
    for (const auto& [name, l] : labels_)
        if (name == element) return l;
    return nullptr;
}

QWidget* DesignationRow::line(int x, int y, int w, int h) {
    auto* l = new QWidget(parent_);
    l->setObjectName(QString("Строка%1").arg(lines_++));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    tk::setBackground(l, tk::sysColor(tk::Sys::WindowText));
    l->setGeometry(x, y, std::max(w, 1), std::max(h, 1));
    l->lower();
    return l;
}

void DesignationRow::leader(const QRect& element, int x, const QRect& explainer) {
    const int y = element.bottom() + 1;
    if (x >= explainer.left() && x <= explainer.right()) {
        line(x, y, 1, explainer.top() - y);
        return;
    }
    const int level = explainer.top() + explainer.height() / 2;
    line(x, y, 1, level - y + 1);
    if (explainer.right() < x)
        line(explainer.right() + 1, level, x - explainer.right(), 1);
    else
        line(x, level, explainer.left() - x, 1);
}

DesignationWindow::DesignationWindow(const Example& e)
    : tk::Window({e.window, qs(e.caption), e.widthTw, e.heightTw, e.place, true}), example_(e) {
    setFont(tk::sansSerif(8.25));
    // Colours before controls: set on a window full of controls, a colour spreads to each of them.
    tk::setBackground(this, e.background);

    auto* heading = new QLabel(qs(e.heading), this);
    heading->setObjectName("Метка1");
    heading->setFont(tk::font("Times New Roman", 14.25, true, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(twips(0, kHeadingTopTw, e.widthTw, kHeadingHeightTw));

    DesignationRow(this, RowLayout{
                             .elements = e.elements,
                             .explainers = e.explainers,
                             .frame = e.frame,
                             .areaWidthTw = e.widthTw,
                             .rowTopTw = e.rowTopTw,
                             .leftWidthTw = e.leftWidthTw,
                             .rightWidthTw = e.rightWidthTw,
                             .gapTw = e.gapTw,
                             .clickableElements = e.clickableElements,
                         });

    for (const Note& note : e.notes) {
        auto* l = new QLabel(qs(note.text), this);
        l->setObjectName(qs(note.name));
        l->setWordWrap(true);
        l->setAlignment(alignment(note.align));
        // A pixel off the edge it is set against: at a high pixel density the last letter's
        // smoothed edge reaches past its advance and would be cut.
        if (note.align == Align::Right) l->setIndent(1);
        tk::setForeground(l, note.colour);
        l->setGeometry(twips(note.xTw, note.yTw, note.widthTw, note.heightTw));
    }

    if (e.table) {
        auto* grid = new tk::Grid(this, "Изображение1");
        grid->setFont(tk::sansSerif(8.25, false));
        grid->move(tw(e.table->xTw), tw(e.table->yTw));
        grid->setPicture(*e.table->picture);
    }
}

}  // namespace designation
