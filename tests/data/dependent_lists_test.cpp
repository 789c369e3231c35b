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

TEST(DependentLists, LabelsStopAtTheFirstUnreadableSource) {
    const std::array<std::string_view, 3> readable{"x", "5", "c1"};
    EXPECT_EQ(kChain.labels(readable), (data::Labels{{"LB", "5"}}));  // LA keeps its text
    const std::array<std::string_view, 3> empty{"1", "", "c1"};
    EXPECT_TRUE(kChain.labels(empty).empty()) << "the first label already fails";
    const std::array<std::string_view, 3> both{"1", "11", "c2"};
    EXPECT_EQ(kChain.labels(both), (data::Labels{{"LB", "11"}, {"LA", "1"}}));
}

}  // namespace
