/*
 * Checks the sandpaper product data: the standard picked by a numeric code, which standard button
 * a product window shows, each product's example designation with its labels, and the type
 * descriptions. It also checks the belt and bobbin size lists, the flap wheel layouts and the
 * merged cells of the size tables. sandpaperProduct fetches product records by window name and
 * yields null for an unknown window. The button and example checks work on the records it returns.
 * Codes and sizes go through the number reader from numbers.h, so spacing and decimal form count
 * as they do there.
 */
#include "data/sandpaper_products.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/numbers.h"

namespace {

// Only a whole code from 1 to 5 gives a label, so "4,0" maps to 13344-79. The codes 2,5, 0, 6 and
// -1 give no label, and neither do empty text or text that starts with a letter.
TEST(SandpaperProducts, StandardOfCodeEntry) {
    struct Case {
        std::string entry;
        const char* label;  // nullptr: no standard
    };
    const Case cases[] = {
        {"1", "ГОСТ 6456-82"},
        {"2", "ГОСТ 5009-82"},
        {"3", "ГОСТ 10054-82"},
        {"4", "ГОСТ 13344-79"},
        {"5", "ГОСТ 27181-86"},  // offered by no sheet or disc window, still known
        {"  2", "ГОСТ 5009-82"},  // read as a number: leading spaces skipped
        {"4,0", "ГОСТ 13344-79"},
        {"0", nullptr},
        {"6", nullptr},
        {"2,5", nullptr},
        {"-1", nullptr},
        {"", nullptr},
        {"А1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.entry + "]");
        const auto label = data::standardLabelOfCode(c.entry);
        ASSERT_EQ(label.has_value(), c.label != nullptr);
        if (label) { EXPECT_EQ(*label, c.label); }
    }
}

TEST(SandpaperProducts, OneStandardButtonPerCode) {
    const auto* konus = data::sandpaperProduct("F_konus");
    const auto* krug = data::sandpaperProduct("F_krug_l");
    // Both windows must exist before their buttons are read, since the cases below dereference the
    // product pointers.
    ASSERT_TRUE(konus && krug);
    struct Case {
        const data::SandpaperProduct* product;
        double code;
        const char* button;  // nullptr: every button hidden
        const char* caption;
    };
    // The cone window has one button for each code from 1 to 5 and hides them all for any other
    // tested code, 1.5 included. The flap wheel window shows "Комманда1" only for code 2 and
    // "Комманда3" for every other tested code.
    const Case cases[] = {
        {konus, 1, "K6456", "6456-82"},
        {konus, 2, "K5009", "5009-82"},
        {konus, 3, "K10054", "10054-82"},
        {konus, 4, "K13344", "13344-79"},
        {konus, 5, "K27181", "27181-86"},
        {konus, 0, nullptr, nullptr},
        {konus, 6, nullptr, nullptr},
        {konus, 1.5, nullptr, nullptr},
        {krug, 2, "Комманда1", "5009-82"},
        {krug, 4, "Комманда3", "13344-79"},
        {krug, 1, "Комманда3", "13344-79"},  // any code but 2
        {krug, 2.5, "Комманда3", "13344-79"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product->window) + " " + std::to_string(c.code));
        // buttonOfCode returns an index into the product's buttons, which the checks below use to
        // read the button's name and caption.
        const auto i = data::buttonOfCode(c.product->buttons, c.code);
        ASSERT_EQ(i.has_value(), c.button != nullptr);
        if (!i) continue;
        EXPECT_EQ(c.product->buttons[*i].name, c.button);
        EXPECT_EQ(c.product->buttons[*i].caption, c.caption);
    }
}

