#include "data/tool_drawings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace data {
namespace {

using Kind = DrawingDimensionKind;

constexpr double kDeg = std::numbers::pi / 180;
constexpr int kArcChords = 28;

Point polar(Point c, double r, double deg) { return {c.x + r * std::cos(deg * kDeg), c.y + r * std::sin(deg * kDeg)}; }

double angleOf(Point c, Point p) { return std::atan2(p.y - c.y, p.x - c.x) / kDeg; }

// Appends the arc around c from angle a0 to a1 (degrees; the sign of a1 - a0 gives the
// direction), both ends included.
void arc(std::vector<Point>& pts, Point c, double r, double a0, double a1) {
    const int n = std::max(4, static_cast<int>(kArcChords * std::abs(a1 - a0) / 90));
    for (int i = 0; i <= n; ++i) pts.push_back(polar(c, r, a0 + (a1 - a0) * i / n));
}

// Appends a corner at `corner`, between the edges from `prev` and to `next`, rounded with
// radius r; returns the centre of the rounding.
Point roundCorner(std::vector<Point>& pts, Point prev, Point corner, Point next, double r) {
    const double l1 = std::hypot(prev.x - corner.x, prev.y - corner.y);
    const double l2 = std::hypot(next.x - corner.x, next.y - corner.y);
    const Point u1{(prev.x - corner.x) / l1, (prev.y - corner.y) / l1};
    const Point u2{(next.x - corner.x) / l2, (next.y - corner.y) / l2};
    const double inner = std::acos(std::clamp(u1.x * u2.x + u1.y * u2.y, -1.0, 1.0));
    const double d = r / std::tan(inner / 2);
    const Point t1{corner.x + u1.x * d, corner.y + u1.y * d};
    const Point t2{corner.x + u2.x * d, corner.y + u2.y * d};
    const double bx = u1.x + u2.x, by = u1.y + u2.y, bl = std::hypot(bx, by);
    const double toCentre = r / std::sin(inner / 2);
    const Point c{corner.x + bx / bl * toCentre, corner.y + by / bl * toCentre};
    double a0 = angleOf(c, t1), a1 = angleOf(c, t2);
    // The short way round.
    if (a1 - a0 > 180) a1 -= 360;
    if (a0 - a1 > 180) a1 += 360;
    arc(pts, c, r, a0, a1);
    return c;
}

DrawingPath outline(std::vector<Point> pts) { return {std::move(pts), true}; }
DrawingPath edge(Point a, Point b) { return {{a, b}, false}; }
DrawingPath hidden(std::vector<Point> pts) { return {std::move(pts), false, DrawingStroke::Hidden}; }
DrawingPath axis(Point a, Point b) { return {{a, b}, false, DrawingStroke::Axis}; }
std::vector<Point> rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

DrawingDimension hdim(Point a, Point b, Point at, std::string_view t) { return {Kind::Horizontal, a, b, {}, at, t}; }
DrawingDimension vdim(Point a, Point b, Point at, std::string_view t) { return {Kind::Vertical, a, b, {}, at, t}; }
DrawingDimension leader(Point a, Point at, std::string_view t) { return {Kind::Leader, a, {}, {}, at, t}; }
DrawingDimension angle(Point v, Point b, Point c, Point at, std::string_view t) {
    return {Kind::Angle, v, b, c, at, t};
}

// ---- Heads: the body with the working end on the left; the shank of diameter d sits
// in a bore of depth h that opens at x = face; shank and bore drawn with the axis. ----

struct Shank {
    double face;    // where the bore opens
    double d;       // shank (bore) diameter
    double h;       // bore depth
    double length;  // of the shank outside the body
};

void addShank(ToolDrawing& t, const Shank& s, double left) {
    const double r = s.d / 2;
    t.paths.push_back({rect(s.face, -r, s.face + s.length, r), true, DrawingStroke::Outline, DrawingFill::Metal});
    t.paths.push_back(hidden({{s.face, r}, {s.face - s.h, r}, {s.face - s.h, -r}, {s.face, -r}}));
    t.paths.push_back(axis({left - 3, 0}, {s.face + s.length + 3, 0}));
}

// The shank diameter and the bore depth, dimensioned under the body and on the shank.
void shankDimensions(ToolDrawing& t, const Shank& s, double below, std::string_view dText = "d") {
    const double r = s.d / 2, x = s.face + s.length * 0.7;
    t.dimensions.push_back(hdim({s.face - s.h, -r}, {s.face, -r}, {s.face - s.h / 2, below}, "h"));
    t.dimensions.push_back(vdim({x, r}, {x, -r}, {x, r + 4.5}, dText));
}

ToolDrawing headAW() {
    ToolDrawing t{"AW", {}, {}};
    t.paths.push_back(outline(rect(0, -10, 25, 10)));
    const Shank s{25, 6, 13, 22};
    addShank(t, s, 0);
    t.dimensions.push_back(vdim({0, 10}, {0, -10}, {-5, 0}, "D"));
    t.dimensions.push_back(hdim({0, 10}, {25, 10}, {12.5, 15}, "H"));
    shankDimensions(t, s, -15);
    return t;
}

ToolDrawing headDW() {
    // A cone frustum of 75 degrees from the flat working face of diameter D.
    ToolDrawing t{"И_DW", {}, {}};
    const double half = 37.5, H = 8, small = 10 - H * std::tan(half * kDeg);
    t.paths.push_back(outline({{0, 10}, {H, small}, {H, -small}, {0, -10}}));
    const Shank s{H, 6, 6, 20};
    addShank(t, s, 0);
    const Point apex{10 / std::tan(half * kDeg), 0};
    t.dimensions.push_back(angle(apex, {0, 10}, {0, -10}, {apex.x - 17, 0}, "75°"));
    t.dimensions.push_back(vdim({0, 10}, {0, -10}, {-14, 0}, "D"));
    t.dimensions.push_back(hdim({0, 10}, {H, small}, {H / 2, 15}, "H"));
    shankDimensions(t, s, -15, "ф6");
    return t;
}

ToolDrawing headEW() {
    // A cone of 60 degrees with its tip rounded to R2 at most.
    ToolDrawing t{"И_EW", {}, {}};
    const double half = 30, r = 2;
    const Point apex{-(r / std::sin(half * kDeg) - r), 0};
    const double base = apex.x + 10 / std::tan(half * kDeg);
    std::vector<Point> pts{{base, 10}};
    const Point c = roundCorner(pts, {base, 10}, apex, {base, -10}, r);
    pts.push_back({base, -10});
    t.paths.push_back(outline(std::move(pts)));
    const Shank s{base, 6, 8, 20};
    addShank(t, s, 0);
    t.dimensions.push_back(angle(apex, polar(apex, 12, 180 - half), polar(apex, 12, 180 + half),
                                 {apex.x - 10, 0}, "60°"));
    t.dimensions.push_back(leader(polar(c, r, 120), {-7, 9}, "R2 max"));
    t.dimensions.push_back(vdim({base, 10}, {base, -10}, {base + 5, -7}, "D"));
    t.dimensions.push_back(hdim({0, 0}, {base, 10}, {base / 2, 15}, "H"));
    shankDimensions(t, s, -18);
    return t;
}

ToolDrawing headF1W() {
    // An ogive: a cylinder whose end is two arcs of radius r meeting in a point.
    ToolDrawing t{"И_F1W", {}, {}};
    const double R = 45, a = 12.5, H = 40, xc = std::sqrt(R * R - (R - a) * (R - a));
    const Point up{xc, a - R}, down{xc, R - a};
    std::vector<Point> pts;
    arc(pts, up, R, angleOf(up, {0, 0}), 90);
    pts.push_back({H, a});
    pts.push_back({H, -a});
    arc(pts, down, R, 270, angleOf(down, {0, 0}) + 360);
    t.paths.push_back(outline(std::move(pts)));
    const Shank s{H, 6, 16, 20};
    addShank(t, s, 0);
    t.dimensions.push_back(vdim({H, a}, {H, -a}, {H + 5, -8}, "D"));
    t.dimensions.push_back(hdim({0, 0}, {H, a}, {H / 2, 17}, "H"));
    t.dimensions.push_back(leader(polar(down, R, 252), {6, -19}, "r"));
    t.dimensions.push_back(leader({0, 0}, {-4, 9}, "R2 max"));
    shankDimensions(t, s, -18);
    return t;
}

ToolDrawing headKW() {
    // A cone with its top rounded to a large radius r.
    ToolDrawing t{"И_KW", {}, {}};
    const double half = 22, r = 4;
    const Point apex{-(r / std::sin(half * kDeg) - r), 0};
    const double base = apex.x + 12.5 / std::tan(half * kDeg);
    std::vector<Point> pts{{base, 12.5}};
    const Point c = roundCorner(pts, {base, 12.5}, apex, {base, -12.5}, r);
    pts.push_back({base, -12.5});
    t.paths.push_back(outline(std::move(pts)));
    const Shank s{base, 6, 13, 20};
    addShank(t, s, 0);
    t.dimensions.push_back(vdim({base, 12.5}, {base, -12.5}, {base + 5, -8}, "D"));
    t.dimensions.push_back(hdim({0, 0}, {base, 12.5}, {base / 2, 17}, "H"));
    t.dimensions.push_back(leader(polar(c, r, 125), {-5, 10}, "r"));
    shankDimensions(t, s, -18);
    return t;
}

ToolDrawing headF2W() {
    // A ball of diameter D; the bore opens in its surface.
    ToolDrawing t{"И_F2W", {}, {}};
    const Point c{10, 0};
    const double face = c.x + std::sqrt(100 - 9);
    std::vector<Point> pts;
    arc(pts, c, 10, angleOf(c, {face, 3}), 360 - angleOf(c, {face, 3}));
    t.paths.push_back(outline(std::move(pts)));
    const Shank s{face, 6, 8, 20};
    addShank(t, s, 0);
    t.dimensions.push_back(vdim({10, 10}, {10, -10}, {-5, 0}, "D"));
    t.dimensions.push_back(hdim({face - 8, -3}, {20, -3}, {face - 4, -15}, "h"));
    const double x = face + 12;
    t.dimensions.push_back(vdim({x, 3}, {x, -3}, {x, 7.5}, "d"));
    return t;
}

ToolDrawing headFW() {
    // A cylinder of diameter D whose end is a spherical cap of radius r.
    ToolDrawing t{"И_FW", {}, {}};
    const double R = 12, H = 25;
    const Point c{R, 0};
    const double capEnd = R - std::sqrt(R * R - 100);
    std::vector<Point> pts{{H, 10}};
    arc(pts, c, R, angleOf(c, {capEnd, 10}), angleOf(c, {capEnd, -10}) + 360);
    pts.push_back({H, -10});
    t.paths.push_back(outline(std::move(pts)));
    const Shank s{H, 6, 8, 20};
    addShank(t, s, 0);
    t.dimensions.push_back(vdim({H, 10}, {H, -10}, {H + 5, -7}, "D"));
    t.dimensions.push_back(hdim({0, 0}, {H, 10}, {H / 2, 15}, "H"));
    t.dimensions.push_back(leader(polar(c, R, 148), {-5, 11}, "r"));
    shankDimensions(t, s, -15);
    return t;
}

// ---- Segments: the end view on the left, the side view (length) on the right ----

constexpr double kViewGap = 30;

// The side view: the length by the overall thickness, with the edges seen along it.
void sideView(ToolDrawing& t, double x0, double length, double bottom, double top,
              std::vector<double> edges, std::vector<double> hiddenEdges, std::string_view lengthText) {
    t.paths.push_back(outline(rect(x0, bottom, x0 + length, top)));
    for (double y : edges) t.paths.push_back(edge({x0, y}, {x0 + length, y}));
    for (double y : hiddenEdges) t.paths.push_back(hidden({{x0, y}, {x0 + length, y}}));
    t.dimensions.push_back(hdim({x0, bottom}, {x0 + length, bottom}, {x0 + length / 2, bottom - 11}, lengthText));
}

struct SegmentTexts {
    std::string_view b, b1, r, r1, l;
};

// A segment between two arcs about centres on the same side: an outer arc of radius r
// over the chord B and an inner arc of radius r1 over the chord B1. Turned over it is
// concave on top and convex underneath.
ToolDrawing arcSegment(std::string_view name, double B, double B1, double r, double r1, double L, bool turned,
                       const SegmentTexts& text) {
    ToolDrawing t{name, {}, {}};
    const double cy = -std::sqrt(r1 * r1 - B1 * B1 / 4);  // inner chord on y = 0
    const Point c{B / 2, cy};
    const double yo = cy + std::sqrt(r * r - B * B / 4);
    const double top = cy + r, innerMid = cy + r1;
    const double s = turned ? -1 : 1;
    auto f = [&](Point p) { return Point{p.x, s * p.y}; };
    std::vector<Point> pts{f({B / 2 - B1 / 2, 0}), f({0, yo})};
    const double o0 = angleOf(c, {0, yo}), o1 = angleOf(c, {B, yo});
    std::vector<Point> outer, inner;
    arc(outer, c, r, o0, o1);
    arc(inner, c, r1, angleOf(c, {B / 2 + B1 / 2, 0}), angleOf(c, {B / 2 - B1 / 2, 0}));
    for (Point p : outer) pts.push_back(f(p));
    pts.push_back(f({B / 2 + B1 / 2, 0}));
    for (Point p : inner) pts.push_back(f(p));
    t.paths.push_back(outline(std::move(pts)));
    const double hi = s * (top + 10), lo = s * -11;
    t.dimensions.push_back(hdim(f({0, yo}), f({B, yo}), {B / 2, hi}, text.b));
    if (!text.b1.empty())
        t.dimensions.push_back(hdim(f({B / 2 - B1 / 2, 0}), f({B / 2 + B1 / 2, 0}), {B / 2, lo}, text.b1));
    t.dimensions.push_back(leader(f(polar(c, r, 78)), f({B + 14, top + 4}), text.r));
    t.dimensions.push_back(leader(f(polar(c, r1, 97)), f({-12, innerMid - 14}), text.r1));
    const double x0 = B + kViewGap + 10;
    if (turned)
        sideView(t, x0, L, -top, 0, {-yo}, {-innerMid}, text.l);
    else
        sideView(t, x0, L, 0, top, {yo}, {innerMid}, text.l);
    return t;
}

ToolDrawing segmentSP() {
    ToolDrawing t{"И_СП", {}, {}};
    t.paths.push_back(outline(rect(0, 0, 90, 40)));
    t.dimensions.push_back(hdim({0, 40}, {90, 40}, {45, 50}, "B"));
    t.dimensions.push_back(vdim({0, 0}, {0, 40}, {-10, 20}, "H"));
    sideView(t, 90 + kViewGap, 150, 0, 40, {}, {}, "L");
    return t;
}

// Flat on one side, convex (radius r) on the other; the flat side of width B is at the
// bottom for 3С, the convex side over the chord B at the bottom for 4С.
ToolDrawing segmentConvexFlat(bool convexDown) {
    ToolDrawing t{convexDown ? "И_4С" : "И_3С", {}, {}};
    const double B = convexDown ? 100 : 120, B1 = 80, H = convexDown ? 40 : 45, r = convexDown ? 220 : 250;
    const double inset = (B - B1) / 2;
    if (!convexDown) {
        const double sag = r - std::sqrt(r * r - B1 * B1 / 4), hs = H - sag;
        const Point c{B / 2, H - r};
        std::vector<Point> pts{{0, 0}, {B, 0}, {B - inset, hs}};
        arc(pts, c, r, angleOf(c, {B - inset, hs}), angleOf(c, {inset, hs}));
        t.paths.push_back(outline(std::move(pts)));
        t.dimensions.push_back(hdim({0, 0}, {B, 0}, {B / 2, -11}, "B"));
        t.dimensions.push_back(hdim({inset, hs}, {B - inset, hs}, {B / 2, H + 10}, "B1"));
        t.dimensions.push_back(vdim({0, 0}, {B / 2, H}, {-10, H / 2}, "H"));
        t.dimensions.push_back(leader(polar(c, r, 84), {B + 12, H + 12}, "r"));
        sideView(t, B + kViewGap, 150, 0, H, {hs}, {}, "L");
    } else {
        const double sag = r - std::sqrt(r * r - B * B / 4);
        const Point c{B / 2, r};
        std::vector<Point> pts;
        arc(pts, c, r, angleOf(c, {0, sag}), angleOf(c, {B, sag}));
        pts.push_back({B - inset, H});
        pts.push_back({inset, H});
        t.paths.push_back(outline(std::move(pts)));
        t.dimensions.push_back(hdim({0, sag}, {B, sag}, {B / 2, -11}, "B"));
        t.dimensions.push_back(hdim({inset, H}, {B - inset, H}, {B / 2, H + 10}, "B1"));
        t.dimensions.push_back(vdim({B / 2, 0}, {B - inset, H}, {B + 10, H / 2}, "H"));
        t.dimensions.push_back(leader(polar(c, r, 263), {-12, -14}, "r"));
        sideView(t, B + kViewGap + 8, 150, 0, H, {sag}, {}, "L");
    }
    return t;
}

ToolDrawing segment5() {
    ToolDrawing t{"И_5С", {}, {}};
    t.paths.push_back(outline({{0, 0}, {100, 0}, {92.5, 40}, {7.5, 40}}));
    t.dimensions.push_back(hdim({0, 0}, {100, 0}, {50, -11}, "B"));
    t.dimensions.push_back(hdim({7.5, 40}, {92.5, 40}, {50, 50}, "B1"));
    t.dimensions.push_back(vdim({0, 0}, {7.5, 40}, {-10, 20}, "H"));
    sideView(t, 100 + kViewGap, 150, 0, 40, {}, {}, "L");
    return t;
}

// 6С: a rectangular segment with both upper edges chamfered.
ToolDrawing segment6() {
    ToolDrawing t{"И_6С", {}, {}};
    t.paths.push_back(outline({{0, 0}, {90, 0}, {90, 25}, {80, 35}, {10, 35}, {0, 25}}));
    t.dimensions.push_back(hdim({0, 0}, {90, 0}, {45, -11}, "90"));
    t.dimensions.push_back(vdim({0, 0}, {10, 35}, {-10, 17.5}, "35"));
    t.dimensions.push_back(leader({85, 30}, {100, 45}, "10х45°"));
    sideView(t, 90 + kViewGap + 12, 150, 0, 35, {25}, {}, "150");
    return t;
}

// 8С: a base of width B1 with a ridge of width B on it, H high overall.
ToolDrawing segment8() {
    ToolDrawing t{"И_8С", {}, {}};
    t.paths.push_back(
        outline({{0, 0}, {75, 0}, {75, 20}, {50, 20}, {50, 50}, {25, 50}, {25, 20}, {0, 20}}));
    t.dimensions.push_back(hdim({25, 50}, {50, 50}, {37.5, 60}, "B"));
    t.dimensions.push_back(hdim({0, 0}, {75, 0}, {37.5, -11}, "B1"));
    t.dimensions.push_back(vdim({0, 0}, {25, 50}, {-10, 25}, "H"));
    sideView(t, 75 + kViewGap, 90, 0, 50, {20}, {}, "L");
    return t;
}

// 9С: a rectangular segment with a round groove along its base.
ToolDrawing segment9() {
    ToolDrawing t{"И_9С", {}, {}};
    std::vector<Point> pts{{0, 0}, {30, 0}};
    arc(pts, {40, 0}, 10, 180, 0);
    pts.insert(pts.end(), {{80, 0}, {80, 40}, {0, 40}});
    t.paths.push_back(outline(std::move(pts)));
    t.dimensions.push_back(hdim({0, 40}, {80, 40}, {40, 50}, "80"));
    t.dimensions.push_back(vdim({0, 0}, {0, 40}, {-10, 20}, "40"));
    t.dimensions.push_back(leader(polar({40, 0}, 10, 60), {62, -12}, "R10"));
    sideView(t, 80 + kViewGap, 150, 0, 40, {}, {10}, "150");
    return t;
}

// 10С: a segment of parallelogram section, its sides at 75 degrees to the base.
ToolDrawing segment10() {
    ToolDrawing t{"И_10С", {}, {}};
    const double dx = 25 / std::tan(75 * kDeg);
    t.paths.push_back(outline({{0, 0}, {60, 0}, {60 + dx, 25}, {dx, 25}}));
    t.dimensions.push_back(hdim({0, 0}, {60, 0}, {30, -11}, "60"));
    t.dimensions.push_back(vdim({0, 0}, {dx, 25}, {-10, 12.5}, "25"));
    t.dimensions.push_back(angle({60, 0}, {75, 0}, polar({60, 0}, 22, 75), polar({60, 0}, 20, 37), "75°"));
    sideView(t, 60 + dx + kViewGap + 10, 125, 0, 25, {}, {}, "125");
    return t;
}

// 11С: a segment of dovetail section, 75 by 35, in the lengths H.
ToolDrawing segment11() {
    ToolDrawing t{"И_11С", {}, {}};
    t.paths.push_back(outline({{8, 0}, {67, 0}, {75, 35}, {0, 35}}));
    t.dimensions.push_back(hdim({0, 35}, {75, 35}, {37.5, 45}, "75"));
    t.dimensions.push_back(vdim({8, 0}, {0, 35}, {-10, 17.5}, "35"));
    sideView(t, 75 + kViewGap, 100, 0, 35, {}, {}, "H");
    return t;
}

// ---- Bars: the long view on the left, the section end-on on the right ----

constexpr double kBarLength = 100;
constexpr double kBarGap = 22;

void barLength(ToolDrawing& t, double height) {
    t.paths.push_back(outline(rect(0, 0, kBarLength, height)));
    t.dimensions.push_back(hdim({0, 0}, {kBarLength, 0}, {kBarLength / 2, -9}, "L"));
}

ToolDrawing barSquare(bool square) {
    ToolDrawing t{square ? "И_БКв" : "И_БП", {}, {}};
    const double B = square ? 20 : 28, C = square ? 20 : 12, x = kBarLength + kBarGap;
    barLength(t, C);
    t.paths.push_back(outline(rect(x, 0, x + B, C)));
    t.dimensions.push_back(hdim({x, C}, {x + B, C}, {x + B / 2, C + 8}, "B"));
    t.dimensions.push_back(vdim({x + B, 0}, {x + B, C}, {x + B + 8, C / 2}, "C"));
    return t;
}

ToolDrawing barTriangle() {
    ToolDrawing t{"И_БТ", {}, {}};
    const double B = 22, h = B * std::sqrt(3.0) / 2, x = kBarLength + kBarGap;
    barLength(t, h);
    t.paths.push_back(outline({{x, 0}, {x + B, 0}, {x + B / 2, h}}));
    t.dimensions.push_back(hdim({x, 0}, {x + B, 0}, {x + B / 2, -9}, "B"));
    return t;
}

ToolDrawing barRound(bool half) {
    ToolDrawing t{half ? "И_БПкр" : "И_Бкр", {}, {}};
    const double D = 20, r = D / 2, x = kBarLength + kBarGap, c = x + r;
    barLength(t, half ? r : D);
    std::vector<Point> pts;
    if (half) {
        pts.push_back({x, 0});
        arc(pts, {c, 0}, r, 0, 180);
        t.paths.push_back(outline(std::move(pts)));
        t.paths.push_back(axis({c, -3}, {c, r + 3}));
        t.dimensions.push_back(hdim({x, 0}, {x + D, 0}, {c, -9}, "D"));
    } else {
        arc(pts, {c, r}, r, 0, 360);
        pts.pop_back();
        t.paths.push_back(outline(std::move(pts)));
        t.paths.push_back(axis({c, -3}, {c, D + 3}));
        t.paths.push_back(axis({x - 3, r}, {x + D + 3, r}));
        t.paths.push_back(axis({-3, r}, {kBarLength + 3, r}));
        t.dimensions.push_back(vdim({c, D}, {c, 0}, {x + D + 8, r}, "D"));
    }
    return t;
}

std::vector<ToolDrawing> build() {
    std::vector<ToolDrawing> all;
    all.push_back(headAW());
    all.push_back(headDW());
    all.push_back(headEW());
    all.push_back(headF1W());
    all.push_back(headKW());
    all.push_back(headF2W());
    all.push_back(headFW());
    all.push_back(segmentSP());
    all.push_back(arcSegment("И_1С", 110, 75, 180, 140, 150, false, {"B", "B1", "r", "r1", "L"}));
    all.push_back(arcSegment("И_2С", 80, 75, 170, 150, 125, true, {"B", "B1", "r", "r1", "L"}));
    all.push_back(segmentConvexFlat(false));
    all.push_back(segmentConvexFlat(true));
    all.push_back(segment5());
    all.push_back(segment6());
    all.push_back(arcSegment("И_7С", 100, 100, 250, 220, 160, false, {"100", "", "R250", "R220", "160"}));
    all.push_back(segment8());
    all.push_back(segment9());
    all.push_back(segment10());
    all.push_back(segment11());
    all.push_back(barSquare(true));
    all.push_back(barSquare(false));
    all.push_back(barTriangle());
    all.push_back(barRound(false));
    all.push_back(barRound(true));
    return all;
}

}  // namespace

std::span<const ToolDrawing> toolDrawings() {
    static const std::vector<ToolDrawing> all = build();
    return all;
}

const ToolDrawing* findToolDrawing(std::string_view name) {
    for (const ToolDrawing& t : toolDrawings())
        if (t.name == name) return &t;
    return nullptr;
}

Bounds drawingBounds(const ToolDrawing& drawing) {
    Bounds b{1e9, 1e9, -1e9, -1e9};
    auto add = [&](Point p) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    };
    for (const DrawingPath& p : drawing.paths)
        for (Point q : p.points) add(q);
    for (const DrawingDimension& d : drawing.dimensions) {
        add(d.at);
        if (d.kind == Kind::Angle) {
            const double r = std::hypot(d.at.x - d.a.x, d.at.y - d.a.y);
            add(polar(d.a, r, angleOf(d.a, d.b)));
            add(polar(d.a, r, angleOf(d.a, d.c)));
        }
    }
    if (b.left > b.right) return {};
    return b;
}

}  // namespace data
