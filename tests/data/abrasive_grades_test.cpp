/*
 * Checks the grade lookup. gradeDisplay turns a grade text into the material name, description and
 * picture shown for it, and the lower-level functions are checked at their edges. pictureForPrefix
 * and descriptionForPrefix take the number read from the grade's first two characters. Every table
 * is walked in a loop under SCOPED_TRACE, so a failure names the grade or prefix that broke.
 */
#include "data/abrasive_grades.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using data::MaterialPicture;
using P = MaterialPicture;

// Both markers lie outside the group range 1..9, so they cannot be mistaken for a group.
// noDescription expects no description value at all, while emptyDescription expects a present but
// empty text.
constexpr int noDescription = -1;  // the description label is left as it is
constexpr int emptyDescription = 0;

// One row of gradeCases. material is nullopt where the grade text is not an exact list entry, even
// if its prefix still yields a description and a picture.
struct GradeCase {
    std::string_view grade;
    std::optional<std::string_view> material;
    int descriptionGroup;  // 1..9, or one of the two markers above
    std::optional<MaterialPicture> picture;
};

// What choosing (or being handed) a grade text writes into the window.
const GradeCase gradeCases[] = {
    {"12А", "Электрокорунд нормальный", 1, P::NormalCorundum},          // first entry
    {"16А", "Электрокорунд нормальный", 1, P::NormalCorundum},          // last of "up to 16"
    {"24А", "Электрокорунд белый", 2, P::WhiteCorundum},           // the window's default
    {"33А", "Электрокорунд хромистый", 3, P::PinkChromiumCorundum},
    {"37А", "Электрокорунд титанистый", 4, P::PinkChromiumCorundum},
    {"38А", "Электрокорунд циркониевый", 5, P::ZirconiumCorundum},       // 38 overrides "37 or more"
    {"43А", "Монокорунд", 6, P::PinkChromiumCorundum},    // monocorundum shares the pink wheel
    {"54С", "Карбид кремния черный", 7, P::BlackSiliconCarbide},
    {"62С", "Карбид кремния зеленый", 8, P::GreenSiliconCarbide},
    {"65С", "Карбид кремния зеленый", 8, P::GreenSiliconCarbide},
    {"95А", "Электрокорунд хром-титанистый", 9, P::PinkChromiumCorundum},    // last entry
    // Not in the list: the name needs the exact text, the rest only the prefix.
    {"24A", std::nullopt, 2, P::WhiteCorundum},          // Latin A
    {"40А", std::nullopt, emptyDescription, P::PinkChromiumCorundum},
    {"17А", std::nullopt, emptyDescription, std::nullopt},
    {"35С", std::nullopt, emptyDescription, std::nullopt},
    {"А12", std::nullopt, noDescription, std::nullopt},  // prefix is not a number
    {"", std::nullopt, noDescription, std::nullopt},
};

TEST(AbrasiveGrades, ChoosingAGradeFillsNameDescriptionAndPicture) {
    for (const auto& c : gradeCases) {
        SCOPED_TRACE(std::string(c.grade));
        const auto d = data::gradeDisplay(c.grade);
        EXPECT_EQ(d.material, c.material);
        // The three branches follow the marker convention: absent, present and empty, or equal to
        // the text of the numbered group.
        if (c.descriptionGroup == noDescription) {
            EXPECT_FALSE(d.description.has_value());
        } else if (c.descriptionGroup == emptyDescription) {
            ASSERT_TRUE(d.description.has_value());
            EXPECT_TRUE(d.description->empty());
        } else {
            // Group numbers count from 1, so group 2 is read from abrasiveGroups[1].
            EXPECT_EQ(d.description, data::abrasiveGroups[c.descriptionGroup - 1].description);
        }
        EXPECT_EQ(d.picture, c.picture);
    }
}

// Walks the real grade list rather than hand-picked cases. Each entry's own group must give both
// its material and its description, and every entry must get some picture.
TEST(AbrasiveGrades, EveryListEntryFindsItsGroupAndAPicture) {
    for (const auto& g : data::abrasiveGrades) {
        SCOPED_TRACE(std::string(g.grade));
        const auto d = data::gradeDisplay(g.grade);
        EXPECT_EQ(d.material, data::abrasiveGroups[g.group - 1].material);
        EXPECT_EQ(d.description, data::abrasiveGroups[g.group - 1].description);
        EXPECT_TRUE(d.picture.has_value());
    }
}

