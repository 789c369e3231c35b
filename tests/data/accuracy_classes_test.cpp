/*
 * Checks the four deviation tables, each looked up by the exact text of a size range. Each lookup
 * returns a row of three tolerance strings, aa, a and b. The Lookup alias lets one case table hold
 * any of the four functions, so one loop checks them all.
 */
#include "data/accuracy_classes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Lookup = std::function<std::optional<data::DeviationRow>(std::string_view)>;

// Covers the first and last range of each table and places where neighbouring rows share or differ
// in a column.
TEST(AccuracyClasses, RangeShowsItsDeviations) {
    struct Case {
        const char* table;
        Lookup lookup;
        std::string_view range;
        std::string_view aa, a, b;  // b empty: the Б cell copies А
    };
    const Case cases[] = {
        {"D", data::diameterDeviation, "До 6", "±0,3", "±0,4", ""},
        {"D", data::diameterDeviation, "Св. 180 до 260", "±1,5", "±2,7", ""},
        {"D", data::diameterDeviation, "Св. 800", "±3,0", "±6,0", ""},
        {"T", data::heightDeviation, "До 3", "±0,10", "±0,3", ""},
        {"T", data::heightDeviation, "Св. 6 до 10", "±0,20", "±0,6", ""},   // three ranges share АА
        {"T", data::heightDeviation, "Св. 10 до 16", "±0,20", "±0,9", ""},
        {"T", data::heightDeviation, "Св. 16 до 40", "±0,20", "±1,2", ""},
        {"T", data::heightDeviation, "Св. 100", "±0,30", "±2,0", ""},
        {"bore", data::boreDeviation, "До 10", "+0,1", "+0,2", "+0,2"},
        {"bore", data::boreDeviation, "Св. 10 до 16", "+0,1", "+0,2", "+0,3"},
        {"bore", data::boreDeviation, "Св. 18 до 50", "+0,1", "+0,2", "+0,3"},
        {"bore", data::boreDeviation, "Св. 80 до 120", "+0,2", "+0,2", "+0,5"},  // Б differs from А
        {"bore", data::boreDeviation, "Св. 260", "+0,3", "+0,4", "+0,6"},
        {"hole", data::centralHoleDeviation, "До 120", "±1,0", "±1,5", ""},
        {"hole", data::centralHoleDeviation, "Св. 260", "±2,0", "±3,0", ""},
    };
    // The trace joins the table's short name and the range, so a failure points at one row.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::string(c.range));
        const auto r = c.lookup(c.range);
        // ASSERT_TRUE leaves the whole test on the first range that is not found, so r is never
        // dereferenced when empty.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->aa, c.aa);
        EXPECT_EQ(r->a, c.a);
        EXPECT_EQ(r->b, c.b);
    }
}

// No normalisation is done. A range from another table, a Latin letter that looks like its
// Cyrillic twin, a missing space after the abbreviation, a bound that differs from the list's, or
// an empty text all give nullopt.
TEST(AccuracyClasses, RangeNeedsItsOwnTableAndExactText) {
    struct Case {
        Lookup lookup;
        std::string_view range;
    };
    const Case cases[] = {
        {data::diameterDeviation, "До 3"},          // a height range
        {data::heightDeviation, "Св. 800"},         // a diameter range
        {data::boreDeviation, "Св. 16 до 50"},      // the bore list reads "Св. 18 до 50"
        {data::centralHoleDeviation, "До 10"},
        {data::diameterDeviation, "Cв. 800"},       // Latin C
        {data::diameterDeviation, "Св.800"},
        {data::diameterDeviation, ""},
    };
    // The range is streamed into the failure message, since this loop has no SCOPED_TRACE.
    for (const auto& c : cases) EXPECT_EQ(c.lookup(c.range), std::nullopt) << std::string(c.range);
}

}  // namespace
