/*
 * Tests the type 41 and type 42 data: the series of lists each cutting diameter offers, the ф
 * caption of a diameter, and the chains whose labels the windows write. A series is looked up by
 * the diameter's exact entry text, padding and brackets included, and " (356)" gives the same
 * series as "  350". The chain cases play the windows through chainwalk::walk, where unpicked
 * lists take their first entry, and further cases count how many labels are written before the
 * first list without a choice.
 */
#include "data/type41_sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/chain_walk.h"

namespace {

using Texts = std::vector<std::string_view>;

TEST(Type41Sizes, SeriesOfADiameter) {
    struct Case {
        std::string_view d;
        Texts t, h;
    };
    const Case cases[] = {
        {"    50", {"  0,3", "  0,6", "  1,0", "  2,0", "  2,5", "  3,2"}, {"  10"}},
        {"  115", {"  1,0", "  1,6", "  2,0", "  2,5", "  3,0", "  3,2"}, {"  22", "  23"}},
        {"  300", {"  2,0", "  2,5", "  3,0", "  3,2", "  4,0", "  6,0"}, {"  20", "  23", "  25,4", "  32", "  40", "  51"}},
        {" (356)", {"  2,5", "  3,2", "  4,0"}, {"  20", "  23", "  25,4", "  32", "  40"}},  // as 350
        {" (457)", {"  3,2", "  4,0", "  5,0"}, {"  25,4", "  32", "  40", "  51", "  60"}},
        {" (762)", {"  6,0", "  8,0"}, {"  60", "  80", "100", "152,4"}},
        {"1800", {"16,0", "20,0"}, {"203,2", "304,8"}},
    };
    // The expected series is built from the two lists in the order the struct declares them.
    for (const Case& c : cases) EXPECT_EQ(data::type41Series(c.d), (data::Type41Series{c.t, c.h})) << c.d;
    EXPECT_EQ(data::type41Series("  350"), data::type41Series(" (356)"));
    // Entries are matched exactly, leading spaces included.
    for (std::string_view d : {"50", "  50", "(356)", "356", "", "  115 "}) EXPECT_EQ(data::type41Series(d), std::nullopt) << d;
}

TEST(Type42Sizes, SeriesOfADiameter) {
    // The two trailing fields end up in the labels as "Rmin6" and "4min", as the chain cases below
    // show.
    const data::Type42Series first{{"  2,0", "  2,5", "  3,2"}, {"  10"}, {"  23"}, 6, "4"};
    EXPECT_EQ(data::type42Series("    80"), first);
    const data::Type42Series small{{"  2,0", "  2,5", "  3,0", "  3,2", "  4,0"}, {"  22", "  23"}, {"  42", "  45"}, 10, "4,6"};
    // Five diameters share one and the same series.
    for (std::string_view d : {"  115", "  125", "  150", "  180", "  230"}) EXPECT_EQ(data::type42Series(d), small) << d;
    EXPECT_EQ(data::type42Series("  100")->u, (Texts{"  2,0", "  2,5", "  3,2"}));  // no 3,0 and no 4,0
    EXPECT_EQ(data::type42Series(" (508)"), (data::Type42Series{{"  5,0", "  6,0"}, {"  40", "  60"}, {"122"}, 10, "7,5"}));
    EXPECT_EQ(data::type42Series("  800"), (data::Type42Series{{"  8,0", "10,0"}, {"  60", "  80", "100"}, {"210"}, 10, "13"}));
    EXPECT_EQ(data::type42Series("1250"), (data::Type42Series{{"13,0", "16,0"}, {"127"}, {"325"}, 12, "18"}));
    // "  300" is a type 41 diameter but not a type 42 one, and "80" misses for lack of padding.
    for (std::string_view d : {"    50", "  300", "80", ""}) EXPECT_EQ(data::type42Series(d), std::nullopt) << d;
}

TEST(Type41Sizes, DiameterCaption) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"    50", "ф50"}, {" (356)", "ф356"}, {" (610)", "ф610"}, {"1800", "ф1800"}, {"  400", "ф400"},
    };
    // The caption drops the padding and brackets and adds ф, but only for a listed entry; "(356)"
    // without its leading space gets none.
    for (auto [d, caption] : cases) EXPECT_EQ(data::cuttingDiameterCaption(d), caption) << d;
    EXPECT_EQ(data::cuttingDiameterCaption(""), std::nullopt);
    EXPECT_EQ(data::cuttingDiameterCaption("(356)"), std::nullopt);
}

