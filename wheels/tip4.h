#pragma once
// Type 4 (taper on both sides): outer diameter D from a drop-down, then the bores H, the
// heights T and the rim widths U that the series permits, written onto the section drawing
// with the profile angle.
#include "families/dimension_window.h"

class Tip4 : public families::DimensionWindow {
    Q_OBJECT
public:
    Tip4();
};
