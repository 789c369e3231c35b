/*
 * Checks the sandpaper standards table. It covers lookup of a row and of its window by the entry
 * as the list shows it, the default row with its multi-line purpose, the splitting of texts into
 * run-time lines, and the order of the product buttons. Entries keep the leading spaces that align
 * them in the list, so only the exact padded text matches. Row and window lookups run on the same
 * entries and must agree, which ties every found row to a window.
 */
#include "data/sandpaper_standards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Name, purpose and window are compared only when the entry finds a row; otherwise only the
// absence of both results is checked.
struct Case {
    std::string entry;
    const char* name;  // nullptr: no row matches
    std::string purpose;
    const char* window;
};

TEST(SandpaperStandards, LookupByExactEntry) {
    const Case cases[] = {
        {"    344-85", "Шкурка шлифовальная бумажная для контроля истираемости резины", "", "F344"},  // the only empty purpose
        {"  5009-82", "Шкурка шлифовальная тканевая", "Для абразивной обработки различных материалов без охлаждения или с применением смазочно-охлаждающих жидкостей на основе масла, керосина, уайт-спирита.", "F5009"},
        {"  6456-82", "Шкурка шлифовальная бумажная", "Для абразивной обработки различных материалов без охлаждения или с применением смазочно-охлаждающих жидкостей на основе масла, керосина, уайт-спирита.", "F6456"},  // same purpose, other name
        {"10054-82", "Шкурка шлифовальная бумажная водостойкая", "Для абразивной обработки различных материалов с применением и без применения смазочно-охлаждающей жидкости.", "F10054"},
        {"13344-79", "Шкурка шлифовальная тканевая водостойкая", "Для абразивной обработки различных материалов с применением и без применения смазочно-охлаждающей жидкости на основе воды, масла, керосина и т.п.", "F13344"},
        {"27181-86", "Шкурка шлифовальная для обработки труднообрабатываемых материалов", data::kPurpose4.data(), "F27181"},
        // typed into the edit field: the leading spaces are part of the entry
        {"5009-82", nullptr, "", nullptr},
        {"344-85", nullptr, "", nullptr},
        {"27181-86 ", nullptr, "", nullptr},
        {"ГОСТ 5009-82", nullptr, "", nullptr},
        {"", nullptr, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.entry + "]");
        const auto row = data::sandpaperStandard(c.entry);
        // The window is looked up separately from the row. The two assertions below fail if one
        // lookup finds the entry and the other does not.
        const auto window = data::sandpaperStandardWindow(c.entry);
        ASSERT_EQ(row.has_value(), c.name != nullptr);
        ASSERT_EQ(window.has_value(), c.window != nullptr);
        if (!row) continue;
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(std::string(row->purpose), c.purpose);
        EXPECT_EQ(*window, c.window);
    }
}

// The default index must select the 27181-86 row, whose purpose is the only tested text made of
// three lines.
TEST(SandpaperStandards, DefaultIsTheLastStandardWithThreeLinePurpose) {
    const auto& row = data::kSandpaperStandards[data::kDefaultSandpaperIndex];
    EXPECT_EQ(row.entry, "27181-86");
    EXPECT_EQ(row.name, "Шкурка шлифовальная для обработки труднообрабатываемых материалов");

    // joined by LF then CR, never CR LF
    const std::string lf_cr = std::string("Для абразивной обработки труднообрабатываемых и различных других материалов без охлаждения или с применением смазочно-охлаждающих жидкостей для:") + "\n\r" + "- неводостойкой – на основе масла, керосина, уайт-спирита;" + "\n\r" + "- водостойких – на основе масла, керосина, уайт-спирита и воды.";
    EXPECT_EQ(std::string(row.purpose), lf_cr);
    EXPECT_EQ(row.purpose.find("\r\n"), std::string_view::npos);

    // Splitting at each LF CR pair gives three lines: the introduction ending in a colon, then the
    // two list items.
    const std::vector<std::string_view> lines = data::runtimeLines(row.purpose);
    ASSERT_EQ(lines.size(), 3u);
    // hyphen-minus first, then an en dash after the first word
    EXPECT_EQ(lines[1], "- неводостойкой \u2013 на основе масла, керосина, уайт-спирита;");
    EXPECT_EQ(lines[2], "- водостойких \u2013 на основе масла, керосина, уайт-спирита и воды.");
}

// A text without a break comes back as one line equal to the whole text. An empty text comes back
// as one empty line, not as no lines.
TEST(SandpaperStandards, RuntimeLinesOfOneLineTexts) {
    EXPECT_EQ(data::runtimeLines(data::kPurpose1), std::vector<std::string_view>{data::kPurpose1});
    EXPECT_EQ(data::runtimeLines(""), std::vector<std::string_view>{""});
    // a CR LF pair is no run-time break
    EXPECT_EQ(data::runtimeLines("a\r\nb").size(), 1u);
}

// The buttons are listed left to right, so index i must open windows[i]. The loop runs over the
// table's size and reads windows[i] for each index.
TEST(SandpaperStandards, ProductButtonsLeftToRight) {
    const char* windows[] = {"F_disk", "F_list", "F_lenta", "F_bobina", "F_krug_l", "F_konus"};
    for (std::size_t i = 0; i < data::kSandpaperProductButtons.size(); ++i)
        EXPECT_EQ(data::kSandpaperProductButtons[i].window, windows[i]) << i;
    const auto& last = data::kSandpaperProductButtons.back();
    EXPECT_EQ(last.button, "Комманда6");
    EXPECT_EQ(last.label, "Метка10");
    EXPECT_EQ(last.caption, "Конусы и трубки  ");  // two trailing spaces
    EXPECT_EQ(last.caption, "Конусы и трубки  ");
}

}  // namespace
