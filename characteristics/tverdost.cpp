/*
 * Builds the hardness window: a frame holding the hand-broken rules text, six labels and one
 * drop-down list of hardness grade entries. tk::lookupDropDown makes the list with the targets
 * Метка4 and Метка1. Its lookup returns the application by list position and, when the exact text
 * is a known grade, that grade's degree. The rules text is checked at compile time against each
 * rule's line count and the total, so an edit that changes its number of lines fails to compile.
 * load selects data::defaultHardnessIndex.
 */
#include "characteristics/tverdost.h"

#include <array>

#include "characteristics/explainer.h"
#include "data/hardness.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;

// The rules for choosing the hardness of a wheel: eleven numbered rules in 35 lines
// broken by hand, every line ending in CR LF; a rule starts its line with six spaces
// before its number, and a line broken inside a rule ends with a space.
constexpr std::string_view hardnessRules =
    "      1. Твердые материалы скорее истирают абразивные зерна, затупляют их. Удаление \r\n"
    "затупившихся зерен и обновление режущей поверхности круга происходят тем легче, \r\n"
    "чем мягче круг. Поэтому для шлифования твердых материалов (закаленной стали, \r\n"
    "твердых сплавов, отбеленного чугуна) применяют более мягкие круги, а для мягких \r\n"
    "материалов (незакаленной стали, мягкого чугуна) - более твердые, в которых зерна \r\n"
    "удерживаются дольше и успевают полностью использовать свою режущую способность. \r\n"
    "Исключение составляют вязкие цветные металлы и сплавы (медь, латунь, алюминий): \r\n"
    "они быстро засаливают круг, поэтому их шлифуют мягкими кругами открытой структуры. \r\n"
    "Закаленную сталь шлифуют кругами на 1-2 степени мягче, чем незакаленную.\r\n"
    "      2. Чем больше площадь контакта круга с обрабатываемой поверхностью, тем мягче \r\n"
    "должен быть круг: для шлифования торцом круга и для внутреннего шлифования круги \r\n"
    "выбирают мягче, чем для шлифования периферией круга и круглого наружного шлифования.\r\n"
    "      3. С увеличением окружной скорости круга толщина среза, снимаемого каждым \r\n"
    "зерном, уменьшается и круг работает как более твердый, поэтому при скоростном \r\n"
    "шлифовании берут круги мягче; с ростом скорости детали круг работает как более мягкий.\r\n"
    "      4. Для обдирочного и предварительного шлифования с большим съемом металла \r\n"
    "применяют более твердые круги, чем для чистового и отделочного шлифования.\r\n"
    "      5. При шлифовании без охлаждения круг выбирают на 1-2 степени мягче, чем при \r\n"
    "шлифовании с охлаждением, чтобы уменьшить нагрев детали и опасность прижогов.\r\n"
    "      6. Прерывистые поверхности (с пазами, канавками, отверстиями) шлифуют более \r\n"
    "твердыми кругами: зерна работают с ударами и быстрее выкрашиваются из связки.\r\n"
    "      7. На автоматах и полуавтоматах, а также при шлифовании с автоматическим \r\n"
    "контролем размеров круг должен дольше сохранять форму между правками, поэтому \r\n"
    "применяют круги на 1-2 степени тверже, чем на станках с ручным управлением.\r\n"
    "      8. Мелкозернистые круги выбирают мягче крупнозернистых: поры между мелкими \r\n"
    "зернами меньше, быстрее забиваются стружкой, и круг засаливается.\r\n"
    "      9. Для заточки и доводки режущего инструмента из быстрорежущей стали и твердых \r\n"
    "сплавов, для шлифования тонкостенных деталей и материалов, склонных к прижогам и \r\n"
    "трещинам, применяют мягкие и средне-мягкие круги, которые хорошо самозатачиваются \r\n"
    "и меньше нагревают обрабатываемую поверхность.\r\n"
    "      10. Круги на бакелитовой связке выбирают на 1-2 степени тверже, чем на \r\n"
    "керамической: бакелитовая связка размягчается при нагреве и слабее держит зерна.\r\n"
    "      11. Излишне мягкий круг неэкономичен: он быстро изнашивается, теряет форму и \r\n"
    "требует частой правки. Поэтому выбирают самый твердый из кругов, которые \r\n"
    "обеспечивают шлифование без прижогов и засаливания.\r\n";

