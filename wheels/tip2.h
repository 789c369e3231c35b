#pragma once
// Types 2 (ring) and 36 (pressed-in nuts): outer diameter D from a drop-down, then the H
// permitted for it, then the heights T permitted for the pair, written onto the section
// drawing of the type; type 2 adds the wall of the ring.
#include "families/dimension_window.h"

class Tip2 : public families::DimensionWindow {
    Q_OBJECT
public:
    Tip2();
};

class Tip36 : public families::DimensionWindow {
    Q_OBJECT
public:
    Tip36();
};
