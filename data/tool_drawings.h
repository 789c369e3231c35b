#pragma once
// Drawings of the grinding heads, segments and bars as geometry: outlines (arcs already
// broken into short chords), centre lines, hidden edges and the dimensions with the
// letters (or, for the special segments, the figures) that the standard puts on them.
//
// Coordinates are millimetres of a representative size of the type, x to the right and
// y upwards. A head lies with its axis on y = 0, its working end to the left and its
// shank to the right. Segments and bars show two views side by side.
#include <span>
#include <string_view>
#include <vector>

#include "data/wheel_sections.h"

namespace data {

enum class DrawingStroke {
    Outline,  // a visible edge, drawn thick
    Hidden,   // an edge behind the surface (the bore of a head), dashed
    Axis,     // a centre line, thin dash-dot
};

enum class DrawingFill {
    None,   // the abrasive body: white
    Metal,  // the steel shank of a head: a light grey
};

struct DrawingPath {
    std::vector<Point> points;
    bool closed = false;
    DrawingStroke stroke = DrawingStroke::Outline;
    DrawingFill fill = DrawingFill::None;
};

enum class DrawingDimensionKind {
    Horizontal,  // the x distance from a to b, dimension line at y = at.y
    Vertical,    // the y distance from a to b, dimension line at x = at.x
    Leader,      // an arrow at a, a line to `at` and a shelf with the text (radii, notes)
    Angle,       // the angle at vertex a between the rays through b and c, arc through `at`
};

struct DrawingDimension {
    DrawingDimensionKind kind = DrawingDimensionKind::Horizontal;
    Point a;
    Point b;
    Point c;
    Point at;
    std::string_view text;
};

struct ToolDrawing {
    std::string_view name;  // the picture's name (И_DW, И_СП, И_БКв...); "AW" for the cylindrical head
    std::vector<DrawingPath> paths;
    std::vector<DrawingDimension> dimensions;
};

// Every drawing: the seven head types (AW first, then as listed), the twelve segment
// types and the five bar types.
std::span<const ToolDrawing> toolDrawings();

// The drawing of that name, or nullptr.
const ToolDrawing* findToolDrawing(std::string_view name);

// Extent of the outlines and dimension lines (not of the texts).
Bounds drawingBounds(const ToolDrawing& drawing);

}  // namespace data