// Number of lines of each rule, first to last.
constexpr std::array<int, 11> hardnessRuleLines{{9, 3, 3, 2, 2, 2, 3, 2, 4, 2, 3}};

// Checked at compile time by data::hardnessRulesWellFormed against the per-rule counts. Those
// counts sum to 9+3+3+2+2+2+3+2+4+2+3 = 35, the total asserted next, so editing a rule means
// updating both the array and the 35.
static_assert(data::hardnessRulesWellFormed(hardnessRules, hardnessRuleLines));
static_assert(data::lineCount(hardnessRules) == 35);


const QColor kPurple(128, 0, 128);
const QColor kDarkRed(128, 0, 0);
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// The frame's caption heads the rules; the constructor makes its text purple.
const std::array<families::FrameDesign, 1> kFrames{{
    {"Рамка1", "При выборе твердости круга следует руководствоваться положениями:", {112, 2310, 9375, 3615}, tk::sysColor(tk::Sys::CaptionText)},
}};

// Метка6 explains the asterisk of Метка2; Метка1 and Метка4 hold placeholders that the lookup
// fills.
const std::array<LabelDesign, 6> kLabels{{
    {"Метка2", "Обозначение*", {15, 150, 1185, 255}, {}, kPurple, kCentre},
    {"Метка3", "Степень твердости", {1215, 150, 3255, 255}, {}, kPurple, kCentre},
    {"Метка1", "Метка1", {1215, 435, 3255, 330}, {}, {}, kCentre, 9.75},
    {"Метка6", "* Чем больше значение цифры в группе, тем тверже ", {4710, 150, 4770, 480}, {}, {}, kCentre},
    {"Метка5", "Применение", {120, 945, 2000, 255}, {}, kDarkRed},
    {"Метка4", "Метка4", {240, 1185, 9015, 1095}, {}, kDarkRed},
}};

// Placed inside Рамка1: 60 + 9255 + 60 = 9375, the frame's width, and 300 + 3255 = 3555 leaves 60
// twips of its 3615 height.
const std::array<explainer::TextBoxDesign, 1> kTexts{{
    {"Текст1", hardnessRules, {60, 300, 9255, 3255}, "Рамка1", QColor(0, 0, 128), 0, true, false},
}};

}  // namespace

Tverdost::Tverdost()
    : tk::Window({"Tverdost", "Твердость", 9600, 6015, tk::Place::Default, true}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, QColor(245, 245, 255));  // Load's colour, set before the controls take it from the window
    // Positional initialisation in the order frames, labels, texts.
    explainer::build(this, {kFrames, kLabels, kTexts});
    // Рамка1 exists only after build, so its colour is set here.
    tk::setForeground(findChild<QWidget*>("Рамка1"), kPurple);

    // AA: the degree by the exact text (kept when nothing matches), the application by position.
    combo_ = tk::lookupDropDown(
        this,
        {.name = "Комбо1", .place = tk::twips(120, 420, 975, 360),
         .entries = tk::column(data::hardnessGrades, &data::HardnessGrade::entry), .maxVisible = 18},
        {findChild<QLabel*>("Метка4"), findChild<QLabel*>("Метка1")},
        [](const std::string& text, int index) -> std::optional<QStringList> {
            // The application is looked up by position and always returned first, so Метка4, the
            // first target, gets text on every lookup.
            QStringList shown{tk::qs(data::hardnessApplication(index))};
            // The degree is the second string, for Метка1; without a match the list holds one
            // string and reaches only Метка4.
            if (auto degree = data::hardnessDegree(text)) shown << tk::qs(*degree);
            return shown;
        });
    combo_->setFont(tk::sansSerif(9.75));
    combo_->setFocus();
}

void Tverdost::load() {
    // The default is given as a list position.
    combo_->setListIndex(data::defaultHardnessIndex);
}
