#include "data/wheel_type_tables.h"

#include "data/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using data::GridTable;
using data::SizeTableDesign;
using Texts = std::vector<std::string_view>;

const SizeTableDesign& window(std::string_view name) {
    static std::vector<SizeTableDesign> all(data::kSizeTableDesigns.begin(), data::kSizeTableDesigns.end());
    const auto it = std::find_if(all.begin(), all.end(), [&](const SizeTableDesign& w) { return w.name == name; });
    EXPECT_NE(it, all.end()) << name;
    return *it;
}

// The texts of one grid row, left to right (a merged cell is read in every row it covers).
Texts gridRow(const GridTable& t, int row) {
    Texts texts;
    for (int c = 0; c < t.cols; ++c) {
        const data::GridCell* cell = data::cellAt(t, row, c);
        texts.push_back(cell ? cell->text : "<none>");
    }
    return texts;
}

double number(std::string_view s) { return data::readNumber(s).value_or(-1); }
std::string_view bare(std::string_view s) {  // without the parentheses of a size not recommended
    if (s.size() > 2 && s.front() == '(' && s.back() == ')') return s.substr(1, s.size() - 2);
    return s;
}

// Rows of the tables as the grids show them: the first and last rows of the four tall ones
// bound the series, the short ones are given whole.
struct RowCase {
    std::string_view window;
    int row;  // grid row; negative: counted from the end
    Texts texts;
};

const RowCase kRows[] = {
    {"Tip3", 0, {"63", "10", "10", "20", "5", "3,0", "20°", "25"}},
    {"Tip3", -1, {"500", "32", "203", "260", "13", "5,0", "30°", "407"}},
    {"Tip5", 0, {"10", "13", "3", "5", "6"}},
    {"Tip5", -3, {"600", "50", "305", "", ""}},
    {"Tip5", -2, {"600", "63", "305", "", ""}},
    {"Tip5", -1, {"600", "80", "305", "", ""}},
    {"Tip7", 0, {"100", "25", "32", "88", "8", "8"}},
    {"Tip7", 1, {"125", "40", "32", "109", "16", "16"}},
    {"Tip7", -3, {"900", "63", "305", "740", "16", "16"}},
    {"Tip7", -2, {"900", "80", "305", "740", "16", "16"}},
    {"Tip7", -1, {"900", "100", "305", "740", "25", "25"}},
    {"Tip11", 0, {"50", "25", "13", "40", "16", "70°", "70°", "5", "25", "8", "34"}},
    {"Tip11", -2, {"250", "140", "100", "190", "100", "80°", "80°", "30", "155", "40", "200"}},
    {"Tip11", -1, {"300", "150", "150", "230", "110", "80°", "80°", "35", "190", "40", "247"}},
    {"Tip10", 0, {"D", "T", "H", "K", "F", "W"}},
    {"Tip10", 2, {"150", "10", "32", "65", "3", "6"}},
    {"Tip10", 3, {"150", "16", "51", "65", "5", "6"}},
    {"Tip12", 0, {"D", "T", "H", "K", "N", "U", "W", "A", "E", "J"}},
    {"Tip12", 2, {"100", "10; (13)", "20", "40", "4", "2", "6", "15°", "6,9", "22"}},
    {"Tip12", 5, {"(175)", "16; 20", "32", "75", "3", "3", "16", "25°", "12; 17", "120; 100"}},
    {"Tip12", 7, {"250", "25", "32", "100", "10", "6", "13", "15°", "15", "108"}},
    {"Tip14", 0, {"D", "T", "H", "K", "N", "U", "r", "A", "A₁", "E", "J"}},
    {"Tip14", 1, {"100", "10", "20", "40", "4", "2; 3", "3", "15°", "10°", "6", "40; 48"}},
    {"Tip14", 2, {"150", "10", "32", "80", "–", "2", "3", "30°", "7°", "10", "122"}},
    {"Tip14", 6, {"(280)", "25", "40", "105", "7", "4; 8", "3", "15°", "6°", "18", "123; 153"}},
    {"Tip14", 8, {"350", "40", "127", "200", "–", "2", "12", "45°", "7°", "40", "274"}},
    {"Tip23", 0, {"D", "T", "H", "P", "U", "A", "N", "F"}},
    {"Tip23", 1, {"300", "50", "127", "200", "25", "20°", "18", "7"}},
    {"Tip23", 4, {"600", "80", "305", "375", "35", "10°", "20", "15"}},
    {"Tip23", 5, {"750", "80", "305", "500", "35", "10°", "22", "13"}},
};

TEST(WheelTypeTables, RowsAsShown) {
    for (const RowCase& c : kRows) {
        const GridTable& t = window(c.window).tablePicture.grid;
        const int row = c.row < 0 ? t.rows + c.row : c.row;
        SCOPED_TRACE(std::string(c.window) + " row " + std::to_string(row));
        EXPECT_EQ(gridRow(t, row), c.texts);
    }
}

