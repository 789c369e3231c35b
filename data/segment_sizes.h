#pragma once
// Grinding segments: the twelve shape types (list entry, name, drawing) and the size
// tables of the eight types that have a size series. Sizes in millimetres.
#include <array>
#include <optional>
#include <string_view>

#include "data/grid.h"
#include "data/merged_table.h"

namespace data {

// ---- Size tables (a heading row of the column letters; equal values run into one cell) ----

inline constexpr std::array<std::string_view, 3> kSegSpHeading{"B", "H", "L"};
inline constexpr TextRows<3, 15> kSegSpRows{{
    {"40", "30", "85"},
    {"45", "55", "80"},
    {"60", "20", "125"},
    {"60", "25", "125"},
    {"75", "25", "150"},
    {"60; 80", "25", "100; 160"},
    {"90", "36", "150"},
    {"90", "40", "150; 160"},
    {"100", "40", "200"},
    {"110", "60", "250"},
    {"120", "36", "150"},
    {"120", "40", "180"},
    {"125", "50", "200"},
    {"150", "50", "250"},
    {"180", "63", "250"},
}};

inline constexpr std::array<std::string_view, 5> kSeg1Heading{"B", "B1", "L", "r", "r1"};
inline constexpr TextRows<5, 7> kSeg1Rows{{
    {"60", "40", "75", "85", "60"},
    {"75", "50", "125", "125", "105"},
    {"90", "55", "125", "180", "140"},
    {"110", "75", "150", "180", "140"},
    {"110", "90", "150", "200", "170"},
    {"140", "100", "175", "125", "105"},
    {"150", "110", "200", "300", "250"},
}};

inline constexpr std::array<std::string_view, 5> kSeg2Heading{"B", "B1", "L", "r", "r1"};
inline constexpr TextRows<5, 2> kSeg2Rows{{
    {"80", "75", "125", "170", "150"},
    {"95", "80", "175", "250", "220"},
}};

inline constexpr std::array<std::string_view, 5> kSeg3Heading{"B", "B1", "H", "L", "r"};
inline constexpr TextRows<5, 5> kSeg3Rows{{
    {"110", "75", "40", "180", "300"},
    {"120", "80", "45", "150", "250"},
    {"150", "85", "75", "220", "200"},
    {"210", "140", "100", "300", "400"},
    {"380", "210", "240", "100", "500"},
}};

inline constexpr std::array<std::string_view, 5> kSeg4Heading{"L", "B", "B1", "H", "r"};
inline constexpr TextRows<5, 2> kSeg4Rows{{
    {"150; 160", "100", "80", "40", "220"},
    {"150; 160", "190", "180", "50", "400"},
}};

inline constexpr std::array<std::string_view, 4> kSeg5Heading{"B", "B1", "H", "L"};
inline constexpr TextRows<4, 5> kSeg5Rows{{
    {"60", "46", "20", "125"},
    {"60", "50", "16", "125"},
    {"70", "54", "25", "140"},
    {"100", "85", "40", "150; 160; 175; 200; 250"},
    {"210", "184", "86", "150; 160; 175; 200; 250"},
}};

inline constexpr std::array<std::string_view, 4> kSeg8Heading{"B", "B1", "H", "L"};
inline constexpr TextRows<4, 2> kSeg8Rows{{
    {"25", "75", "50", "90"},
    {"38", "95", "70", "110"},
}};

inline constexpr std::array<std::string_view, 1> kSeg11Heading{"H"};
inline constexpr TextRows<1, 1> kSeg11Rows{{{"80; 100; 120"}}};

// Column shares where the values are of uneven length: the lengths of the rectangular
// and trapezoidal types, the pairs of lengths of type 4С.
inline constexpr std::array<int, 3> kSegSpColumns{3, 2, 4};
inline constexpr std::array<int, 5> kSeg4Columns{3, 2, 2, 2, 2};
inline constexpr std::array<int, 4> kSeg5Columns{2, 2, 2, 5};

inline constexpr GridPicture kSegSpTable = headedRunsPicture<kSegSpHeading, kSegSpRows>(2520, 240, 0, kSegSpColumns);
inline constexpr GridPicture kSeg1Table = headedRunsPicture<kSeg1Heading, kSeg1Rows>(2520);
inline constexpr GridPicture kSeg2Table = headedRunsPicture<kSeg2Heading, kSeg2Rows>(2520);
inline constexpr GridPicture kSeg3Table = headedRunsPicture<kSeg3Heading, kSeg3Rows>(2520);
inline constexpr GridPicture kSeg4Table = headedRunsPicture<kSeg4Heading, kSeg4Rows>(2520, 255, 0, kSeg4Columns);
inline constexpr GridPicture kSeg5Table = headedRunsPicture<kSeg5Heading, kSeg5Rows>(2520, 420, 0, kSeg5Columns);
inline constexpr GridPicture kSeg8Table = headedRunsPicture<kSeg8Heading, kSeg8Rows>(2400);
inline constexpr GridPicture kSeg11Table = headedRunsPicture<kSeg11Heading, kSeg11Rows>(1200);

// ---- The types ----

struct SegmentType {
    std::string_view entry;    // list entry; the first ten carry two leading spaces, "С" is Cyrillic
    std::string_view name;     // name shown beside the list
    std::string_view drawing;  // the type's drawing
    std::string_view tableName;  // its size table picture; empty: the type has none
    const GridPicture* table;  // nullptr: the type has no size series
    LetteredRows sizes = {};   // the same table as written, for checking a marking's sizes
};

inline constexpr std::array<SegmentType, 12> kSegmentTypes{{
    {"  СП", "- прямоугольные", "И_СП", "И_СПа", &kSegSpTable, letteredRows<kSegSpHeading, kSegSpRows>()},
    {"  1С", "- выпукло-вогнутые", "И_1С", "И_1Са", &kSeg1Table, letteredRows<kSeg1Heading, kSeg1Rows>()},
    {"  2С", "- вогнуто-выпуклые", "И_2С", "И_2Са", &kSeg2Table, letteredRows<kSeg2Heading, kSeg2Rows>()},
    {"  3С", "- выпукло-плоские", "И_3С", "И_3Са", &kSeg3Table, letteredRows<kSeg3Heading, kSeg3Rows>()},
    {"  4С", "- плоско-выпуклые", "И_4С", "И_4Са", &kSeg4Table, letteredRows<kSeg4Heading, kSeg4Rows>()},
    {"  5С", "- трапецевидные", "И_5С", "И_5Са", &kSeg5Table, letteredRows<kSeg5Heading, kSeg5Rows>()},
    {"  6С", "- специальные", "И_6С", "", nullptr},
    {"  7С", "- специальные", "И_7С", "", nullptr},
    {"  8С", "- специальные", "И_8С", "И_8Са", &kSeg8Table, letteredRows<kSeg8Heading, kSeg8Rows>()},
    {"  9С", "- специальные", "И_9С", "", nullptr},
    {"10С", "- специальные", "И_10С", "", nullptr},
    {"11С", "- специальные", "И_11С", "И_11Са", &kSeg11Table, letteredRows<kSeg11Heading, kSeg11Rows>()},
}};

// Index of the type whose entry is exactly `entry` (leading spaces included), or nothing.
std::optional<std::size_t> findSegmentType(std::string_view entry);

namespace segment_checks {
constexpr int tableCount() {
    int n = 0;
    for (const SegmentType& t : kSegmentTypes) n += t.table ? 1 : 0;
    return n;
}
constexpr bool tableNamesMatch() {
    for (const SegmentType& t : kSegmentTypes)
        if (t.tableName.empty() != (t.table == nullptr) || (t.sizes.rows == 0) != (t.table == nullptr)) return false;
    return true;
}
}  // namespace segment_checks

static_assert(segment_checks::tableCount() == 8 && segment_checks::tableNamesMatch());
static_assert(noEmptyText(kSegSpRows) && noEmptyText(kSeg1Rows) && noEmptyText(kSeg2Rows) && noEmptyText(kSeg3Rows));
static_assert(noEmptyText(kSeg4Rows) && noEmptyText(kSeg5Rows) && noEmptyText(kSeg8Rows) && noEmptyText(kSeg11Rows));
static_assert(isWellFormed(kSegSpTable.grid) && isWellFormed(kSeg1Table.grid) && isWellFormed(kSeg2Table.grid));
static_assert(isWellFormed(kSeg3Table.grid) && isWellFormed(kSeg4Table.grid) && isWellFormed(kSeg5Table.grid));
static_assert(isWellFormed(kSeg8Table.grid) && isWellFormed(kSeg11Table.grid));

}  // namespace data
