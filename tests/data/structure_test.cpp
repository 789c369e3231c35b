/*
 * Checks the structure number tables. structureGrainShare gives the grain share for numbers 0 to
 * 12, and structureApplication gives the matching text from structureApplications, where
 * neighbouring numbers can share one text. Numbers outside 0 to 12 give an empty application.
 */
#include "data/structure.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The share is 60 minus twice the number, so 7 gives 46 and 12 gives 36. The applications cover
// ranges of numbers, so 5 and 6 share S[3], and 11 and 12 share S[7].
TEST(Structure, NumberShowsShareAndApplication) {
    const auto& S = data::structureApplications;
    struct Case {
        int n;
        std::string_view share;
        std::string_view application;
    };
    const Case cases[] = {
        {0, "60", S[0]}, {2, "56", S[0]}, {3, "54", S[1]}, {4, "52", S[2]}, {5, "50", S[3]},
        {6, "48", S[3]}, {7, "46", S[4]}, {8, "44", S[5]}, {9, "42", S[5]}, {10, "40", S[6]},
        {11, "38", S[7]}, {12, "36", S[7]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(data::structureGrainShare(c.n), c.share);
        EXPECT_EQ(data::structureApplication(c.n), c.application);
    }
    // The default structure entry is "  7", with its two aligning spaces.
    EXPECT_EQ(data::structureEntries[data::defaultStructure], "  7");
    EXPECT_EQ(data::structureApplication(-1), "");
    EXPECT_EQ(data::structureApplication(13), "");
}

// Some application texts are built from others: S[1] extends S[0] with further kinds of work, and
// S[5] is S[4] and S[6] joined by one space.
TEST(Structure, JoinedApplicationsRepeatTheirNeighbours) {
    const auto& S = data::structureApplications;
    EXPECT_EQ(S[1], std::string(S[0]) +
                        " Профильное шлифование; шлифование с большими подачами и переменной нагрузкой. Отрезные работы.");
    EXPECT_EQ(S[5], std::string(S[4]) + " " + std::string(S[6]));
}

}  // namespace
