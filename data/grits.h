#pragma once
// Grit sizes: the grit list of the grit window (Zerno) with the grain size of the
// main fraction, the four content indices and the application of each grit.
//
// The grain size is found by the exact entry text; the content indices and the
// application depend on the entry's position in the list.
#include <array>
#include <optional>
#include <string_view>

namespace data {

// Index of the content of the main fraction, in per cent, for the four grades of
// content: В (highest), П (raised), Н (normal), Д (permissible).
struct ContentIndices {
    std::string_view highest;      // В
    std::string_view raised;       // П
    std::string_view normal;       // Н
    std::string_view permissible;  // Д
    friend bool operator==(const ContentIndices&, const ContentIndices&) = default;
};

// One grit in list order. Coarse grits are right-aligned by leading spaces (none for
// three digits, two for two, four for one); micro-grits start with the Cyrillic "М".
struct Grit {
    std::string_view entry;
    std::string_view grainSize;  // micrometres, "from-to"
    ContentIndices indices;
    int application;             // group of gritApplications, 1 to 7
};

inline constexpr std::array<Grit, 28> grits{{
    {"200", "2500-2000", {"-", "55", "45", "41"}, 1},
    {"160", "2000-1600", {"-", "55", "45", "41"}, 1},
    {"125", "1600-1250", {"-", "55", "45", "41"}, 1},
    {"100", "1250-1000", {"-", "55", "45", "41"}, 1},
    {"  80", "1000-800", {"-", "55", "45", "41"}, 1},
    {"  63", "800-630", {"-", "55", "45", "41"}, 2},
    {"  50", "630-500", {"-", "55", "45", "41"}, 2},
    {"  40", "500-400", {"-", "55", "45", "41"}, 3},
    {"  32", "400-315", {"-", "55", "45", "41"}, 3},
    {"  25", "315-250", {"-", "55", "43", "39"}, 3},
    {"  20", "250-200", {"-", "55", "43", "39"}, 4},
    {"  16", "200-160", {"-", "55", "43", "39"}, 4},
    {"  12", "160-125", {"-", "55", "45", "41"}, 5},
    {"  10", "125-100", {"-", "55", "45", "41"}, 5},
    {"    8", "100-80", {"-", "55", "45", "41"}, 5},
    {"    6", "80-63", {"-", "55", "40", "36"}, 5},
    {"    5", "63-50", {"-", "55", "40", "36"}, 6},
    {"    4", "50-40", {"-", "55", "40", "36"}, 6},
    {"    3", "40-28", {"-", "55", "40", "36"}, 6},
    {"М63", "63-50", {"60", "50", "45", "42"}, 7},
    {"М50", "50-40", {"60", "50", "45", "42"}, 7},
    {"М40", "40-28", {"60", "50", "45", "42"}, 7},
    {"М28", "28-20", {"60", "50", "45", "42"}, 7},
    {"М20", "20-14", {"60", "50", "40", "37"}, 7},
    {"М14", "14-10", {"60", "50", "40", "37"}, 7},
    {"М10", "10-7", {"55", "45", "40", "37"}, 7},
    {"М7", "7-5", {"55", "45", "40", "37"}, 7},
    {"М5", "5-3", {"55", "45", "40", "37"}, 7},
}};

// The grit the window opens on ("  10").
inline constexpr int defaultGritIndex = 13;


// Applications of the grits, the first (coarsest) to the seventh (micro-grits).
// Group 6 keeps its double space, group 7 the double space after "Ra =".
inline constexpr std::array<std::string_view, 7> gritApplications{{
    "Обдирочные операции, зачистка отливок поковок. Инструмент для правки шлифовальных кругов. Обдирочное шлифование.",
    "Плоское шлифование торцом круга, предварительная заточка инструмента, отрезные работы, предварительное шлифование со снятием большого припуска незакаленной стали и чугуна. Шлифование вязких материалов.",
    "Предварительное и окончательное шлифование закаленных стальных поверхностей и чугуна до Ra = 2,5 - 0,63. Заточка режущего инструмента.",
    "Чистовое шлифование поверхности до Ra = 1,25 - 0,32. Заточка мелкого режущего инструмента.",
    "Отделочное и профильное шлифование до Ra = 0,63 - 0,16. Чистовая заточка и доводка режущего инструмента. Предварительное хонингование. Резьбошлифование (резьба крупного шага).",
    "Отделочное шлифование хрупких материалов.  Резьбошлифование (резьб мелких шагов). Хонингование до Ra = 0,63 - 0,16.",
    "Суперфиниширование, доводка, чистовое хонингование для получения шероховатости поверхности Ra =  0,16 и менее.",
}};

// Grain size of the grit with exactly this entry text, or nothing.
std::optional<std::string_view> grainSize(std::string_view entry);

// The four content indices of the grit at this list position; a position before the first
// grit counts as the first, one after the last as the last.
ContentIndices contentIndices(int index);

// Application group (1 to 7) and its text for the grit at this list position.
int gritApplicationGroup(int index);
std::string_view gritApplication(int index);

// What choosing a grit in the list (Комбо1) writes into the window, given the chosen
// entry's text and position.
struct GritDisplay {
    std::optional<std::string_view> grainSize;  // Метка8; nothing: leave it as it is
    ContentIndices indices;                     // Метка12 (В), Метка11 (П), Метка10 (Н), Метка9 (Д)
    std::string_view application;               // Метка13
};

GritDisplay gritDisplay(std::string_view entry, int index);

}  // namespace data
