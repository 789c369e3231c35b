#include "toolkit/accessibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace tk {

namespace {

// The visible text of a label as a screen reader would say it: one line, no padding, and a
// word broken over two lines ("Зернис-\nтость", "Обозна- чение") whole again.
QString spoken(const QString& text) {
    const QString line = text.simplified();
    QString out;
    qsizetype from = 0;
    // A hyphen after a letter, then the line break (a space now), then a small letter.
    for (qsizetype i = line.indexOf(u'-'); i >= 0; i = line.indexOf(u'-', i + 1))
        if (i > 0 && line[i - 1].isLetter() && i + 2 < line.size() && line[i + 1] == u' ' && line[i + 2].isLower()) {
            out += QStringView(line).sliced(from, i - from);
            from = i + 2;
        }
    if (from == 0) return line;
    out += QStringView(line).sliced(from);
    return out;
}

// How far two spans overlap, in pixels (negative: the gap between them).
int overlap(int a0, int a1, int b0, int b1) { return std::min(a1, b1) - std::max(a0, b0) + 1; }

// A picture: a widget that only paints (drawings, illustrations), known by not being a
// standard control and having no children that speak for it.
bool isPicture(const QWidget* w) {
    return w->inherits("tk::Picture") || w->inherits("art::SectionDrawing") || w->inherits("art::ToolDrawing") ||
           w->property("picture").toBool();
}

// The nearest label above or to the left of `w` within the same parent, closest first.
QLabel* nearestHeading(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return {};
    const QRect me = w->geometry();
    QLabel* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisibleTo(parent) || l->text().trimmed().isEmpty()) continue;  // says nothing
        const QRect r = l->geometry();
        int distance = std::numeric_limits<int>::max();
        // A heading stands over a control when at least half of the narrower of the two lies
        // over the other: a neighbour's heading that only touches its edge does not count. A
        // table is named by a caption over (half of) it, never by the heading of one column.
        const int across = overlap(r.left(), r.right(), me.left(), me.right());
        const int down = overlap(r.top(), r.bottom(), me.top(), me.bottom());
        const bool table = w->inherits("tk::Grid");
        const bool overlapsColumn = across * 2 >= std::min(r.width(), me.width()) && (!table || r.width() * 2 >= me.width());
        const bool overlapsRow = down * 2 >= std::min(r.height(), me.height());
        if (overlapsColumn && r.bottom() <= me.top() + 2) distance = me.top() - r.bottom();
        else if (overlapsRow && r.right() <= me.left() + 2) distance = me.left() - r.right();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = l;
        }
    }
    return best && bestDistance < 120 ? best : nullptr;
}

QString frameTitle(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* g = qobject_cast<const QGroupBox*>(p); g && !g->title().isEmpty()) return spoken(g->title());
    return {};
}

QString buddyText(const QWidget* w) {
    if (!w->window()) return {};
    for (const QLabel* l : w->window()->findChildren<QLabel*>())
        if (l->buddy() == w) return spoken(l->text());
    return {};
}

}  // namespace

PartInterfaces::~PartInterfaces() {
    for (QAccessible::Id id : ids_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PartInterfaces::get(int index, const std::function<QAccessibleInterface*()>& make) {
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) >= ids_.size()) ids_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    if (!id) id = QAccessible::registerAccessibleInterface(make());
    return QAccessible::accessibleInterface(id);
}

int PartInterfaces::indexOf(const QAccessibleInterface* part) const {
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == part) return static_cast<int>(i);
    return -1;
}

bool needsName(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w)) return false;  // scroll bars are named by what they move
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p)) return false;  // parts of a drop-down: the drop-down speaks
    if (w->parentWidget() && qobject_cast<const QAbstractScrollArea*>(w->parentWidget())) return false;  // viewports
    return w->focusPolicy() != Qt::NoFocus || isPicture(w);
}

void speak(QWidget* window, std::initializer_list<Spoken> names) {
    for (const Spoken& s : names) {
        auto* control = window->findChild<QWidget*>(QString::fromUtf8(s.control));
        auto* label = s.label ? window->findChild<QLabel*>(QString::fromUtf8(s.label)) : nullptr;
        Q_ASSERT_X(control && (label || !s.label), "tk::speak", s.control);
        if (!control) continue;
        if (label) label->setBuddy(control);
        control->setAccessibleName(s.text ? QString::fromUtf8(s.text) : label ? spoken(label->text()) : QString());
    }
}