// A value repeated down one diameter is one merged cell; a new diameter starts new cells.
struct MergeCase {
    std::string_view window;
    int row, col;
    std::string_view text;
    int top, span;
};

const MergeCase kMerges[] = {
    {"Tip10", 2, 0, "150", 1, 3},   // one diameter over the three rows
    {"Tip10", 1, 2, "32", 1, 2},    // the bore of the first two
    {"Tip10", 3, 5, "6", 1, 3},
    {"Tip14", 3, 0, "150", 2, 2},   // two rows of 150, their bore and bottom written once
    {"Tip14", 3, 2, "32", 2, 2},
    {"Tip14", 3, 8, "10°", 3, 1},   // differing angles stay apart
    {"Tip14", 4, 2, "32", 4, 1},    // the bore of 200 is not joined to that of 150
    {"Tip5", -1, 0, "600", -3, 3},  // the largest wheel: its three heights under one bore
    {"Tip5", -1, 2, "305", -3, 3},
    {"Tip5", -1, 3, "", -3, 3},
    {"Tip7", -2, 4, "16", -3, 2},   // recess depths shared by the two lower heights of 900
    {"Tip7", -1, 4, "25", -1, 1},
    {"Tip3", 2, 1, "10", 1, 3},     // 80 x 10 with three bores
    {"Tip3", 0, 0, "63", 0, 1},
};

TEST(WheelTypeTables, RepeatedValuesAreMergedWithinADiameter) {
    for (const MergeCase& c : kMerges) {
        const GridTable& t = window(c.window).tablePicture.grid;
        const int row = c.row < 0 ? t.rows + c.row : c.row;
        const int top = c.top < 0 ? t.rows + c.top : c.top;
        SCOPED_TRACE(std::string(c.window) + " row " + std::to_string(row) + " col " + std::to_string(c.col));
        const data::GridCell* cell = data::cellAt(t, row, c.col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text, c.text);
        EXPECT_EQ(cell->row, top);
        EXPECT_EQ(cell->rowSpan, c.span);
    }
}

// The rows written between the first and last of the tall tables follow the geometry of
// their type, so that no row contradicts its neighbours.
TEST(WheelTypeTables, WrittenSeriesHoldTheirGeometry) {
    const double tan20 = std::tan(20 * M_PI / 180), tan30 = std::tan(30 * M_PI / 180);
    for (const auto& r : data::kType3Sizes) {
        SCOPED_TRACE(std::string(r[0]) + " x " + std::string(r[1]) + " x " + std::string(r[2]));
        const double d = number(bare(r[0])), t = number(r[1]), h = number(r[2]), p = number(r[3]), f = number(r[4]),
                     u = number(r[5]), j = number(r[7]);
        const double tanA = r[6] == "20°" ? tan20 : tan30;
        ASSERT_TRUE(r[6] == "20°" || r[6] == "30°");
        EXPECT_EQ(j, std::ceil(d - 2 * (t - u) / tanA - 1e-9));  // flat rounded up to the millimetre
        EXPECT_LT(h, p);
        EXPECT_LT(p, j);
        EXPECT_LT(f, t);
    }
    for (const auto& r : data::kType5Sizes) {
        SCOPED_TRACE(std::string(r[0]) + " x " + std::string(r[1]) + " x " + std::string(r[2]));
        if (r[0] == "600") {
            EXPECT_EQ(r[3], "");
            continue;
        }
        EXPECT_LT(number(r[2]), number(r[3]));
        EXPECT_LT(number(r[3]), number(bare(r[0])));
        EXPECT_LT(number(r[4]), number(r[1]));
    }
    for (const auto& r : data::kType7Sizes) {
        SCOPED_TRACE(std::string(r[0]) + " x " + std::string(r[1]) + " x " + std::string(r[2]));
        EXPECT_LT(number(r[2]), number(r[3]));
        EXPECT_LT(number(r[3]), number(r[0]));
        EXPECT_LT(number(r[4]) + number(r[5]), number(r[1]));
    }
    for (const auto& r : data::kType11Sizes) {
        SCOPED_TRACE(std::string(r[0]) + " x " + std::string(r[1]) + " x " + std::string(r[2]));
        const double d = number(bare(r[0])), t = number(r[1]), p = number(r[3]), w = number(r[7]), e = number(r[9]);
        EXPECT_EQ(p, d - 2 * w);  // rim inside diameter
        if (d > 50) {  // the depth of the cup; the first row is given as it is
            EXPECT_EQ(number(r[4]), t - e);
        }
        EXPECT_EQ(r[5], r[6]);
        EXPECT_LT(number(r[2]), number(r[8]));  // the bore lies inside the bottom
        EXPECT_LT(number(r[8]), p);
    }
}

