/*
 * Checks the lookup tables behind the correspondence window. It covers standard and standards-body
 * titles found by exact entry text, the entries chosen by default, the picture top offset derived
 * from a scroll value, and the cell texts of the four grid pictures. Each test runs a table of
 * cases through the data functions. SCOPED_TRACE or a streamed value names the case that fails, so
 * one bad row does not hide the others.
 */
#include "data/correspondence.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using data::GridPicture;

// An entry text and the title expected for it, with nullopt where the lookup must find nothing.
struct TitleCase {
    std::string entry;
    std::optional<std::string> title;
};

// Turns a lookup's optional view into an optional owned string, so EXPECT_EQ compares by value
// with TitleCase::title. An absent view stays nullopt and never becomes an empty string, which
// keeps "no match" apart from "empty title".
std::optional<std::string> text(std::optional<std::string_view> v) {
    if (!v) return std::nullopt;
    return std::string(*v);
}

// Lookup is by the exact entry text, spaces included: "ГОСТ 30513-97" matches only without its
// trailing space, and "ГОСТ 4.348-85" only with it.
TEST(Correspondence, StandardTitleByExactEntry) {
    const TitleCase cases[] = {
        {"ГОСТ 4.348-85 ", "СПКП. Инструмент алмазный. Номенклатура показателей "},    // first, selected on Load
        {"ГОСТ 16181-82 ", "Круги алмазные шлифовальные. Технические условия. "},  // middle
        {"ГОСТ 24747-90 ", " Инструмент алмазный и эльборовый. Обозначения форм и размеров "},  // title begins with a space
        {"ГОСТ 30513-97", "Инструмент абразивный и алмазный. Методы испытаний на безопасность. "},  // the only entry without a trailing space
        {"ГОСТ Р 51967-2002 ", "Круги полировальные. Технические условия "},  // "ГОСТ Р" series
        {"ОСТ 1.80031-71 ", "Пасты абразивные НИТИ ВЛ. Технические условия"},  // last, title without a trailing space
        // no match: spaces are part of the entry, and the design text is no entry
        {"ГОСТ 30513-97 ", std::nullopt},
        {"ГОСТ 4.348-85", std::nullopt},
        {" ГОСТ 4.348-85 ", std::nullopt},
        {"Комбо1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(text(data::standardTitle(c.entry)), c.title);
    }
}

// Form designations inside titles mix Latin and Cyrillic letters that look alike;
// the Cyrillic ones are spelled as escapes here so that the check is byte-exact.
TEST(Correspondence, FormDesignationsKeepTheirAlphabet) {
    // The form is searched as a substring of the title, so the rest of each title may change
    // without failing these cases.
    const struct {
        const char* entry;
        const char* form;
    } cases[] = {
        {"ГОСТ 10110-87 ", " 1\u04101R."},        // Cyrillic А, Latin R
        {"ГОСТ 16115-88 ", " 1A1RSS/C1 и 1A1RSS/C2 "},
        {"ГОСТ 16167-90 ", " 1\u04101."},
        {"ГОСТ 16168-91 ", " \u04108."},
        {"ГОСТ 16169-81 ", " 14U1."},
        {"ГОСТ 16172-90 ", " 12\u04102 с углом 45 °."},
        {"ГОСТ 16173-91 ", " 11V9 "},
        {"ГОСТ 16176-82 ", " 12R4."},
        {"ГОСТ 16178-82 ", " 12D9."},
        {"ГОСТ 16179-91 ", " 1\u0415\u04151 и 14\u0415\u04151."},
        {"ГОСТ 16180-91 ", " 1FF1."},
        {"ГОСТ 17007-80 ", " 6\u04102\u0422 и 1\u04102\u0422."},
        {"ГОСТ 24630-90 ", " 14\u04101."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto title = data::standardTitle(c.entry);
        // ASSERT_TRUE returns from the whole test, not just this case, so the dereference below
        // never touches a missing title; later entries go unchecked once one fails.
        ASSERT_TRUE(title);
        EXPECT_NE(title->find(c.form), std::string_view::npos) << *title;
    }
}

// Matching is case-sensitive and untrimmed: "ansi" and "ISO " find nothing.
TEST(Correspondence, StandardsBodyFullName) {
    const TitleCase cases[] = {
        {"ANSI", "American National Standard Institute.  (Американский Национальный Институт Стандартов)"},
        {"DIN", "Deutsche Institut fur Normung. (Немецкий институт стандартов.)"},
        {"FEPA", "Federation of European Producers of Abrasives. (Федерация европейских производителей абразивов.)"},
        {"ISO", "International Organization for Standardization. (Международная организация по стандартизации.)"},
        {"ansi", std::nullopt},
        {"ISO ", std::nullopt},
        {"Комбо2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(text(data::standardsBodyFullName(c.entry)), c.title);
    }
}

// The default indices point at the first rows, and the expected text keeps the standard's trailing
// space.
TEST(Correspondence, DefaultsAreFirstEntries) {
    EXPECT_EQ(data::kRussianStandards[data::kDefaultStandardIndex].entry, "ГОСТ 4.348-85 ");
    EXPECT_EQ(data::kStandardsBodies[data::kDefaultBodyIndex].entry, "ANSI");
}

// The expected tops step by -390 twips per grit value and -225 per hardness value, clamped to
// 0..12 and 0..10. For example, grit 13 gives the same -4680 as 12 (12 × -390), and -1 gives 0
// like value 0.
TEST(Correspondence, PictureTopFollowsScrollValue) {
    const struct {
        const data::ScrolledViewport* viewport;
        int value;
        int top;
    } cases[] = {
        {&data::kGritViewport, 0, 0},          {&data::kGritViewport, 1, -390},
        {&data::kGritViewport, 12, -4680},     {&data::kGritViewport, 13, -4680},
        {&data::kGritViewport, -1, 0},         {&data::kHardnessViewport, 0, 0},
        {&data::kHardnessViewport, 4, -900},   {&data::kHardnessViewport, 10, -2250},
        {&data::kHardnessViewport, 11, -2250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::pictureTopTwips(*c.viewport, c.value), c.top) << c.value;
    // The per-picture wrappers agree with the generic call at the end of each range.
    EXPECT_EQ(data::gritPictureTopTwips(12), -4680);
    EXPECT_EQ(data::hardnessPictureTopTwips(10), -2250);
}

// Viewport height minus the picture's bottom edge (top plus height) is the strip left empty under
// the last row at the last scroll value.
TEST(Correspondence, LastRowsVisibleAtBottomOfRange) {
    // grit: F1200 row fully visible with a 45-twip strip below; hardness: 15 twips.
    EXPECT_EQ(data::kGritViewport.heightTwips -
                  (data::gritPictureTopTwips(12) + data::kGritPicture.heightTwips),
              45);
    EXPECT_EQ(data::kHardnessViewport.heightTwips -
                  (data::hardnessPictureTopTwips(10) + data::kHardnessPicture.heightTwips),
              15);
}

std::string at(const GridPicture& p, int row, int col) {
    const auto* cell = data::cellAt(p.grid, row, col);
    return cell ? std::string(cell->text) : std::string("<none>");
}

// Rows and columns count from 0. The grit picture ends at row 40, because row 41 has no cell, and
// the bond picture has no column 2.
TEST(Correspondence, GridsHoldTheRowsInOrder) {
    const struct {
        const GridPicture* picture;
        int row, col;
        const char* text;
    } cases[] = {
        {&data::kGritPicture, 0, 0, "-"},
        {&data::kGritPicture, 0, 1, "F4"},
        {&data::kGritPicture, 5, 0, "200"},
        {&data::kGritPicture, 6, 2, "P12"},
        {&data::kGritPicture, 26, 0, "\u041c63"},  // Cyrillic М
        {&data::kGritPicture, 26, 1, "-"},
        {&data::kGritPicture, 26, 2, "P240"},
        {&data::kGritPicture, 35, 2, "P1200"},
        {&data::kGritPicture, 40, 0, "-"},
        {&data::kGritPicture, 40, 1, "F1200"},
        {&data::kGritPicture, 40, 2, "-"},
        {&data::kGritPicture, 41, 0, "<none>"},
        {&data::kGradePicture, 0, 0, "14\u0410"},
        {&data::kGradePicture, 0, 1, "A"},
        {&data::kGradePicture, 3, 0, "53\u0421, 54\u0421"},
        {&data::kGradePicture, 3, 1, "C"},
        {&data::kGradePicture, 4, 1, "GC"},
        {&data::kHardnessPicture, 0, 0, "-"},
        {&data::kHardnessPicture, 0, 1, "E"},
        {&data::kHardnessPicture, 9, 0, "\u04212"},
        {&data::kHardnessPicture, 9, 1, "N"},
        {&data::kHardnessPicture, 20, 0, "-"},
        {&data::kHardnessPicture, 20, 1, "Z"},
        {&data::kBondPicture, 0, 0, "\u041a"},
        {&data::kBondPicture, 0, 1, "V"},
        {&data::kBondPicture, 4, 0, "\u0412\u0423"},
        {&data::kBondPicture, 4, 1, "RF"},
        {&data::kBondPicture, 0, 2, "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(*c.picture, c.row, c.col), c.text) << c.row << "," << c.col;
    // No picture has heading rows, so row 0 above is already a data row.
    for (const GridPicture* p : {&data::kGritPicture, &data::kGradePicture,
                                 &data::kHardnessPicture, &data::kBondPicture})
        EXPECT_EQ(p->grid.headerRows, 0);
}

}  // namespace
