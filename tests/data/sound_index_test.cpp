/*
 * Checks the sound index tables, looked up by hardness grade. The corundum and green carbide
 * tables give whole rows, and the roughing and vulcanite tables give single cells. Grades match
 * only as the tables write them, leading spaces included, so "М1" and a Latin "  M1" find nothing.
 * A grade listed in one table can be absent from another, and each lookup then returns an empty
 * optional.
 */
#include "data/sound_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using Row = data::SoundIndexRow;

// In every tested grade, the two ceramic tables agree in the last two columns and differ only in
// the second, where the carbide table often shows "-". Each row repeats the grade as written,
// spaces included.
TEST(SoundIndex, CeramicTablesByGrade) {
    struct Case {
        std::string_view grade;
        std::optional<Row> corundum;
        std::optional<Row> carbide;
    };
    const Case cases[] = {
        {"  М1", Row{"  М1", "35; 37", "33; 35", "33; 35"}, Row{"  М1", "-", "33; 35", "33; 35"}},  // first rows
        {"СМ2", Row{"СМ2", "49", "45; 47", "43; 45"}, Row{"СМ2", "53", "45; 47", "43; 45"}},
        {"СТ1", Row{"СТ1", "55", "51; 53", "49"}, Row{"СТ1", "59", "51; 53", "49"}},
        {"СТ2", Row{"СТ2", "57", "53", "51"}, Row{"СТ2", "-", "53", "51"}},
        {"  Т1", Row{"  Т1", "61", "55; 57", "-"}, Row{"  Т1", "-", "55; 57", "-"}},
        {"  Т2", Row{"  Т2", "61", "57", "-"}, Row{"  Т2", "-", "57", "-"}},
        {"  ВТ", Row{"  ВТ", "63", "-", "-"}, Row{"  ВТ", "-", "-", "-"}},  // last rows
        {"М1", std::nullopt, std::nullopt},    // without its aligning spaces
        {"  M1", std::nullopt, std::nullopt},  // Latin M
        {"  ЧТ", std::nullopt, std::nullopt},  // only in the roughing table
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grade));
        EXPECT_EQ(data::soundIndexCorundumRow(c.grade), c.corundum);
        EXPECT_EQ(data::soundIndexGreenCarbideRow(c.grade), c.carbide);
    }
}

// The tested roughing grades carry a number or are "  ЧТ", while the vulcanite grades are bare
// letters such as "СМ". No tested grade is found in both tables. "С" without its spaces is in
// neither, while "  С" is in the vulcanite table.
TEST(SoundIndex, TablesByHardnessAlone) {
    struct Case {
        std::string_view grade;
        std::optional<std::string_view> roughing;
        std::optional<std::string_view> vulcanite;
    };
    const Case cases[] = {
        {"  С2", "33; 35", std::nullopt},
        {"СТ3", "35; 37", std::nullopt},
        {"  ЧТ", "41", std::nullopt},
        {"СМ", std::nullopt, "19; 21"},
        {"  С", std::nullopt, "23; 25"},
        {"СТ", std::nullopt, "27; 29; 31"},  // three alternatives
        {"  Т", std::nullopt, "33; 35"},
        {"  Т1", "37", std::nullopt},
        {"С", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grade));
        EXPECT_EQ(data::soundIndexRoughingCell(c.grade), c.roughing);
        EXPECT_EQ(data::soundIndexVulcaniteCell(c.grade), c.vulcanite);
    }
}

}  // namespace