TEST(WheelTypeTables, ScrollingMovesTheBodyAndTheStrip) {
    const auto& tip3 = *window("Tip3").scrolled;
    const auto& tip5 = *window("Tip5").scrolled;
    const auto& tip7 = *window("Tip7").scrolled;
    EXPECT_EQ(data::pictureTopTwips(tip3.viewport, 3), -3180);
    EXPECT_EQ(data::pictureTopTwips(tip5.viewport, 10), -19700);
    EXPECT_EQ(data::pictureTopTwips(tip5.viewport, 0), 0);
    EXPECT_EQ(data::sizeStripTopTwips(tip7, 0), 1770);
    EXPECT_EQ(data::sizeStripTopTwips(tip7, 1), 1760);
    EXPECT_EQ(data::sizeStripTopTwips(tip7, 20), 1760);
    EXPECT_EQ(data::sizeStripTopTwips(tip3, 0), 2160);
    EXPECT_EQ(data::sizeStripTopTwips(tip3, 5), 2160);

    // At the end of the range the whole last row of every tall table is in view, its lower
    // edge at most 20 twips above the bottom of the viewport; a step less hides part of it.
    for (const SizeTableDesign& w : data::kSizeTableDesigns) {
        if (!w.scrolled) continue;
        SCOPED_TRACE(w.name);
        const auto& v = w.scrolled->viewport;
        const int bottomAtMax = data::pictureTopTwips(v, v.scrollMax) + w.tablePicture.heightTwips;
        EXPECT_LE(bottomAtMax, v.heightTwips);
        EXPECT_GE(bottomAtMax, v.heightTwips - 20);
        EXPECT_GT(data::pictureTopTwips(v, v.scrollMax - 1) + w.tablePicture.heightTwips, v.heightTwips);
    }
}

struct WindowCase {
    std::string_view name, caption;
    int width, height;
    bool note, bold, table, scrolled;
};

const WindowCase kWindows[] = {
    {"Tip3", "Тип 3", 5985, 5760, true, true, true, true},
    {"Tip5", "Тип 5", 4110, 5760, true, true, true, true},
    {"Tip7", "Тип 7", 6120, 5775, true, true, true, true},
    {"Tip10", "Тип 10", 3480, 3675, false, false, true, false},
    {"Tip11", "Тип 11", 5415, 6705, true, true, true, true},
    {"Tip12", "Тип 12", 5685, 4140, true, true, true, false},
    {"Tip14", "Тип 14", 6240, 4395, true, true, true, false},
    {"Tip23", "Тип 23", 4905, 3540, false, true, true, false},
    {"Tip26", "Тип 26", 3300, 2430, false, false, false, false},
};

TEST(WheelTypeTables, Windows) {
    ASSERT_EQ(std::size(kWindows), data::kSizeTableDesigns.size());
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        const auto w = data::sizeTableDesign(c.name);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->caption, c.caption);
        EXPECT_EQ(w->width, c.width);
        EXPECT_EQ(w->height, c.height);
        EXPECT_EQ(w->note.has_value(), c.note);
        EXPECT_EQ(w->sansSerifBold, c.bold);
        EXPECT_EQ(!w->tableName.empty(), c.table);
        EXPECT_EQ(w->scrolled.has_value(), c.scrolled);
        if (w->scrolled) {
            // The strip carries the headings of the body's columns, over the same widths.
            const GridTable& strip = w->scrolled->strip.grid;
            EXPECT_EQ(strip.cols, w->tablePicture.grid.cols);
            EXPECT_EQ(gridRow(strip, 0).front(), "D");
        }
    }
    EXPECT_EQ(window("Tip23").drawing.x, 960);
    EXPECT_FALSE(data::sizeTableDesign("Tip1"));
    EXPECT_FALSE(data::sizeTableDesign("tip3"));
}

// Every column of a table is named on its drawing, once, and the drawing names nothing else;
// the type without a table names the sizes of its designation.
TEST(WheelTypeTables, DrawingsNameTheColumns) {
    for (const SizeTableDesign& w : data::kSizeTableDesigns) {
        SCOPED_TRACE(w.name);
        std::multiset<std::string_view> letters;
        for (const data::Dimension& d : w.dimensions()) {
            EXPECT_EQ(d.label, d.text);
            letters.insert(d.text);
        }
        std::multiset<std::string_view> expected;
        if (w.scrolled) {
            for (const auto& t : gridRow(w.scrolled->strip.grid, 0)) expected.insert(t);
        } else if (!w.tableName.empty()) {
            for (const auto& t : gridRow(w.tablePicture.grid, 0)) expected.insert(t);
        } else {
            expected = {"D", "T", "H", "N", "P", "F", "G"};
        }
        EXPECT_EQ(letters, expected);
    }
}

}  // namespace
