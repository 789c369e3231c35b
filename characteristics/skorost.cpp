/*
 * Builds the speed window and answers its controls. The constructor lays out four frames and their
 * labels with explainer::build, adds four drop-down lists, two mode options and three number
 * fields, and connects them. Choosing a wheel type runs AA, a head type runs AA then AA1, a
 * diameter range runs AA1 and a stripe runs AE, and each writes its looked-up speed into a cell.
 * In the calculator, checking an option runs AB, which renames the input and result and empties
 * the input. Any edit of the diameter or the input runs AD, which recomputes the result with
 * data::calculateSpeed.
 */
#include "characteristics/skorost.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "characteristics/explainer.h"
#include "data/working_speeds.h"
#include "toolkit/accessibility.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;
using explainer::Look;

constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Names of the calculator's input and result; V and N are Latin letters.
constexpr std::string_view kSpeed = "V (м/с)";
constexpr std::string_view kRevolutions = "N (об/мин) ";

// Shared by the calculator frame and, in load, by the palettes of both options, so the options'
// background matches the frame around them.
const QColor kCalculatorBackground(230, 230, 255);

// Rectangles are in twips. The three left frames stack with 60-twip gaps: Рамка2 ends at 60 + 975
// = 1035 and Рамка3 starts at 1095. The calculator starts at 120 + 4335 + 120 = 4575.
const std::array<families::FrameDesign, 4> kFrames{{
    {"Рамка2", "Круги шлифовальные", {120, 60, 4335, 975}, QColor(250, 250, 230)},
    {"Рамка3", "Головки шлифовальные", {120, 1095, 4335, 1215}, QColor(235, 255, 235)},
    {"Рамка4", "Круги отрезные", {120, 2370, 4335, 1215}, QColor(255, 230, 230)},
    {"Рамка1", "Расчет ...", {4575, 60, 2775, 2655}, kCalculatorBackground},
}};

// Labels whose text repeats their name are placeholders: AA, AA1 and AE fill Метка2, Метка10 and
// Метка12, and AB fills Метка4 and Метка5.
const std::array<LabelDesign, 13> kLabels{{
    {"Метка1", "Тип круга", {105, 225, 1935, 255}, "Рамка2", {}, kCentre},
    {"Метка3", "Рабочая скорость, м/с", {2160, 225, 2055, 255}, "Рамка2", {}, kCentre},
    {"Метка2", "Метка2", {2160, 510, 2055, 330}, "Рамка2", {}, kCentre, 0, Look::Cell},
    {"Метка8", "Тип", {105, 225, 1095, 420}, "Рамка3", {}, kCentre},
    {"Метка9", "Наружный диаметр, мм", {1275, 225, 1455, 420}, "Рамка3", {}, kCentre},
    {"Метка7", "Рабочая скорость, м/с", {2805, 225, 1410, 420}, "Рамка3", {}, kCentre},
    {"Метка10", "Метка10", {2805, 705, 1410, 330}, "Рамка3", {}, kCentre, 0, Look::Cell},
    {"Метка11", "На отрезных кругах должны быть нанесены цветные полосы:", {105, 270, 4110, 420}, "Рамка4"},
    {"Метка13", "Maксимальн. рабочая скорость, м/с", {105, 900, 3150, 255}, "Рамка4", {}, kLeft},
    {"Метка12", "Метка12", {3300, 870, 915, 300}, "Рамка4", {}, kCentre, 0, Look::Cell},
    {"Метка6", "D (мм)", {120, 1065, 1155, 255}, "Рамка1", {}, kLeft},
    {"Метка4", "Метка4", {120, 1485, 1155, 255}, "Рамка1", {}, kLeft},
    {"Метка5", "Метка5", {120, 2025, 1155, 255}, "Рамка1", {}, kLeft},
}};

QLineEdit* textBox(QWidget* frame, std::string_view name, tk::Tw place, const QString& allowed) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(tk::qs(name));
    box->setGeometry(place.px());
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setText(tk::qs(name));  // the design text, replaced by Load
    tk::installFiltr(box, allowed);
    return box;
}

QRadioButton* option(QWidget* frame, std::string_view name, std::string_view caption, tk::Tw place) {
    auto* o = new QRadioButton(tk::qs(caption), frame);
    o->setObjectName(tk::qs(name));
    o->setGeometry(place.px());
    return o;
}

// A sunken horizontal separator 30 twips high. An x of 60 and a width of 2655 leave 60 twips at
// each side of the 2775-twip calculator frame (60 + 2655 + 60).
void line(QWidget* frame, std::string_view name, int y) {
    auto* l = new QFrame(frame);
    l->setObjectName(tk::qs(name));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(tk::twips(60, y, 2655, 30));
}

}  // namespace

