/*
 * Tests the type 1 lookups: the bores H offered for an outer diameter D, the heights T offered for
 * a pair, and the three-list chain that feeds them and writes the labels. kPairs lists every
 * permitted pair in list order; one test checks each pair's heights against it, and another groups
 * it into runs of equal D to derive both each diameter's bore list and the whole diameter list. A
 * pair added to the data therefore has to be added here at the same position. Entries are compared
 * as padded texts while lookups read them as numbers, and blank or unreadable choices give empty
 * lists or cut the labels short.
 */
#include "data/type1_sizes.h"

#include "data/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string_view>;

// Every permitted (D, H) in list order, with the first and last height offered and the
// number of heights: bounds, exceptions and ordering all show here.
struct Pair {
    // firstT and lastT are the first and last heights as the list writes them, leading spaces
    // kept; count is how many heights the pair offers.
    std::string_view d, h, firstT, lastT;
    std::size_t count;
};
// Rows of one diameter must stay together and in bore order: the bore test groups runs of equal d,
// so a split run would show that diameter twice.
constexpr Pair kPairs[] = {
    {"      3", "    1", "    6", "  10", 3},
    {"      4", "    1,6", "    1", "  10", 11},
    {"      5", "    2", "    2", "    8", 2},
    {"      6", "    1,6", "    6", "  10", 3},
    {"      6", "    2", "    2", "  13", 9},
    {"      8", "    3", "    6", "  16", 5},
    {"      8", "    4", "    6", "  16", 3},
    {"    10", "    3", "    3,2", "  20", 9},
    {"    10", "    4", "    6", "  16", 5},
    {"    13", "    4", "    3,2", "  20", 9},
    {"    13", "    6", "    3,2", "  20", 9},
    {"    16", "    6", "    6", "  40", 9},
    {"    20", "    6", "    4", "  40", 11},
    {"    20", "    8", "  16", "  32", 3},
    {"    25", "    6", "    3,2", "  40", 12},
    {"    25", "    8", "  13", "  40", 6},
    {"    25", "  10", "  16", "  25", 3},
    {"    32", "    6", "    2,5", "  10", 7},
    {"    32", "  10", "    6", "  40", 9},
    {"    32", "  13", "    6", "  40", 9},
    {"    40", "    6", "    6", "  10", 3},
    {"    40", "    8", "    2", "  10", 8},
    {"    40", "  10", "    2", "  10", 8},
    {"    40", "  13", "    6", "  40", 9},
    {"    40", "  16", "  32", "  63", 4},
    {"    50", "  10", "    4", "    5", 2},
    {"    50", "  13", "    6", "  50", 10},
    {"    50", "  16", "    6", "  63", 11},
    {"    63", "  10", "    3,2", "  13", 7},
    {"    63", "  16", "  13", "  13", 1},
    {"    63", "  20", "    6", "  63", 11},
    {"    80", "  20", "    3,2", "100", 16},
    {"    80", "  32", "    3,2", "  63", 14},
    {"  100", "  13", "    4", "  10", 5},
    {"  100", "  20", "    4", "100", 15},
    {"  100", "  32", "    4", "  80", 14},
    {"  125", "  20", "    6", "  63", 11},
    {"  125", "  32", "    4", "  63", 13},
    {"  125", "  51", "    6", "100", 13},
    {"  150", "  20", "    4", "  63", 13},
    {"  150", "  32", "    4", "  63", 13},
    {"  150", "  51", "    6", "100", 13},
    {"  175", "  32", "    5", "  50", 11},
    {"  200", "  32", "    3,2", "  80", 15},
    {"  200", "  51", "    6", "100", 13},
    {"  200", "  76", "    4", "200", 19},
    {"  250", "  32", "    6", "  63", 11},
    {"  250", "  51", "    6", "  63", 11},
    {"  250", "  76", "    2,5", "125", 18},
    {"  250", "127", "    2,5", "160", 20},
    {"  300", "  32", "    6", "200", 17},
    {"  300", "  76", "    6", "200", 17},
    {"  300", "127", "    2,5", "200", 21},
    {"  350", "  76", "  32", "  50", 3},
    {"  350", "127", "    5", "200", 18},
    {"  350", "203", "    5", "200", 18},
    {"  400", "127", "    6", "200", 17},
    {"  400", "203", "    4", "200", 19},
    {"  450", "127", "    6", "  80", 12},
    {"  450", "203", "    6", "100", 13},
    {"  500", "203", "  10", "200", 15},
    {"  500", "305", "    8", "250", 17},
    {"  600", "203", "  10", "200", 14},
    {"  600", "305", "  10", "250", 16},
    {"  750", "305", "  16", "250", 14},
    {"  900", "305", "  25", "125", 8},
    {"1060", "305", "  40", "125", 6},
};

