#pragma once
// The five designation example windows of the bonded tools: grinding wheels, cutting-off
// wheels, grinding heads, segments and bars. Each is the family window with its own content.
#include "families/designation_window.h"

class Primer : public designation::DesignationWindow {
    Q_OBJECT
public:
    Primer();
};

class Primer_otr : public designation::DesignationWindow {
    Q_OBJECT
public:
    Primer_otr();
};

class Primer_gol : public designation::DesignationWindow {
    Q_OBJECT
public:
    Primer_gol();
};

class Primer_seg : public designation::DesignationWindow {
    Q_OBJECT
public:
    Primer_seg();
};

class Primer_brus : public designation::DesignationWindow {
    Q_OBJECT
public:
    Primer_brus();
};
