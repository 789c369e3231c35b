#pragma once
// Hardness grades: the grade list of the hardness window (Tverdost) with the degree of
// hardness and the operations each group of grades suits, and the shape that the text of
// rules for choosing a wheel's hardness keeps.
//
// The degree is found by the exact entry text; the application by the list position.
#include <array>
#include <optional>
#include <string_view>

namespace data {

// One hardness grade in list order (all letters Cyrillic).
struct HardnessGrade {
    std::string_view entry;
    std::string_view degree;
};

inline constexpr std::array<HardnessGrade, 18> hardnessGrades{{
    {"ВМ1", "весьма мягкий"},
    {"ВМ2", "весьма мягкий"},
    {"М1", "мягкий"},
    {"М2", "мягкий"},
    {"М3", "мягкий"},
    {"СМ1", "средне-мягкий"},
    {"СМ2", "средне-мягкий"},
    {"С1", "средний"},
    {"С2", "средний"},
    {"СТ1", "средне-твердый"},
    {"СТ2", "средне-твердый"},
    {"СТ3", "средне-твердый"},
    {"Т1", "твердый"},
    {"Т2", "твердый"},
    {"ВТ1", "весьма твердый"},
    {"ВТ2", "весьма твердый"},
    {"ЧТ1", "чрезвычайно твердый"},
    {"ЧТ2", "чрезвычайно твердый"},
}};

// The grade the window opens on ("С2").
inline constexpr int defaultHardnessIndex = 8;

// Applications from the softest group to the hardest; the second has no final full stop.
inline constexpr std::array<std::string_view, 5> hardnessApplications{{
    "Операции шлифования с интенсивным самозатачиванием инструмента: плоское шлифование торцом круга; внутреннее шлифование закаленной стали; заточка и доводка режущего инструмента; обработка цветных металлов, труднообрабатываемых и вязких сплавов; шлифование высокотвердой закаленной стали, имеющей склонность к прижогам и трещинам; зубошлифование, резьбошлифование; чистовое шлифование и суперфиниширование.",
    "Окончание и чистовое шлифование (круглое, бесцентровое и внутреннее). Плоское шлифование периферией круга. Резьбошлифование, шлифование чугуна. Обдирочное шлифование торцом круга",
    "Круглое и бесцентровое врезное шлифование. Профильное шлифование. Обработка разобщенных поверхностей. Обдирочное шлифование чугунов.",
    "Обдирочное шлифование, снятие заусенцев на поковках и литье. Отрезные круги. Ведущие круги для бесцентрового шлифования. Хонингование закаленной стали. Врезное профильное шлифование с большим съемом металла.",
    "Силовое, обдирочное шлифование и зачистка в металлургии и кузнечно-литейном производстве. Правка абразивных кругов. Шлифование шаров и выполнение операций с большим удельным давлением резания.",
}};

// Last list position of each application group but the hardest, which takes the rest.
inline constexpr std::array<int, 4> hardnessApplicationLastIndex{{6, 8, 11, 13}};

// Degree of hardness of the grade with exactly this entry text, or nothing.
std::optional<std::string_view> hardnessDegree(std::string_view entry);

// Application group (0 for the softest to 4 for the hardest) and its text by list position.
int hardnessApplicationGroup(int index);
std::string_view hardnessApplication(int index);

// Whether a rules text keeps its shape: CR LF after every line, each rule opening its
// first line with six spaces and its number, the given number of lines per rule, and a
// space at the end of exactly those lines that a rule continues past.
constexpr bool hardnessRulesWellFormed(std::string_view text, const std::array<int, 11>& linesPerRule) {
    constexpr std::string_view eol = "\r\n";
    int rule = 0;        // rules started so far
    int linesLeft = 0;   // lines of the current rule still to come
    while (!text.empty()) {
        const auto end = text.find(eol);
        if (end == std::string_view::npos) return false;  // the last line lacks its CR LF
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + eol.size());
        if (line.find('\r') != std::string_view::npos || line.find('\n') != std::string_view::npos)
            return false;
        // A rule's opening: six spaces, its number, a full stop and a space.
        std::string_view number = "      ";
        const bool opens = line.starts_with(number) && line.size() > 6 && line[6] != ' ';
        if (opens) {
            if (linesLeft != 0 || rule == static_cast<int>(linesPerRule.size())) return false;
            int n = 0;
            std::size_t i = 6;
            while (i < line.size() && line[i] >= '0' && line[i] <= '9') n = n * 10 + (line[i++] - '0');
            if (n != rule + 1 || line.substr(i, 2) != ". ") return false;
            linesLeft = linesPerRule[static_cast<std::size_t>(rule)];
            ++rule;
        } else if (linesLeft == 0 || line.starts_with(" ")) {
            return false;  // text outside a rule, or a continuation that looks indented
        }
        --linesLeft;
        if (line.ends_with(' ') != (linesLeft != 0)) return false;
    }
    return rule == static_cast<int>(linesPerRule.size()) && linesLeft == 0;
}

// Number of lines ended by CR LF.
constexpr int lineCount(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') ++n;
    return n;
}


}  // namespace data
