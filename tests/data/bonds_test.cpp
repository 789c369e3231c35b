/*
 * Checks bondOf, which turns a bond marking into its name and application text. The expected
 * applications are taken by index from bondApplications itself, so markings that share a text
 * compare against the same entry.
 */
#include "data/bonds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

TEST(Bonds, MarkingShowsNameAndApplication) {
    const auto& B = data::bondApplications;
    struct Case {
        std::string_view marking;
        std::optional<std::string_view> name;
        std::string_view application;
    };
    // The cases include markings that must not be caught by a longer neighbour ("Б" against "Б1"),
    // a Latin look-alike, a trailing space, an unlisted number and the empty text, all of which
    // give no bond.
    const Case cases[] = {
        {"К0", "Керамическая", B[0]},  // first entry
        {"К1", "Керамическая", B[1]},
        {"К8", "Керамическая", B[1]},  // same as К1
        {"К5", "Керамическая", B[3]},  // the window's default
        {"К7", "Керамическая", B[3]},
        {"Б", "Бакелитовая", B[4]},    // not caught by Б1
        {"Б1", "Бакелитовая", B[5]},
        {"БУ", "Бакелитовая", B[8]},
        {"В", "Вулканитовая", B[9]},
        {"В1", "Вулканитовая", B[9]},
        {"ПФ", "Поливинилформалевая (поропластовая)", B[13]},
        {"С", "Силикатная", B[14]},
        {"М", "Магнезиальная", B[15]},  // last entry
        {"K5", std::nullopt, {}},       // Latin K
        {"Б ", std::nullopt, {}},
        {"Б4", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.marking));
        const auto b = data::bondOf(c.marking);
        // The two sides must agree on presence before anything is read, and ASSERT_EQ ends the
        // test rather than dereference a missing result.
        ASSERT_EQ(b.has_value(), c.name.has_value());
        if (!b) continue;
        EXPECT_EQ(b->name, *c.name);
        EXPECT_EQ(b->application, c.application);
    }
    // The default index must point at К5.
    EXPECT_EQ(data::bonds[data::defaultBondIndex].marking, "К5");
    // The magnesia bond adds a sentence to the silicate one.
    EXPECT_TRUE(B[15].starts_with(B[14]));
    EXPECT_NE(B[15], B[14]);
}

}  // namespace