// Each example is rebuilt by joining its element texts with single spaces. The labels tied to
// element 0 are joined with "|", and the last label of every example must name the standard
// number. For "F_konus" the second example is the tube, whose first element has only one label.
TEST(SandpaperProducts, ExamplesReadAsTheirDesignations) {
    struct Case {
        const char* window;
        bool second;
        const char* designation;  // the elements joined by one space
        const char* firstLabels;  // the labels of the product element, joined by "|"
    };
    const Case cases[] = {
        {"F_list", false, "Л 125х300 15А 16-Н А1 П2 Б ГОСТ 22773-77", "Лист|Размеры"},
        {"F_disk", false, "ДО 100х12 63С 6-П Б1 П2 А ГОСТ 22773-77", "Тип|Размеры"},
        {"F_lenta", false, "ЛБ 1 100х3500 15А 25-Н 2 УГ Б ГОСТ 12439-79", "Исполнение|Размеры"},
        {"F_bobina", false, "БМ 50х30 14А 25-Н 2 Л2Г А ГОСТ 12439-79", "Тип|Размеры"},
        {"F_krug_l", false, "КЛО 80х20х6 15А 5-П А2 С2Г А ГОСТ 22775-77", "Тип|Размеры"},
        {"F_konus", false, "КУ 45х145х32 15А 40-П А4 У2Г А ГОСТ 22774-77", "Тип|Размеры"},
        {"F_konus", true, "Т 25 14А 16-Н Б2 С1 А ГОСТ 22774-77", "Внутренний диаметр"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.second ? " (tube)" : ""));
        const auto* p = data::sandpaperProduct(c.window);
        ASSERT_NE(p, nullptr);
        const auto& e = c.second ? p->secondExample : p->example;
        std::string designation, first;
        for (const auto& el : e.elements) designation += (designation.empty() ? "" : " ") + std::string(el.text);
        for (const auto& l : e.labels)
            if (l.element == 0) first += (first.empty() ? "" : "|") + std::string(l.text);
        EXPECT_EQ(designation, c.designation);
        EXPECT_EQ(first, c.firstLabels);
        EXPECT_EQ(e.labels.back().text, "№ стандарта");
    }
    // Labels are addressed by position, so these indexes fix the label order of three examples.
    // The disc label holds a newline before "(бумаги)".
    EXPECT_EQ(data::sandpaperProduct("F_lenta")->example.labels[4].text, "Стандарт шлифовальной шкурки");
    EXPECT_EQ(data::sandpaperProduct("F_krug_l")->example.labels[5].text, "Марка ткани");
    EXPECT_EQ(data::sandpaperProduct("F_disk")->example.labels[5].text, "Марка ткани \n(бумаги)");
    // "F_344" is a standard's window, not a product window, so the lookup gives null.
    EXPECT_EQ(data::sandpaperProduct("F_344"), nullptr);
}

// Descriptions are found by exact type text. A trailing space, lowercase letters or a Latin "K"
// find no type, and the disc descriptions keep their leading " - ".
TEST(SandpaperProducts, TypeDescriptions) {
    struct Case {
        std::span<const data::ProductType> types;
        std::string type;
        const char* description;  // nullptr: no such type
    };
    const Case cases[] = {
        {data::kDiscTypes, "Д", " - диски сплошные"},
        {data::kDiscTypes, "ДП", " - диски с прорезями"},
        {data::kBobbinTypes, "Б", "для ручной обработки и для изготовления бесконечных лент"},
        {data::kBobbinTypes, "БМП", "с прорезями кромок для машинной обработки"},
        {data::kFlapWheelTypes, "КЛО", "с оправкой"},
        {data::kConeTypes, "КУ", "усеченный"},
        {data::kDiscTypes, "Д ", nullptr},
        {data::kBobbinTypes, "бм", nullptr},
        {data::kConeTypes, "K", nullptr},  // Latin K
        {data::kConeTypes, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.type + "]");
        const auto d = data::typeDescription(c.types, c.type);
        ASSERT_EQ(d.has_value(), c.description != nullptr);
        if (d) { EXPECT_EQ(*d, c.description); }
    }
}

// The number an entry stands for, parentheses (not recommended) dropped.
long long sizeOf(std::string_view entry) {
    // An entry opening with "(" is taken to close with ")", so one character is cut from each end:
    // "(6,0)" becomes "6,0", which reads as 600. An unreadable entry gives -1, below any real
    // size.
    if (entry.starts_with('(')) entry = entry.substr(1, entry.size() - 2);
    return data::readHundredths(entry).value_or(-1);
}

// Sizes are compared as numbers in hundredths, not as text, so parenthesised entries such as
// "(314)" must still sit in value order.
TEST(SandpaperProducts, BeltSizeListsAscendAsListed) {
    for (std::span<const std::string_view> list : {std::span<const std::string_view>(data::kBeltWidths),
                                                   std::span<const std::string_view>(data::kBeltLengths)}) {
        // Starting at index 1, each entry is compared with the one before it. Every adjacent pair
        // must rise strictly, so a repeated size fails.
        for (std::size_t i = 1; i < list.size(); ++i) {
            SCOPED_TRACE(std::string(list[i]));
            EXPECT_GT(sizeOf(list[i]), sizeOf(list[i - 1]));
        }
    }
    EXPECT_EQ(data::kBeltWidths.front(), "2,5");
    EXPECT_EQ(data::kBeltWidths[2], "(6,0)");
    EXPECT_EQ(data::kBeltWidths.back(), "3940");
    EXPECT_EQ(data::kBeltLengths[1], "(314)");
    EXPECT_EQ(data::kBeltLengths.back(), "12500");
}

