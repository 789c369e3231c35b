#pragma once
// Grinding segments: the twelve shape types, the drawing of the chosen one and its size
// table (types 6С, 7С, 9С and 10С have none), with the accuracy notes beside.
#include "families/table_window.h"
#include "toolkit/lists.h"
#include "toolkit/picture_stack.h"

class QLabel;
namespace art {
class ToolDrawing;
}

class Tip_seg : public families::TableWindow {
    Q_OBJECT
public:
    Tip_seg();
    void load() override;

private:
    tk::ComboBox* types_ = nullptr;
    art::ToolDrawing* drawing_ = nullptr;
    tk::PictureStack tables_;
};
