#pragma once
// Cross-sections of the grinding wheel types as geometry, for the section drawings.
//
// Every section is given as its right half in a normalised coordinate system: x is the
// radius from the wheel axis, y the height above the lower face, and the outer radius is
// 50 (a wheel of diameter 100). The full drawing is each polygon together with its mirror
// image across the axis (x -> -x). Dimension lines use the same coordinates, with negative
// x on the left of the axis.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace data {

struct Point {
    double x = 0;
    double y = 0;
};

// A corner of an outline; a positive fillet rounds the corner with that radius.
struct Vertex {
    double x = 0;
    double y = 0;
    double fillet = 0;
};

enum class PolygonRole {
    Body,    // the abrasive body, hatched at 45 degrees
    Insert,  // a pressed-in metal part (a nut), hatched the other way
    Cutout,  // a hole inside the body or an insert (a threaded hole), left blank
};

struct Polygon {
    std::span<const Vertex> vertices;  // in order around the outline, right half only
    PolygonRole role = PolygonRole::Body;
};

enum class LineStyle {
    Edge,           // a visible edge that the outlines do not give (the end of a hole)
    Reinforcement,  // a reinforcing layer inside the body, drawn thick and dashed
    WorkingFace,    // marks the working face: a thick dash-dot line beside it
};

struct Line {
    Point a;
    Point b;
    LineStyle style = LineStyle::Edge;
};

struct Section {
    int type = 0;
    double bore = 0;  // radius of the bore (the inner radius of a ring)
    std::span<const Polygon> polygons;
    std::span<const Line> lines;  // right half only, mirrored like the polygons
};

// The sections of the 27 grinding wheel types and of the cutting-off wheels 41 and 42,
// ordered by type number.
std::span<const Section> wheelSections();

// The section of a type, or nothing for a number that is not a drawn type.
std::optional<Section> wheelSection(int type);

// An outline with its fillets replaced by short arcs. Points on an arc (its ends included)
// are smooth: the surface turns there without an edge.
struct OutlinePoint {
    Point p;
    bool smooth = false;
};
std::vector<OutlinePoint> flattenOutline(std::span<const Vertex> vertices, int arcSegments = 8);

// A horizontal segment of the full drawing, from (x1, y) to (x2, y), x1 < x2.
struct Segment {
    double y = 0;
    double x1 = 0;
    double x2 = 0;
};

// The circular edges of the body seen behind the cutting plane: every sharp corner of
// the outline is a circle around the axis and shows as a horizontal line across the
// voids that let it be seen (the bore, a recess, the inside of a cup). A segment may
// also run along the outline itself; drawing that twice is harmless.
std::vector<Segment> backEdges(const Section& section);

// Extent of the full drawing of a section (both halves).
struct Bounds {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};
Bounds sectionBounds(const Section& section);

// A dimension drawn on a section.
enum class DimensionKind {
    Horizontal,  // a diameter or width: a horizontal line at y = offset
    Vertical,    // a height: a vertical line at x = offset
    Leader,      // a note: a leader with an arrow at `from` to a shelf (a radius, an angle)
};

struct Dimension {
    DimensionKind kind = DimensionKind::Horizontal;
    Point from;           // measured point; for a leader the point it points at
    Point to;             // second measured point (unused by a leader)
    double offset = 0;    // position of the dimension line across its direction
    std::optional<Point> shelf;  // where a leader from the line's middle meets its shelf
    bool shelfLeft = false;      // the shelf runs to the left of that point
    std::string_view label;      // objectName of the label that shows the value
    // The widest text the label must have room for; empty: a diameter of four digits
    // across, three digits otherwise.
    std::string_view reserve = {};
    // A fixed caption of the label (the letter that names the size in a table); the drawing
    // writes it itself. Empty: the window writes the value.
    std::string_view text = {};
};

// The type 1 drawing of the dimension window: the bore above the section (Метка5),
// the outer diameter under it (Метка6) and the height on the right with a leader to a
// shelf at the top (Метка4).
std::vector<Dimension> type1Dimensions();

}  // namespace data
