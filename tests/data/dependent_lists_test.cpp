#include "data/dependent_lists.h"

#include "data/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

namespace {

using data::Entries;
using data::Selections;

// A: "1", "2", "x". B depends on A: two entries for 1, none for 2, one for x.
// C depends on B. Labels: "LB" the caption of B, then "LA" the caption of A.
constexpr std::array<data::DependentList, 3> kLists{
    data::DependentList{"A", [](Selections) { return Entries{"1", "2", "x"}; }},
    data::DependentList{"B",
                        [](Selections s) {
                            if (s[0] == "1") return Entries{"10", "11"};
                            if (s[0] == "x") return Entries{"5"};
                            return Entries{};
                        }},
    data::DependentList{"C", [](Selections s) { return s[1] == "11" ? Entries{"c2", "c3"} : Entries{"c1"}; }},
};

data::Labels labelTexts(Selections chosen) {
    data::Labels out;
    for (auto [label, source] : {std::pair{"LB", 1}, std::pair{"LA", 0}}) {
        auto text = data::numberCaption(chosen[source]);
        if (!text) break;
        out.push_back({label, *text});
    }
    return out;
}

const data::DependentLists kChain{kLists, labelTexts};

TEST(DependentLists, CascadeChoosesFirstEntries) {
    data::ListsState s = data::openLists(kChain);
    EXPECT_EQ(s.chosen, (Entries{"1", "10", "c1"}));
    data::chooseEntry(kChain, s, 1, 1);
    EXPECT_EQ(s.chosen, (Entries{"1", "11", "c2"}));
    EXPECT_EQ(s.entries[2], (Entries{"c2", "c3"}));
    EXPECT_EQ(s.labels, (data::Labels{{"LB", "11"}, {"LA", "1"}}));
}

TEST(DependentLists, EmptyRefillEndsTheCascade) {
    data::ListsState s = data::openLists(kChain);
    data::chooseEntry(kChain, s, 1, 1);
    data::chooseEntry(kChain, s, 0, 1);
    EXPECT_TRUE(s.entries[1].empty());
    EXPECT_EQ(s.chosen, (Entries{"2", "", "c2"}));     // C keeps what it had
    EXPECT_EQ(s.entries[2], (Entries{"c2", "c3"}));
    EXPECT_EQ(s.labels, (data::Labels{{"LB", "11"}, {"LA", "1"}}));  // the first label already fails
}

TEST(DependentLists, LabelsStopAtTheFirstUnreadableSource) {
    data::ListsState s = data::openLists(kChain);
    data::chooseEntry(kChain, s, 0, 2);
    EXPECT_EQ(s.chosen, (Entries{"x", "5", "c1"}));
    EXPECT_EQ(s.labels, (data::Labels{{"LB", "5"}, {"LA", "1"}}));  // LA keeps its text
}

}  // namespace
