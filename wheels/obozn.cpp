/*
 * Shows the wheel types and, for the chosen one, its section drawing, designation pattern, name
 * and a button to its dimension window. Choosing an entry in the type drop-down runs Izo, which
 * finds the matching row of data::wheelTypes by its entry text, fills the drawing and labels,
 * records the row in shown_ and shows or hides the button. The frame on the right turns an old
 * designation into its new type number through a lookup drop-down that writes into newType_. The
 * button runs openDimensions, which relies on the row Izo recorded.
 */
#include "wheels/obozn.h"

#include <QGroupBox>
#include <QLabel>

#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"
#include "art/section_drawing.h"
#include "data/numbers.h"
#include "data/wheel_types.h"

using tk::tw;

namespace {

using tk::twips;

// Wraps tk::label and by default gives the label an 8.25-point sans-serif font; callers pass small
// = false for labels that keep another font or get one set afterwards.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool small = true) {
    QLabel* l = tk::label(parent, name, text, place, align);
    if (small) l->setFont(tk::sansSerif(8.25));
    return l;
}

}  // namespace

Obozn::Obozn() : tk::Window({"Obozn", "Типоразмеры кругов", 6285, 3930, tk::Place::Default, true}) {
    setFont(tk::sansSerif(9.75));
    tk::setBackground(this, QColor(250, 250, 230));  // Load's colour, set before the controls take it

    // Left: the type list.
    label(this, "Метка6", "Обозна- чение типа", twips(60, 60, 975, 420), Qt::AlignCenter);
    // The entries are the entry field of data::wheelTypes, the same field Izo compares against, so
    // each chosen entry finds its row.
    types_ = tk::dropDown(this, {.name = "Комбо1",
                                 .place = twips(60, 540, 975, 360),
                                 .entries = tk::column(data::wheelTypes, &data::WheelType::entry)});
    connect(types_, &tk::ComboBox::clicked, this, &Obozn::Izo);

    // Centre: the section of the chosen type. The drawings are made from the section data of
    // each type number, so no hidden picture control per type is needed to hold them.
    label(this, "Метка7", "Форма сечения", twips(1095, 60, 2415, 240), Qt::AlignCenter);
    drawing_ = art::sectionBox(this, "Рисунок1", twips(1095, 300, 2415, 1695));
    tk::setBackground(drawing_, tk::sysColor(tk::Sys::CaptionText));

    // Right: old designations and their new type numbers.
    frame_ = new QGroupBox("Обозначение типов кругов", this);
    frame_->setObjectName("Рамка1");
    frame_->setFont(tk::sansSerif(8.25));
    frame_->setGeometry(twips(3570, 60, 2655, 1440));
    tk::setBackground(frame_, QColor(235, 250, 230));  // Load's colour, set before the controls take it
    label(frame_, "Метка4", "до 01.01.90г.", twips(90, 480, 1200, 240), Qt::AlignCenter);
    label(frame_, "Метка5", "с 01.01.90г.", twips(1365, 480, 1200, 240), Qt::AlignCenter);
    newType_ = label(frame_, "Метка3", "Метка3", twips(1425, 780, 1080, 360), Qt::AlignCenter, false);
    // For the chosen old designation the lambda returns the new type number as the one text for
    // newType_, or no value when data::newTypeNumber finds none.
    olds_ = tk::lookupDropDown(frame_,
                               {.name = "Комбо2",
                                .place = twips(150, 780, 1080, 360),
                                .entries = tk::column(data::oldDesignations, &data::OldDesignation::old)},
                               {newType_}, [](const std::string& old, int) -> std::optional<QStringList> {
                                   if (auto number = data::newTypeNumber(old)) return QStringList{tk::qs(*number)};
                                   return std::nullopt;
                               });
    // The frame carries an 8.25-point font that its children inherit, so the drop-down and the
    // result label are given the window's 9.75-point font explicitly.
    olds_->setFont(font());
    newType_->setFont(font());
    newType_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    newType_->setLineWidth(1);

    auto* button = new tk::PictureButton(this, "Комманда2");
    button->setText("Размеры кругов");
    button->setGeometry(twips(3570, 1620, 2655, 375));
    connect(button, &QPushButton::clicked, this, &Obozn::openDimensions);
    // Kept so that Izo can hide, show and retitle the button.
    button_ = button;

    // Below, across the window: the designation pattern, the name and the note.
    label(this, "Метка8", "Обозначение типоразмера круга: ", twips(60, 2085, 6165, 240));
    pattern_ = label(this, "Метка1", "Метка1", twips(60, 2325, 6165, 285), Qt::AlignLeft | Qt::AlignVCenter, false);
    pattern_->setFont(tk::font("Arial", 9.75));
    name_ = label(this, "Метка2", "Метка2", twips(60, 2625, 6165, 540), Qt::AlignLeft | Qt::AlignTop, false);
    auto* note = label(this, "Метка9",
                       "В условных обозначениях кругов указывают только их основные размеры: "
                       "DxTxW - для типов 2 и 37; DxTxH - для остальных типов.",
                       twips(60, 3255, 6165, 600), Qt::AlignLeft | Qt::AlignTop);
    tk::setForeground(note, QColor(128, 0, 0));
}

void Obozn::load() {
    tk::setBackground(button_, QColor(235, 250, 230));
    tk::setBackground(newType_, tk::sysColor(tk::Sys::WindowBackground));
    tk::setForeground(newType_, tk::sysColor(tk::Sys::WindowText));
    types_->setListIndex(0);
    // Starts with the first type and the old designation at list row 10.
    olds_->setListIndex(10);
}

// Matches the drop-down text against each row; when nothing matches, the drawing, labels and
// shown_ keep the previous type.
void Obozn::Izo() {
    const std::string text = tk::us(types_->text());
    for (std::size_t i = 0; i < data::wheelTypes.size(); ++i) {
        const data::WheelType& t = data::wheelTypes[i];
        if (t.entry != text) continue;
        drawing_->setType(t.number);
        pattern_->setText(tk::qs(t.pattern));
        name_->setText(tk::qs(t.name));
        shown_ = i;
        break;
    }
    // Hidden first, then shown only when the text names a type with a dimension window; the
    // caption changes only when one is given for the type, otherwise the previous caption stays.
    button_->hide();
    if (data::dimensionWindowOf(text)) button_->show();
    if (auto caption = data::dimensionButtonCaption(text)) button_->setText(QString::fromStdString(*caption));
}

void Obozn::openDimensions() {
    // A field emptied or garbled by Backspace opens nothing.
    if (!shown_ || !data::readNumber(tk::us(types_->text()))) return;
    // Goes by the recorded row rather than the text; a row with an empty window name opens
    // nothing.
    const std::string_view window = data::wheelTypes[*shown_].dimensionWindow;
    if (!window.empty()) tk::show(tk::qs(window));
}