// Only type "Б" gets the list of 85 widths ending at 1500 and six lengths. Every other tested
// text, including the empty one and "Б ", gets the 37-width list ending at 100.
TEST(SandpaperProducts, BobbinSizesByType) {
    struct Case {
        std::string type;
        std::size_t widths;
        std::vector<std::string_view> lengths;
    };
    const Case cases[] = {
        {"Б", 85, {"25", "30", "35", "40", "50", "100"}},
        {"БМ", 37, {"25", "30", "40", "50"}},
        {"БМП", 37, {"25", "30", "40", "50"}},
        {"", 37, {"25", "30", "40", "50"}},   // no type: the machine bobbins' lists
        {"Б ", 37, {"25", "30", "40", "50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.type + "]");
        const auto sizes = data::bobbinSizes(c.type);
        ASSERT_EQ(sizes.widths.size(), c.widths);
        EXPECT_EQ(sizes.widths.front(), "2,5");
        EXPECT_EQ(sizes.widths.back(), c.widths == 85 ? "1500" : "100");
        EXPECT_EQ(std::vector<std::string_view>(sizes.lengths.begin(), sizes.lengths.end()), c.lengths);
        // A set drops duplicates, so matching its size to the expected count shows that no width
        // is listed twice.
        EXPECT_EQ(std::set<std::string_view>(sizes.widths.begin(), sizes.widths.end()).size(), c.widths);
    }
}

// flapWheelLayout returns a reference to one of two layouts, picked by an exact comparison with
// "КЛ". Lowercase "кл" therefore yields the very object returned for "КЛО", which the address
// comparison proves. Each layout sets the window height in twips, whether a mandrel is shown, the
// size grid and the notes.
TEST(SandpaperProducts, FlapWheelTypeSetsTableNotesAndHeight) {
    const auto& plain = data::flapWheelLayout("КЛ");
    const auto& mandrel = data::flapWheelLayout("КЛО");
    EXPECT_EQ(&data::flapWheelLayout("кл"), &mandrel);  // any text but "КЛ"
    EXPECT_EQ(plain.heightTwips, 7665);
    EXPECT_EQ(mandrel.heightTwips, 5200);
    EXPECT_FALSE(plain.mandrel);
    EXPECT_TRUE(mandrel.mandrel);
    EXPECT_EQ(plain.sizes->grid.rows, 11);
    EXPECT_EQ(mandrel.sizes->grid.rows, 3);

    // runtimeLines splits the notes at their run-time line breaks. The plain wheel's notes give
    // four lines and the mandrel wheel's three, and in both the note numbered "1." is at index 1.
    const auto lines = data::runtimeLines(plain.notes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "1. Размеры, указанные в скобках, применять не рекомендуется. ");
    // two spaces before "размер", Cyrillic Н, Latin d
    EXPECT_EQ(lines[2], "2 Для лепесткового круга высотой \u041d = 250 мм  размер d должен быть 127 мм.");
    EXPECT_EQ(data::runtimeLines(mandrel.notes).size(), 3u);
    EXPECT_EQ(data::runtimeLines(mandrel.notes)[1], "1. Размер, указанный в скобках, применять не рекомендуется. ");
}

// For a merged cell, cellAt returns the text shared by every row the cell spans, so asking for any
// of those rows gives the same list. For example, row 5 of the flap wheel grid reads "32" for both
// D 150 and D 165. Row 0 of the truncated cone grid holds "d".
TEST(SandpaperProducts, SizeTablesMergeWhereTheyServeSeveralRows) {
    struct Case {
        const data::GridTable* table;
        int row, col;
        const char* text;
    };
    const Case cases[] = {
        {&data::kSheetSizes.grid, 0, 0, "70; 80; 93; 100; 115; 125; 140; 155; 180; 190; 200; 210; 235; 300; 310; 360; 360; 400; 410; 500; 560; 625"},
        {&data::kSheetSizes.grid, 1, 1, "560; 710; 800"},
        {&data::kDiscSizes.grid, 0, 2, "22; 30; 40"},
        {&data::kFlapWheelSizes.grid, 1, 1, "30; 50"},    // H of D 60 and 90
        {&data::kFlapWheelSizes.grid, 5, 2, "32"},        // d of D 150 and 165
        {&data::kFlapWheelSizes.grid, 9, 2, "32; 40; (44,5); 158; 162"},  // D 175 … 400
        {&data::kFlapWheelSizes.grid, 10, 2, "32; 40; (44,5)"},
        {&data::kMandrelWheelSizes.grid, 2, 1, "20; 30; 40; 50"},
        {&data::kTruncatedConeSizes.grid, 0, 2, "d"},
        {&data::kTruncatedConeSizes.grid, 1, 2, "32; 35; 38"},
        {&data::kFullConeSizes.grid, 1, 1, "50; 60; 80; 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        const auto* cell = data::cellAt(*c.table, c.row, c.col);
        // The cell must exist before its text is compared, since a null result would be
        // dereferenced.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text, c.text);
    }
}

}  // namespace