TEST(Type41Chains, EndStatesAndLabels) {
    using L = std::map<std::string, std::string>;
    struct Case {
        const data::DependentLists& chain;
        std::vector<std::string_view> picks;
        L labels;
    };
    // Written values lose their padding and a trailing ",0": the pick "20,0" is written as "20",
    // and the bore comes first, so " (356)" alone shows the first bore ф20 and the first thickness
    // 2,5.
    const Case cases[] = {
        {data::type41Lists(), {}, {{"Метка4", "ф50"}, {"Метка5", "ф10"}, {"Метка6", "0,3"}}},
        {data::type41Lists(), {" (356)"}, {{"Метка4", "ф356"}, {"Метка5", "ф20"}, {"Метка6", "2,5"}}},
        {data::type41Lists(), {"1800", "20,0", "304,8"}, {{"Метка4", "ф1800"}, {"Метка5", "ф304,8"}, {"Метка6", "20"}}},
        {data::type42Lists(),
         {},
         {{"Метка11", "ф80"}, {"Метка13", "2"}, {"Метка14", "2"}, {"Метка16", "ф10"}, {"Метка12", "ф23"},
          {"Метка15", "Rmin6"}, {"Метка17", "4min"}}},
        {data::type42Lists(),
         {"  150", "  3,2"},
         {{"Метка11", "ф150"}, {"Метка13", "3,2"}, {"Метка14", "3,2"}, {"Метка16", "ф22"}, {"Метка12", "ф42"},
          {"Метка15", "Rmin10"}, {"Метка17", "4,6min"}}},
        {data::type42Lists(),
         {"1000"},
         {{"Метка11", "ф1000"}, {"Метка13", "10"}, {"Метка14", "10"}, {"Метка16", "ф127"}, {"Метка12", "ф325"},
          {"Метка15", "Rmin12"}, {"Метка17", "18min"}}},
    };
    for (const Case& c : cases) {
        const auto w = chainwalk::walk(c.chain, c.picks);
        EXPECT_EQ(w.labels, c.labels) << (c.picks.empty() ? "first" : c.picks[0]);
    }
    // Both dependent lists are refilled by the diameter alone.
    const data::DependentLists& t41 = data::type41Lists();
    // The third list is asked with a blank second choice and still gives the full bore list of D "
    // 125".
    EXPECT_EQ(t41.lists[2].entries(Texts{"  125", ""}), data::type41Series("  125")->h);
}

// A label whose list has no selection ends the writing; the ones before it are written.
TEST(Type41Chains, LabelsStopAtTheFirstListWithoutSelection) {
    const data::Labels t41 = data::type41Lists().labels(Texts{"  125", "  0,6", ""});
    ASSERT_EQ(t41.size(), 1u);
    EXPECT_EQ(t41[0], (data::LabelText{"Метка4", "ф125"}));
    // A blank diameter stops the writing before anything, whatever the later choices hold.
    EXPECT_TRUE(data::type41Lists().labels(Texts{"", "  0,6", "  13"}).empty());

    struct Case {
        Texts chosen;
        std::size_t written;
    };
    // Type 42 writes D's label alone, then three labels once the first list is chosen (the value
    // goes to both Метка13 and Метка14), four with the bore, and all seven once the last list is
    // chosen.
    const Case cases[] = {
        {{"  500", "", "", ""}, 1},
        {{"  500", "  5,0", "", ""}, 3},
        {{"  500", "  5,0", "  40", ""}, 4},
        {{"  500", "  5,0", "  40", "122"}, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(data::type42Lists().labels(c.chosen).size(), c.written) << c.written;
}

}  // namespace
