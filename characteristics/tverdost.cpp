#include "characteristics/tverdost.h"

#include <array>

#include "characteristics/explainer.h"
#include "data/hardness.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;

const QColor kPurple(128, 0, 128);
const QColor kDarkRed(128, 0, 0);
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

const std::array<families::FrameDesign, 1> kFrames{{
    {"Рамка1", data::hardnessRulesTitle, {112, 2310, 9375, 3615}, tk::sysColor(tk::Sys::CaptionText)},
}};

const std::array<LabelDesign, 6> kLabels{{
    {"Метка2", data::hardnessGradeHead, {15, 150, 1185, 255}, {}, kPurple, kCentre},
    {"Метка3", data::hardnessDegreeHead, {1215, 150, 3255, 255}, {}, kPurple, kCentre},
    {"Метка1", "Метка1", {1215, 435, 3255, 330}, {}, {}, kCentre, 9.75},
    {"Метка6", data::hardnessFootnote, {4710, 150, 4770, 480}, {}, {}, kCentre},
    {"Метка5", data::hardnessApplicationHead, {120, 945, 2000, 255}, {}, kDarkRed},
    {"Метка4", "Метка4", {240, 1185, 9015, 1095}, {}, kDarkRed},
}};

const std::array<explainer::TextBoxDesign, 1> kTexts{{
    {"Текст1", data::hardnessRules, {60, 300, 9255, 3255}, "Рамка1", QColor(0, 0, 128), 0, true, false},
}};

}  // namespace

Tverdost::Tverdost()
    : tk::Window({"Tverdost", tk::qs(data::hardnessWindowCaption), 9600, 6015, tk::Place::Default, true}) {
    setFont(tk::sansSerif(8.25));
    explainer::build(this, {kFrames, kLabels, kTexts});
    tk::setForeground(findChild<QWidget*>("Рамка1"), kPurple);

    // AA: the degree by the exact text (kept when nothing matches), the application by position.
    combo_ = tk::lookupDropDown(
        this,
        {.name = "Комбо1", .place = tk::twips(120, 420, 975, 360),
         .entries = tk::column(data::hardnessGrades, &data::HardnessGrade::entry), .maxVisible = 18},
        {findChild<QLabel*>("Метка4"), findChild<QLabel*>("Метка1")},
        [](const std::string& text, int index) -> std::optional<QStringList> {
            QStringList shown{tk::qs(data::hardnessApplication(index))};
            if (auto degree = data::hardnessDegree(text)) shown << tk::qs(*degree);
            return shown;
        });
    combo_->setFont(tk::sansSerif(9.75));
    combo_->setFocus();
}

void Tverdost::load() {
    tk::setBackground(this, QColor(245, 245, 255));
    explainer::paintFrames(this, kFrames);
    combo_->setListIndex(data::defaultHardnessIndex);
}
