#include "toolkit/accessibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <limits>

namespace tk {

namespace {

// The visible text of a label as a screen reader would say it: one line, no padding.
QString spoken(const QString& text) { return text.simplified(); }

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
        if (!l->isVisibleTo(parent) || spoken(l->text()).isEmpty()) continue;
        const QRect r = l->geometry();
        int distance = std::numeric_limits<int>::max();
        const bool overlapsColumn = r.left() <= me.right() && r.right() >= me.left();
        const bool overlapsRow = r.top() <= me.bottom() && r.bottom() >= me.top();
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

bool needsName(const QWidget* w) {
    if (qobject_cast<const QScrollBar*>(w)) return false;  // scroll bars are named by what they move
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p)) return false;  // parts of a drop-down: the drop-down speaks
    if (w->parentWidget() && qobject_cast<const QAbstractScrollArea*>(w->parentWidget())) return false;  // viewports
    return w->focusPolicy() != Qt::NoFocus || isPicture(w);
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

}  // namespace tk
