#include "families/product_window.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <limits>
#include <bit>
#include <cmath>
#include <cstdint>

#include "families/designation_window.h"
#include "toolkit/accessibility.h"
#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/registry.h"
#include "toolkit/widgets.h"

namespace families {

using tk::qs;

namespace {

constexpr int kElementPaddingPx = 7;   // air on each side of an element's text
constexpr int kLabelMaxWidthPx = 150;  // wider labels wrap
constexpr int kLabelPaddingPx = 4;
constexpr int kLabelGapPx = 3;  // between labels above each other

QColor tintColour(data::Tint t) {
    using namespace designation::palette;
    switch (t) {
        case data::Tint::Product: return kWhite;
        case data::Tint::Grade: return kPeach;
        case data::Tint::Grit: return kPink;
        case data::Tint::Standard: return kYellow;
        case data::Tint::Base: return kGreen;
        case data::Tint::Class: return kCyan;
        case data::Tint::Number: return kStandard;
    }
    return kWhite;
}

const QColor kStandardRowColour = designation::palette::kYellow;

QLabel* borderedLabel(QWidget* parent, std::string_view name, const QString& text, const QRect& place,
                      const QColor& background) {
    QLabel* l = tk::label(parent, qs(name), text, place, Qt::AlignCenter);
    if (background.isValid()) {
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        tk::setBackground(l, background);
    }
    return l;
}

// Labels hung from the row must not touch each other nor a leader.
constexpr int kClearPx = 2;

}  // namespace

tk::ListBox* sizeList(QWidget* parent, std::string_view name, const tk::Tw& place,
                      std::span<const std::string_view> entries) {
    auto* list = new tk::ListBox(parent, qs(name));
    list->setGeometry(place.px());
    refill(list, entries);
    return list;
}

void refill(tk::ListBox* list, std::span<const std::string_view> entries) {
    list->clear();
    list->addItems({entries.begin(), entries.end()});
}

std::vector<QRect> hangLabels(const std::vector<int>& anchors, const std::vector<QSize>& sizes,
                              const std::vector<QSize>& narrow, int top, int left, int right, int gap) {
    const std::size_t n = anchors.size();
    const int centre = (left + right) / 2;
    // The places each label may take across: reaching outwards from its leader, centred on it or
    // reaching inwards, in its own width or wrapped narrower. Heights come later.
    std::vector<std::vector<QRect>> options(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int x = anchors[i];
        for (const QSize& size : {sizes[i], narrow[i]}) {
            const int w = size.width();
            const int outward = x < centre ? x - w + 8 : x - 8;
            const int inward = x < centre ? x - 8 : x - w + 8;
            for (int candidate : {outward, x - w / 2, inward}) {
                const QRect r(std::clamp(candidate, left, std::max(left, right - w)), 0, w, size.height());
                if (x < r.left() + 2 || x > r.right() - 2) continue;
                if (std::find(options[i].begin(), options[i].end(), r) == options[i].end()) options[i].push_back(r);
            }
        }
        if (options[i].empty()) options[i].push_back(QRect(std::clamp(x - sizes[i].width() / 2, left, right), 0,
                                                           sizes[i].width(), sizes[i].height()));
    }
    auto covers = [](const QRect& r, int x) { return x >= r.left() - kClearPx && x <= r.right() + kClearPx; };
    // Which leaders each place of each label covers, worked out once: the search below tries
    // thousands of arrangements.
    using Mask = std::uint64_t;
    Q_ASSERT(n <= 64);
    std::vector<std::vector<Mask>> covered(n);
    for (std::size_t a = 0; a < n; ++a)
        for (const QRect& r : options[a]) {
            Mask m = 0;
            for (std::size_t b = 0; b < n; ++b)
                if (b != a && covers(r, anchors[b])) m |= Mask(1) << b;
            covered[a].push_back(m);
        }

    // A label that covers another's leader column hangs below it, and labels side by side must
    // not touch. Starting from every label in its first place (then in its second, ...), one
    // label at a time takes the place that lets the labels end highest, then with the fewest
    // wrapped, until no change helps; the best of these ends wins.
    std::vector<QRect> placed(n);
    std::vector<int> order;
    order.reserve(n);
    // The score of an arrangement (lower is better); once what is placed already scores `bound`
    // or worse the rest is not worked out and `bound` is returned.
    constexpr long kAll = std::numeric_limits<long>::max();
    auto evaluate = [&](const std::vector<std::size_t>& pick, long bound) -> long {
        order.clear();
        Mask in = 0;
        long crossings = 0;
        while (order.size() < n) {
            bool progress = false;
            for (std::size_t a = 0; a < n; ++a) {
                if (in & (Mask(1) << a)) continue;
                if (covered[a][pick[a]] & ~in) continue;  // over the leader of a label not hung yet
                in |= Mask(1) << a;
                order.push_back(static_cast<int>(a));
                progress = true;
            }
            if (progress) continue;
            // Two labels over each other's leaders: one of them goes first all the same, and
            // the arrangement counts as the worse for each leader crossed.
            for (std::size_t a = 0; a < n; ++a)
                if (!(in & (Mask(1) << a))) {
                    in |= Mask(1) << a;
                    order.push_back(static_cast<int>(a));
                    ++crossings;
                    break;
                }
        }
        int bottom = 0, wrapped = 0;
        Mask done = 0;
        if (crossings * 1000000 >= bound) return bound;
        for (int a : order) {
            QRect r = options[a][pick[a]];
            int y = top;
            for (Mask over = covered[a][pick[a]] & done; over; over &= over - 1)
                y = std::max(y, placed[std::countr_zero(over)].bottom() + 1 + gap);
            r.moveTop(y);
            for (bool moved = true; moved;) {
                moved = false;
                for (Mask rest = done; rest; rest &= rest - 1) {
                    const int b = std::countr_zero(rest);
                    const QRect& o = placed[b];  // too close to a label placed before, asked thousands of times
                    if (r.left() - kClearPx <= o.right() && o.left() <= r.right() + kClearPx && r.top() - gap <= o.bottom() &&
                        o.top() <= r.bottom() + gap) {
                        r.moveTop(placed[b].bottom() + 1 + gap);
                        moved = true;
                    }
                }
            }
            placed[a] = r;
            done |= Mask(1) << a;
            bottom = std::max(bottom, r.bottom());
            if (r.width() != sizes[a].width()) ++wrapped;
            if (crossings * 1000000 + static_cast<long>(bottom) * 100 >= bound) return bound;
        }
        return crossings * 1000000 + static_cast<long>(bottom) * 100 + wrapped;
    };

    std::vector<QRect> best;
    long bestScore = -1;
    std::vector<std::vector<std::size_t>> started;
    for (std::size_t start = 0; start < 6; ++start) {
        std::vector<std::size_t> pick(n);
        for (std::size_t i = 0; i < n; ++i) pick[i] = std::min(start, options[i].size() - 1);
        // A start like one before it ends where that one ended.
        if (std::find(started.begin(), started.end(), pick) != started.end()) continue;
        started.push_back(pick);
        long score = evaluate(pick, kAll);
        for (int round = 0; round < 8; ++round) {
            bool improved = false;
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t o = 0; o < options[i].size(); ++o) {
                    if (o == pick[i]) continue;
                    const std::size_t was = pick[i];
                    pick[i] = o;
                    const long s = evaluate(pick, score);
                    if (s < score) {
                        score = s;
                        improved = true;
                    } else {
                        pick[i] = was;
                    }
                }
            }
            if (!improved) break;
        }
        if (bestScore < 0 || score < bestScore) {
            evaluate(pick, kAll);
            best = placed;
            bestScore = score;
        }
    }
    return best;
}

