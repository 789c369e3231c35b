/*
 * Checks the hard-material sandpaper data. Kinds 0 to 3 each give their display settings,
 * connector offsets and picture, and there are grit lists for each backing. The cutting ability
 * texts are looked up by backing and exact grit entry. backingOfIndex maps list index 0 to cloth
 * and the other indices tested to paper, and gritEntries, cuttingAbilityCaption and cuttingAbility
 * all take that Backing.
 */
#include "data/hard_material_sandpaper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using data::Backing;

// Joins the example's pieces, each followed by "|", so seven pieces give seven bars.
std::string row(const data::SandpaperKind& k) {
    std::string s;
    for (const auto& e : k.example) s += std::string(e.text) + "|";
    return s;
}

// For kinds without a second row, the row 2 widths and lengths are null and are compared only when
// given.
TEST(HardMaterialSandpaper, WhatEachKindShows) {
    const struct {
        int index;
        const char* example;
        const char* baseLabel;
        bool bond;
        const char* length;
        const char* w1;
        const char* l1;
        bool row2;
        const char* w2;
        const char* l2;
        bool footnotes;
        int picture;
        const char* baseHeading;
        data::KindConnectors connectors;
    } cases[] = {
        {0, "795х40|У2Р|14А|25-П|С|А|ГОСТ 27181-86|", "Марка ткани", true, "Длина, м",
         "615; 645; 675; 705; 735; 765; 795; 825", "30*; 40**; 50***", true, "1100; 1200; 1250; 1300; 1350; 1400",
         "20*; 30**; 40***", true, 1, "Артикул ткани (обозначение ткани)", {1920, 2280, 2760}},
        {1, "В 795х40|У2Р|14А|25-П|С|А|ГОСТ 27181-86|", "Марка ткани", true, "Длина, м",
         "615; 645; 675; 705; 735; 765; 795; 825", "30*; 40**; 50***", true, "1100; 1200; 1250; 1300; 1350; 1400",
         "20*; 30**; 40***", true, 2, "Артикул ткани (обозначение ткани)", {1920, 2280, 2760}},
        {2, "В 1200х50|Л2|51С|М50|А|ГОСТ 27181-86|", "Марка бумаги", false, "Длина, м", "1200", "50; 100", false,
         nullptr, nullptr, false, 3, "Марка бумаги (обозначение бумаги)", {2280, 2640, 3120}},
        {3, "Л 280х310|Л2|51С|М50|А|ГОСТ 27181-86|", "Марка бумаги", false, "Длина, мм", "230", "280", true,
         "280; 310", "310", false, 3, "Марка бумаги (обозначение бумаги)", {2280, 2640, 3120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const data::SandpaperKind* k = data::sandpaperKind(c.index);
        ASSERT_NE(k, nullptr);
        // The frame name counts from 1, so kind 0 has frame "Рамка1".
        EXPECT_EQ(k->frame, "Рамка" + std::to_string(c.index + 1));
        EXPECT_EQ(row(*k), c.example);
        EXPECT_EQ(k->baseLabel, c.baseLabel);
        EXPECT_EQ(k->bondShown, c.bond);
        EXPECT_EQ(k->lengthHeading, c.length);
        EXPECT_EQ(k->row1Widths, c.w1);
        EXPECT_EQ(k->row1Lengths, c.l1);
        EXPECT_EQ(k->row2Shown, c.row2);
        if (c.w2) {
            EXPECT_EQ(k->row2Widths, c.w2);
            EXPECT_EQ(k->row2Lengths, c.l2);
        }
        EXPECT_EQ(k->footnotesShown, c.footnotes);
        // The two paper kinds share picture 3, and the cloth kinds use pictures 1 and 2.
        EXPECT_EQ(data::pictureNumber(k->picture), c.picture);
        EXPECT_EQ(k->baseHeading, c.baseHeading);
        EXPECT_EQ(data::kindConnectors(c.index), c.connectors);
    }
    // Indices outside 0..3 give no kind.
    EXPECT_EQ(data::sandpaperKind(-1), nullptr);
    EXPECT_EQ(data::sandpaperKind(4), nullptr);
}

// For example, kind 2's base connector at 2280 is 360 right of kind 0's at 1920.
TEST(HardMaterialSandpaper, PaperKindsMoveTheConnectors360TwipsRight) {
    for (int paper : {2, 3})
        for (int cloth : {0, 1}) {
            const auto p = data::kindConnectors(paper), c = data::kindConnectors(cloth);
            EXPECT_EQ(p.base - c.base, 360);
            EXPECT_EQ(p.grade - c.grade, 360);
            EXPECT_EQ(p.grit - c.grit, 360);
        }
}

TEST(HardMaterialSandpaper, GritListsAndCaptions) {
    // Index 0 selects cloth and index 1 paper.
    const auto cloth = data::gritEntries(data::backingOfIndex(0));
    const auto paper = data::gritEntries(data::backingOfIndex(1));
    EXPECT_EQ(std::vector<std::string_view>(paper.begin(), paper.end()),
              (std::vector<std::string_view>{"М63", "М50", "М40", "М28"}));
    // The size is asserted before indexing positions 10 to 12.
    ASSERT_EQ(cloth.size(), 14u);
    EXPECT_EQ(cloth.front(), "50");
    // Some cloth entries join two grits in one text, "5; М63", and only that joined text is an
    // entry.
    EXPECT_EQ(cloth[10], "5; М63");
    EXPECT_EQ(cloth[11], "4; М50");
    EXPECT_EQ(cloth[12], "М40");
    EXPECT_EQ(cloth.back(), "М28");
    EXPECT_EQ(data::cuttingAbilityCaption(Backing::Cloth), "Режущая способность шкурки в куб.мм/мин, не менее");
    EXPECT_EQ(data::cuttingAbilityCaption(Backing::Paper), "Режущая способность шкурки в г/мин, не менее");
    EXPECT_EQ(data::backingOfIndex(5), Backing::Paper);  // any entry but the first is paper
}

TEST(HardMaterialSandpaper, CuttingAbilityTexts) {
    // Each value text ends in eight spaces. Paper's corundum column is a dash followed by spaces.
    const std::string pad(8, ' ');
    const struct {
        Backing backing;
        const char* grit;
        std::string corundum, carbide;  // both empty: nothing
    } cases[] = {
        {Backing::Cloth, "50", "540,0" + pad, "283,0" + pad},
        {Backing::Cloth, "8", "248,8" + pad, "125,0" + pad},
        {Backing::Cloth, "5; М63", "60,0" + pad, "55,0" + pad},
        {Backing::Cloth, "М28", "2,3" + pad, "19,0" + pad},
        {Backing::Paper, "М63", "-           ", "0,132" + pad},
        {Backing::Paper, "М40", "-           ", "0,112" + pad},  // has cloth values too
        {Backing::Paper, "М28", "-           ", "0,038" + pad},
        {Backing::Cloth, "М63", "", ""},  // paper grit, no cloth value
        {Backing::Paper, "50", "", ""},   // cloth grit, no paper value
        {Backing::Cloth, "5", "", ""},
        {Backing::Cloth, " 50", "", ""},
        {Backing::Paper, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grit);
        // A value exists only for the exact entry under its own backing. "5", " 50", or a grit
        // taken from the other backing's list give nothing.
        const auto texts = data::cuttingAbility(c.backing, c.grit);
        // Both expected texts empty means cuttingAbility returns nullopt, so the comparison below
        // runs only for hits.
        ASSERT_EQ(texts.has_value(), !c.corundum.empty());
        if (texts) {
            EXPECT_EQ(*texts, (data::CuttingAbilityTexts{c.corundum, c.carbide}));
        }
    }
    // asked twice, the same texts: nothing accumulates
    EXPECT_EQ(data::cuttingAbility(Backing::Cloth, "40"), data::cuttingAbility(Backing::Cloth, "40"));
}

}  // namespace
