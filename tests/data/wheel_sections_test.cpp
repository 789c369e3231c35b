#include "data/wheel_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using data::Segment;

// The circular edges behind the cutting plane, for profiles where they differ.
struct EdgeCase {
    int type;
    std::vector<Segment> edges;  // by height, left to right
};

const EdgeCase edgeCases[] = {
    // Straight: the lower and upper faces show across the bore.
    {1, {{0, -50, 50}, {28, -50, 50}}},
    // Recess on one side: its floor shows across the recess, its rim across the top.
    {5, {{0, -50, 50}, {16, -32, 32}, {30, -50, 50}}},
    // Hub on one side: the shoulder is not seen across the bore.
    {38, {{0, -50, 50}, {12, -50, -24}, {12, 24, 50}, {30, -24, 24}}},
    // Grooves between hub and rim: their openings show across the faces.
    {10, {{0, -50, 50}, {9, -42, -22}, {9, 22, 42}, {21, -42, -22}, {21, 22, 42}, {30, -50, 50}}},
    // Cup with a rounded inner corner: the floor shows across the bore (beyond it the floor
    // is the outline), and the rounding, a smooth turn, adds no edge.
    {6, {{0, -50, 50}, {12, -12, 12}, {46, -50, 50}}},
};

TEST(WheelSections, BackEdges) {
    for (const EdgeCase& c : edgeCases) {
        SCOPED_TRACE(c.type);
        const auto section = data::wheelSection(c.type);
        ASSERT_TRUE(section);
        const std::vector<Segment> edges = data::backEdges(*section);
        ASSERT_EQ(edges.size(), c.edges.size());
        for (std::size_t i = 0; i < edges.size(); ++i) {
            EXPECT_NEAR(edges[i].y, c.edges[i].y, 1e-6) << i;
            EXPECT_NEAR(edges[i].x1, c.edges[i].x1, 1e-3) << i;
            EXPECT_NEAR(edges[i].x2, c.edges[i].x2, 1e-3) << i;
        }
    }
}

TEST(WheelSections, LookupByTypeNumber) {
    for (int type : {1, 9, 27, 39, 41, 42}) EXPECT_TRUE(data::wheelSection(type)) << type;
    for (int type : {0, 8, 15, 40, 43, -1}) EXPECT_FALSE(data::wheelSection(type)) << type;
}

TEST(WheelSections, FilletBecomesATangentArc) {
    // An inner right-angled corner rounded with radius 3: the arc runs from the wall to the
    // floor, every point on the circle around (38, 15).
    const data::Vertex corner[] = {{50, 0}, {50, 20}, {41, 20}, {41, 12, 3}, {12, 12}, {12, 0}};
    const auto pts = data::flattenOutline(corner, 4);
    ASSERT_EQ(pts.size(), 5u + 5u);
    EXPECT_FALSE(pts[2].smooth);
    for (int i = 3; i <= 7; ++i) {
        EXPECT_TRUE(pts[i].smooth) << i;
        EXPECT_NEAR(std::hypot(pts[i].p.x - 38, pts[i].p.y - 15), 3, 1e-9) << i;
    }
    EXPECT_NEAR(pts[3].p.x, 41, 1e-9);
    EXPECT_NEAR(pts[3].p.y, 15, 1e-9);
    EXPECT_NEAR(pts[7].p.x, 38, 1e-9);
    EXPECT_NEAR(pts[7].p.y, 12, 1e-9);
    EXPECT_FALSE(pts[8].smooth);
}

}  // namespace
