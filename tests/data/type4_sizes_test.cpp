/*
 * Tests the type 4 data: the bore and height lists that follow a diameter, the rim widths U and
 * the angle that depend on the chosen sizes, and the chain that writes the window's labels.
 * chainwalk::walk plays the chain with the given picks, unpicked lists taking their first entry,
 * and the cases pin both the values written and where writing stops.
 */
#include "data/type4_sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/chain_walk.h"

namespace {

using Texts = std::vector<std::string_view>;

TEST(Type4Sizes, ListsOfEveryDiameter) {
    struct Case {
        std::string_view d;
        Texts h;
        std::string_view pickH;
        Texts t;
    };
    const Case cases[] = {
        {"250", {"  76"}, "  76", {"  10", "  13", "  16", "  20", "  25"}},
        {"300", {"127"}, "127", {"  20", "  25", "  32"}},
        {"350", {"127", "160"}, "127", {"  13", "  25", "  32"}},
        {"350", {"127", "160"}, "160", {"    8"}},
        {"400", {"127", "203"}, "127", {"  16", "  20", "  25", "  32"}},
        {"400", {"127", "203"}, "203", {"    8", "  10", "  13"}},
        {"500", {"203"}, "203", {"  32"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::type4Bores(c.d), c.h) << c.d;
        EXPECT_EQ(data::type4Heights(c.d, c.pickH), c.t) << c.d << " / " << c.pickH;
    }
    for (std::string_view d : {"", "200", "D", "25,0,0"}) EXPECT_TRUE(data::type4Bores(d).empty()) << d;
    // "203" is a bore of D 400, not of D 350, so no heights are offered.
    EXPECT_TRUE(data::type4Heights("350", "203").empty());
}

// U and the angle for the heights where they change.
TEST(Type4Sizes, RimWidthAndAngle) {
    struct Case {
        std::string_view d, h, t;
        Texts u;
        std::string_view angle;
    };
    const Case cases[] = {
        {"250", "  76", "  10", {"    4"}, "40°"},
        {"250", "  76", "  25", {"    5", "    9"}, "40°"},
        {"300", "127", "  20", {"    5"}, "40°"},
        {"300", "127", "  25", {"    6"}, "60°"},
        {"300", "127", "  32", {"    9"}, "60°"},
        {"350", "127", "  13", {"    5"}, "40°"},
        {"350", "127", "  32", {"    8"}, "40°"},
        {"350", "160", "    8", {"    3"}, "60°"},
        {"400", "127", "  16", {"    4"}, "40°"},
        {"400", "127", "  32", {"    5"}, "40°"},
        {"400", "203", "    8", {"    3"}, "60°"},
        {"400", "203", "  13", {"    3"}, "60°"},
        {"500", "203", "  32", {"    8"}, "40°"},
    };
    for (const Case& c : cases) {
        // Rim widths depend on D and T alone; D 250 with T 25 offers two, "    5" and "    9".
        EXPECT_EQ(data::type4RimWidths(c.d, c.t), c.u) << c.d << " / " << c.t;
        // The angle takes D, H and T: for D 300 and H 127 it is 40° at T 20 and 60° from T 25.
        EXPECT_EQ(data::type4Angle(c.d, c.h, c.t), c.angle) << c.d << " / " << c.h << " / " << c.t;
    }
    EXPECT_TRUE(data::type4RimWidths("250", "    8").empty());
    // A blank height gives no angle rather than a default one.
    EXPECT_EQ(data::type4Angle("250", "  76", ""), std::nullopt);
}

TEST(Type4Chain, EndStatesAndLabels) {
    using L = std::map<std::string, std::string>;
    struct Case {
        std::vector<std::string_view> picks;
        L labels;
    };
    // The blank H pick leaves the first bore, "  76", in place, and picking the second width "
    // 9" writes Метка3 as 9.
    const Case cases[] = {
        {{}, {{"A", "40°"}, {"Метка1", "ф250"}, {"Метка2", "ф76"}, {"Метка3", "4"}, {"Метка4", "10"}}},
        {{"250", "", "  25", "    9"}, {{"A", "40°"}, {"Метка1", "ф250"}, {"Метка2", "ф76"}, {"Метка3", "9"}, {"Метка4", "25"}}},
        {{"350", "160"}, {{"A", "60°"}, {"Метка1", "ф350"}, {"Метка2", "ф160"}, {"Метка3", "3"}, {"Метка4", "8"}}},
        {{"400", "203", "  13"}, {{"A", "60°"}, {"Метка1", "ф400"}, {"Метка2", "ф203"}, {"Метка3", "3"}, {"Метка4", "13"}}},
    };
    for (const Case& c : cases) {
        const auto w = chainwalk::walk(data::type4Lists(), c.picks);
        EXPECT_EQ(w.labels, c.labels) << (c.picks.empty() ? "first" : c.picks[0]);
    }
    EXPECT_EQ(data::type4Lists().lists[3].name, "F");  // the U values sit in the list F
    EXPECT_EQ(data::type4Lists().labels(Texts{"250", "  76", "  10", ""}).size(), 3u);  // up to U
}

}  // namespace
