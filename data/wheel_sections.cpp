#include "data/wheel_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace data {
namespace {

// Right halves of the sections; outer radius 50 throughout, heights chosen so that each
// profile reads clearly at the size of the type pictures.

// 1: straight
constexpr Vertex t1[] = {{16, 0}, {50, 0}, {50, 28}, {16, 28}};
// 2: cylinder ring, wall W = 0.12 D
constexpr Vertex t2[] = {{38, 0}, {50, 0}, {50, 44}, {38, 44}};
// 3: taper on one side, from the flat of diameter J down to the rim width U; the flat is
// recessed round the bore (diameter P, depth F)
constexpr Vertex t3[] = {{12, 0}, {50, 0}, {50, 8}, {26, 30}, {18, 30}, {18, 24}, {12, 24}};
// 4: taper on both sides at the rim, rim width U
constexpr Vertex t4[] = {{14, 0}, {36, 0}, {50, 9}, {50, 19}, {36, 28}, {14, 28}};
// 5: recess on one side, diameter P, depth F
constexpr Vertex t5[] = {{12, 0}, {50, 0}, {50, 30}, {32, 30}, {32, 16}, {12, 16}};
// 6: straight cup, wall W, bottom E, a rounded inner corner
constexpr Vertex t6[] = {{12, 0}, {50, 0}, {50, 46}, {41, 46}, {41, 12, 3}, {12, 12}};
// 7: recesses on both sides, depths F and G
constexpr Vertex t7[] = {{12, 11}, {32, 11}, {32, 0}, {50, 0}, {50, 34}, {32, 34}, {32, 22}, {12, 22}};
// 9: double cup, wall W, web E
constexpr Vertex t9[] = {{12, 17}, {42, 17}, {42, 0}, {50, 0}, {50, 46}, {42, 46}, {42, 29}, {12, 29}};
// 10: recesses on both sides between a hub of diameter K and a rim of width W
constexpr Vertex t10[] = {{10, 0},  {22, 0},  {22, 9},  {42, 9},  {42, 0},  {50, 0},
                          {50, 30}, {42, 30}, {42, 21}, {22, 21}, {22, 30}, {10, 30}};
// 11: taper cup, back of diameter J, rim width W, bottom E
constexpr Vertex t11[] = {{13, 0}, {34, 0}, {50, 48}, {40, 48}, {26, 15, 2}, {13, 15}};
// 12: dish with a cylindrical rim U and a flat rim face W
constexpr Vertex t12[] = {{8, 0}, {22, 0}, {50, 14}, {50, 20}, {42, 20}, {20, 10}, {8, 10}};
// 13: saucer, a plate of even thickness U
constexpr Vertex t13[] = {{8, 0}, {16, 0}, {50, 17}, {50, 24}, {16, 7}, {8, 7}};
// 14: dish with a thin flange, bevelled underneath down to the rim width U
constexpr Vertex t14[] = {{8, 0}, {20, 0}, {34, 12}, {50, 17}, {50, 21}, {34, 21}, {20, 11}, {8, 11}};
// 20: conical relief on one side, from the flat of diameter K out to the rim
constexpr Vertex t20[] = {{12, 0}, {50, 0}, {50, 18}, {28, 28}, {12, 28}};
// 21: conical reliefs on both sides
constexpr Vertex t21[] = {{12, 0}, {24, 0}, {50, 6}, {50, 22}, {24, 28}, {12, 28}};
// 22: conical relief on one side, cylindrical recess on the other
constexpr Vertex t22[] = {{12, 10}, {30, 10}, {30, 0}, {50, 0}, {50, 22}, {28, 30}, {12, 30}};
// 23: cylindrical recess and conical relief on the same side
constexpr Vertex t23[] = {{12, 0}, {50, 0}, {50, 16}, {35, 28}, {31, 28}, {31, 18}, {12, 18}};
// 24: as 23, with a cylindrical recess on the other side as well
constexpr Vertex t24[] = {{12, 8},  {31, 8},  {31, 0},  {50, 0},  {50, 18},
                          {35, 30}, {31, 30}, {31, 20}, {12, 20}};
// 25: as 23, with a conical relief on the other side
constexpr Vertex t25[] = {{12, 0}, {30, 0}, {50, 6}, {50, 20}, {35, 30}, {31, 30}, {31, 20}, {12, 20}};
// 26: cylindrical recess and conical relief on both sides
constexpr Vertex t26[] = {{12, 9},  {31, 9},  {31, 0},  {35, 0},  {50, 8},
                          {50, 27}, {35, 35}, {31, 35}, {31, 26}, {12, 26}};
// 27: depressed centre, plate thickness U, with a reinforcing layer
constexpr Vertex t27[] = {{12, 0}, {22, 0}, {32, 12}, {50, 12}, {50, 18}, {30, 18}, {20, 6}, {12, 6}};
// 28: depressed centre with a conical grinding part
constexpr Vertex t28[] = {{12, 0}, {20, 0}, {28, 10}, {50, 16}, {50, 22}, {27, 16}, {19, 6}, {12, 6}};
// 35: straight, working on its face
constexpr Vertex t35[] = {{10, 0}, {50, 0}, {50, 24}, {10, 24}};
// 36: straight with nuts pressed into the back face
constexpr Vertex t36[] = {{16, 0}, {50, 0}, {50, 24}, {16, 24}};
constexpr Vertex t36nut[] = {{27, 0}, {39, 0}, {39, 15}, {27, 15}};
constexpr Vertex t36hole[] = {{30, 0}, {36, 0}, {36, 12}, {30, 12}};
// 37: cylinder ring with nuts pressed into the back face of the wall
constexpr Vertex t37[] = {{34, 0}, {50, 0}, {50, 44}, {34, 44}};
constexpr Vertex t37nut[] = {{37, 0}, {47, 0}, {47, 16}, {37, 16}};
constexpr Vertex t37hole[] = {{39.5, 0}, {44.5, 0}, {44.5, 13}, {39.5, 13}};
// 38: hub on one side, disc thickness U, hub diameter J
constexpr Vertex t38[] = {{10, 0}, {50, 0}, {50, 12}, {24, 12}, {24, 30}, {10, 30}};
// 39: hubs on both sides
constexpr Vertex t39[] = {{10, 0}, {24, 0}, {24, 10}, {50, 10}, {50, 22}, {24, 22}, {24, 32}, {10, 32}};
// 41: flat cutting-off wheel (thickness exaggerated)
constexpr Vertex t41[] = {{11, 0}, {50, 0}, {50, 6}, {11, 6}};
// 42: cutting-off wheel with a depressed centre, bent with the radius Rmin
constexpr Vertex t42[] = {{11, 0}, {19, 0, 6}, {27, 9, 2}, {50, 9}, {50, 13}, {25, 13, 6}, {17, 4, 2}, {11, 4}};

constexpr Polygon p1[] = {{t1}};
constexpr Polygon p2[] = {{t2}};
constexpr Polygon p3[] = {{t3}};
constexpr Polygon p4[] = {{t4}};
constexpr Polygon p5[] = {{t5}};
constexpr Polygon p6[] = {{t6}};
constexpr Polygon p7[] = {{t7}};
constexpr Polygon p9[] = {{t9}};
constexpr Polygon p10[] = {{t10}};
constexpr Polygon p11[] = {{t11}};
constexpr Polygon p12[] = {{t12}};
constexpr Polygon p13[] = {{t13}};
constexpr Polygon p14[] = {{t14}};
constexpr Polygon p20[] = {{t20}};
constexpr Polygon p21[] = {{t21}};
constexpr Polygon p22[] = {{t22}};
constexpr Polygon p23[] = {{t23}};
constexpr Polygon p24[] = {{t24}};
constexpr Polygon p25[] = {{t25}};
constexpr Polygon p26[] = {{t26}};
constexpr Polygon p27[] = {{t27}};
constexpr Polygon p28[] = {{t28}};
constexpr Polygon p35[] = {{t35}};
constexpr Polygon p36[] = {{t36}, {t36nut, PolygonRole::Insert}, {t36hole, PolygonRole::Cutout}};
constexpr Polygon p37[] = {{t37}, {t37nut, PolygonRole::Insert}, {t37hole, PolygonRole::Cutout}};
constexpr Polygon p38[] = {{t38}};
constexpr Polygon p39[] = {{t39}};
constexpr Polygon p41[] = {{t41}};
constexpr Polygon p42[] = {{t42}};

// The reinforcing layer of type 27 runs along the middle of the plate.
constexpr Line l27[] = {{{12, 3}, {21, 3}, LineStyle::Reinforcement},
                        {{21, 3}, {31, 15}, LineStyle::Reinforcement},
                        {{31, 15}, {50, 15}, LineStyle::Reinforcement}};
// The working face of type 35 is its upper face.
constexpr Line l35[] = {{{10, 26.5}, {50, 26.5}, LineStyle::WorkingFace}};

constexpr std::array<Section, 29> kSections{{
    {1, 16, p1, {}},   {2, 38, p2, {}},   {3, 12, p3, {}},   {4, 14, p4, {}},   {5, 12, p5, {}},
    {6, 12, p6, {}},   {7, 12, p7, {}},   {9, 12, p9, {}},   {10, 10, p10, {}}, {11, 13, p11, {}},
    {12, 8, p12, {}},  {13, 8, p13, {}},  {14, 8, p14, {}},  {20, 12, p20, {}}, {21, 12, p21, {}},
    {22, 12, p22, {}}, {23, 12, p23, {}}, {24, 12, p24, {}}, {25, 12, p25, {}}, {26, 12, p26, {}},
    {27, 12, p27, l27}, {28, 12, p28, {}}, {35, 10, p35, l35}, {36, 16, p36, {}}, {37, 34, p37, {}},
    {38, 10, p38, {}}, {39, 10, p39, {}}, {41, 11, p41, {}}, {42, 11, p42, {}},
}};

constexpr bool typesAscending() {
    for (std::size_t i = 1; i < kSections.size(); ++i)
        if (kSections[i - 1].type >= kSections[i].type) return false;
    return true;
}
static_assert(typesAscending(), "one section per type, in ascending order");

constexpr bool grindingTypesCount27() {
    int n = 0;
    for (const Section& s : kSections) n += s.type < 40 ? 1 : 0;
    return n == 27;
}
static_assert(grindingTypesCount27(), "the 27 grinding wheel types");

// Every body lies in the right half, inside the outer radius, and its innermost corner
// is the bore.
constexpr bool bodiesWithinHalf() {
    for (const Section& s : kSections) {
        double inner = 1e9;
        for (const Polygon& p : s.polygons) {
            if (p.vertices.size() < 3) return false;
            for (const Vertex& v : p.vertices) {
                if (v.x <= 0 || v.x > 50 || v.y < 0) return false;
                if (p.role == PolygonRole::Body) inner = std::min(inner, v.x);
            }
        }
        if (inner != s.bore) return false;
    }
    return true;
}
static_assert(bodiesWithinHalf(), "sections are right halves with their bore innermost");

constexpr Dimension kType1Dimensions[] = {
    {DimensionKind::Horizontal, {-16, 28}, {16, 28}, 38, std::nullopt, false, "Метка5"},
    {DimensionKind::Horizontal, {-50, 0}, {50, 0}, -12, std::nullopt, false, "Метка6"},
    {DimensionKind::Vertical, {50, 0}, {50, 28}, 58, Point{64, 40}, false, "Метка4"},
};

constexpr double kEps = 1e-4;  // a step above or below a corner
constexpr double kTol = 1e-3;  // lengths shorter than this are no lengths

// Material intervals of the bodies along the horizontal line at height y (right half).
std::vector<std::pair<double, double>> materialAt(const std::vector<std::vector<OutlinePoint>>& outlines,
                                                  double y) {
    std::vector<double> xs;
    for (const auto& pts : outlines) {
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Point a = pts[i].p;
            const Point b = pts[(i + 1) % pts.size()].p;
            if ((a.y > y) != (b.y > y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<double, double>> intervals;
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) intervals.emplace_back(xs[i], xs[i + 1]);
    return intervals;
}

// The outermost radius below rho where material hides a circle of radius rho seen from
// the cutting plane along the line at height y; 0 when nothing hides it.
double hiddenUpTo(const std::vector<std::pair<double, double>>& material, double rho) {
    double m = 0;
    for (const auto& [from, to] : material)
        if (from < rho - kTol) m = std::max(m, std::min(to, rho));
    return m;
}

}  // namespace

std::span<const Section> wheelSections() { return kSections; }

std::optional<Section> wheelSection(int type) {
    for (const Section& s : kSections)
        if (s.type == type) return s;
    return std::nullopt;
}

std::vector<OutlinePoint> flattenOutline(std::span<const Vertex> vertices, int arcSegments) {
    std::vector<OutlinePoint> out;
    const std::size_t n = vertices.size();
    arcSegments = std::max(arcSegments, 1);
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& v = vertices[i];
        if (v.fillet <= 0) {
            out.push_back({{v.x, v.y}, false});
            continue;
        }
        const Vertex& prev = vertices[(i + n - 1) % n];
        const Vertex& next = vertices[(i + 1) % n];
        const double l1 = std::hypot(prev.x - v.x, prev.y - v.y);
        const double l2 = std::hypot(next.x - v.x, next.y - v.y);
        if (l1 < kTol || l2 < kTol) {
            out.push_back({{v.x, v.y}, false});
            continue;
        }
        const Point u1{(prev.x - v.x) / l1, (prev.y - v.y) / l1};
        const Point u2{(next.x - v.x) / l2, (next.y - v.y) / l2};
        const double cosInner = std::clamp(u1.x * u2.x + u1.y * u2.y, -1.0, 1.0);
        const double inner = std::acos(cosInner);  // angle between the two edges
        if (inner < 1e-6 || std::numbers::pi - inner < 1e-6) {
            out.push_back({{v.x, v.y}, false});
            continue;
        }
        // Tangent points at distance d from the corner, the centre on the bisector.
        double r = v.fillet;
        double d = r / std::tan(inner / 2);
        const double dMax = 0.5 * std::min(l1, l2);
        if (d > dMax) {
            d = dMax;
            r = d * std::tan(inner / 2);
        }
        const Point t1{v.x + u1.x * d, v.y + u1.y * d};
        const Point t2{v.x + u2.x * d, v.y + u2.y * d};
        const double bl = std::hypot(u1.x + u2.x, u1.y + u2.y);
        const double cd = std::hypot(r, d);
        const Point c{v.x + (u1.x + u2.x) / bl * cd, v.y + (u1.y + u2.y) / bl * cd};
        const double a1 = std::atan2(t1.y - c.y, t1.x - c.x);
        double a2 = std::atan2(t2.y - c.y, t2.x - c.x);
        double sweep = a2 - a1;
        while (sweep > std::numbers::pi) sweep -= 2 * std::numbers::pi;
        while (sweep < -std::numbers::pi) sweep += 2 * std::numbers::pi;
        for (int k = 0; k <= arcSegments; ++k) {
            const double a = a1 + sweep * k / arcSegments;
            out.push_back({{c.x + r * std::cos(a), c.y + r * std::sin(a)}, true});
        }
    }
    return out;
}

std::vector<Segment> backEdges(const Section& section) {
    std::vector<std::vector<OutlinePoint>> outlines;
    for (const Polygon& p : section.polygons)
        if (p.role == PolygonRole::Body) outlines.push_back(flattenOutline(p.vertices));

    std::vector<Segment> raw;
    for (const auto& pts : outlines) {
        for (const OutlinePoint& op : pts) {
            if (op.smooth) continue;
            const double rho = op.p.x;
            const double y = op.p.y;
            const double m = std::min(hiddenUpTo(materialAt(outlines, y + kEps), rho),
                                      hiddenUpTo(materialAt(outlines, y - kEps), rho));
            if (rho - m <= kTol) continue;
            if (m <= kTol) {
                raw.push_back({y, -rho, rho});
            } else {
                raw.push_back({y, -rho, -m});
                raw.push_back({y, m, rho});
            }
        }
    }
    // Merge overlapping segments at the same height.
    std::sort(raw.begin(), raw.end(), [](const Segment& a, const Segment& b) {
        return a.y != b.y ? a.y < b.y : a.x1 < b.x1;
    });
    std::vector<Segment> merged;
    for (const Segment& s : raw) {
        if (!merged.empty() && std::abs(merged.back().y - s.y) <= kTol && s.x1 <= merged.back().x2 + kTol)
            merged.back().x2 = std::max(merged.back().x2, s.x2);
        else
            merged.push_back(s);
    }
    return merged;
}

Bounds sectionBounds(const Section& section) {
    Bounds b{0, 1e9, 0, -1e9};
    auto take = [&b](double x, double y) {
        b.left = std::min(b.left, -std::abs(x));
        b.right = std::max(b.right, std::abs(x));
        b.bottom = std::min(b.bottom, y);
        b.top = std::max(b.top, y);
    };
    for (const Polygon& p : section.polygons)
        for (const Vertex& v : p.vertices) take(v.x, v.y);
    for (const Line& l : section.lines) {
        take(l.a.x, l.a.y);
        take(l.b.x, l.b.y);
    }
    if (b.bottom > b.top) b.bottom = b.top = 0;
    return b;
}

std::vector<Dimension> type1Dimensions() {
    return {std::begin(kType1Dimensions), std::end(kType1Dimensions)};
}

}  // namespace data
