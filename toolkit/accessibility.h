#pragma once
// Names for a screen reader. Every control a user can reach with the keyboard, and every
// picture, must say what it is. Controls that carry their own text (buttons with captions,
// labels) already do; lists, drop-downs, text boxes, grids and pictures get a name from what
// stands beside them on the screen: the label whose buddy they are, the nearest heading above
// or to the left of them inside the same frame, or the frame's title.
#include <QAccessible>
#include <functional>
#include <initializer_list>
#include <vector>

class QRect;
class QWidget;

namespace tk {

// A name a window gives one of its controls itself, where what stands beside it would mislead
// the guess: the label that names it (it becomes the control's buddy, which the desktop reports
// as "labelled by") and the words said, by default the label's text.
struct Spoken {
    const char* control;          // objectName
    const char* label = nullptr;  // objectName of the naming label; none: only the words
    const char* text = nullptr;   // none: the label's text
};

// Names the controls of `window` as listed; nameForScreenReader leaves them as they are.
void speak(QWidget* window, std::initializer_list<Spoken> names);

// Gives every focusable control and every picture of `window` that has no accessible name
// one drawn from its surroundings. Run after the window's Load (the registry does).
void nameForScreenReader(QWidget* window);

// The interfaces of a control's parts that a screen reader reads one by one (a grid's cells, a
// list's entries): each made when first asked for, all let go with the control's interface.
class PartInterfaces {
public:
    PartInterfaces() = default;
    PartInterfaces(const PartInterfaces&) = delete;
    PartInterfaces& operator=(const PartInterfaces&) = delete;
    ~PartInterfaces();
    QAccessibleInterface* get(int index, const std::function<QAccessibleInterface*()>& make);
    // The index `part` was made for, or -1.
    int indexOf(const QAccessibleInterface* part) const;

private:
    std::vector<QAccessible::Id> ids_;
};

// Makes Qt take `Interface` for what a screen reader is told of each `Control`, a control of the
// toolkit's own that Qt knows nothing of; done once, when the first such control is made.
template <class Control, class Interface>
void installAccessible() {
    static const bool installed = (QAccessible::installFactory([](const QString& className, QObject* object) {
        return object && object->isWidgetType() && className == QLatin1String(Control::staticMetaObject.className())
                   ? static_cast<QAccessibleInterface*>(new Interface(static_cast<Control*>(object)))
                   : nullptr;
    }), true);
    Q_UNUSED(installed);
}

// True when the control is one a screen reader must be able to name.
bool needsName(const QWidget* w);

// Reading order, as Tab follows it: two controls stand on one line when their top edges lie no
// further apart than half the height of the lower one; lines go top to bottom, a line left to
// right. A frame (QGroupBox) is read whole where it stands. The buttons explaining the
// elements of a designation (property "explains") keep the order of the elements: they are read
// together, where the first of them stands.
bool oneLine(const QRect& a, const QRect& b);

// Puts the Tab order of the window's controls into reading order.
void tabInReadingOrder(QWidget* window);

}  // namespace tk
