#pragma once
// Grinding bars: the five shape types with drawing, name and size table (the two long
// tables scroll under a heading strip, and the window's height follows the table), and the
// accuracy classes with the form tolerances.
#include "families/table_window.h"
#include "toolkit/lists.h"

class QGroupBox;
namespace art {
class ToolDrawing;
}

class Tip_brus : public families::TableWindow {
    Q_OBJECT
public:
    Tip_brus();
    void load() override;

    // Table movement per unit of the scroll bar, twips (negative: upwards).
    int scrollStep() const;

private:
    // Shows the chosen type and lays the window out for its table (AA).
    void AA();

    tk::ComboBox* types_ = nullptr;
    QLabel* name_ = nullptr;
    art::ToolDrawing* drawing_ = nullptr;
    tk::TableViewport* table_ = nullptr;
};

class Klass_brus : public families::TableWindow {
    Q_OBJECT
public:
    Klass_brus();
    void load() override;

private:
    QGroupBox* classes_ = nullptr;
    QGroupBox* form_ = nullptr;
};
