/*
 * Checks the type 6 size data: bores by diameter, heights and recesses by diameter and bore,
 * depths by diameter, bore and height, the wall and bottom sizes, and the chain in which
 * chainwalk::walk feeds each pick into the next list and collects the labels. Sizes under 100
 * carry two leading spaces and are compared as exact texts.
 */
#include "data/type6_sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/chain_walk.h"

namespace {

using Texts = std::vector<std::string_view>;

// D 200 and D 250 repeat once per bore because their heights and recesses change with it; under D
// 200 only bore 51 opens two heights, 40 and 63.
TEST(Type6Sizes, ListsOfEveryDiameter) {
    struct Case {
        std::string_view d;
        Texts h;
        std::string_view pickH;
        Texts t, p;
    };
    const Case cases[] = {
        {"  40", {"  13"}, "  13", {"  25"}, {"  32"}},
        {"  80", {"  20", "  22"}, "  22", {"  40"}, {"  50", "  65", "  68"}},
        {"100", {"  20", "  22"}, "  20", {"  50"}, {"  80", "  84"}},
        {"125", {"  22", "  32", "  51", "  76"}, "  76", {"  63"}, {"100", "109"}},
        {"150", {"  22", "  32", "  51", "  76"}, "  32", {"  80"}, {"125"}},
        {"175", {"  96"}, "  96", {"115"}, {"145"}},
        {"200", {"  32", "  51", "  76"}, "  32", {"  63"}, {"165"}},
        {"200", {"  32", "  51", "  76"}, "  51", {"  40", "  63"}, {"165"}},
        {"200", {"  32", "  51", "  76"}, "  76", {"  80"}, {"170"}},
        {"250", {"  76", "127", "150"}, "  76", {"100"}, {"125"}},
        {"250", {"  76", "127", "150"}, "127", {"100"}, {"195"}},
        {"250", {"  76", "127", "150"}, "150", {"100"}, {"200"}},
        {"300", {"127"}, "127", {"100"}, {"250"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::type6Bores(c.d), c.h) << c.d;
        EXPECT_EQ(data::type6Heights(c.d, c.pickH), c.t) << c.d << " / " << c.pickH;
        EXPECT_EQ(data::type6Recesses(c.d, c.pickH), c.p) << c.d << " / " << c.pickH;
    }
    // An empty text, a diameter missing from the table and a heading letter all give no bores.
    for (std::string_view d : {"", "60", "D"}) EXPECT_TRUE(data::type6Bores(d).empty()) << d;
    EXPECT_TRUE(data::type6Recesses("  40", "  20").empty());
}

TEST(Type6Sizes, DepthsFollowTheirCondition) {
    struct Case {
        std::string_view d, h, t;
        Texts f;
    };
    // Under D 200 the height decides the depth (40 gives 27, 63 gives 50), while under D 250 the
    // bore decides it (150 drops 48).
    const Case cases[] = {
        {"100", "  22", "  50", {"  25", "  40"}},
        {"200", "  51", "  40", {"  27"}},  // D 200: by T
        {"200", "  51", "  63", {"  50"}},
        {"200", "  32", "  63", {"  50"}},
        {"200", "  76", "  80", {"  65"}},
        {"250", "  76", "100", {"  48", "  75"}},  // D 250: by H
        {"250", "127", "100", {"  48", "  75"}},
        {"250", "150", "100", {"  75"}},
    };
    for (const Case& c : cases) EXPECT_EQ(data::type6Depths(c.d, c.h, c.t), c.f) << c.d << c.h << c.t;
    // Among the bores of D 200 only 51 offers height 40, so bore 32 with that height has no
    // depths.
    EXPECT_TRUE(data::type6Depths("200", "  32", "  40").empty());
}

// Half up only in the three named cases; everything else is cut off.
TEST(Type6Sizes, WallAndBottom) {
    struct Case {
        std::string_view d, p, t;
        long long w;
    };
    // The expected walls equal (D − P) / 2: 80 and 65 give 7.5, cut to 7; 125 and 100 give 12.5,
    // raised to 13; 250 and 125 give 62.5, cut to 62.
    const Case cases[] = {
        {"  40", "  32", "  25", 4},  {"  80", "  65", "  40", 7},  {"  80", "  68", "  40", 6},
        {"100", "  84", "  50", 8},   {"125", "100", "  63", 13},   {"125", "109", "  63", 8},
        {"150", "125", "  80", 13},   {"175", "145", "115", 15},    {"200", "165", "  40", 18},
        {"200", "165", "  63", 18},   {"200", "170", "  80", 15},   {"250", "125", "100", 62},
        {"250", "195", "100", 27},    {"250", "200", "100", 25},    {"300", "250", "100", 25},
    };
    for (const Case& c : cases) EXPECT_EQ(data::type6Wall(c.d, c.p, c.t), c.w) << c.d << " / " << c.p;
    EXPECT_EQ(data::type6Wall("  80", "", "  40"), std::nullopt);
    // The bottom is the first size less the second, so 40 − 27 = 13.
    EXPECT_EQ(data::type6Bottom("  40", "  27"), 13);
    EXPECT_EQ(data::type6Bottom("  80", "  65"), 15);
    EXPECT_EQ(data::type6Bottom("  50", "  25,5"), 24);  // whole part
    EXPECT_EQ(data::type6Bottom("  50", ""), std::nullopt);
}

TEST(Type6Chain, EndStatesAndLabels) {
    using L = std::map<std::string, std::string>;
    struct Case {
        std::vector<std::string_view> picks;
        L labels;
    };
    // Unpicked or empty steps take their list's first entry. The second case therefore runs D 80,
    // bore 20, height 40, recess 65 and depth 32, which gives wall 7 and bottom 40 − 32 = 8 in the
    // starred labels.
    const Case cases[] = {
        {{},
         {{"Метка9", "4*"}, {"Метка11", "5*"}, {"Метка1", "ф40"}, {"Метка2", "ф32"}, {"Метка3", "ф13"},
          {"Метка4", "25"}, {"Метка10", "20"}}},
        {{"  80", "", "", "  65"},
         {{"Метка9", "7*"}, {"Метка11", "8*"}, {"Метка1", "ф80"}, {"Метка2", "ф65"}, {"Метка3", "ф20"},
          {"Метка4", "40"}, {"Метка10", "32"}}},
        {{"200", "  51", "  40"},
         {{"Метка9", "18*"}, {"Метка11", "13*"}, {"Метка1", "ф200"}, {"Метка2", "ф165"}, {"Метка3", "ф51"},
          {"Метка4", "40"}, {"Метка10", "27"}}},
        {{"200", "  76"},
         {{"Метка9", "15*"}, {"Метка11", "15*"}, {"Метка1", "ф200"}, {"Метка2", "ф170"}, {"Метка3", "ф76"},
          {"Метка4", "80"}, {"Метка10", "65"}}},
    };
    for (const Case& c : cases) {
        const auto w = chainwalk::walk(data::type6Lists(), c.picks);
        EXPECT_EQ(w.labels, c.labels) << (c.picks.empty() ? "first" : c.picks[0]);
    }
    // W needs D, P and T; nothing is written before it.
    EXPECT_TRUE(data::type6Lists().labels(Texts{"  40", "  13", "  25", "", "  20"}).empty());
    EXPECT_EQ(data::type6Lists().labels(Texts{"  40", "  13", "  25", "  32", ""}).size(), 1u);
}

}  // namespace
