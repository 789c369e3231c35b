/*
 * Checks the hardness tables at compile time and looks grades up: the degree by exact entry text,
 * and the application group and its text by list position.
 */
#include "hardness.h"

#include <algorithm>

namespace data {

namespace {

constexpr bool gradesUnique() {
    for (std::size_t i = 0; i < hardnessGrades.size(); ++i)
        for (std::size_t j = i + 1; j < hardnessGrades.size(); ++j)
            if (hardnessGrades[i].entry == hardnessGrades[j].entry) return false;
    return true;
}
static_assert(gradesUnique());
// The group scan stops at the first boundary the index does not pass, so the boundaries must be
// ascending.
static_assert(std::is_sorted(hardnessApplicationLastIndex.begin(), hardnessApplicationLastIndex.end()));
static_assert(hardnessApplicationLastIndex.back() < static_cast<int>(hardnessGrades.size()) - 1);

}  // namespace

std::optional<std::string_view> hardnessDegree(std::string_view entry) {
    auto it = std::find_if(hardnessGrades.begin(), hardnessGrades.end(),
                           [&](const HardnessGrade& g) { return g.entry == entry; });
    if (it == hardnessGrades.end()) return std::nullopt;
    return it->degree;
}

// Counts the boundaries the index lies above. With boundaries 6, 8, 11, 13: index 7 gives group 1,
// index 13 gives 3, index 14 gives 4.
int hardnessApplicationGroup(int index) {
    int group = 0;
    while (group < static_cast<int>(hardnessApplicationLastIndex.size()) &&
           index > hardnessApplicationLastIndex[static_cast<std::size_t>(group)])
        ++group;
    return group;
}

std::string_view hardnessApplication(int index) {
    return hardnessApplications[static_cast<std::size_t>(hardnessApplicationGroup(index))];
}

}  // namespace data