void nameForScreenReader(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!needsName(w) || !w->accessibleName().isEmpty()) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString own = spoken(b->text()).isEmpty() ? spoken(b->toolTip()) : spoken(b->text());
            if (!own.isEmpty()) {
                w->setAccessibleName(own);
                continue;
            }
        }
        QString name = buddyText(w);
        if (name.isEmpty()) {
            if (QLabel* heading = nearestHeading(w)) {
                name = spoken(heading->text());
                // On this desktop a list's name reaches the screen reader as the label it is
                // "labelled by": the heading becomes the list's buddy.
                if (!heading->buddy()) heading->setBuddy(w);
            }
        }
        const QString frame = frameTitle(w);
        if (name.isEmpty()) name = frame;
        else if (!frame.isEmpty() && frame != name) name = frame + ": " + name;
        if (name.isEmpty()) name = spoken(w->toolTip());
        if (name.isEmpty()) name = w->window()->windowTitle();
        w->setAccessibleName(name);
    }
}

bool oneLine(const QRect& a, const QRect& b) {
    return std::abs(a.top() - b.top()) * 2 <= std::min(a.height(), b.height());
}

namespace {

bool tabStop(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p)) return false;
    return qobject_cast<const QComboBox*>(w) || ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy());
}

// A place in reading order: one control, a run of explaining buttons, or a frame; `controls`
// in the order Tab meets them.
struct Block {
    QRect place;  // in the window
    QList<QWidget*> controls;
};

QRect inWindow(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }

// The blocks directly in `holder`: its controls, and its frames holding controls, read in order.
QList<QWidget*> readingOrder(QWidget* holder) {
    QList<Block> blocks;
    for (QWidget* w : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        if (qobject_cast<QGroupBox*>(w)) {
            if (QList<QWidget*> inside = readingOrder(w); !inside.isEmpty()) blocks.push_back({inWindow(w), inside});
        } else if (tabStop(w)) {
            if (w->property("explains").toBool() && !blocks.isEmpty() &&
                blocks.back().controls.back()->property("explains").toBool())
                blocks.back().controls << w;
            else
                blocks.push_back({inWindow(w), {w}});
        } else if (!qobject_cast<QComboBox*>(w)) {
            // Panels without a title: their controls are read among the holder's.
            for (QWidget* c : readingOrder(w)) blocks.push_back({inWindow(c), {c}});
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.place.top() < b.place.top(); });
    QList<Block> sorted;
    for (qsizetype i = 0; i < blocks.size();) {  // one line at a time, left to right
        qsizetype end = i + 1;
        while (end < blocks.size() && oneLine(blocks[i].place, blocks[end].place)) ++end;
        std::stable_sort(blocks.begin() + i, blocks.begin() + end,
                         [](const Block& a, const Block& b) { return a.place.left() < b.place.left(); });
        for (qsizetype k = i; k < end; ++k) sorted << blocks[k];
        i = end;
    }
    QList<QWidget*> out;
    for (const Block& b : sorted) out << b.controls;
    return out;
}

}  // namespace

// Qt 6.4 moving a compound control (a text box, a drop-down) in the Tab chain leaves its inner
// pieces behind, and the next move then stops short. So the chain is rebuilt as building the
// window makes it: each control, taken out and put back in reading order, joins its end. Its
// place, visibility and stacking among its neighbours stay as they were.
void tabInReadingOrder(QWidget* window) {
    QWidget* focused = window->focusWidget();
    for (QWidget* w : readingOrder(window)) {
        QWidget* parent = w->parentWidget();
        const QObjectList& siblings = parent->children();
        QWidget* above = nullptr;
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size() && !above; ++i)
            above = qobject_cast<QWidget*>(siblings[i]);
        const QRect place = w->geometry();
        const bool hidden = w->isHidden();
        w->setParent(nullptr);
        w->setParent(parent);
        w->setGeometry(place);
        if (above) w->stackUnder(above);
        if (!hidden) w->show();
    }
    if (focused) focused->setFocus();
}

}  // namespace tk
