// Drawings of heads, segments and bars: one for every picture the windows name, each
// carrying the letters of its size table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/bar_sizes.h"
#include "data/head_sizes.h"
#include "data/segment_sizes.h"
#include "data/tool_drawings.h"

namespace {

// Collects a drawing's dimension texts as a set, so the order and repeats of dimensions do not
// matter when they are compared with a table heading.
std::set<std::string> letters(const data::ToolDrawing& d) {
    std::set<std::string> out;
    for (const auto& dim : d.dimensions) out.emplace(dim.text);
    return out;
}

// Keeps the text of every cell whose top row lies inside the header rows; header cells with equal
// texts become one entry in the set.
std::set<std::string> headingOf(const data::GridPicture& p) {
    std::set<std::string> out;
    for (const auto& c : p.grid.cells)
        if (c.row < p.grid.headerRows) out.emplace(c.text);
    return out;
}

TEST(ToolDrawings, EveryTableTypeIsDrawnWithTheLettersOfItsTable) {
    for (const auto& t : data::kHeadTypes) {
        const auto* d = data::findToolDrawing(t.picture);
        ASSERT_NE(d, nullptr) << t.picture;
        std::set<std::string> want = headingOf(*t.table);
        // The letters a drawing must show are the table heading plus the fixed figures its table
        // lacks, added per entry text.
        if (t.entry == "DW") want.insert({"75°", "ф6"});  // a fixed shank and cone angle
        if (t.entry == "EW") want.insert({"60°", "R2 max"});
        if (t.entry == "F-1W") want.insert("R2 max");
        EXPECT_EQ(letters(*d), want) << t.picture;
    }
    for (const auto& t : data::kSegmentTypes) {
        const auto* d = data::findToolDrawing(t.drawing);
        ASSERT_NE(d, nullptr) << t.drawing;
        // A segment type without a size table still needs a drawing, checked just above, but has
        // no heading to compare its letters with.
        if (!t.table) continue;
        std::set<std::string> want = headingOf(*t.table);
        if (t.entry == "11С") want.insert({"75", "35"});  // its section is fixed
        EXPECT_EQ(letters(*d), want) << t.drawing;
    }
    // Expected letters of each bar type by its position in kBarTypes; the loop reads bars[i] for
    // every index, so this array must keep pace with that list and its order.
    const std::set<std::string> bars[] = {{"L", "B", "C"}, {"L", "B", "C"}, {"L", "B"}, {"L", "D"}, {"L", "D"}};
    for (std::size_t i = 0; i < data::kBarTypes.size(); ++i) {
        const auto* d = data::findToolDrawing(data::kBarTypes[i].drawing);
        ASSERT_NE(d, nullptr) << data::kBarTypes[i].drawing;
        EXPECT_EQ(letters(*d), bars[i]) << data::kBarTypes[i].drawing;
    }
    const auto* aw = data::findToolDrawing("AW");
    ASSERT_NE(aw, nullptr);
    EXPECT_EQ(letters(*aw), (std::set<std::string>{"D", "H", "d", "h"}));
    EXPECT_EQ(data::findToolDrawing("И_БКр"), nullptr);  // the round bar's picture is И_Бкр
}

TEST(ToolDrawings, SpecialSegmentsCarryFiguresAndOutlinesAreClosedAndFinite) {
    for (const char* name : {"И_6С", "И_7С", "И_9С", "И_10С"}) {
        const auto* d = data::findToolDrawing(name);
        ASSERT_NE(d, nullptr) << name;
        // Each dimension on a special segment must end in a digit or a degree sign, a figure
        // rather than a letter; the cast keeps isdigit defined for the bytes of non-ASCII text.
        for (const std::string& t : letters(*d))
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(t.back())) || t.ends_with("°")) << name << " " << t;
    }
    for (const auto& d : data::toolDrawings()) {
        // Every drawing must have bounds of positive width and height.
        const auto b = data::drawingBounds(d);
        EXPECT_LT(b.left, b.right) << d.name;
        EXPECT_LT(b.bottom, b.top) << d.name;
        // The ASSERT ends the test before front() is read from an empty path list.
        ASSERT_FALSE(d.paths.empty()) << d.name;
        EXPECT_TRUE(d.paths.front().closed) << d.name;
        // The first path is the outline: closed and with at least three points, so it encloses an
        // area.
        EXPECT_GE(d.paths.front().points.size(), 3u) << d.name;
    }
}

}  // namespace
