#include "marka.h"

#include <QLabel>
#include <vector>

#include "toolkit/lists.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"
#include "data/abrasive_grades.h"

using tk::tw;

namespace {

// The wheel illustrations. The design keeps them in six hidden pictures
// (Изображение1 ... Изображение6, in the order of data::MaterialPicture) below the
// client area; here they are the vector files themselves, and Рисунок1 shows one of them.
constexpr const char* kPictures[data::materialPictureCount] = {
    ":/grades/normal_corundum.svg",       ":/grades/white_corundum.svg",
    ":/grades/zirconium_corundum.svg",    ":/grades/black_silicon_carbide.svg",
    ":/grades/green_silicon_carbide.svg", ":/grades/pink_chromium_corundum.svg",
};

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect twips) {
    return tk::label(parent, name, text, tk::twips(twips));
}

}  // namespace

Marka::Marka()
    : tk::Window({"Marka", tk::qs(data::gradeWindowCaption), 6360, 4770, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(9.75));

    combo_ = new tk::ComboBox(this, "Комбо1");
    combo_->setGeometry(tw(120), tw(120), tw(975), tw(360));
    combo_->addItems(tk::column(data::abrasiveGrades, &data::AbrasiveGrade::grade));
    combo_->setMaxVisibleItems(13);
    combo_->setText("Комбо1");
    tk::installFiltr(combo_);
    connect(combo_, &tk::ComboBox::clicked, this, [this] {
        WWW();
        PPP();
    });

    label(this, "Метка4", tk::qs(data::gradeFootnoteMark), {1125, 120, 180, 360});

    material_ = label(this, "Метка1", "Метка1", {1335, 120, 3375, 855});
    material_->setFont(tk::font("Times New Roman", 14.25, true, true));
    material_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    picture_ = new tk::Picture(this, "Рисунок1");
    picture_->setGeometry(tw(6360 - 120 - 1250), tw(120), tw(1250), tw(1215));
    picture_->setBorder(true);

    description_ = label(this, "Метка3", "Метка3", {165, 1440, 6015, 2535});

    auto* footnote = label(this, "Метка2", tk::qs(data::gradeFootnote), {165, 4035, 6030, 660});
    footnote->setFont(tk::sansSerif(8.25));
}

void Marka::load() {
    tk::setBackground(this, QColor(245, 245, 255));
    combo_->setListIndex(data::defaultGradeIndex);
    WWW();
    PPP();
}

void Marka::WWW() {
    const data::GradeDisplay shown = data::gradeDisplay(tk::us(combo_->text()));
    if (shown.material) material_->setText(tk::qs(*shown.material));
    if (shown.picture) picture_->setPicture(kPictures[static_cast<int>(*shown.picture)]);
}

void Marka::PPP() {
    // A grade whose prefix number belongs to no group gives the empty description.
    const data::GradeDisplay shown = data::gradeDisplay(tk::us(combo_->text()));
    if (shown.description) description_->setText(tk::qs(*shown.description));
}