ProductWindow::ProductWindow(const ProductDesign& d) : tk::Window(d.window), design_(d) {
    setFont(tk::sansSerif(8.25));
    // Colours before controls: set on a window full of controls, a colour spreads to each of them.
    tk::setBackground(this, design_.background);
    const data::SandpaperProduct& product = *d.product;

    if (d.intro.w > 0) {
        auto* intro = tk::label(this, "Метка1", qs(product.intro), d.intro.px(), d.introAlign);
        intro->setFont(tk::sansSerif(d.introPoints));
    }

    // Standard buttons: each at its place, or all at the one place of the design.
    for (std::size_t i = 0; i < product.buttons.size(); ++i) {
        const data::StandardButton& b = product.buttons[i];
        auto* button = new tk::PictureButton(this, qs(b.name));
        button->setText(qs(b.caption));
        tk::setBackground(button, kStandardRowColour);
        button->setGeometry(d.buttons[std::min(i, d.buttons.size() - 1)].px());
        const QString opens = qs(b.window);
        connect(button, &QPushButton::clicked, this, [opens] { tk::show(opens); });
        buttons_.push_back(button);
    }

    // The standard row.
    const StandardRowDesign& s = d.standard;
    QLabel* codeCaption = borderedLabel(this, "Метка17", qs(s.caption), s.captionPlace.px(), kStandardRowColour);
    code_ = tk::dropDown(this, {.name = "Комбо1", .place = s.code.px(), .entries = {product.codes.begin(), product.codes.end()},
                                .filter = false});
    codeCaption->setBuddy(code_);  // the caption before the list names it (the notes above do not)
    tk::setBackground(code_, kStandardRowColour);
    connect(code_, &tk::ComboBox::clicked, this, &ProductWindow::AA);
    shown_ = s.choice == StandardChoice::Label
                 ? borderedLabel(this, s.shownName, qs(s.shownText), s.shownPlace.px(), kStandardRowColour)
                 : tk::label(this, qs(s.shownName), qs(s.shownText), s.shownPlace.px(), Qt::AlignCenter);
    if (s.choice == StandardChoice::Label) shown_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (const ExampleFrameDesign& f : d.frames) buildFrame(f);

    if (const TypeRowDesign* t = d.type) {
        QLabel* typeCaption = borderedLabel(this, "Метка19", qs(t->caption), t->captionPlace.px(), t->captionBackground);
        std::vector<std::string_view> entries;
        for (const data::ProductType& row : t->types) entries.push_back(row.type);
        type_ = tk::dropDown(this, {.name = "Комбо2", .place = t->combo.px(), .entries = entries});
        typeCaption->setBuddy(type_);
        description_ = borderedLabel(this, t->description, qs(t->description), t->descriptionPlace.px(),
                                     t->descriptionBackground);
        description_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        description_->setWordWrap(true);
        connect(type_, &tk::ComboBox::clicked, this, &ProductWindow::AB);
    }
    if (const TypeSwitchDesign* sw = d.typeSwitch) {
        for (const TableDrawingDesign& design : sw->drawings) drawings_.add(drawing(this, design));
        for (const TableDesign& design : sw->tables) tables_.add(table(this, design));
    }

    for (const NoteDesign& n : d.notes) {
        QWidget* parent = this;
        if (!n.frame.empty())
            if (auto* f = findChild<QGroupBox*>(qs(n.frame))) parent = f;
        note(parent, n);
    }
    for (const NoteDesign& n : d.headings) {
        QLabel* l = note(this, n);
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        l->setAlignment(Qt::AlignCenter);
    }
    for (const TableDesign& design : d.tables) table(this, design);
    for (const TableDrawingDesign& design : d.drawings) drawing(this, design);
}

