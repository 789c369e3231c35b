#pragma once
// Names for a screen reader. Every control a user can reach with the keyboard, and every
// picture, must say what it is. Controls that carry their own text (buttons with captions,
// labels) already do; lists, drop-downs, text boxes, grids and pictures get a name from what
// stands beside them on the screen: the label whose buddy they are, the nearest heading above
// or to the left of them inside the same frame, or the frame's title.
class QWidget;

namespace tk {

// Gives every focusable control and every picture of `window` that has no accessible name
// one drawn from its surroundings. Run after the window's Load (the registry does).
void nameForScreenReader(QWidget* window);

// True when the control is one a screen reader must be able to name.
bool needsName(const QWidget* w);

}  // namespace tk
