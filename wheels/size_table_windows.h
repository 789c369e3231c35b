#pragma once
// The wheel types whose window shows the section drawing and the table of sizes, without
// lists: types 3, 5, 7, 10, 11, 12, 14, 23 and 26. Each is the table-window family built from
// its row of the design table in data/wheel_type_tables.h.
#include <string_view>

#include "families/table_window.h"

namespace wheels {

// The family window for one row of the design table. The four tall tables scroll under their
// heading strip; a design that lifts the strip off its place for any value but 0 gets that.
class SizeTableWindow : public families::TableWindow {
    Q_OBJECT
protected:
    explicit SizeTableWindow(std::string_view name);
};

}  // namespace wheels

class Tip3 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip3();
};

class Tip5 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip5();
};

class Tip7 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip7();
};

class Tip10 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip10();
};

class Tip11 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip11();
};

class Tip12 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip12();
};

class Tip14 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip14();
};

class Tip23 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip23();
};

class Tip26 : public wheels::SizeTableWindow {
    Q_OBJECT
public:
    Tip26();
};
