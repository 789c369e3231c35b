#pragma once
// Base materials and abrasive materials of the sandpaper standards windows: the papers
// and cloths with their brands or names and breaking loads, the abrasive kinds with
// their grades, and the paper types of the waterproof paper sandpaper. Every table is
// keyed by the exact text of its list entry.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace data {

// A paper or cloth: list entry, brand or name, breaking loads in newtons along and
// across the web (texts as shown, decimal comma).
struct Osnova {
    std::string_view entry;
    std::string_view name;
    std::string_view lengthwise;
    std::string_view crosswise;
};

// An abrasive kind: list entry and the grades made of it (one text).
struct Shlifmaterial {
    std::string_view kind;
    std::string_view grades;
};

// Papers of 344-85. The "О" of "О-200" is the Cyrillic letter.
inline constexpr std::array<Osnova, 2> kPapers344{{
    {"П2", "О-200", "245,0", "137,2"},
    {"П7", "БШ-200", "225,4", "117,6"},
}};

// Cloths of 5009-82.
inline constexpr std::array<Osnova, 11> kCloths5009{{
    {"Л1", "Саржа легкая № 1 суровая", "935", "275"},
    {"Л2", "Саржа легкая № 2 суровая", "1130", "375"},
    {"Л2Г", "Саржа легкая № 2 гладкокрашенная", "1130", "375"},
    {"ЛО", "Саржа особо легкая суровая", "1030", "345"},
    {"ЛОГ", "Саржа особолегкая гладкокрашенная", "1030", "345"},
    {"С1", "Саржа средняя № 1 суровая", "1180", "295"},
    {"С1Г", "Саржа средняя № 1 гладкокрашенная", "1275", "345"},
    {"С2", "Саржа средняя № 2 суровая", "1375", "375"},
    {"У1", "Саржа утяжеленная № 1 суровая", "1520", "345"},
    {"У2", "Саржа утяжеленная № 2 суровая", "1730", "415"},
    {"УГ", "Саржа утяжеленная гладкокрашенная", "1620", "395"},
}};

// Papers of 6456-82. In "0 - 140" … "0 - 240" the first character is the digit zero;
// "ОВ - 200" begins with Cyrillic letters.
inline constexpr std::array<Osnova, 11> kPapers6456{{
    {"П1", "0 - 140", "196,0", "107,8"},
    {"П2", "0 - 200", "245,0", "137,2"},
    {"П3", "0 - 210", "294,0", "156,8"},
    {"П4", "0 - 235", "294,0", "156,8"},
    {"П5", "0 - 240", "392,0", "98,0"},
    {"П6", "БШ - 140", "176,4", "98,0"},
    {"П7", "БШ - 200", "225,4", "117,6"},
    {"П8", "БШ - 240", "274,4", "137,2"},
    {"П9", "БВ - 225", "401,8", "175,5"},
    {"П10", "БВК - 225", "372,4", "157,0"},
    {"П11", "ОВ - 200", "225,5", "117,6"},
}};

// Cloths of 13344-79.
inline constexpr std::array<Osnova, 4> kCloths13344{{
    {"П", "Полудвунитка гладкокрашенная", "980", "588"},
    {"С1Г", "Саржа средняя № 1 гладкокрашенная", "1127", "230"},
    {"СП", "Саржа специальная прочная", "1764", "784"},
    {"УГ", "Саржа утяжеленная", "1372", "353"},
}};

// Abrasive kinds of 6456-82; 5009-82 lists the first five of them, with its own wording
// of the alloyed corundum grades.
inline constexpr std::array<Shlifmaterial, 8> kKinds6456{{
    {"Нормальный электрокорунд", "15А; 14А; Ф14А; 13А; Ф13А"},
    {"Белый электрокорунд", "25А; 24А; 23А"},
    {"Легированный электрокорунд", "94А; 93А; 92А; 91А; 91А-М и 92А-М"},
    {"Циркониевый электрокорунд", "38А"},
    {"Монокорунд", "44А; 43А"},
    {"Зеленый карбид кремния", "64С; 63С"},
    {"Черный карбид кремния", "54С; 53С; 51С"},
    {"Стекло", "71 СТ"},
}};

inline constexpr std::array<Shlifmaterial, 5> kKinds5009{{
    {"Нормальный электрокорунд", "15А; 14А; Ф14А; 13А; Ф13А"},
    {"Белый электрокорунд", "25А; 24А; 23А"},
    {"Легированный электрокорунд", "94А; 93А; 92А; 91А; 91А-М; 92А-М"},
    {"Циркониевый электрокорунд", "38А"},
    {"Монокорунд", "44А; 43А"},
}};

inline constexpr std::array<Shlifmaterial, 4> kKinds13344{{
    {"Нормальный электрокорунд", "15А; 14А; 13А"},
    {"Белый электрокорунд", "25А; 24А; 23А"},
    {"Карбид кремния черный", "55С; 54С; 53С"},
    {"Карбид кремния зеленый", "64С; 63С"},
}};

// Paper types of 10054-82: list entry and description.
struct PaperType {
    std::string_view entry;
    std::string_view description;
};

inline constexpr std::array<PaperType, 3> kPaperTypes10054{{
    {"Л1", "Влагопрочная с полимерным латексным покрытием"},
    {"Л2", "Влагопрочная с полимерным латексным покрытием"},
    {"М", "Влагопрочная"},
}};

// The row of `table` whose entry equals `entry` exactly, or nothing.
std::optional<Osnova> findBase(std::span<const Osnova> table, std::string_view entry);

// The grades of the kind that equals `kind` exactly, or nothing.
std::optional<std::string_view> findGrades(std::span<const Shlifmaterial> table, std::string_view kind);

// The description of the paper type `entry` of 10054-82, or nothing.
std::optional<std::string_view> paperTypeDescription(std::string_view entry);

namespace sandpaper_bases_checks {

template <class Row, std::size_t N>
constexpr bool uniqueFilled(const std::array<Row, N>& rows, std::string_view Row::*key) {
    for (std::size_t i = 0; i < N; ++i) {
        if ((rows[i].*key).empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].*key == rows[i].*key) return false;
    }
    return true;
}

// 5009-82 lists the first kinds of 6456-82 in the same order.
constexpr bool kindsArePrefix() {
    for (std::size_t i = 0; i < kKinds5009.size(); ++i)
        if (kKinds5009[i].kind != kKinds6456[i].kind) return false;
    return true;
}

}  // namespace sandpaper_bases_checks

static_assert(sandpaper_bases_checks::uniqueFilled(kPapers344, &Osnova::entry));
static_assert(sandpaper_bases_checks::uniqueFilled(kCloths5009, &Osnova::entry));
static_assert(sandpaper_bases_checks::uniqueFilled(kPapers6456, &Osnova::entry));
static_assert(sandpaper_bases_checks::uniqueFilled(kCloths13344, &Osnova::entry));
static_assert(sandpaper_bases_checks::uniqueFilled(kKinds6456, &Shlifmaterial::kind));
static_assert(sandpaper_bases_checks::uniqueFilled(kKinds5009, &Shlifmaterial::kind));
static_assert(sandpaper_bases_checks::uniqueFilled(kKinds13344, &Shlifmaterial::kind));
static_assert(sandpaper_bases_checks::uniqueFilled(kPaperTypes10054, &PaperType::entry));
static_assert(sandpaper_bases_checks::kindsArePrefix());

}  // namespace data
