#pragma once
// Type 1 (straight profile): outer diameter D, then the bores H permitted for it, then the
// heights T permitted for the pair, written onto the section drawing.
#include "families/dimension_window.h"

class Tip1 : public families::DimensionWindow {
    Q_OBJECT
public:
    Tip1();
};
