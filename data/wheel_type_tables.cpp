/*
 * Holds the dimension lines drawn on the section pictures of the nine size-table windows, and
 * finds those windows' designs by name. Each type's dimensions are a constant array built from
 * three constexpr helpers, in the section coordinates where the outer radius is 50 and negative x
 * lies left of the axis. Each public typeNDimensions function copies its array into a new vector.
 * The designs keep these functions as their dimensions pointer, so a window asks for its list only
 * when it draws.
 */
#include "data/wheel_type_tables.h"

#include <iterator>

namespace data {
namespace {

// Sizes named by their letter: the label carries the letter as its name and its caption.
constexpr Dimension across(Point a, Point b, double at, std::string_view letter) {
    // The letter is both the label's objectName and its fixed caption, so the drawing writes the
    // letter and no value. For example, across({-12, 0}, {12, 0}, -11, "H") spans the bore at y =
    // 0 and puts its line at y = -11, below the lower face.
    return {DimensionKind::Horizontal, a, b, at, std::nullopt, false, letter, {}, letter};
}
// The same for a height; here the offset is the x of the vertical line.
constexpr Dimension upright(Point a, Point b, double at, std::string_view letter) {
    return {DimensionKind::Vertical, a, b, at, std::nullopt, false, letter, {}, letter};
}
// A letter on a shelf with a leader to the edge or face it names (angles, radii, walls).
constexpr Dimension callout(Point at, Point shelf, bool left, std::string_view letter) {
    // A leader has no second point or offset, so those fields are left at their defaults and the
    // shelf carries the position.
    return {DimensionKind::Leader, at, {}, 0, shelf, left, letter, {}, letter};
}

// Bores and outer diameters under the section, recesses and flats over it, heights at the
// side; depths inside the recess they measure.
constexpr Dimension kType3[] = {
    across({-12, 0}, {12, 0}, -11, "H"),
    across({-50, 0}, {50, 0}, -23, "D"),
    across({-18, 30}, {18, 30}, 39, "P"),
    across({-26, 30}, {26, 30}, 51, "J"),
    upright({-50, 0}, {-26, 30}, -60, "T"),
    upright({50, 0}, {50, 8}, 58, "U"),
    callout({15, 24}, {30, 38}, false, "F"),
    callout({38, 19}, {50, 26}, false, "A"),
};

// F runs from y = 16 to 30 at x = -22 with its line on that same x, so the depth is drawn inside
// the recess on the left half.
constexpr Dimension kType5[] = {
    across({-12, 0}, {12, 0}, -11, "H"),
    across({-50, 0}, {50, 0}, -23, "D"),
    across({-32, 30}, {32, 30}, 39, "P"),
    upright({50, 0}, {50, 30}, 58, "T"),
    upright({-22, 16}, {-22, 30}, -22, "F"),
};

// The bore H is dimensioned at y = 11, the floor of the lower recess, whose depth G spans y = 0 to
// 11.
constexpr Dimension kType7[] = {
    across({-12, 11}, {12, 11}, -11, "H"),
    across({-50, 0}, {50, 0}, -23, "D"),
    across({-32, 34}, {32, 34}, 43, "P"),
    upright({50, 0}, {50, 34}, 58, "T"),
    upright({-22, 22}, {-22, 34}, -22, "F"),
    upright({-22, 0}, {-22, 11}, -22, "G"),
};

constexpr Dimension kType10[] = {
    across({-22, 0}, {22, 0}, -11, "K"),
    across({-50, 0}, {50, 0}, -23, "D"),
    across({-10, 30}, {10, 30}, 39, "H"),
    across({42, 30}, {50, 30}, 39, "W"),
    upright({50, 0}, {50, 30}, 58, "T"),
    upright({-32, 21}, {-32, 30}, -32, "F"),
};

// E is written out in full because the helpers set no shelf. T runs from (34, 0) to (50, 48), so
// its line at x = 60 spans the full height from the back to the rim.
constexpr Dimension kType11[] = {
    across({-13, 0}, {13, 0}, -11, "H"),
    across({-34, 0}, {34, 0}, -23, "J"),
    across({-26, 15}, {26, 15}, 24, "K"),
    across({-40, 48}, {40, 48}, 57, "P"),
    across({-50, 48}, {50, 48}, 69, "D"),
    upright({34, 0}, {50, 48}, 60, "T"),
    upright({-20, 15}, {-20, 48}, -20, "F"),
    {DimensionKind::Vertical, {7, 0}, {7, 15}, 7, Point{9, 34}, false, "E", {}, "E"},
    callout({45, 48}, {56, 54}, false, "W"),
    callout({-42, 24}, {-54, 30}, true, "A"),
    callout({37.45, 42}, {30, 36}, true, "A₁"),
};

// The bore thickness E of a dish is written under the section, on a shelf from its line
// inside the bore.
constexpr Dimension kType12[] = {
    across({-8, 0}, {8, 0}, -11, "H"),
    across({-22, 0}, {22, 0}, -23, "J"),
    across({-20, 10}, {20, 10}, 28, "K"),
    across({-50, 20}, {50, 20}, 39, "D"),
    upright({22, 0}, {50, 20}, 60, "T"),
    upright({-50, 14}, {-50, 20}, -58, "U"),
    upright({10, 10}, {10, 20}, 10, "N"),
    {DimensionKind::Vertical, {-8, 0}, {-8, 10}, -5, Point{-26, -12}, true, "E", {}, "E"},
    callout({46, 20}, {52, 26}, false, "W"),
    callout({-36, 7}, {-46, -3}, true, "A"),
};

// E follows the dish of type 12, with its shelf to the left under the section at (-26, -12).
constexpr Dimension kType14[] = {
    across({-8, 0}, {8, 0}, -11, "H"),
    across({-20, 0}, {20, 0}, -23, "J"),
    across({-20, 11}, {20, 11}, 29, "K"),
    across({-50, 21}, {50, 21}, 41, "D"),
    upright({-20, 0}, {-50, 21}, -60, "T"),
    upright({50, 17}, {50, 21}, 58, "U"),
    upright({10, 11}, {10, 21}, 10, "N"),
    {DimensionKind::Vertical, {-8, 0}, {-8, 11}, -5, Point{-26, -12}, true, "E", {}, "E"},
    callout({34, 21}, {40, 30}, false, "r"),
    callout({-27, 6}, {-40, -4}, true, "A"),
    callout({42, 14.5}, {52, 3}, false, "A₁"),
};

// N is the height of the rim, U the flat between the recess and the taper.
constexpr Dimension kType23[] = {
    across({-12, 0}, {12, 0}, -11, "H"),
    across({-50, 0}, {50, 0}, -23, "D"),
    across({-31, 28}, {31, 28}, 37, "P"),
    across({31, 28}, {35, 28}, 37, "U"),
    upright({50, 0}, {50, 28}, 60, "T"),
    upright({-50, 0}, {-50, 16}, -58, "N"),
    upright({-22, 18}, {-22, 28}, -22, "F"),
    callout({42.5, 22}, {52, 30}, false, "A"),
};

// As in type 7, the bore sits at y = 9, the top of the lower recess G.
constexpr Dimension kType26[] = {
    across({-12, 9}, {12, 9}, -11, "H"),
    across({-50, 0}, {50, 0}, -23, "D"),
    across({-31, 35}, {31, 35}, 44, "P"),
    upright({50, 0}, {50, 35}, 60, "T"),
    upright({-50, 8}, {-50, 27}, -58, "N"),
    upright({-22, 26}, {-22, 35}, -22, "F"),
    upright({-22, 0}, {-22, 9}, -22, "G"),
};

template <std::size_t N>
std::vector<Dimension> list(const Dimension (&dims)[N]) {
    // N is taken from the array's type, so the vector gets every entry. Each call builds a new
    // vector, so a caller may change its copy.
    return {std::begin(dims), std::end(dims)};
}

}  // namespace

// These match the design's dimensions pointer type, std::vector<Dimension> (*)().
std::vector<Dimension> type3Dimensions() { return list(kType3); }
std::vector<Dimension> type5Dimensions() { return list(kType5); }
std::vector<Dimension> type7Dimensions() { return list(kType7); }
std::vector<Dimension> type10Dimensions() { return list(kType10); }
std::vector<Dimension> type11Dimensions() { return list(kType11); }
std::vector<Dimension> type12Dimensions() { return list(kType12); }
std::vector<Dimension> type14Dimensions() { return list(kType14); }
std::vector<Dimension> type23Dimensions() { return list(kType23); }
std::vector<Dimension> type26Dimensions() { return list(kType26); }

// A linear search over the nine designs. Their names are all distinct, so at most one matches, and
// that design is returned by value.
std::optional<SizeTableDesign> sizeTableDesign(std::string_view name) {
    for (const SizeTableDesign& w : kSizeTableDesigns)
        if (w.name == name) return w;
    // An empty or unknown name ends here.
    return std::nullopt;
}

}  // namespace data