void ProductWindow::buildFrame(const ExampleFrameDesign& f) {
    const data::ProductExample& example = *f.example;
    auto* frame = new QGroupBox(qs(example.title), this);
    frame->setObjectName(QStringLiteral("Рамка%1").arg(frames_.size() + 1));
    frame->setGeometry(f.place.px());
    frames_.push_back(frame);
    tk::setBackground(frame, design_.frameBackground.isValid() ? design_.frameBackground : design_.background);
    // The frame's caption: large, bold, underlined, dark brown; what it holds keeps the window's
    // font and text colour.
    frame->setFont(tk::font("Arial", 12, true, true));
    tk::setForeground(frame, QColor(64, 0, 0));

    // The row in a large bold font, a little smaller where the frame is too narrow for it.
    QFont rowFont = tk::font("Arial", 12, true);
    const int roomPx = tk::tw(f.place.w) - 2 * tk::tw(90);
    auto rowWidth = [&](const QFont& font) {
        int px = 0;
        for (const data::ProductExampleElement& el : example.elements)
            px += QFontMetrics(font).horizontalAdvance(qs(el.text)) + 2 * kElementPaddingPx;
        return px;
    };
    // The largest of 12, 11.25, 10.5, 9.75 and 9 points at which the row fits, or 9. Every size
    // measured loads a font of its own, so the search starts where the width at 12 points, which
    // grows with the size almost in proportion, says the row fits, and measures the sizes next to
    // that one only.
    if (const int full = rowWidth(rowFont); full > roomPx) {
        const auto sized = [&](int steps) {
            QFont f = rowFont;
            f.setPointSizeF(12 - 0.75 * steps);
            return f;
        };
        const auto fits = [&](int steps) { return rowWidth(sized(steps)) <= roomPx; };
        int steps = std::clamp(static_cast<int>(std::ceil((12.0 - 12.0 * roomPx / full) / 0.75 - 1e-9)), 1, 4);
        if (fits(steps)) {
            while (steps > 1 && fits(steps - 1)) --steps;
        } else {
            steps = std::min(steps + 1, 4);  // the size measured does not fit: on to the next smaller
            while (steps < 4 && !fits(steps)) ++steps;
        }
        rowFont = sized(steps);
    }
    const QFontMetrics rowMetrics(rowFont);
    std::vector<designation::Element> elements;
    int rowTw = 0;
    std::vector<std::string> names;
    names.reserve(example.elements.size());
    for (std::size_t i = 0; i < example.elements.size(); ++i)
        names.push_back(tk::us(tk::arrayName(qs(f.elements), static_cast<int>(i) + 1)));
    for (std::size_t i = 0; i < example.elements.size(); ++i) {
        const data::ProductExampleElement& el = example.elements[i];
        const int px = rowMetrics.horizontalAdvance(qs(el.text)) + 2 * kElementPaddingPx;
        elements.push_back({names[i], el.text, tintColour(el.tint), px * 15});
        rowTw += px * 15;
    }
    designation::RowLayout layout{.elements = elements,
                                  .explainers = {},
                                  .frame = designation::Frame::Rectangle,
                                  .areaWidthTw = f.place.w,
                                  .rowTopTw = f.rowTopTw,
                                  .rowLeftTw = f.rowRight ? f.place.w - rowTw - 90 : -1,
                                  .captionText = {},
                                  .shapeName = "Форма1"};
    designation::DesignationRow row(frame, layout);
    for (const std::string& name : names) row.label(name)->setFont(rowFont);

    // The labels: sized to their text, hung under the middle of the piece they explain.
    const QFont labelFont = tk::sansSerif(8.25);
    const QFontMetrics labelMetrics(labelFont);
    std::vector<int> anchors;
    std::vector<QSize> sizes, narrow;
    for (const data::ElementLabel& l : example.labels) {
        const QRect box = row.box(names[static_cast<std::size_t>(l.element)]);
        const QString text = qs(example.elements[static_cast<std::size_t>(l.element)].text);
        const int textLeft = box.left() + (box.width() - rowMetrics.horizontalAdvance(text)) / 2;
        int anchor = box.left() + box.width() / 2;
        if (!l.part.empty()) {
            const QString part = qs(l.part);
            const qsizetype at = text.indexOf(part);
            anchor = textLeft + rowMetrics.horizontalAdvance(text.left(at)) + rowMetrics.horizontalAdvance(part) / 2;
        }
        anchors.push_back(anchor);
        const QRect bound = labelMetrics.boundingRect(QRect(0, 0, kLabelMaxWidthPx - 2 * kLabelPaddingPx, 1000),
                                                      Qt::AlignCenter | Qt::TextWordWrap, qs(l.text));
        sizes.emplace_back(bound.width() + 2 * kLabelPaddingPx, bound.height() + 4);
        const QRect wrapped = labelMetrics.boundingRect(QRect(0, 0, bound.width() * 2 / 3, 1000),
                                                        Qt::AlignCenter | Qt::TextWordWrap, qs(l.text));
        narrow.emplace_back(wrapped.width() + 2 * kLabelPaddingPx, wrapped.height() + 4);
    }
    const int top = row.row().bottom() + 1 + tk::tw(165);
    const std::vector<QRect> places = hangLabels(anchors, sizes, narrow, top, tk::tw(30), frame->width() - tk::tw(30), kLabelGapPx);

    const QColor text = tk::sysColor(tk::Sys::WindowText);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const data::ElementLabel& l = example.labels[i];
        const data::Tint tint = example.elements[static_cast<std::size_t>(l.element)].tint;
        // Labels of the product and its sizes wear the frame's colour.
        QLabel* label = borderedLabel(frame, tk::us(tk::arrayName(qs(f.labels), static_cast<int>(i) + 1)),
                                      qs(l.text), places[i], tint == data::Tint::Product ? QColor() : tintColour(tint));
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setWordWrap(true);
        label->setFont(labelFont);
        row.line(anchors[i], row.row().bottom() + 2, 1, places[i].top() - row.row().bottom() - 2);
    }
    for (QLabel* l : frame->findChildren<QLabel*>()) tk::setForeground(l, text);
}

void ProductWindow::load() {
    code_->setListIndex(0);
    if (type_) type_->setListIndex(0);
    tk::tabInReadingOrder(this);  // the standard row is built first wherever it stands, and the windows add lists
}

void ProductWindow::AA() {
    const std::string text = tk::us(code_->text());
    if (design_.standard.choice == StandardChoice::Label) {
        // The two spaces go before the standard only when the code names one, so that repeated
        // choices never make the label grow.
        if (auto label = data::standardLabelOfCode(text)) shown_->setText("  " + qs(*label));
        return;
    }
    const auto code = data::codeNumber(text);
    if (!code) return;
    const auto shown = data::buttonOfCode(design_.product->buttons, *code);
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setVisible(shown && *shown == i);
}

void ProductWindow::AB() {
    const QString text = type_->text();
    if (auto d = data::typeDescription(design_.type->types, tk::us(text))) description_->setText(qs(*d));
    if (design_.typeSwitch) {
        const int i = tk::us(text) == design_.type->types.front().type ? 0 : 1;
        drawings_.show(i);
        tables_.show(i);
    }
    typeChosen(text);
}

}  // namespace families
