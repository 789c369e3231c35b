#pragma once
// Search over the texts the reference holds: glossary terms and definitions, wheel types
// and their old designations, abrasive grades, grits, hardness grades, structures,
// bonds, the Russian standards with their titles and the sandpaper standards and
// products. The tables are read where they live; nothing is copied.
//
// Matching ignores case (Cyrillic too), folds Latin letters that look like Cyrillic
// ones onto them ("CM1" finds "СМ1") and reads "ё" as "е".
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// One found entry and where to show it.
struct SearchHit {
    std::string text;        // the entry as the reference writes it ("24А — Электрокорунд белый")
    std::string where;       // where it is ("Марка абразива")
    std::string_view window; // the window that shows it ("Marka")
    std::string_view list;   // the list of that window holding the entry; empty: none
    int entry;               // position of the entry in that list; -1: none
    int rank;                // 0 exact, 1 starts with, 2 a word starts with, 3 contains, 4 found in an explanation
};

// The text folded for matching: lower case, look-alike Latin letters as Cyrillic, "ё" as
// "е", runs of white space as one space, no space at either end. Bytes that are no UTF-8
// are dropped.
std::u32string searchKey(std::string_view text);

// The entries the query finds, best first (exact, starts with, a word starts with,
// contains, found only in the explanation), in table order within a rank. Nothing for a
// query that is empty or only white space.
std::vector<SearchHit> search(std::string_view query);

// A text that the tables do not hold (a window caption, which lives with its window): found by
// its whole text like the names of the table entries; choosing it opens `window`.
struct SearchText {
    std::string text;
    std::string where;
    std::string window;
};

// The same search over the tables and these texts; the hits' windows point into `more`.
std::vector<SearchHit> search(std::string_view query, std::span<const SearchText> more);

}  // namespace data
