// Reading list entries as numbers and writing them back as captions.
#include <gtest/gtest.h>

#include "data/numbers.h"

TEST(Numbers, ReadsEntriesAndWritesCaptions) {
    struct Case {
        const char* entry;
        std::optional<long long> hundredths;
        std::optional<std::string> caption;
    } cases[] = {
        {"      3", 300, "3"},      {"    1,3", 130, "1,3"},   {"    3,2", 320, "3,2"},
        {"  2,0", 200, "2"},        {"  25,4", 2540, "25,4"},  {"1060", 106000, "1060"},
        {"  0,05", 5, "0,05"},      {"12.5", 1250, "12,5"},    {"-4", -400, "-4"},
        {"", std::nullopt, std::nullopt},       {"   ", std::nullopt, std::nullopt},
        {"1,", 100, "1"},           {",5", 50, "0,5"},
        {"М5", std::nullopt, std::nullopt},     {"5 ", std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt},  {"x12", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::readHundredths(c.entry), c.hundredths) << '"' << c.entry << '"';
        EXPECT_EQ(data::numberCaption(c.entry), c.caption) << '"' << c.entry << '"';
    }
}

TEST(Numbers, DecimalSizesCompareExactly) {
    // 1,3 and 3,2 are not exact in binary; in hundredths they are.
    EXPECT_EQ(data::readHundredths("    1,3"), 130);
    EXPECT_LT(*data::readHundredths("    3,2"), *data::readHundredths("    4"));
    EXPECT_DOUBLE_EQ(*data::readNumber(" 0,125"), 0.125);
    EXPECT_EQ(data::readHundredths(" 0,125"), std::nullopt) << "finer than hundredths is not a size";
}

TEST(Numbers, DiameterCaptionAndCharacterCount) {
    EXPECT_EQ(data::diameterCaption("305"), "ф305");
    EXPECT_EQ(data::diameterCaption("    1,6"), "ф1,6");
    EXPECT_EQ(data::diameterCaption("Н"), std::nullopt);
    EXPECT_EQ(data::utf8Length("ф305"), 4u);
    EXPECT_EQ(data::utf8Length(""), 0u);
}
