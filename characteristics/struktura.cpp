#include "characteristics/struktura.h"

#include <array>

#include "characteristics/explainer.h"
#include "data/structure.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;
using explainer::Look;

const QColor kPurple(128, 0, 128);
const QColor kGreen(0, 128, 0);

const std::array<LabelDesign, 6> kLabels{{
    {"Метка1", data::structureNumberHead, {120, 150, 1275, 690}, {}, kPurple},
    {"Метка5", data::structureShareHead, {1470, 195, 5505, 255}, {}, kGreen, Qt::AlignRight | Qt::AlignVCenter},
    {"Метка2", "Метка2", {6990, 150, 735, 345}, {}, kGreen, Qt::AlignCenter, 9.75, Look::Cell},
    {"Метка6", data::structureApplicationHead, {1470, 600, 2000, 255}, {}, QColor(64, 0, 0)},
    {"Метка3", "Метка3", {1470, 870, 6255, 1215}, {}, {}, Qt::AlignLeft | Qt::AlignTop, 9.75},
    {"Метка4", data::structureExplanation, {135, 2220, 7575, 1815}, {}, {}, Qt::AlignLeft | Qt::AlignTop, 0,
     Look::Cell},
}};

}  // namespace

Struktura::Struktura()
    : tk::Window({"Struktura", tk::qs(data::structureWindowCaption), 7845, 4155, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(8.25));
    explainer::build(this, {.labels = kLabels});

    // AA: the application and the grain share of structure n, the chosen position.
    combo_ = tk::lookupDropDown(
        this,
        {.name = "Комбо1", .place = tk::twips(120, 900, 615, 360),
         .entries = {data::structureEntries.begin(), data::structureEntries.end()}, .maxVisible = 13},
        {findChild<QLabel*>("Метка3"), findChild<QLabel*>("Метка2")},
        [](const std::string&, int n) -> std::optional<QStringList> {
            if (n < 0) return std::nullopt;
            return QStringList{tk::qs(data::structureApplication(n)), tk::qs(data::structureGrainShare(n))};
        });
    combo_->setFont(tk::sansSerif(9.75));
    tk::setForeground(combo_, kPurple);
    combo_->setFocus();
}

void Struktura::load() {
    tk::setBackground(this, QColor(245, 245, 255));
    combo_->setListIndex(data::defaultStructure);
}
