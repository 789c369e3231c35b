/*
 * Checks the grit list and what choosing a grit shows. The grain size is looked up by exact entry
 * text, while the content indices and the application text come from the list position.
 * gritDisplay takes both text and index, so a text that matches no row leaves the grain size empty
 * while the index-driven fields still fill. The last test counts spacing features in the
 * application texts, which are shown unchanged.
 */
#include "data/grits.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// application is the 1-based group number; its text is gritApplications[application - 1].
struct GritCase {
    int index;
    std::string_view entry;
    std::string_view grainSize;
    data::ContentIndices indices;  // В, П, Н, Д
    int application;
};

// The whole list: every index rule changes its value somewhere inside it, and the
// coarse and micro grits that share a grain size differ only in the index columns.
const GritCase gritCases[] = {
    {0, "200", "2500-2000", {"-", "55", "45", "41"}, 1},
    {1, "160", "2000-1600", {"-", "55", "45", "41"}, 1},
    {2, "125", "1600-1250", {"-", "55", "45", "41"}, 1},
    {3, "100", "1250-1000", {"-", "55", "45", "41"}, 1},
    {4, "  80", "1000-800", {"-", "55", "45", "41"}, 1},
    {5, "  63", "800-630", {"-", "55", "45", "41"}, 2},
    {6, "  50", "630-500", {"-", "55", "45", "41"}, 2},
    {7, "  40", "500-400", {"-", "55", "45", "41"}, 3},
    {8, "  32", "400-315", {"-", "55", "45", "41"}, 3},
    {9, "  25", "315-250", {"-", "55", "43", "39"}, 3},
    {10, "  20", "250-200", {"-", "55", "43", "39"}, 4},
    {11, "  16", "200-160", {"-", "55", "43", "39"}, 4},
    {12, "  12", "160-125", {"-", "55", "45", "41"}, 5},
    {13, "  10", "125-100", {"-", "55", "45", "41"}, 5},
    {14, "    8", "100-80", {"-", "55", "45", "41"}, 5},
    {15, "    6", "80-63", {"-", "55", "40", "36"}, 5},
    {16, "    5", "63-50", {"-", "55", "40", "36"}, 6},
    {17, "    4", "50-40", {"-", "55", "40", "36"}, 6},
    {18, "    3", "40-28", {"-", "55", "40", "36"}, 6},
    {19, "М63", "63-50", {"60", "50", "45", "42"}, 7},
    {20, "М50", "50-40", {"60", "50", "45", "42"}, 7},
    {21, "М40", "40-28", {"60", "50", "45", "42"}, 7},
    {22, "М28", "28-20", {"60", "50", "45", "42"}, 7},
    {23, "М20", "20-14", {"60", "50", "40", "37"}, 7},
    {24, "М14", "14-10", {"60", "50", "40", "37"}, 7},
    {25, "М10", "10-7", {"55", "45", "40", "37"}, 7},
    {26, "М7", "7-5", {"55", "45", "40", "37"}, 7},
    {27, "М5", "5-3", {"55", "45", "40", "37"}, 7},
};

TEST(Grits, ChoosingAGritFillsTheRow) {
    // Checked first so that grits[c.index] below stays in range.
    ASSERT_EQ(std::size(gritCases), data::grits.size());
    for (const auto& c : gritCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(data::grits[c.index].entry, c.entry);  // list order and exact text
        const auto d = data::gritDisplay(c.entry, c.index);
        EXPECT_EQ(d.grainSize, c.grainSize);
        EXPECT_EQ(d.indices, c.indices);
        // Group numbers are 1-based and the texts array is 0-based. Row 12 is group 5, so its text
        // is gritApplications[4].
        EXPECT_EQ(data::gritApplicationGroup(c.index), c.application);
        EXPECT_EQ(d.application, data::gritApplications[c.application - 1]);
    }
}

TEST(Grits, GrainSizeNeedsTheExactEntry) {
    const std::string_view misses[] = {
        "10",      // without its alignment
        " 10",     // one space short
        "  10 ",   // trailing space
        "M40",     // Latin M
        "М4",
        "",
    };
    for (auto text : misses) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(data::grainSize(text), std::nullopt);
    }
    // A text of no row leaves the grain size alone; the index still fills the rest.
    const auto d = data::gritDisplay("M40", 21);
    EXPECT_EQ(d.grainSize, std::nullopt);
    EXPECT_EQ(d.indices, (data::ContentIndices{"60", "50", "45", "42"}));
    EXPECT_EQ(d.application, data::gritApplications[6]);
}

TEST(Grits, WindowOpensOnGritTen) {
    // The default index lands on entry "  10", row 13 of the table above, with its leading spaces.
    const auto& g = data::grits[data::defaultGritIndex];
    const auto d = data::gritDisplay(g.entry, data::defaultGritIndex);
    EXPECT_EQ(g.entry, "  10");
    EXPECT_EQ(d.grainSize, "125-100");
    EXPECT_EQ(d.indices, (data::ContentIndices{"-", "55", "45", "41"}));
    EXPECT_EQ(d.application, data::gritApplications[4]);
}

// The texts are shown as written.
TEST(Grits, TextsKeepTheirSpacing) {
    // doubleSpaces counts two-space runs in an application text, and latinRa says whether "Ra = "
    // occurs in it.
    struct Case {
        int application;
        int doubleSpaces;
        bool latinRa;
    };
    const Case cases[] = {{1, 0, false}, {2, 0, false}, {3, 0, true}, {4, 0, true},
                          {5, 0, true},  {6, 1, true},  {7, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        const auto text = data::gritApplications[c.application - 1];
        int doubles = 0;
        // Searching again two past each hit counts non-overlapping pairs, so a run of three spaces
        // counts once and four count twice.
        for (auto at = text.find("  "); at != std::string_view::npos; at = text.find("  ", at + 2)) ++doubles;
        EXPECT_EQ(doubles, c.doubleSpaces);
        EXPECT_EQ(text.find("Ra = ") != std::string_view::npos, c.latinRa);
    }
}

}  // namespace