Skorost::Skorost()
    : tk::Window({"Skorost", "Рабочая скорость", 7440, 3825, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, QColor(245, 245, 245));  // Load's colour, set before the controls take it from the window
    // build creates the frames and labels, so the holder and findChild look-ups below must come
    // after it. A name missing from kFrames or kLabels leaves a null pointer.
    explainer::build(this, {.frames = kFrames, .labels = kLabels});
    QWidget* wheels = explainer::holder(this, "Рамка2");
    QWidget* heads = explainer::holder(this, "Рамка3");
    QWidget* stripes = explainer::holder(this, "Рамка4");
    QWidget* calculator = explainer::holder(this, "Рамка1");
    wheelSpeeds_ = findChild<QLabel*>("Метка2");
    headSpeed_ = findChild<QLabel*>("Метка10");
    stripeSpeed_ = findChild<QLabel*>("Метка12");
    inputName_ = findChild<QLabel*>("Метка4");
    resultName_ = findChild<QLabel*>("Метка5");

    wheelTypes_ = tk::dropDown(wheels, {.name = "Комбо1", .place = tk::twips(105, 495, 1935, 360),
                                        .entries = tk::column(data::wheelSpeeds, &data::WheelSpeeds::types)});
    wheelTypes_->setFont(tk::sansSerif(9.75));
    // The other three lists have no key filter: what is typed looks nothing up until an
    // entry is chosen.
    headTypes_ = tk::dropDown(heads, {.name = "Комбо2", .place = tk::twips(105, 690, 1095, 360),
                                      .entries = {data::headTypes.begin(), data::headTypes.end()},
                                      .filter = false});
    // Starts empty; AA fills it with the diameter ranges of the chosen head type.
    headRanges_ = tk::dropDown(heads, {.name = "Комбо3", .place = tk::twips(1275, 690, 1455, 360), .filter = false});
    stripes_ = tk::dropDown(stripes, {.name = "Комбо4", .place = tk::twips(2400, 495, 1815, 360),
                                      .entries = tk::column(data::stripeSpeeds, &data::StripeSpeed::stripe),
                                      .filter = false});
    connect(wheelTypes_, &tk::ComboBox::clicked, this, &Skorost::AA);
    // AA runs first so the range list is refilled and set to its first range before AA1 looks up
    // the head speed with it.
    connect(headTypes_, &tk::ComboBox::clicked, this, [this] {
        AA();
        AA1();
    });
    connect(headRanges_, &tk::ComboBox::clicked, this, &Skorost::AA1);
    connect(stripes_, &tk::ComboBox::clicked, this, &Skorost::AE);
    tk::speak(this, {{"Комбо4", "Метка11", "Цветные полосы"}});  // the sentence to its left asks for them

    revolutions_ = option(calculator, "Опция1", "оборотов", {240, 270, 2000, 255});
    speed_ = option(calculator, "Опция2", "скорости", {240, 555, 2000, 255});
    line(calculator, "Строка2", 900);
    line(calculator, "Строка1", 1860);
    const QString digits = QStringLiteral("1234567890.,");
    diameter_ = textBox(calculator, "Текст3", {1320, 1035, 1335, 300}, digits);
    input_ = textBox(calculator, "Текст1", {1320, 1455, 1335, 300}, digits);
    result_ = textBox(calculator, "Текст2", {1320, 1995, 1335, 300}, {});
    // toggled also fires for the option being unchecked; testing on makes AB run once per switch,
    // for the newly checked option.
    for (QRadioButton* o : {revolutions_, speed_})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) AB();
        });
    connect(input_, &QLineEdit::textChanged, this, &Skorost::AD);
    connect(diameter_, &QLineEdit::textChanged, this, &Skorost::AD);
}

void Skorost::load() {
    for (QRadioButton* o : {revolutions_, speed_}) {
        QPalette p = o->palette();
        p.setColor(QPalette::Window, kCalculatorBackground);
        o->setPalette(p);
    }
    wheelTypes_->setListIndex(0);
    headTypes_->setListIndex(0);
    stripes_->setListIndex(0);
    // On the first load neither option is checked, so this runs AB through toggled. On a later
    // load with Опция1 still checked, Qt emits nothing and AB does not run.
    revolutions_->setChecked(true);
    // Emptying the diameter emits textChanged when it held text, such as its design text, so AD
    // recomputes the result.
    diameter_->setText({});
}

void Skorost::AA() {
    // When the type matches no wheel, Метка2 keeps its earlier speeds.
    if (auto speeds = data::wheelSpeedsOf(tk::us(wheelTypes_->text()))) wheelSpeeds_->setText(tk::qs(*speeds));
    // Emptied before the look-up so ranges of an earlier head type never stay in the list.
    headRanges_->clear();
    const auto ranges = data::headDiameterRanges(tk::us(headTypes_->text()));
    if (ranges.empty()) {
        // No head type chosen: no range, and no speed of an earlier head either.
        headSpeed_->clear();
        return;
    }
    headRanges_->addItems(ranges);
    headRanges_->setListIndex(0);
}

void Skorost::AA1() {
    if (auto speed = data::headSpeedOf(tk::us(headTypes_->text()), tk::us(headRanges_->text())))
        headSpeed_->setText(tk::qs(*speed));
}

void Skorost::AE() {
    if (auto speed = data::stripeSpeedOf(tk::us(stripes_->text()))) stripeSpeed_->setText(QString::number(*speed));
}

// Emptying the input runs AD through textChanged when it held text. With Опция1 checked, Метка4
// reads V (м/с) and Метка5 reads N (об/мин): the speed is entered and the revolutions come out.
void Skorost::AB() {
    input_->setText({});
    const bool revolutions = revolutions_->isChecked();
    inputName_->setText(tk::qs(revolutions ? kSpeed : kRevolutions));
    resultName_->setText(tk::qs(revolutions ? kRevolutions : kSpeed));
}

void Skorost::AD() {
    // The raw texts of the diameter and the input go to data::calculateSpeed, and its string is
    // shown as it is returned.
    const auto mode = revolutions_->isChecked() ? data::SpeedCalculation::Revolutions : data::SpeedCalculation::Speed;
    result_->setText(tk::qs(data::calculateSpeed(mode, tk::us(diameter_->text()), tk::us(input_->text()))));
}
