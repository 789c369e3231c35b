#pragma once
// Type 6 (straight cup): outer diameter D from a drop-down, then the bores H, the heights T,
// the recess diameters P and depths F that the series permits, written onto the section
// drawing with the wall W and the bottom E derived from them.
#include "families/dimension_window.h"

class Tip6 : public families::DimensionWindow {
    Q_OBJECT
public:
    Tip6();
};
