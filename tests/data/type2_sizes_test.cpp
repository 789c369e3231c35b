/*
 * Tests the type 2 and type 36 data: the wall of each type 2 ring, the bore and height lists that
 * follow a chosen diameter, and the chains the two windows drive. chainwalk::walk plays a chain
 * with the given picks and collects the labels written; lists left unpicked take their first
 * entry, which the cases without picks show. Lookups read their inputs as numbers, and blank or
 * foreign choices give empty lists, no wall, or cut the labels short.
 */
#include "data/type2_sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/chain_walk.h"

namespace {

using Texts = std::vector<std::string_view>;

// The wall of every type 2 ring as the standard's table gives it: half up for D 200 and
// 400, cut off for the rest.
TEST(Type2Sizes, WallOfEveryRing) {
    struct Case {
        std::string_view d, h;
        long long w;
    };
    // The walls are half of D minus H: (200 - 76) / 2 = 62, and 37.5 for D 200, H 125 rounds up to
    // 38, while 48.5 for D 300, H 203 drops to 48 and 72.5 for D 450, H 305 drops to 72.
    const Case cases[] = {
        {"200", "  76", 62}, {"200", " 125", 38}, {"200", " 150", 25}, {"200", " 160", 20}, {"300", "203", 48},
        {"300", "250", 25},  {"400", "305", 48},  {"450", "250", 100}, {"450", "305", 72},  {"450", "380", 35},
        {"500", "380", 60},  {"500", "400", 50},  {"600", "380", 110}, {"600", "480", 60},
    };
    // The count ties this list to type2Sizes, so a ring added there fails here until its wall is
    // listed.
    ASSERT_EQ(std::size(cases), data::type2Sizes.size());
    for (const Case& c : cases) EXPECT_EQ(data::type2Wall(c.d, c.h), c.w) << c.d << " / " << c.h;
    // A blank bore, or a diameter that is no number, gives no wall at all, not 0.
    EXPECT_EQ(data::type2Wall("200", ""), std::nullopt);
    EXPECT_EQ(data::type2Wall("D", "  76"), std::nullopt);
}

TEST(Type2Sizes, BoresAndHeights) {
    struct Case {
        std::string_view d;
        Texts h;
        std::string_view pickH;
        Texts t;
    };
    const Case cases[] = {
        {"200", {"  76", " 125", " 150", " 160"}, " 125", {"  80"}},
        {"200", {"  76", " 125", " 150", " 160"}, " 160", {"100"}},
        {"300", {"203", "250"}, "203", {"  80", "160"}},
        {"400", {"305"}, "305", {"  63", "125"}},
        {"450", {"250", "305", "380"}, "250", {"125", "150"}},
        {"450", {"250", "305", "380"}, "380", {"125", "150"}},
        {"500", {"380", "400"}, "400", {"100", "125", "150"}},
        {"600", {"380", "480"}, "480", {"100", "150"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::type2Bores(c.d), c.h) << c.d;
        EXPECT_EQ(data::type2Heights(c.d, c.pickH), c.t) << c.d << " / " << c.pickH;
    }
    EXPECT_EQ(data::type2Heights("  200", "125"), Texts{"  80"});  // read as numbers
    for (std::string_view d : {"", "250", "20", "abc", "1,5,0"}) EXPECT_TRUE(data::type2Bores(d).empty()) << d;
    // "  76" is a bore of D 200 only, so paired with D 300 it offers no heights.
    EXPECT_TRUE(data::type2Heights("300", "  76").empty());  // a bore of another diameter
    EXPECT_TRUE(data::type2Heights("200", "").empty());
}

TEST(Type36Sizes, BoresAndHeights) {
    struct Case {
        std::string_view d;
        Texts h;
        std::string_view pickH;
        Texts t;
    };
    const Case cases[] = {
        {"400", {"160", "301"}, "301", {"50"}},  {"450", {"305"}, "305", {"63"}},
        {"500", {"203"}, "203", {"60"}},         {"600", {"305"}, "305", {"75"}},
        {"650", {"  50"}, "  50", {"40"}},       {"700", {"  51"}, "  51", {"50"}},
        {"750", {"  25", "  50", "350"}, "  25", {"70"}},
        {"750", {"  25", "  50", "350"}, "  50", {"40", "50"}},
        {"750", {"  25", "  50", "350"}, "350", {"45"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::type36Bores(c.d), c.h) << c.d;
        EXPECT_EQ(data::type36Heights(c.d, c.pickH), c.t) << c.d << " / " << c.pickH;
    }
    EXPECT_TRUE(data::type36Bores("200").empty());
    // "  51" belongs to D 700, so with D 650 no height is found.
    EXPECT_TRUE(data::type36Heights("650", "  51").empty());
}

// The end states of the two windows: first entries of every list after choosing D (and H).
TEST(Type2Chains, EndStatesAndLabels) {
    struct Case {
        const data::DependentLists& chain;
        std::vector<std::string_view> picks;
        std::map<std::string, std::string> labels;
    };
    const Case cases[] = {
        {data::type2Lists(), {}, {{"Метка3", "62"}, {"Метка1", "ф200"}, {"Метка2", "ф76"}, {"A", "80"}}},
        {data::type2Lists(), {"200", " 125"}, {{"Метка3", "38"}, {"Метка1", "ф200"}, {"Метка2", "ф125"}, {"A", "80"}}},
        {data::type2Lists(), {"300"}, {{"Метка3", "48"}, {"Метка1", "ф300"}, {"Метка2", "ф203"}, {"A", "80"}}},
        {data::type2Lists(), {"600", "480", "150"}, {{"Метка3", "60"}, {"Метка1", "ф600"}, {"Метка2", "ф480"}, {"A", "150"}}},
        {data::type36Lists(), {}, {{"Метка4", "ф400"}, {"Метка5", "50"}, {"Метка6", "ф160"}}},
        {data::type36Lists(), {"750", "  50", "50"}, {{"Метка4", "ф750"}, {"Метка5", "50"}, {"Метка6", "ф50"}}},
    };
    for (const Case& c : cases) {
        // The picks are D, then H, then T; the name of the first pick, or "first" when there is
        // none, tags a failure.
        const auto w = chainwalk::walk(c.chain, c.picks);
        EXPECT_EQ(w.labels, c.labels) << (c.picks.empty() ? "first" : c.picks[0]);
    }
    // Labels are written in the window's order and stop at the first unreadable choice.
    const Texts noT{"200", "  76", ""};
    // With T blank, the wall, D and H labels are written and the T label "A" is not.
    const data::Labels written = data::type2Lists().labels(noT);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].label, "Метка3");
    EXPECT_EQ(written[2].label, "Метка2");
    // With H blank nothing is written, not even D: the wall needs H and its label comes first.
    EXPECT_TRUE(data::type2Lists().labels(Texts{"200", "", ""}).empty());
    // Type 36 writes D's label, then T's, then stops at the blank H.
    EXPECT_EQ(data::type36Lists().labels(Texts{"400", "", "50"}).size(), 2u);
}

}  // namespace
