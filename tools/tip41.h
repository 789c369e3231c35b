#pragma once
// Cutting-off wheels of types 41 and 42, each in its own frame: the outer diameters, the
// lists of the other dimensions that the series permits for the chosen one, and the
// section drawing with the chosen values. The two halves are independent.
#include "families/dimension_window.h"

class Tip41 : public families::DimensionWindow {
    Q_OBJECT
public:
    Tip41();
};
