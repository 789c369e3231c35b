/*
 * Checks the wheel type table and the lookups over it: exact entry search, the dimension-button
 * caption, conversion of old designations to type numbers, and the dimension window found by entry
 * text or by number. Entries are matched as exact texts, and one-digit numbers carry two leading
 * spaces.
 */
#include "data/wheel_types.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

TEST(WheelTypes, LookupByExactEntry) {
    struct Case {
        std::string_view entry, pattern, name, window;
    };
    // The pattern and name strings are compared verbatim, spacing and letter case included, and an
    // empty window marks a type without one.
    const Case cases[] = {
        {"  1", "1 - D x T x H", "Круг прямого профиля", "Tip1"},
        {"  2", "2 - D x T - W", "Круг кольцевой (W <= 0,17D)", "Tip2"},
        {"  9", "9 - D x T x H - W ... , E ...", "Круг с двусторонней выточкой", ""},
        {"12", "12 - D/J ... x T/U ... x H - W ... , E ... , K ...", "Круг тарельчатый", "Tip12"},
        {"13", "13 - D/J ... x T/U ... x H - K ...", "Круг тарельчатый", ""},
        {"14", "14 - D/J ... x T ... x H - E ... , U ... , K ...", "Круг тарельчатый", "Tip14"},
        {"23", "23 - D x T/N ... x H - P ... , F ...",
         "Круг с конической  и цилиндрической выточками с одной стороны", "Tip23"},
        {"36", "36 - D x T x H", "Круг с запрессоваными крепежными элементами", "Tip36"},
        {"39", "39 - D/J ...  x T/U ... X H", "Круг с двусторонней ступицей", ""},
    };
    for (const Case& c : cases) {
        auto row = data::findWheelType(c.entry);
        ASSERT_TRUE(row) << c.entry;
        EXPECT_EQ(row->pattern, c.pattern);
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->dimensionWindow, c.window);
    }
    // Unpadded, partly padded and trailing-space forms miss, as do numbers absent from the table.
    for (std::string_view miss : {"1", " 1", "  1 ", "  8", "40", "", "ПП"})
        EXPECT_EQ(data::findWheelType(miss), std::nullopt) << '"' << miss << '"';
}

TEST(WheelTypes, DimensionButtonCaption) {
    // A caption is built for any entry that reads as a number, whether or not its type has a
    // window; texts that are not numbers give none.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  1", "Размеры кругов 1 типа"},
        {"  9", "Размеры кругов 9 типа"},  // written for the hidden button too
        {"36", "Размеры кругов 36 типа"},
        {"39", "Размеры кругов 39 типа"},
    };
    for (auto [entry, caption] : cases) EXPECT_EQ(data::dimensionButtonCaption(entry), caption) << entry;
    for (std::string_view notNumber : {"", "  ", "ПП", "1Т"})
        EXPECT_EQ(data::dimensionButtonCaption(notNumber), std::nullopt) << '"' << notNumber << '"';
}

TEST(WheelTypes, OldDesignations) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1Т", "14"}, {"Т", "12"}, {"К", "2"}, {"ПП", "1"}, {"ПВДК", "26"}, {"ЧЦ", "6"},
    };
    // Old designations match only in their exact Cyrillic form, and a new type number is not
    // itself an old designation.
    for (auto [old, type] : cases) EXPECT_EQ(data::newTypeNumber(old), type) << old;
    // Latin look-alikes, lower case, parts and other texts convert to nothing
    for (std::string_view other : {"1T", "K", "пп", "П", "ПВДКС", "", "14"})
        EXPECT_EQ(data::newTypeNumber(other), std::nullopt) << '"' << other << '"';
}

TEST(WheelTypes, DimensionWindowOfEveryType) {
    const std::map<int, std::string_view> windows{
        {1, "Tip1"},   {2, "Tip2"},   {3, "Tip3"},   {4, "Tip4"},   {5, "Tip5"},   {6, "Tip6"},   {7, "Tip7"},
        {10, "Tip10"}, {11, "Tip11"}, {12, "Tip12"}, {14, "Tip14"}, {23, "Tip23"}, {26, "Tip26"}, {36, "Tip36"},
    };
    // Types absent from the map must give no window under both lookups.
    int withWindow = 0;
    for (const data::WheelType& t : data::wheelTypes) {
        auto it = windows.find(t.number);
        std::optional<std::string_view> expected;
        // The comma operator keeps both the assignment and the count inside the if.
        if (it != windows.end()) expected = it->second, ++withWindow;
        EXPECT_EQ(data::dimensionWindowOf(t.entry), expected) << t.entry;
        EXPECT_EQ(data::dimensionWindow(t.number), expected) << t.number;
    }
    EXPECT_EQ(withWindow, 14);
}

TEST(WheelTypes, DimensionWindowOfOtherTexts) {
    // Unlike findWheelType, dimensionWindowOf accepts the unpadded number.
    EXPECT_EQ(data::dimensionWindowOf("1"), "Tip1");  // "10" shortened by Backspace
    EXPECT_EQ(data::dimensionWindowOf(" "), std::nullopt);
    EXPECT_EQ(data::dimensionWindowOf(""), std::nullopt);
    EXPECT_EQ(data::dimensionWindowOf("3,5"), std::nullopt);
    EXPECT_EQ(data::dimensionWindowOf("8"), std::nullopt);
    EXPECT_EQ(data::dimensionWindow(0), std::nullopt);
}

}  // namespace
