/*
 * Holds the data of the standards-correspondence window as constexpr tables: four designation
 * tables turned into grid pictures, scroll viewports for the two long ones, and the two drop-down
 * lists with their texts. The designation tables become cells through cellsFromRows and are sized
 * by GridPicture from data/grid.h. pictureTopTwips places the grit and hardness pictures for a
 * scroll value. standardTitle and standardsBodyFullName search the two list tables by exact entry
 * text. The static asserts at the end check the tables and the viewport pairing wherever this
 * header is compiled, so a bad edit stops the build instead of showing wrong data.
 */
#pragma once
// Correspondence of standards: the Russian designations of grit, abrasive material
// grade, hardness and bond beside the international ones, the Russian standards on
// abrasive and diamond tools with their titles, and the international standards bodies.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "data/grid.h"

namespace data {

// ---- Correspondence tables ("-" where a scale has no designation) ----

// Grit, top to bottom from the coarsest: national, for wheels and bars, for sandpaper.
struct GritCorrespondence {
    // Russian grit designation; "-" where the national scale has none. gritFilled only rejects a
    // truly empty text, so the dash passes.
    std::string_view national;
    // Designation for wheels and bars, the middle column of the grit picture.
    std::string_view wheels;
    // Designation for sandpaper; "-" in the coarsest and finest rows, where this scale has no
    // grit.
    std::string_view sandpaper;
};

// Rows run from the coarsest grit down. The 41 here and the row count given to kGritPicture must
// change together.
inline constexpr std::array<GritCorrespondence, 41> kGritCorrespondence{{
    {"-", "F4", "-"},
    {"-", "F5", "-"},
    {"-", "F6", "-"},
    {"-", "F7", "-"},
    {"-", "F8", "-"},
    {"200", "F10", "-"},
    {"160", "F12", "P12"},
    {"-", "F14", "P16"},
    {"125", "F16", "P20"},
    {"100", "F20", "-"},
    {"-", "F22", "P24"},
    {"80", "F24", "P30"},
    {"63", "F30", "-"},
    {"50", "F36", "P36"},
    {"40", "F40", "P40"},
    {"-", "F46", "-"},
    {"32", "F54", "P50"},
    {"25", "F60", "P60"},
    {"20", "F70", "P80"},
    {"16", "F80", "-"},
    {"-", "F90", "P100"},
    {"12", "F100", "P120"},
    {"10", "F120", "P150"},
    {"8", "F150", "P180"},
    {"6", "F180", "P220"},
    {"5", "F220", "-"},
    {"М63", "-", "P240"},
    {"-", "F230", "P280"},
    {"М50", "F240", "P320"},
    {"-", "-", "P360"},
    {"М40", "F280", "P400"},
    {"-", "F300", "P500"},
    {"М28", "-", "P600"},
    {"-", "F360", "P800"},
    {"М20", "F400", "P1000"},
    {"-", "-", "P1200"},
    {"М14", "F500", "-"},
    {"М10", "F600", "-"},
    {"М7", "F800", "-"},
    {"М5", "F1000", "-"},
    {"-", "F1200", "-"},
}};

// A national designation and the international one it corresponds to.
struct DesignationPair {
    // Russian designation; one entry may join two grades, as "53С, 54С" does, so it is display
    // text and not a lookup key.
    std::string_view national;
    // International designation beside it, never empty by the noEmptyText check.
    std::string_view international;
};

// Abrasive material grade.
inline constexpr std::array<DesignationPair, 5> kGradeCorrespondence{{
    {"14А", "A"},
    {"25А", "WA"},
    {"38А", "ZK"},
    {"53С, 54С", "C"},
    {"63С, 64С", "GC"},
}};

// Hardness grade, from the softest.
inline constexpr std::array<DesignationPair, 21> kHardnessCorrespondence{{
    {"-", "E"},
    {"ВМ1", "F"},
    {"ВМ2", "G"},
    {"М1", "H"},
    {"М2", "I"},
    {"М3", "J"},
    {"СМ1", "K"},
    {"СМ2", "L"},
    {"С1", "M"},
    {"С2", "N"},
    {"СТ1", "O"},
    {"СТ2", "P"},
    {"СТ3", "Q"},
    {"Т1", "R"},
    {"Т2", "S"},
    {"ВТ1", "T"},
    {"ВТ2", "U"},
    {"ЧТ1", "V"},
    {"ЧТ2", "W"},
    {"-", "X"},
    {"-", "Z"},
}};

// Bond.
inline constexpr std::array<DesignationPair, 5> kBondCorrespondence{{
    {"К", "V"},
    {"Б", "B"},
    {"БУ", "BF"},
    {"В", "R"},
    {"ВУ", "RF"},
}};

// The four tables as grids without heading rows, each filling its picture's size.
inline constexpr auto kGritCells = cellsFromRows(
    kGritCorrespondence, std::array{&GritCorrespondence::national, &GritCorrespondence::wheels,
                                    &GritCorrespondence::sandpaper});
// The member pointers name the fields taken from each row, in the order given; grade, hardness and
// bond share the two-field DesignationPair layout.
inline constexpr auto kGradeCells = cellsFromRows(
    kGradeCorrespondence, std::array{&DesignationPair::national, &DesignationPair::international});
// Twenty-one hardness rows, softest first, with "-" where the Russian scale stops short of the
// international one.
inline constexpr auto kHardnessCells = cellsFromRows(
    kHardnessCorrespondence, std::array{&DesignationPair::national, &DesignationPair::international});
// Bond cells, five rows like the grade table.
inline constexpr auto kBondCells = cellsFromRows(
    kBondCorrespondence, std::array{&DesignationPair::national, &DesignationPair::international});

// The national column holds the shortest designations; the two wider ones leave room for their heads.
inline constexpr int kGritColumns[] = {2, 3, 3};
// Forty-one rows and three columns, no heading rows, with the column weights above.
inline constexpr GridPicture kGritPicture{{kGritCells, 41, 3, 0, kGritColumns}, 2745, 9570};      // Изображение1
// Only cells, rows and columns are given; the remaining grid fields take their defaults.
inline constexpr GridPicture kGradePicture{{kGradeCells, 5, 2}, 2070, 1290};     // Изображение2
// Twenty-one rows by two columns; this tall picture is the one scrolled through kHardnessViewport.
inline constexpr GridPicture kHardnessPicture{{kHardnessCells, 21, 2}, 1785, 5250};  // Изображение3
// Five rows by two columns, like the grade picture, and not scrolled.
inline constexpr GridPicture kBondPicture{{kBondCells, 5, 2}, 2025, 1290};       // Изображение4

// ---- Scrolled viewports of the two long tables ----

inline constexpr ScrolledViewport kGritViewport{2895, 4935, 12, -390};      // Рисунок1, ВСкролинг1
// Pairs with kHardnessPicture; lastRowReachable below checks that the two still fit each other
// after an edit.
inline constexpr ScrolledViewport kHardnessViewport{1935, 3015, 10, -225};  // Рисунок2, ВСкролинг2

// Fix the viewport so the window passes only its scroll value when moving the picture.
constexpr int gritPictureTopTwips(int value) { return pictureTopTwips(kGritViewport, value); }
constexpr int hardnessPictureTopTwips(int value) { return pictureTopTwips(kHardnessViewport, value); }

// ---- Russian standards (drop-down Комбо1) ----

// The entry text as the list shows it and the title written under the list.
struct RussianStandard {
    // List text as shown, trailing space included; lookups compare it exactly.
    std::string_view entry;
    // Title written under the list; most end with a space, and standardSpacesAsListed enforces
    // which.
    std::string_view title;
};

// Eighty-five entries; uniqueEntries rejects a duplicate entry text, since a lookup returns only
// the first match.
inline constexpr std::array<RussianStandard, 85> kRussianStandards{{
    {"ГОСТ 4.348-85 ", "СПКП. Инструмент алмазный. Номенклатура показателей "},
    {"ГОСТ 4.349-85 ", "СПКП. Инструмент абразивный. Номенклатура показателей "},
    {"ГОСТ 344-85 ", "Шкурка шлифовальная бумажная для контроля истираемости резины. Технические условия. "},
    {"ГОСТ 607-80 ", "Карандаши алмазные для правки шлифовальных кругов. Технические условия. "},
    {"ГОСТ 2270-78 ", "Инструмент абразивный. Основные размеры элементов крепления. "},
    {"ГОСТ 2424-83 ", "Круги шлифовальные. Технические условия. "},
    {"ГОСТ 2447-82 ", "Головки шлифовальные. Технические условия. "},
    {"ГОСТ 2456-82 ", "Бруски шлифовальные. Технические условия. "},
    {"ГОСТ 2464-82 ", "Сегменты шлифовальные. Технические условия. "},
    {"ГОСТ 3060-86 ", "Круги шлифовальные. Допустимые неуравновешенные массы и метод их измерения. "},
    {"ГОСТ 3647-80 ", "Материалы шлифовальные. Классификация. Зернистость и зерновой состав. Методы контроля. "},
    {"ГОСТ 5009-82 ", "Шкурка шлифовальная тканевая. Технические условия. "},
    {"ГОСТ 5744-85 ", "Материалы шлифовальные из карбида бора. Технические условия. "},
    {"ГОСТ 6271-90 ", "Волоки алмазные. Технические условия "},
    {"ГОСТ 6456-82 ", "Шкурка шлифовальная бумажная. Технические условия. "},
    {"ГОСТ 8692-88 ", "Диски шлифовальные фибровые. Технические условия. "},
    {"ГОСТ 8820-69 ", "Канавки для выхода шлифовального круга. Форма и размеры "},
    {"ГОСТ 9206-80 ", "Порошки алмазные. Технические условия. "},
    {"ГОСТ 10054-82 ", "Шкурка шлифовальная бумажная водостойкая. Технические условия. "},
    {"ГОСТ 10110-87 ", "Круги алмазные отрезные формы 1А1R. Технические условия. "},
    {"ГОСТ 10111-85 ", "Стеклорезы алмазные. Технические условия. "},
    {"ГОСТ 11964-81 ", "Дробь чугунная и стальная техническая. Общие технические условия. "},
    {"ГОСТ 12439-79 ", "Ленты шлифовальные бесконечные и бобины шлифовальные. Размеры. "},
    {"ГОСТ 13344-79 ", "Шкурка шлифовальная тканевая водостойкая. Технические условия. "},
    {"ГОСТ 16014-78 ", "Ролики алмазные для правки шлифовальных кругов. Технические условия. "},
    {"ГОСТ 16115-88 ", "Круги алмазные отрезные сегментные форм 1A1RSS/C1 и 1A1RSS/C2 Технические условия. "},
    {"ГОСТ 16167-90 ", "Круги алмазные шлифовальные плоские прямого профиля формы 1А1. Основные размеры. "},
    {"ГОСТ 16168-91 ", "Круги алмазные шлифовальные плоские прямого профиля без корпуса формы А8. Размеры. "},
    {"ГОСТ 16169-81 ", "Круги алмазные шлифовальные плоские прямого профиля трехсторонние формы 14U1. Основные размеры. "},
    {"ГОСТ 16170-91 ", "Круги алмазные шлифовальные плоские с выточкой формы 6А2. Размеры. "},
    {"ГОСТ 16171-91 ", "Круги алмазные шлифовальные плоские с двухсторонней выточкой формы 9А3. Размеры. "},
    {"ГОСТ 16172-90 ", "Круги алмазные шлифовальные чашечные конические формы 12А2 с углом 45 °. Основные размеры. "},
    {"ГОСТ 16173-91 ", "Круги алмазные шлифовальные чашечные конические формы 11V9 с углом 70 °. Размеры. "},
    {"ГОСТ 16174-81 ", "Круги алмазные шлифовальные тарельчатые формы 12V5 с углом 45 °. Размеры. "},
    {"ГОСТ 16175-90 ", "Круги алмазные шлифовальные тарельчатые конические формы 12А2 с углом 20 °. Основные размеры. "},
    {"ГОСТ 16176-82 ", "Круги алмазные шлифовальные тарельчатые формы 12R4. Основные размеры. "},
    {"ГОСТ 16177-82 ", "Круги алмазные шлифовальные тарельчатые формы 12V5 с углом 20 °. Основные размеры. "},
    {"ГОСТ 16178-82 ", "Круги алмазные шлифовальные тарельчатые формы 12D9. Основные размеры. "},
    {"ГОСТ 16179-91 ", "Круги алмазные шлифовальные плоские с двусторонним коническим профилем форм 1ЕЕ1 и 14ЕЕ1. Размеры. "},
    {"ГОСТ 16180-91 ", "Круги алмазные шлифовальные плоские с полукругло-выпуклым профилем формы 1FF1. Размеры. "},
    {"ГОСТ 16181-82 ", "Круги алмазные шлифовальные. Технические условия. "},
    {"ГОСТ 16595-84 ", "Бруски алмазные. Технические условия. "},
    {"ГОСТ 17006-80 ", "Круги алмазные кольцевые формы 2А2. Технические условия. "},
    {"ГОСТ 17007-80 ", "Круги алмазные плоские формы 6А2Т и 1А2Т. Технические условия. "},
    {"ГОСТ 17122-85 ", "Головки алмазные шлифовальные. Технические условия. "},
    {"ГОСТ 17123-79 ", "Круги эльборовые шлифовальные. Технические условия. "},
    {"ГОСТ 17368-79 ", "Резцы алмазные для профилирования червячных шлифовальных кругов. Технические условия. "},
    {"ГОСТ 17564-85 ", "Иглы алмазные. Технические условия. "},
    {"ГОСТ 18118-79 ", "Инструмент абразивный. Измерение твердости пескоструйным методом "},
    {"ГОСТ 19202-80 ", "Инструмент абразивный. Измерение твердости методом вдавливания шарика "},
    {"ГОСТ 21323-75 ", "Инструмент абразивный. Измерение твердости методом вдавливания конуса. "},
    {"ГОСТ 21445-84 ", "Материалы и инструменты абразивные. Термины и определения "},
    {"ГОСТ 21963-2002 ", "Круги отрезные. Технические условия "},
    {"ГОСТ 22773-77 ", "Листы и диски шлифовальные. Типы и размеры. "},
    {"ГОСТ 22774-77 ", "Конусы и трубки шлифовальные. Типы и основные размеры. "},
    {"ГОСТ 22775-77 ", "Круги шлифовальные лепестковые. Типы и основные размеры. "},
    {"ГОСТ 22776-77 ", "Изделия из шлифовальной шкурки. Технические условия. "},
    {"ГОСТ 22908-78 ", "Алмазы в оправах. Технические условия. "},
    {"ГОСТ 23182-78 ", "Круги шлифовальные для ручных машин. Технические условия. "},
    {"ГОСТ 23461-84 ", "Надфили алмазные. Технические условия. "},
    {"ГОСТ 24106-80 ", "Круги эльборовые шлифовальные. Технические условия. "},
    {"ГОСТ 24630-90 ", "Круги алмазные шлифовальные плоские прямого профиля формы 14А1. Основные размеры. "},
    {"ГОСТ 24638-85 ", "Сверла алмазные кольцевые для железобетонных конструкций. Технические условия. "},
    {"ГОСТ 24747-90 ", " Инструмент алмазный и эльборовый. Обозначения форм и размеров "},
    {"ГОСТ 25593-83 ", "Пасты алмазные. Технические условия. "},
    {"ГОСТ 25594-83 ", "Бруски алмазные хонинговальные. Технические условия. "},
    {"ГОСТ 25961-83 ", "Инструмент абразивный. Акустический метод контроля физико-механических свойств. "},
    {"ГОСТ 26004-83 ", "Круги алмазные отрезные с внутренней режущей кромкой. Технические условия. "},
    {"ГОСТ 26327-84 ", "Материалы шлифовальные из карбида кремния. Технические условия. "},
    {"ГОСТ 26339-84 ", "Сверла алмазные кольцевые. Технические условия. "},
    {"ГОСТ 27181-86 ", "Шкурка шлифовальная для обработки труднообрабатываемых материалов. Технические условия. "},
    {"ГОСТ 27595-88 ", "Материалы шлифовальные и инструменты абразивные. Упаковка, маркировка, транспортирование и хранение. "},
    {"ГОСТ 28654-90 ", "Материалы шлифовальные из электрокорунда. Метод определения химического состава. "},
    {"ГОСТ 28734-90 ", "Бруски абразивные эльборовые. Типы и размеры. "},
    {"ГОСТ 28762-90 ", "Пластины сменные из сверхтвердых материалов. Технические условия. "},
    {"ГОСТ 28818-90 ", "Материалы шлифовальные из электрокорунда. Технические условия. "},
    {"ГОСТ 28924-91 ", "Материалы шлифовальные. Методы определения физических и физико-механических свойств. "},
    {"ГОСТ 30352-96 ", "Круги алмазные шлифовальные для обработки сортового и художественного стекла. Технические условия. "},
    {"ГОСТ 30513-97", "Инструмент абразивный и алмазный. Методы испытаний на безопасность. "},
    {"ГОСТ Р 51967-2002 ", "Круги полировальные. Технические условия "},
    {"ГОСТ Р 52370-2005 ", "Порошки из природных алмазов. Технические условия "},
    {"ГОСТ Р 52381-2005 ", "Материалы абразивные. Зернистость и зерновой состав шлифовальных порошков. Контроль зернового состава "},
    {"ГОСТ Р 52587-2006 ", "Инструмент абразивный. Обозначения и методы измерения твердости "},
    {"ГОСТ Р 52710-2007 ", "Инструмент абразивный. Акустический метод определения твердости и звуковых индексов по скорости распространения акустических волн "},
    {"ОСТ 1.80031-71 ", "Пасты абразивные НИТИ ВЛ. Технические условия"},
}};

// ---- International standards bodies (drop-down Комбо2) ----

struct StandardsBody {
    // List text, the key for standardsBodyFullName.
    std::string_view entry;
    // Full name with a Russian gloss in parentheses; the ANSI one keeps its double space before
    // the parenthesis.
    std::string_view fullName;
};

// Four bodies, in alphabetical order of their entries.
inline constexpr std::array<StandardsBody, 4> kStandardsBodies{{
    {"ANSI", "American National Standard Institute.  (Американский Национальный Институт Стандартов)"},
    {"DIN", "Deutsche Institut fur Normung. (Немецкий институт стандартов.)"},
    {"FEPA", "Federation of European Producers of Abrasives. (Федерация европейских производителей абразивов.)"},
    {"ISO", "International Organization for Standardization. (Международная организация по стандартизации.)"},
}};

// Entries selected when the window is built.
inline constexpr int kDefaultStandardIndex = 0;
// Index 0 selects the first entries, "ГОСТ 4.348-85 " and "ANSI".
inline constexpr int kDefaultBodyIndex = 0;

// Title of the standard whose entry is exactly `entry` (spaces included), or nothing.
std::optional<std::string_view> standardTitle(std::string_view entry);

// Full name of the standards body whose entry is exactly `entry`, or nothing.
std::optional<std::string_view> standardsBodyFullName(std::string_view entry);

// ---- Compile-time checks of the tables ----

namespace correspondence_checks {

// Reads only the members named national and international, so it suits DesignationPair and fails
// to compile for a row without them; the namespace keeps it apart from names at data level.
template <class Row, std::size_t N>
constexpr bool noEmptyText(const std::array<Row, N>& rows) {
    // The initializer list of member pointers lets one loop test both fields of each row.
    for (const Row& r : rows)
        for (std::string_view Row::*f : {&Row::national, &Row::international})
            if ((r.*f).empty()) return false;
    return true;
}

// Needs a member named entry; used for both list tables. For the 85 standards it makes 85 * 84 / 2
// = 3570 comparisons at compile time.
template <class Row, std::size_t N>
constexpr bool uniqueEntries(const std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (rows[i].entry == rows[j].entry) return false;
    return true;
}

// The grit rows have three fields, not the pair layout, so they get their own emptiness check.
constexpr bool gritFilled() {
    for (const auto& r : kGritCorrespondence)
        if (r.national.empty() || r.wheels.empty() || r.sandpaper.empty()) return false;
    return true;
}

// Every entry but "ГОСТ 30513-97" ends with exactly one space; every title but the
// last ends with a space; only the title of "ГОСТ 24747-90 " begins with one.
constexpr bool standardSpacesAsListed() {
    // Each row is tested against the three spacing rules of the comment above in one pass.
    for (std::size_t i = 0; i < kRussianStandards.size(); ++i) {
        // The structured binding depends on RussianStandard having exactly these two members in
        // this order.
        const auto& [entry, title] = kRussianStandards[i];
        if (entry.empty() || title.empty()) return false;
        // "ГОСТ 4.348-85 " ends with one space and not two, so spaced is true; "ГОСТ 30513-97" has
        // none, so spaced is false.
        const bool spaced = entry.ends_with(' ') && !entry.ends_with("  ");
        // spaced must equal "this is not ГОСТ 30513-97": both true for ordinary entries, both
        // false for that one.
        if (spaced != (entry != "ГОСТ 30513-97")) return false;
        // Only the final title, for "ОСТ 1.80031-71 ", may lack the trailing space; i + 1 equals
        // the size just for that row.
        if (title.ends_with(' ') != (i + 1 != kRussianStandards.size())) return false;
        // A leading space is allowed on one title alone, the one of "ГОСТ 24747-90 ".
        if (title.starts_with(' ') != (entry == "ГОСТ 24747-90 ")) return false;
    }
    return true;
}

}  // namespace correspondence_checks

// Grit rows must have all three texts, "-" counting as a text.
static_assert(correspondence_checks::gritFilled());
static_assert(correspondence_checks::noEmptyText(kGradeCorrespondence));
static_assert(correspondence_checks::noEmptyText(kHardnessCorrespondence));
static_assert(correspondence_checks::noEmptyText(kBondCorrespondence));
// Each grid must pass isWellFormed from data/grid.h with the row and column counts given above.
static_assert(isWellFormed(kGritPicture.grid) && isWellFormed(kGradePicture.grid));
static_assert(isWellFormed(kHardnessPicture.grid) && isWellFormed(kBondPicture.grid));
// Duplicate list entries would make the later one unreachable through standardTitle.
static_assert(correspondence_checks::uniqueEntries(kRussianStandards));
static_assert(correspondence_checks::uniqueEntries(kStandardsBodies));
// The last body must have a full name, checked on its own beside the uniqueness test.
static_assert(!kStandardsBodies.back().fullName.empty());
// Keeps the irregular spaces exactly as the list shows them, so an edit that trims or adds one
// fails the build.
static_assert(correspondence_checks::standardSpacesAsListed());
// The grit viewport's scroll range must still bring the picture's last row into view.
static_assert(lastRowReachable(kGritViewport, kGritPicture));
// The same check for the hardness viewport and picture.
static_assert(lastRowReachable(kHardnessViewport, kHardnessPicture));

}  // namespace data