// The ordered picture rules at their edges, and the description ranges beside them.
TEST(AbrasiveGrades, PrefixNumberEdges) {
    struct Case {
        double prefix;
        std::optional<MaterialPicture> picture;
        int descriptionGroup;  // 0: the empty text
    };
    // Each pair sits on both sides of a rule's edge: 16 still gives NormalCorundum and group 1,
    // while 17 gives nothing. The picture rules are wider than the description ranges, so 39 to 42
    // get the pink picture but an empty text. The -3 case shows the first rule has no lower bound.
    const Case cases[] = {
        {-3, P::NormalCorundum, 1},      {0, P::NormalCorundum, 1},
        {16, P::NormalCorundum, 1},      {17, std::nullopt, 0},
        {21, std::nullopt, 0},           {22, P::WhiteCorundum, 2},
        {25, P::WhiteCorundum, 2},       {26, std::nullopt, 0},
        {32, P::PinkChromiumCorundum, 3}, {34, P::PinkChromiumCorundum, 3},
        {35, std::nullopt, 0},           {36, std::nullopt, 0},
        {37, P::PinkChromiumCorundum, 4}, {38, P::ZirconiumCorundum, 5},
        {39, P::PinkChromiumCorundum, 0}, {42, P::PinkChromiumCorundum, 0},
        {45, P::PinkChromiumCorundum, 6}, {46, P::PinkChromiumCorundum, 0},
        {53, P::BlackSiliconCarbide, 7}, {55, P::BlackSiliconCarbide, 7},
        {56, P::PinkChromiumCorundum, 0}, {62, P::GreenSiliconCarbide, 8},
        {65, P::GreenSiliconCarbide, 8}, {66, P::PinkChromiumCorundum, 0},
        {94, P::PinkChromiumCorundum, 0}, {95, P::PinkChromiumCorundum, 9},
        {99, P::PinkChromiumCorundum, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(data::pictureForPrefix(c.prefix), c.picture);
        const auto text = data::descriptionForPrefix(c.prefix);
        // A group of 0 here stands for the empty text; there is no absent case at this level.
        if (c.descriptionGroup == 0)
            EXPECT_TRUE(text.empty());
        else
            EXPECT_EQ(text, data::abrasiveGroups[c.descriptionGroup - 1].description);
    }
}

TEST(AbrasiveGrades, PrefixIsTheFirstTwoCharacters) {
    // The prefix is taken in characters, not bytes, and a leading space still reads as a number. A
    // single-character text is read whole, as "7" gives 7.
    EXPECT_EQ(data::gradePrefixNumber("95А"), 95.0);
    EXPECT_EQ(data::gradePrefixNumber(" 5А"), 5.0);
    EXPECT_EQ(data::gradePrefixNumber("А5"), std::nullopt);  // two characters, three bytes
    EXPECT_EQ(data::gradePrefixNumber("7"), 7.0);
}

// The descriptions are shown as written: double spaces, a missing final full stop
// and a trailing space stay.
TEST(AbrasiveGrades, DescriptionsKeepTheirIrregularSpacing) {
    // doubleSpaces is how many runs of two spaces the text holds, and ending is the exact tail it
    // must keep.
    struct Case {
        int group;
        int doubleSpaces;
        std::string_view ending;
    };
    const Case cases[] = {
        {1, 1, "."}, {2, 0, "."}, {3, 0, "."}, {4, 0, "а"}, {5, 0, "."},
        {6, 0, "."}, {7, 1, "."}, {8, 0, "."}, {9, 0, ". "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const auto text = data::abrasiveGroups[c.group - 1].description;
        int doubles = 0;
        // The search resumes two places after each hit, so three spaces in a row count once: the
        // second find, started at index 2, sees only one space.
        for (auto at = text.find("  "); at != std::string_view::npos; at = text.find("  ", at + 2)) ++doubles;
        EXPECT_EQ(doubles, c.doubleSpaces);
        // The endings pin the irregular tails: group 4 ends on a letter with no full stop, and
        // group 9 keeps a trailing space.
        EXPECT_TRUE(text.ends_with(c.ending));
    }
}

// Picture numbers count from 1, and the pink chromium picture is numbered last, equal to the
// picture count.
TEST(AbrasiveGrades, PicturesAreNumberedLikeTheHiddenImages) {
    EXPECT_EQ(data::pictureNumber(P::NormalCorundum), 1);
    EXPECT_EQ(data::pictureNumber(P::ZirconiumCorundum), 3);
    EXPECT_EQ(data::pictureNumber(P::PinkChromiumCorundum), data::materialPictureCount);
}

}  // namespace
