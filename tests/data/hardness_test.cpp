#include "data/hardness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// What choosing a grade shows: the degree found by its text, the application by its position.
TEST(Hardness, GradeShowsDegreeAndApplicationGroup) {
    struct Case {
        int index;
        std::string_view degree;
        int group;  // 0 softest .. 4 hardest
    };
    const Case cases[] = {
        {0, "весьма мягкий", 0},         // first entry
        {6, "средне-мягкий", 0},         // СМ2: last of the soft group
        {7, "средний", 1},               // С1: first of the medium group
        {8, "средний", 1},               // С2: the window's default
        {9, "средне-твердый", 2},
        {11, "средне-твердый", 2},
        {12, "твердый", 3},
        {13, "твердый", 3},
        {14, "весьма твердый", 4},
        {15, "весьма твердый", 4},       // ВТ2 and ЧТ1: other degrees, same application
        {16, "чрезвычайно твердый", 4},
        {17, "чрезвычайно твердый", 4},  // last entry
    };
    for (const auto& c : cases) {
        const auto entry = data::hardnessGrades[static_cast<std::size_t>(c.index)].entry;
        SCOPED_TRACE(std::string(entry));
        EXPECT_EQ(data::hardnessDegree(entry), c.degree);
        EXPECT_EQ(data::hardnessApplicationGroup(c.index), c.group);
        EXPECT_EQ(data::hardnessApplication(c.index), data::hardnessApplications[static_cast<std::size_t>(c.group)]);
    }
    EXPECT_EQ(data::hardnessGrades[data::defaultHardnessIndex].entry, "С2");
    EXPECT_FALSE(data::hardnessApplications[1].ends_with("."));
}

TEST(Hardness, DegreeNeedsTheExactText) {
    for (std::string_view text : {"C2" /* Latin C */, "С", "С2 ", " С2", "СТ", ""}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(data::hardnessDegree(text), std::nullopt);
    }
}

// The shape check rejects each way a hand-edited rules text could go wrong.
TEST(Hardness, RulesShapeCheckCatchesBrokenTexts) {
    constexpr std::array<int, 11> one{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
    std::string good;
    for (int n = 1; n <= 11; ++n) good += "      " + std::to_string(n) + ". Правило.\r\n";
    ASSERT_TRUE(data::hardnessRulesWellFormed(good, one));

    // The fourth rule over two lines, the first ending with its space, and the same without it.
    auto twoLines = one;
    twoLines[3] = 2;
    const auto fifth = good.find("      5.");
    const std::string continued = good.substr(0, fifth - 2) + " \r\nпродолжение.\r\n" + good.substr(fifth);
    const std::string withoutSpace = good.substr(0, fifth) + "продолжение.\r\n" + good.substr(fifth);
    ASSERT_TRUE(data::hardnessRulesWellFormed(continued, twoLines));

    struct Case {
        std::string text;
        std::array<int, 11> lines;
        const char* fault;
    };
    const Case cases[] = {
        {good.substr(0, good.size() - 2), one, "no CR LF after the last line"},
        {good.substr(0, good.find("      11.")), one, "a rule missing"},
        {std::string(good).replace(good.find("      3."), 8, "      4."), one, "a number out of order"},
        {std::string(good).replace(good.find("      3."), 6, "     "), one, "five spaces before a number"},
        {std::string(good).replace(good.find("      3."), 8, "      3)"), one, "no full stop after the number"},
        {withoutSpace, twoLines, "a broken line without its space"},
        {continued, one, "more lines than the rule has"},
        {good, twoLines, "fewer lines than the rule has"},
        {std::string(good).replace(good.find("\r\n"), 0, " "), one, "a space after a rule's last line"},
        {std::string(good).replace(good.find("\r\n"), 2, "\n"), one, "a bare line feed"},
    };
    for (const auto& c : cases) EXPECT_FALSE(data::hardnessRulesWellFormed(c.text, c.lines)) << c.fault;
}

}  // namespace
