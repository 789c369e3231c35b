/*
 * Checks the tables of sandpaper bases and abrasive kinds for each standard. findBase matches a
 * base code to a row with its name and its lengthwise and crosswise loads. findGrades matches an
 * abrasive kind to its list of grades, and paperTypeDescription maps a paper type letter to its
 * text. Every tested lookup is an exact string match, so a trailing space, a Latin look-alike
 * letter or another word order finds nothing. Tables are passed as spans, so one lookup function
 * covers each standard's table.
 */
#include "data/sandpaper_bases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using data::Osnova;

// One code can name different rows in different tables: "П1" exists in kPapers6456 but not in
// kPapers344, and "УГ" carries another name in kCloths13344 than in kCloths5009.
TEST(SandpaperBases, BaseLookupByExactEntry) {
    const struct {
        std::span<const Osnova> table;
        std::string entry;
        const char* name;  // nullptr: no row
        const char* lengthwise;
        const char* crosswise;
    } cases[] = {
        {data::kPapers344, "П2", "\u041e-200", "245,0", "137,2"},  // Cyrillic О
        {data::kPapers344, "П7", "БШ-200", "225,4", "117,6"},
        {data::kPapers344, "П1", nullptr, "", ""},  // a 6456-82 paper, not of 344-85
        {data::kCloths5009, "Л1", "Саржа легкая № 1 суровая", "935", "275"},
        {data::kCloths5009, "Л2", "Саржа легкая № 2 суровая", "1130", "375"},
        {data::kCloths5009, "Л2Г", "Саржа легкая № 2 гладкокрашенная", "1130", "375"},  // same loads, other name
        {data::kCloths5009, "С2", "Саржа средняя № 2 суровая", "1375", "375"},
        {data::kCloths5009, "УГ", "Саржа утяжеленная гладкокрашенная", "1620", "395"},
        {data::kCloths5009, "C2", nullptr, "", ""},  // Latin C
        {data::kPapers6456, "П1", "0 - 140", "196,0", "107,8"},  // digit zero
        {data::kPapers6456, "П5", "0 - 240", "392,0", "98,0"},
        {data::kPapers6456, "П10", "БВК - 225", "372,4", "157,0"},
        {data::kPapers6456, "П11", "\u041e\u0412 - 200", "225,5", "117,6"},  // Cyrillic ОВ
        {data::kPapers6456, "П1 ", nullptr, "", ""},
        {data::kCloths13344, "П", "Полудвунитка гладкокрашенная", "980", "588"},
        {data::kCloths13344, "УГ", "Саржа утяжеленная", "1372", "353"},  // not the 5009-82 name
        {data::kCloths13344, "", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.entry + "]");
        // findBase returns an optional row, which is checked for presence before any field is
        // read.
        const auto row = data::findBase(c.table, c.entry);
        // ASSERT returns from the test at the first presence mismatch, so the field checks below
        // never read an empty optional.
        ASSERT_EQ(row.has_value(), c.name != nullptr);
        if (!row) continue;
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->lengthwise, c.lengthwise);
        EXPECT_EQ(row->crosswise, c.crosswise);
    }
}

// Kind names must match word for word: kKinds13344 writes "Карбид кремния черный", so "Черный
// карбид кремния" finds nothing there. The 6456 list of alloyed corundum ends in "91А-М и 92А-М",
// while the 5009 list uses a semicolon.
TEST(SandpaperBases, GradesOfAbrasiveKind) {
    const struct {
        std::span<const data::Shlifmaterial> table;
        const char* kind;
        const char* grades;  // nullptr: no row
    } cases[] = {
        {data::kKinds5009, "Нормальный электрокорунд", "15А; 14А; Ф14А; 13А; Ф13А"},
        {data::kKinds5009, "Легированный электрокорунд", "94А; 93А; 92А; 91А; 91А-М; 92А-М"},
        {data::kKinds6456, "Легированный электрокорунд", "94А; 93А; 92А; 91А; 91А-М и 92А-М"},
        {data::kKinds5009, "Циркониевый электрокорунд", "38А"},
        {data::kKinds5009, "Стекло", nullptr},  // only 6456-82 lists glass
        {data::kKinds6456, "Стекло", "71 СТ"},
        {data::kKinds6456, "Черный карбид кремния", "54С; 53С; 51С"},
        {data::kKinds13344, "Карбид кремния черный", "55С; 54С; 53С"},
        {data::kKinds13344, "Черный карбид кремния", nullptr},  // other word order
        {data::kKinds13344, "Нормальный электрокорунд", "15А; 14А; 13А"},
        {data::kKinds6456, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto grades = data::findGrades(c.table, c.kind);
        ASSERT_EQ(grades.has_value(), c.grades != nullptr);
        if (grades) {
            EXPECT_EQ(*grades, c.grades);
        }
    }
}

TEST(SandpaperBases, GradesEndInCyrillicLetters) {
    // "А" U+0410 and "С" U+0421, never the Latin look-alikes
    for (const auto& kinds : {std::span<const data::Shlifmaterial>(data::kKinds6456),
                              std::span<const data::Shlifmaterial>(data::kKinds5009),
                              std::span<const data::Shlifmaterial>(data::kKinds13344)})
        for (const auto& k : kinds) {
            // find looks for a single ASCII byte. Every Cyrillic letter is a multi-byte UTF-8
            // sequence whose bytes are all above 0x7F, so a hit can only be a real Latin letter.
            EXPECT_EQ(k.grades.find('A'), std::string_view::npos) << k.kind;
            EXPECT_EQ(k.grades.find('C'), std::string_view::npos) << k.kind;
        }
}

// "Л1" and "Л2" share one description. A Latin "M" and the unlisted "Л3" both give an empty
// optional.
TEST(SandpaperBases, PaperTypeDescription) {
    EXPECT_EQ(data::paperTypeDescription("Л1"), "Влагопрочная с полимерным латексным покрытием");
    EXPECT_EQ(data::paperTypeDescription("Л2"), "Влагопрочная с полимерным латексным покрытием");
    EXPECT_EQ(data::paperTypeDescription("М"), "Влагопрочная");
    EXPECT_EQ(data::paperTypeDescription("M"), std::nullopt);  // Latin M
    EXPECT_EQ(data::paperTypeDescription("Л3"), std::nullopt);
}

}  // namespace
