#include "marka.h"

#include <QLabel>
#include <vector>

#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"
#include "data/abrasive_grades.h"

using tk::tw;

namespace {

// Fixed texts of the window.
constexpr std::string_view gradeWindowCaption = "Марка абразива";
constexpr std::string_view gradeFootnoteMark = "*";  // Метка4, beside the list
constexpr std::string_view gradeFootnote =                 // Метка2
    "* Чем выше число в префиксе маркировки, тем выше качество материала, т.е. выше твердость за счет меньшего количества ненужных примесей и выше режущая способность материала.";


// The wheel illustrations. The design keeps them in six hidden pictures
// (Изображение1 ... Изображение6, in the order of data::MaterialPicture) below the
// client area, and Рисунок1 shows a copy of one of them.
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
    : tk::Window({"Marka", tk::qs(gradeWindowCaption), 6360, 4770, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(9.75));
    tk::setBackground(this, QColor(245, 245, 255));  // Load's colour, set before the controls take it from the window

    combo_ = tk::dropDown(this, {.name = "Комбо1",
                                 .place = tk::twips(120, 120, 975, 360),
                                 .entries = tk::column(data::abrasiveGrades, &data::AbrasiveGrade::grade),
                                 .maxVisible = 13});
    connect(combo_, &tk::ComboBox::clicked, this, [this] {
        WWW();
        PPP();
    });

    label(this, "Метка4", tk::qs(gradeFootnoteMark), {1125, 120, 180, 360});

    material_ = label(this, "Метка1", "Метка1", {1335, 120, 3375, 855});
    material_->setFont(tk::font("Times New Roman", 14.25, true, true));
    material_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    picture_ = new tk::Picture(this, "Рисунок1");
    picture_->setGeometry(tw(6360 - 120 - 1250), tw(120), tw(1250), tw(1215));
    picture_->setBorder(true);
    for (int i = 0; i < data::materialPictureCount; ++i) {
        auto* hidden = new tk::Picture(this, QString("Изображение%1").arg(i + 1));
        hidden->setGeometry(tw(6360 - 120 - 1250), tw(4770) + 1, tw(1250), tw(1215));
        hidden->setPicture(kPictures[i]);
        illustrations_.add(hidden);
    }

    description_ = label(this, "Метка3", "Метка3", {165, 1440, 6015, 2535});

    auto* footnote = label(this, "Метка2", tk::qs(gradeFootnote), {165, 4035, 6030, 660});
    footnote->setFont(tk::sansSerif(8.25));
}

void Marka::load() {
    combo_->setListIndex(data::defaultGradeIndex);
    WWW();
    PPP();
}

void Marka::WWW() {
    const data::GradeDisplay shown = data::gradeDisplay(tk::us(combo_->text()));
    if (shown.material) material_->setText(tk::qs(*shown.material));
    if (shown.picture)
        if (auto* from = qobject_cast<tk::Picture*>(illustrations_.at(static_cast<int>(*shown.picture))))
            picture_->copyPicture(from);
}

void Marka::PPP() {
    // A grade whose prefix number belongs to no group gives the empty description.
    const data::GradeDisplay shown = data::gradeDisplay(tk::us(combo_->text()));
    if (shown.description) description_->setText(tk::qs(*shown.description));
}
