/*
 * Builds the bond window from five labels and two text boxes, then adds a drop-down list above
 * them holding the markings of data::bonds in their order. Choosing a marking runs AA, which finds
 * the bond by the list's text. AA writes the bond's name into Метка1 and its application into
 * Текст1. load selects data::defaultBondIndex.
 */
#include "characteristics/swjazka.h"

#include <QLabel>
#include <array>

#include "characteristics/explainer.h"
#include "data/bonds.h"
#include "toolkit/accessibility.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;

// The kinds of bonds: four paragraphs, each opening with six spaces and closed by CR LF.
constexpr std::string_view kKinds =
    "      Связка - собственно связующее вещество и наполнители. Вид связки имеет определяющие значение для прочности и режимов работы абразивного инструмента.\r\n"
    "      В производстве абразивного инструмента применяют два вида связок: неорганические (минерального происхождения) и органические. К органическим связкам относятся: бакелитовая, вулканитовая, глифталевая, эпоксидная, поливинилформалевая и полиэфирная.\r\n"
    "      Неорганические связки: (керамическая и магнезиальная) обладают высокой огнеупорностью, водостойкостью, химической стойкостью и относительно высокой стойкостью.\r\n"
    "      В зависимости от поведения в процессе термической обработки они делятся на плавящиеся (стекловидные) и спекающиеся (фарфоровидные). Общее название - керамические (обозначаются \"КПГ\" и \"КМ\"). Существуют так же связки, отверждающиеся без термической обработки (магнезиальные-\"М\"). Плавящиеся связки после остывания превращаются в стекло, спекающиеся расплавляются только частично и по своему составу и состоянию близки к фарфору.\r\n";

// One point size for the labels, both text boxes and the list, while the window itself uses 8.25.
constexpr double kPoints = 9.75;
const QColor kDarkBlue(0, 0, 64);
const QColor kDarkRed(64, 0, 0);
const QColor kDarkGreen(0, 64, 0);
const QColor kPurple(128, 0, 128);
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Метка1 is a placeholder that AA overwrites with the bond's name.
const std::array<LabelDesign, 5> kLabels{{
    {"Метка3", "Маркировка", {0, 60, 1335, 255}, {}, kDarkBlue, kCentre, kPoints},
    {"Метка4", "Наименование", {1335, 60, 5055, 255}, {}, kDarkRed, kCentre, kPoints},
    {"Метка1", "Метка1", {1335, 345, 5055, 345}, {}, kDarkRed, kCentre, kPoints},
    {"Метка5", "Применение", {120, 795, 6735, 255}, {}, kDarkGreen, kLeft, kPoints},
    {"Метка2", "Виды связок", {120, 2235, 6735, 255}, {}, kPurple, kLeft, kPoints},
}};

// Текст1 starts with placeholder text that AA replaces; Текст2 carries the fixed kKinds text.
const std::array<explainer::TextBoxDesign, 2> kTexts{{
    {"Текст1", "Текст1", {120, 1050, 6735, 1095}, {}, kDarkGreen, kPoints},
    {"Текст2", kKinds, {120, 2490, 6735, 1935}, {}, kPurple, kPoints, true},
}};

}  // namespace

Swjazka::Swjazka()
    : tk::Window({"Swjazka", "Связка", 6990, 4620, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, QColor(250, 250, 230));  // Load's colour, set before the controls take it from the window
    explainer::build(this, {.labels = kLabels, .texts = kTexts});
    // Both look-ups rely on build having created these names; the pointers are what AA writes to.
    name_ = findChild<QLabel*>("Метка1");
    application_ = findChild<QPlainTextEdit*>("Текст1");

    combo_ = tk::dropDown(this, {.name = "Комбо1", .place = tk::twips(120, 330, 1095, 360),
                                 .entries = tk::column(data::bonds, &data::Bond::marking), .maxVisible = 19});
    combo_->setFont(tk::sansSerif(kPoints));
    tk::setForeground(combo_, kDarkBlue);
    combo_->setFocus();
    connect(combo_, &tk::ComboBox::clicked, this, &Swjazka::AA);
    tk::tabInReadingOrder(this);  // the list over the texts is built after them
}

void Swjazka::load() {
    combo_->setListIndex(data::defaultBondIndex);
}

void Swjazka::AA() {
    // The look-up goes by the list's text, not by its position.
    const auto bond = data::bondOf(tk::us(combo_->text()));
    if (!bond) return;
    name_->setText(tk::qs(bond->name));
    // The application goes through explainer::setText because application_ is a QPlainTextEdit,
    // not a label.
    explainer::setText(application_, bond->application);
}