TEST(Type1Sizes, EveryPairOffersItsHeights) {
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(std::string(p.d) + " / " + std::string(p.h));
        Texts t = data::type1Heights(p.d, p.h);
        ASSERT_EQ(t.size(), p.count);
        EXPECT_EQ(t.front(), p.firstT);
        EXPECT_EQ(t.back(), p.lastT);
        // Heights must rise strictly by value; each text is read through readNumber and
        // dereferenced, so every height has to read as a number.
        for (std::size_t i = 1; i < t.size(); ++i) EXPECT_LT(*data::readNumber(t[i - 1]), *data::readNumber(t[i]));
    }
}

TEST(Type1Sizes, EveryDiameterOffersItsBoresInOrder) {
    std::vector<std::string_view> diameters;
    // Walks kPairs in runs of equal d: j stops at the first row of another diameter, the run's
    // bores form the expected list and i jumps to j; "      6" has two rows, so it must offer "
    // 1,6" then "    2".
    for (std::size_t i = 0; i < std::size(kPairs);) {
        Texts bores;
        std::size_t j = i;
        for (; j < std::size(kPairs) && kPairs[j].d == kPairs[i].d; ++j) bores.push_back(kPairs[j].h);
        EXPECT_EQ(data::type1Bores(kPairs[i].d), bores) << kPairs[i].d;
        diameters.push_back(kPairs[i].d);
        i = j;
    }
    // The first list, asked with no earlier choices, gives one diameter per run in the same order.
    EXPECT_EQ(data::type1Lists().lists[0].entries({}), diameters);
}

// Full lists are spelled out where heights are skipped in the middle, which first, last and count
// alone would not catch.
TEST(Type1Sizes, FullHeightListsWhereTheyMatter) {
    struct Case {
        std::string_view d, h;
        Texts t;
    };
    const Case cases[] = {
        {"      3", "    1", {"    6", "    8", "  10"}},
        {"      5", "    2", {"    2", "    8"}},  // 2,5 to 6 never offered
        {"      8", "    3", {"    6", "    8", "  10", "  13", "  16"}},
        {"      8", "    4", {"    6", "  10", "  16"}},  // 8 and 13 only with H 3
        {"    20", "    6", {"    4", "    5", "    6", "    8", "  10", "  13", "  16", "  20", "  25", "  32", "  40"}},
        {"    20", "    8", {"  16", "  25", "  32"}},  // 20 only with H 6
        {"    50", "  10", {"    4", "    5"}},
        {"    63", "  16", {"  13"}},
        {"  600", "305", {"  10", "  13", "  16", "  20", "  25", "  32", "  40", "  50", "  63", "  80", "100", "125",
                          "150", "160", "200", "250"}},
        {"  600", "203", {"  10", "  13", "  16", "  20", "  25", "  32", "  40", "  50", "  63", "  80", "100", "125",
                          "160", "200"}},  // 150 only with H 305
        {"1060", "305", {"  40", "  50", "  63", "  80", "100", "125"}},
        {"      4", "    1,6", {"    1", "    1,3", "    1,6", "    2", "    2,5", "    3,2", "    4", "    5", "    6",
                              "    8", "  10"}},
    };
    for (const Case& c : cases) EXPECT_EQ(data::type1Heights(c.d, c.h), c.t) << c.d << " / " << c.h;
}

