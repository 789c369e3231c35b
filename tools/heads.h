#pragma once
// Grinding heads: the shape types with their sizes (the cylindrical type AW with its scrolled
// size table, the six others chosen from a list) and the manufacturing accuracy.
#include "families/table_window.h"
#include "toolkit/lists.h"
#include "toolkit/picture_stack.h"

class QGroupBox;
class QLabel;

class Tip_AW : public families::TableWindow {
    Q_OBJECT
public:
    Tip_AW();
    void load() override;

private:
    QGroupBox* frame_ = nullptr;
    tk::TableViewport* table_ = nullptr;
    tk::ComboBox* types_ = nullptr;
    QLabel* name_ = nullptr;
    tk::PictureStack pictures_;
};

class Tochn_gol : public families::TableWindow {
    Q_OBJECT
public:
    Tochn_gol();
    void load() override;

private:
    std::vector<QGroupBox*> frames_;
    std::vector<tk::ComboBox*> lists_;
};
