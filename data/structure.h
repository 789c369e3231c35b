#pragma once
// Structure numbers 0 to 12 of the structure window (Struktura): the volume share of
// abrasive grain in the tool and the operations each structure suits. Both depend on the
// structure number, which is the entry's position in the list.
#include <array>
#include <string>
#include <string_view>

namespace data {

// List entries: single digits after two spaces, then "10" to "12".
inline constexpr std::array<std::string_view, 13> structureEntries{{
    "  0", "  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9", "10", "11", "12",
}};

// The structure the window opens on ("  7").
inline constexpr int defaultStructure = 7;

// Applications. Structures on the border of two groups join the texts of both: the
// second is the first followed by the opening of the third, the sixth the fifth
// followed by the seventh.
inline constexpr std::array<std::string_view, 8> structureApplications{{
    "Инструмент на бакелитовой и керамической связке для шлифования с малым съемом металла, преимуществе для обработки шарикоподшипников.",
    "Инструмент на бакелитовой и керамической связке для шлифования с малым съемом металла, преимуществе для обработки шарикоподшипников. Профильное шлифование; шлифование с большими подачами и переменной нагрузкой. Отрезные работы.",
    "Профильное шлифование; шлифование с большими подачами и переменной нагрузкой. Отрезные работы. Круглое наружное, бесцентровое, плоское шлифование периферией круга.",
    "Круглое наружное, бесцентровое, плоское шлифование периферией круга.",
    "Плоское шлифование торцом круга, внутреннее шлифование, заточка инструмента.",
    "Плоское шлифование торцом круга, внутреннее шлифование, заточка инструмента. Шлифование и заточка инструмента, оснащенного твердым сплавом. Профильное шлифование мелкозернистыми кругами (резьбошлифование).",
    "Шлифование и заточка инструмента, оснащенного твердым сплавом. Профильное шлифование мелкозернистыми кругами (резьбошлифование).",
    "Профильное шлифование мелкозернистыми кругами (резьбошлифование).",
}};

// Application (index into structureApplications) of each structure number.
inline constexpr std::array<int, 13> structureApplicationOf{{0, 0, 0, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7}};



// Application text of structure n (0 to 12); the empty text for any other n.
std::string_view structureApplication(int n);

// Grain share of structure n in per cent, 60 - 2n, as a plain whole number ("46").
std::string structureGrainShare(int n);

}  // namespace data
