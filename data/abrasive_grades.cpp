/*
 * Checks at compile time that the grade list and the group table agree, then answers the lookups
 * behind a grade choice. gradeDisplay joins three of them: the material by the exact grade text,
 * and the description and picture by the number read from the grade's first two characters.
 */
#include "abrasive_grades.h"

#include <algorithm>

#include "numbers.h"

namespace data {

namespace {

constexpr bool isTwoDigitsAndLetter(std::string_view g) {
    // Two ASCII digits and one Cyrillic letter: "А" (D0 90) or "С" (D0 A1).
    return g.size() == 4 && g[0] >= '0' && g[0] <= '9' && g[1] >= '0' && g[1] <= '9' &&
           (g.substr(2) == "\xD0\x90" || g.substr(2) == "\xD0\xA1");
}

constexpr bool gradesWellFormed() {
    // Each grade is checked against its own group and against every later grade, so a bad edit
    // anywhere in the list fails the build.
    for (std::size_t i = 0; i < abrasiveGrades.size(); ++i) {
        const auto& g = abrasiveGrades[i];
        if (!isTwoDigitsAndLetter(g.grade)) return false;
        if (g.group < 1 || g.group > static_cast<int>(abrasiveGroups.size())) return false;
        // The grade's own prefix must select the description of its group.
        const auto& grp = abrasiveGroups[static_cast<std::size_t>(g.group - 1)];
        // For "24А" this gives 2 * 10 + 4 = 24, which lies in group 2's range 22 to 25.
        const int prefix = (g.grade[0] - '0') * 10 + (g.grade[1] - '0');
        if (prefix < grp.lowestPrefix || prefix > grp.highestPrefix) return false;
        for (std::size_t j = i + 1; j < abrasiveGrades.size(); ++j)
            if (abrasiveGrades[j].grade == g.grade) return false;
        // The list runs in ascending prefix order, group by group.
        if (i > 0 && (abrasiveGrades[i - 1].grade >= g.grade || abrasiveGrades[i - 1].group > g.group))
            return false;
    }
    return true;
}
static_assert(gradesWellFormed(), "grades: two digits and a letter, unique, ascending, prefix inside its group");

constexpr bool groupsDisjointAndAscending() {
    for (std::size_t i = 0; i < abrasiveGroups.size(); ++i) {
        if (abrasiveGroups[i].lowestPrefix > abrasiveGroups[i].highestPrefix) return false;
        // Adjacent ranges may leave gaps, as from 16 to 22, but never share a prefix; otherwise
        // descriptionForPrefix's first match would depend on order.
        if (i > 0 && abrasiveGroups[i - 1].highestPrefix >= abrasiveGroups[i].lowestPrefix) return false;
    }
    return true;
}
static_assert(groupsDisjointAndAscending(), "description prefix ranges must not overlap");
// Reordering the list without moving defaultGradeIndex breaks the build here.
static_assert(abrasiveGrades[defaultGradeIndex].grade == "24\xD0\x90");

}  // namespace

std::optional<double> gradePrefixNumber(std::string_view grade) {
    // The first two characters (code points), not bytes.
    std::size_t end = 0;
    int chars = 0;
    // Each pass steps over one lead byte and then its UTF-8 continuation bytes (top bits 10), so
    // for "24А" end stops at 2, just before the letter.
    while (end < grade.size() && chars < 2) {
        ++end;
        while (end < grade.size() && (static_cast<unsigned char>(grade[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    // readNumber decides whether the cut text is a number.
    return readNumber(grade.substr(0, end));
}

std::optional<std::string_view> materialName(std::string_view grade) {
    auto it = std::find_if(abrasiveGrades.begin(), abrasiveGrades.end(),
                           [&](const AbrasiveGrade& g) { return g.grade == grade; });
    if (it == abrasiveGrades.end()) return std::nullopt;
    // group is 1-based; gradesWellFormed guarantees the index is in range.
    return abrasiveGroups[static_cast<std::size_t>(it->group - 1)].material;
}

std::string_view descriptionForPrefix(double prefix) {
    for (const auto& g : abrasiveGroups)
        if (prefix >= g.lowestPrefix && prefix <= g.highestPrefix) return g.description;
    return {};
}

std::optional<MaterialPicture> pictureForPrefix(double prefix) {
    std::optional<MaterialPicture> chosen;
    // Every rule is tested and the last match kept: 38 matches the rule from 37 upwards, then the
    // rule for 38 alone, ending on zirconium corundum.
    for (const auto& r : pictureRules)
        if (prefix >= r.from && prefix <= r.to) chosen = r.picture;
    return chosen;
}

GradeDisplay gradeDisplay(std::string_view grade) {
    GradeDisplay d;
    d.material = materialName(grade);
    // A grade whose start is not a number keeps only its material; description and picture stay
    // empty, so those controls are left unchanged.
    if (auto prefix = gradePrefixNumber(grade)) {
        d.description = descriptionForPrefix(*prefix);
        d.picture = pictureForPrefix(*prefix);
    }
    return d;
}

}  // namespace data
