/*
 * Builds the structure window from six label designs and one drop-down list of structure entries.
 * tk::lookupDropDown makes the list with two target labels, Метка3 and Метка2, and a lookup that
 * ignores the typed text. The lookup works by list position and returns the application and the
 * grain share in the order of those labels. load selects data::defaultStructure as the list
 * position.
 */
#include "characteristics/struktura.h"

#include <array>

#include "characteristics/explainer.h"
#include "data/structure.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;
using explainer::Look;

// Three paragraphs on what structure means, each opening with five spaces and closed by CR LF.
constexpr std::string_view kExplanation =
    "     Структура представляет собой отношение объема абразивного зерна в теле инструмента к объему материала связки и свободных пор, обозначается числом от 0 до 12. Чем больше число, тем пористей круг.\r\n"
    "     Структуры 3-4 называются закрытыми и представляют плотные низкопористые круги, применяемые там, где требуется сохранить профиль круга.\r\n"
    "     Открытые структуры 6-12, высокопористые круги используются в интенсивных операциях и выделяют меньше тепла. Рекомендуются для обработки материалов, чувствительных к теплу. Используются при шлифовании волокнистых материалов таких как резина или дерево.\r\n";

// Purple marks the heading and the list's text; green marks the grain-share heading and its value
// cell.
const QColor kPurple(128, 0, 128);
const QColor kGreen(0, 128, 0);

// Метка2 and Метка3 hold placeholder text until the lookup fills them; Метка4 shows the fixed
// explanation in a cell.
const std::array<LabelDesign, 6> kLabels{{
    {"Метка1", "№ структуры абразивного инструмента", {120, 150, 1275, 690}, {}, kPurple},
    {"Метка5", "Объемное содержание абразивного зерна в круге, % ", {1470, 195, 5505, 255}, {}, kGreen, Qt::AlignRight | Qt::AlignVCenter},
    {"Метка2", "Метка2", {6990, 150, 735, 345}, {}, kGreen, Qt::AlignCenter, 9.75, Look::Cell},
    {"Метка6", "Применение", {1470, 600, 2000, 255}, {}, QColor(64, 0, 0)},
    {"Метка3", "Метка3", {1470, 870, 6255, 1215}, {}, {}, Qt::AlignLeft | Qt::AlignTop, 9.75},
    {"Метка4", kExplanation, {135, 2220, 7575, 1815}, {}, {}, Qt::AlignLeft | Qt::AlignTop, 0,
     Look::Cell},
}};

}  // namespace

Struktura::Struktura()
    : tk::Window({"Struktura", "Структура", 7845, 4155, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, QColor(245, 245, 255));  // Load's colour, set before the controls take it from the window
    explainer::build(this, {.labels = kLabels});

    // AA: the application and the grain share of structure n, the chosen position.
    combo_ = tk::lookupDropDown(
        this,
        {.name = "Комбо1", .place = tk::twips(120, 900, 615, 360),
         .entries = {data::structureEntries.begin(), data::structureEntries.end()}, .maxVisible = 13},
        {findChild<QLabel*>("Метка3"), findChild<QLabel*>("Метка2")},
        [](const std::string&, int n) -> std::optional<QStringList> {
            // A negative position yields no texts, so the data is never asked for it.
            if (n < 0) return std::nullopt;
            return QStringList{tk::qs(data::structureApplication(n)), tk::qs(data::structureGrainShare(n))};
        });
    combo_->setFont(tk::sansSerif(9.75));
    tk::setForeground(combo_, kPurple);
    combo_->setFocus();
}

void Struktura::load() {
    // The default is a list position, the same kind of value the lookup receives as n.
    combo_->setListIndex(data::defaultStructure);
}
