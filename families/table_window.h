#pragma once
// The family of table windows: a drawing with its dimension letters, notes, and a table as a
// grid, or a tall table scrolled in a viewport under a fixed strip of column headings. The
// wheel types without lists, the heads, segments and bars are descriptors of this family;
// a window that switches what it shows adds its own handlers on top.
#include <QColor>
#include <span>
#include <string_view>
#include <vector>

#include "data/grid.h"
#include "data/wheel_sections.h"
#include "families/pieces.h"
#include "toolkit/toolkit.h"
#include "toolkit/viewport.h"
#include "toolkit/window.h"

namespace tk {
class Grid;
}

namespace families {

// A drawing: the section of a wheel type with its dimension lines, or any widget the window
// makes (heads, segments, bars), inside a picture with a single border.
struct TableDrawingDesign {
    std::string_view name;
    tk::Tw place;
    int sectionType = 0;  // a wheel type drawn by the section renderer; 0: `make` draws
    std::vector<data::Dimension> (*dimensions)() = nullptr;
    std::span<const Caption> captions = {};  // texts of its dimension labels (the letters)
    QWidget* (*make)(QWidget* parent) = nullptr;  // the drawing widget when it is no wheel section
};

// A table as a grid at a place; its size is that of the picture it stands in for.
struct TableDesign {
    std::string_view name;
    const data::GridPicture* picture = nullptr;
    int xTw = 0, yTw = 0;
    std::vector<int> columnWeights = {};
    std::vector<int> rowWeights = {};
};

// A tall table body in a clipped viewport, its headings in a strip above it.
struct ScrolledTableDesign {
    tk::ViewportDesign viewport;              // box, bar, body name, place, size, maximum, step, strip
    const data::GridPicture* body = nullptr;
    const data::GridPicture* header = nullptr;  // drawn in the strip, named viewport.header
    std::vector<int> columnWeights = {};
};

struct TableWindowDesign {
    tk::WindowDesign window;
    QColor background;                  // of the window, set by Load
    double fontPoints = 8.25;           // "MS Sans Serif" bold; 0: the toolkit's default font
    std::span<const TableDrawingDesign> drawings = {};
    std::span<const NoteDesign> notes = {};
    std::span<const TableDesign> tables = {};
    std::span<const ScrolledTableDesign> scrolled = {};
};

class TableWindow : public tk::Window {
    Q_OBJECT
public:
    explicit TableWindow(const TableWindowDesign& design);

    const TableWindowDesign& tableDesign() const { return design_; }
    // The scrolled tables in the order of the descriptor.
    tk::TableViewport* viewport(std::size_t i = 0) const { return viewports_.at(i); }

protected:
    // The drawing's bordered box, for windows that put more into it.
    QWidget* drawingBox(std::size_t i) const { return drawingBoxes_.at(i); }

private:
    const TableWindowDesign& design_;
    std::vector<QWidget*> drawingBoxes_;
    std::vector<tk::TableViewport*> viewports_;
};

// The bordered picture of a drawing, with the drawing inside named as the design says.
QWidget* drawing(QWidget* parent, const TableDrawingDesign& design);
// A grid standing for a table picture at its place.
tk::Grid* table(QWidget* parent, const TableDesign& design);
// A viewport with its body and heading strip filled.
tk::TableViewport* scrolledTable(QWidget* parent, const ScrolledTableDesign& design);

}  // namespace families