// Lookups parse their input, so "3" finds "      3" and "1060,0" finds "1060", yet the results
// keep the list's padding.
TEST(Type1Sizes, SizesAreReadAsNumbers) {
    EXPECT_EQ(data::type1Bores("3"), Texts{"    1"});
    EXPECT_EQ(data::type1Bores("1060,0"), Texts{"305"});
    EXPECT_EQ(data::type1Heights("  500", "  305").front(), "    8");
}

// Each input here is blank, no number or no listed diameter, and each yields an empty list rather
// than a failure.
TEST(Type1Sizes, UnknownOrMalformedSizesGiveEmptyLists) {
    for (std::string_view d : {"", "      ", "      7", "2000", "abc", "1,5,0", "-3"})
        EXPECT_TRUE(data::type1Bores(d).empty()) << '"' << d << '"';
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"      3", "    2"},  // bore of another diameter
        {"      3", ""},
        {"      7", "    1"},
        {"", "    1"},
        {"      3", "x"},
    };
    // A known D with an H of another diameter gives nothing, the same as an unknown D.
    for (auto [d, h] : pairs) EXPECT_TRUE(data::type1Heights(d, h).empty()) << '"' << d << "\" / \"" << h << '"';
}

// The texts the window writes: the height, the bore and the outer diameter, in that order,
// up to the first choice that is no number (that label and the later ones keep their texts).
TEST(Type1Sizes, LabelTexts) {
    struct Case {
        std::string_view d, h, t;
        data::Labels labels;
    };
    // A blank T writes nothing, a blank H still writes T's label, and a D that is no number stops
    // after the bore; written values lose their padding, and both diameters get the ф prefix while
    // the height does not.
    const Case cases[] = {
        {"      3", "    1", "    6", {{"Метка4", "6"}, {"Метка5", "ф1"}, {"Метка6", "ф3"}}},
        {"1060", "305", "  40", {{"Метка4", "40"}, {"Метка5", "ф305"}, {"Метка6", "ф1060"}}},
        {"      4", "    1,6", "    1,3", {{"Метка4", "1,3"}, {"Метка5", "ф1,6"}, {"Метка6", "ф4"}}},
        {"  250", "  76", "    2,5", {{"Метка4", "2,5"}, {"Метка5", "ф76"}, {"Метка6", "ф250"}}},
        {"      3", "    1", "", {}},
        {"      3", "", "    6", {{"Метка4", "6"}}},
        {"D", "    1", "    6", {{"Метка4", "6"}, {"Метка5", "ф1"}}},
    };
    for (const Case& c : cases) {
        const std::array<std::string_view, 3> chosen{c.d, c.h, c.t};
        // chosen holds D, H and T in list order, while labels come out in the order height, bore,
        // diameter.
        EXPECT_EQ(data::type1Lists().labels(chosen), c.labels) << c.d << c.h << c.t;
    }
}

// The type 1 chain as the window uses it: D, then H for that D, then T for both.
TEST(Type1Chain, ListsFollowTheLookups) {
    const data::DependentLists& chain = data::type1Lists();
    ASSERT_EQ(chain.lists.size(), 3u);
    EXPECT_EQ(chain.lists[0].name, "D");
    EXPECT_EQ(chain.lists[1].name, "H");
    EXPECT_EQ(chain.lists[2].name, "T");
    // 30 is the number of runs of equal d in kPairs.
    EXPECT_EQ(chain.lists[0].entries({}).size(), 30u);
    const std::array<std::string_view, 2> dh{"  600", "305"};
    // The H list receives only the first choice, through a one-element span; for "  600" it offers
    // "203" and "305".
    EXPECT_EQ(chain.lists[1].entries(std::span(dh).first(1)), Texts({"203", "305"}));
    // The T list receives both choices and must give the same list as the direct lookup.
    EXPECT_EQ(chain.lists[2].entries(dh), data::type1Heights("  600", "305"));
    const std::array<std::string_view, 3> chosen{"1060", "305", "  40"};
    EXPECT_EQ(chain.labels(chosen),
              (data::Labels{{"Метка4", "40"}, {"Метка5", "ф305"}, {"Метка6", "ф1060"}}));
}

}  // namespace
