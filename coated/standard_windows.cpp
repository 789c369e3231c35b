/*
 * Describes each sandpaper standards window as constant data and passes it to StandardWindow,
 * which builds every widget from it. Shared texts and helper functions lay out the base-material,
 * grade and relief-layer frames from a frame width and a top, and join() concatenates those pieces
 * with each window's own entries. Each design is a function-local static returned by reference,
 * built on first call and kept for the program's life, which StandardWindow needs because it
 * stores only a reference and string_view keys into it. The window classes at the end pass their
 * design to the base constructor; some add spoken names, reading-order tabbing, or a scrolled
 * roll-size table whose range is set in load().
 */
#include "coated/standard_windows.h"

#include <array>

#include "data/sandpaper_tables.h"
#include "toolkit/accessibility.h"
#include "toolkit/viewport.h"

namespace {

using namespace coated;
using designation::Element;
using designation::Kind;
namespace c = coated::colours;

// Shorthands for the two alignments the descriptors use besides TextDesign's default of left and
// vertically centred.
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Texts of every standards window.
constexpr std::string_view kExampleHeading = "Пример условного обозначения";
// Shared by the standard-number explanation of every window with a designation row.
constexpr std::string_view kStandardCaption = "№ стандарта";
// A label in the 344-85 window and a button opening Marka in the others.
constexpr std::string_view kGradeButton = "Марка шлифматериала";
constexpr std::string_view kRolls = "Выпускается в рулонах";

// Types of 5009-82 and 6456-82 (the digit of the designation's first element), kinds of
// working layer (its letter) and the captions of the four executions of the relief layer.
constexpr std::array<std::string_view, 2> kTypes5009{
    "1 - для машинной обработки неметаллических материалов, металлов и сплавов низкой твердости и ручной обработки различных материалов;",
    "2 - для машинной и ручной обработки твердых и прочновязких материалов.",
};
constexpr std::array<std::string_view, 2> kTypes6456{
    "1 - для машинной и ручной обработки неметаллических материалов (дерева, кожи, резины, пластмассы и т.д.)",
    "2 - для машинной и ручной обработки металлов и сплавов.",
};
// The two kinds of working layer, shown above the relief executions.
constexpr std::array<std::string_view, 2> kWorkingLayers{"С - сплошной", "Р - рельефный"};
constexpr std::string_view kReliefHeading = "Исполнения рельефного слоя:";
constexpr std::array<std::string_view, 4> kReliefCaptions{"исполнение 1", "исполнение 2", "исполнение 3", "исполнение 4"};
constexpr std::array<std::string_view, 2> kTypes13344{
    "1 - Для машинной и ручной обработки древесины, пластмасс, лаковых покрытий и сплавов с низкой твердостью.",
    "2 - Для машинной и ручной обработки твердых и прочновязких металлов и сплавов.",
};

// Every window's descriptor arrays are joined from the shared pieces below.
template <class T, std::size_t... N>
constexpr auto join(const std::array<T, N>&... parts) {
    // The result holds all parts end to end, so the sizes are summed by a fold. Each part is
    // copied at offset i, then i advances by its size; for example, 7 and 6 texts give 13, with
    // the second part starting at index 7. T must be default-constructible for out{}.
    std::array<T, (N + ...)> out{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
    return out;
}

// A centred heading with no name, default colours and no border; the style defaults to the window
// font.
constexpr TextDesign centred(std::string_view text, tk::Tw place, std::string_view frame, Style style = Style::Window) {
    return {"", text, place, frame, style, {}, {}, false, kCentre};
}

// The base frame of width w: cloths have the loads beside the list and the name wide under
// them; papers have the brand beside the list and the loads under both.
constexpr int kFrameTop = 255;  // below the frame's title
// Each height sits a little below the lowest content laid out inside: the cloth name row ends at
// 1455, the paper loads at 1680 and the grade row at 885.
constexpr int kClothFrameHeight = 1560, kPaperFrameHeight = 1740, kGradeFrameHeight = 960;

// left is the x of the load columns beside the 1200-wide list, and loads reaches 105 short of the
// right edge. For example, w 3630 gives loads 2145 and two 1065-wide columns at 1380 and 2460 with
// a 15-twip gap, the second ending at 3525.
constexpr std::array<TextDesign, 6> clothHeadings(std::string_view frame, int w) {
    const int left = 1380, loads = w - 1485, column = (loads - 15) / 2;
    return {{
        centred("Условное обозначение", {105, kFrameTop, 1200, 390}, frame),
        centred("Разрывная нагрузка, Н,", {left, kFrameTop, loads, 195}, frame, Style::Plain),
        centred("не менее в направлениях:", {left, kFrameTop + 195, loads, 195}, frame, Style::Plain),
        centred("продольном", {left, 660, column, 195}, frame, Style::Plain),
        centred("поперечном", {left + column + 15, 660, column, 195}, frame, Style::Plain),
        centred("Марка", {105, 1185, 600, 270}, frame),
    }};
}
// The columns are (w - 1500) / 2, which equals (loads - 15) / 2 in clothHeadings for the same w.
// Метка15 stands beside the Марка heading, from 705 to w - 105.
constexpr std::array<ValueDesign, 3> clothValues(int w) {
    const int left = 1380, column = (w - 1500) / 2;
    return {{
        {"Метка15", {705, 1185, w - 810, 270}},
        {"Метка17", {left, 855, column, 255}},
        {"Метка25", {left + column + 15, 855, column, 255}},
    }};
}
constexpr tk::Tw clothList{105, 660, 1200, 315};

constexpr int kPaperListWidth = 1800;
// The brand starts 210 right of the 1800-wide list, and the two load columns leave 105 at each
// side and 120 between them. For example, w 3960 gives columns 1815 wide at 105 and 2040, and a
// brand 1845 wide.
constexpr std::array<TextDesign, 6> paperHeadings(std::string_view frame, int w) {
    const int column = (w - 330) / 2, brand = kPaperListWidth + 210;
    return {{
        centred("Условное обозначение", {105, kFrameTop, kPaperListWidth, 210}, frame, Style::Plain),
        centred("Марка", {brand, kFrameTop, w - brand - 105, 210}, frame),
        centred("Разрывная нагрузка, Н,", {105, 840, w - 210, 195}, frame),
        centred("не менее в направлениях:", {105, 1035, w - 210, 195}, frame),
        centred("продольном", {105, 1230, column, 195}, frame, Style::Plain),
        centred("поперечном", {w - 105 - column, 1230, column, 195}, frame, Style::Plain),
    }};
}
// Uses the same column and brand arithmetic as paperHeadings, so each value sits under or beside
// its heading for the same w.
constexpr std::array<ValueDesign, 3> paperValues(int w) {
    const int column = (w - 330) / 2, brand = kPaperListWidth + 210;
    return {{
        {"Метка15", {brand, 465, w - brand - 105, 300}},
        {"Метка17", {105, 1425, column, 255}},
        {"Метка25", {w - 105 - column, 1425, column, 255}},
    }};
}
constexpr tk::Tw paperList{105, 465, kPaperListWidth, 315};

// The kind and grade headings, each 600 wide at the left, stand beside the list and beside its
// value.
constexpr std::array<TextDesign, 2> gradeHeadings(std::string_view frame) {
    return {{
        centred("Вид", {105, kFrameTop, 600, 315}, frame),
        centred("Марка", {105, 615, 600, 270}, frame),
    }};
}
// The value shares x 705 and width w - 810 with the list in gradeList, ending 105 short of the
// right edge.
constexpr std::array<ValueDesign, 1> gradeValue(int w) { return {{{"Метка22", {705, 615, w - 810, 270}}}}; }
constexpr tk::Tw gradeList(int w) { return {705, kFrameTop, w - 810, 315}; }

// The kinds of working layer with the four executions of the relief layer, each caption above
// its pattern, laid out from `top` in a frame 6390 twips wide.
constexpr int kReliefLeft = 300, kReliefStep = 1515, kReliefWidth = 1245, kReliefHeight = 840;
constexpr QColor kReliefCaption{128, 0, 0};
// The two kinds of layer and the heading take the first three slots, stacked from top. The loop
// fills slots 3 to 6 with captions 1515 apart; for example, i 3 gives x 4845, ending at 6090
// inside the 6390-wide frame.
constexpr std::array<TextDesign, 7> reliefTexts(std::string_view frame, int top) {
    std::array<TextDesign, 7> t{{
        {"", kWorkingLayers[0], {300, top, 3000, 210}, frame},
        {"", kWorkingLayers[1], {300, top + 210, 3000, 210}, frame},
        {"", kReliefHeading, {300, top + 450, 4000, 210}, frame},
    }};
    for (int i = 0; i < 4; ++i)
        t[static_cast<std::size_t>(3 + i)] = {"", kReliefCaptions[static_cast<std::size_t>(i)],
                                              {kReliefLeft + i * kReliefStep, top + 690, kReliefWidth, 210},
                                              frame, Style::Window, kReliefCaption, {}, false, kCentre};
    return t;
}
// Each picture lies 15 twips under its caption, since captions end at top + 900, and in the same
// column as caption i.
constexpr std::array<PictureDesign, 4> reliefPictures(std::string_view frame, int top,
                                                    const std::array<const char*, 4>& paths) {
    std::array<PictureDesign, 4> p{};
    for (int i = 0; i < 4; ++i)
        p[static_cast<std::size_t>(i)] = {"", paths[static_cast<std::size_t>(i)],
                                          {kReliefLeft + i * kReliefStep, top + 915, kReliefWidth, kReliefHeight}, frame};
    return p;
}

// Connector joins of elements in the first (or only) row.
template <std::size_t N>
using Joins = std::array<Joined, N>;
// A single join to row 0 at the element's middle, unless a row or a window x in twips is given.
constexpr Joins<1> at(std::string_view element, int row = 0, int x = -1) { return {{{element, row, x}}}; }

// ---- 344-85 -------------------------------------------------------------------------------

constexpr QColor kLightYellow{255, 255, 128};
constexpr QColor kHighlightText{255, 255, 255};

constexpr std::array<Element, 5> kSheet344{{
    {"Метка2", "Л", c::kSize, 405},
    {"Метка3", "П7", c::kBase, 540},
    {"Метка4", "43А", c::kGrade, 660},
    {"Метка5", "КМ-1", c::kBond, 780},
    {"Метка6", "ГОСТ 344-85", c::kStandard, 1680},
}};
constexpr std::array<Element, 5> kRoll344{{
    {"Метка7", "720х50", c::kSize, 1035},
    {"Метка8", "П2", c::kBase, 540},
    {"Метка9", "44А", c::kGrade, 660},
    {"Метка10", "КМ-1", c::kBond, 780},
    {"Метка11", "ГОСТ 344-85", c::kStandard, 1680},
}};
// Two rows with their own rectangle names, which the constructor finds to recolour. Joins with row
// 1 address the roll row.
constexpr std::array<RowDesign, 2> kRows344{{
    {kSheet344, 1830, 900, "Форма1"},
    {kRoll344, 1200, 1440, "Форма2"},
}};

constexpr auto kSheetJoin344 = at("Метка2");
// One explanation is joined to the standard element of both rows, giving two side connectors into
// the same label.
constexpr Joins<2> kStandardJoins344{{{"Метка6", 0}, {"Метка11", 1}}};
constexpr auto kSizeJoin344 = at("Метка7", 1);
constexpr auto kPaperJoin344 = at("Метка8", 1);
constexpr auto kGradeJoin344 = at("Метка9", 1);
constexpr auto kBondJoin344 = at("Метка10", 1);

// Metка12 joins the sheet prefix, Метка13 both standard elements, and the rest the roll row. All
// are labels, so none opens another window.
const std::array<ExplainerDesign, 6> kExplainers344{{
    {"Метка12", Kind::Label, "Лист шириной 500 мм, \nдлиной 1000 мм ", {120, 120, 2160, 480}, c::kSize, {}, kSheetJoin344},
    {"Метка13", Kind::Label, kStandardCaption, {6015, 1125, 1440, 300}, c::kStandard, {}, kStandardJoins344, Joint::Side},
    {"Метка14", Kind::Label, "Размеры рулона", {120, 2010, 1500, 270}, c::kSize, {}, kSizeJoin344},
    {"Метка16", Kind::Label, "Марка бумаги", {120, 2370, 2250, 270}, c::kBase, {}, kPaperJoin344},
    {"Метка18", Kind::Label, kGradeButton, {120, 2730, 2850, 270}, c::kGrade, {}, kGradeJoin344},
    {"Метка19", Kind::Label, "Связка - \nмездровый клей \nмарок  КМЭ, КМВ, КМ-1 \nпо ГОСТ 3252-80",
     {120, 3090, 3570, 840}, c::kBond, {}, kBondJoin344},
}};

constexpr int kRight344 = 3840, kRightWidth344 = 3960;
// The sizes frame has an explicit white background; the paper frame takes the base colour and
// holds the paper lookup.
constexpr std::array<FrameDesign, 2> kFrames344{{
    {{"Рамка2", "Размеры рулонов", {kRight344, 1890, kRightWidth344, 645}, QColor(255, 255, 255)}},
    {{"Рамка1", "Бумага (основа)", {kRight344, 2565, kRightWidth344, kPaperFrameHeight}, c::kBase}},
}};

// Seven window texts, the two size lines inside Рамка2 among them, followed by the six paper
// headings in Рамка1: 13 entries in all.
constexpr auto kTexts344 = join(
    std::array<TextDesign, 7>{{
        {"Метка20", "Выпускается в рулонах или листах", {3000, 60, 4800, 240}, {}, Style::Window, kHighlightText, {}, false, kCentre},
        {"Метка21", "Примеры условного обозначения", {3000, 330, 4800, 420}, {}, Style::Heading, kLightYellow, {}, false, kCentre},
        {"", "Ширина, мм: 720; 900; 1000", {150, 225, 3660, 210}, "Рамка2"},
        {"", "Длина, м: 50; 100", {150, 420, 3660, 210}, "Рамка2"},
        {"Метка23", "  Шлифовальную шкурку должны изготавливать из \n  монокорунда марок 44А, 43А зернистостью 8 \n  с индексом П.",
         {kRight344, 4335, kRightWidth344, 870}, {}, Style::Plain, {}, c::kGrade, true, Qt::AlignLeft | Qt::AlignVCenter},
        {"Метка24", "   Примечание. ", {120, 4020, 3600, 210}, {}, Style::Window, kLightYellow},
        {"Метка26", "   1. Допускается изготовление шлифовальной шкурки в рулонах, состоящих из кусков длиной, кратной 4 м.",
         {120, 4230, 3600, 900}, {}, Style::Window, kLightYellow, {}, false, kTopLeft},
    }},
    paperHeadings("Рамка1", kRightWidth344));

constexpr auto kBaseValues344 = paperValues(kRightWidth344);
// The paper lookup in Рамка1 reads kPapers344, and load selects entry 0.
constexpr std::array<LookupDesign, 1> kLookups344{{
    {"Комбо1", paperList, "Рамка1", data::kPapers344, {}, {}, kBaseValues344, 0},
}};

// background is left invalid, so the constructor falls back to designBackground. connectors
// recolours both row rectangles as well as the connector lines.
const StandardDesign& design344() {
    static const StandardDesign d{
        .window = {"F344", "Шкурка по ГОСТ 344-85", 7920, 5235},
        .background = {},
        .frames = kFrames344,
        .rows = kRows344,
        .texts = kTexts344,
        .explainers = kExplainers344,
        .lookups = kLookups344,
        .connectors = kLightYellow,
        .designBackground = QColor(0, 0, 128),
    };
    return d;
}

// ---- 5009-82 ------------------------------------------------------------------------------

constexpr QColor kBackground5009{245, 235, 245};

constexpr std::array<Element, 7> kRow5009{{
    {"Метка2", "2Р", c::kType, 540},
    {"Метка3", "830х50", c::kSize, 1035},
    {"Метка4", "С2", c::kBase, 540},
    {"Метка5", "24А", c::kGrade, 660},
    {"Метка6", "40-Н", c::kGrit, 765},
    {"Метка7", "М", c::kBond, 435},
    {"Метка8", "ГОСТ 5009-82", c::kStandard, 1815},
}};
// One row at left 660, top 780 in the window, with the default Форма1 rectangle.
constexpr std::array<RowDesign, 1> kRows5009{{{kRow5009, 660, 780}}};

constexpr auto kStandardJoin5009 = at("Метка8");
// The type and working-layer explanations both join Метка2, but at window x 795 and 1065. That
// gives two separate verticals from one element, for its digit and its letter.
constexpr auto kTypeJoin5009 = at("Метка2", 0, 795);
constexpr auto kLayerJoin5009 = at("Метка2", 0, 1065);
constexpr auto kSizeJoin5009 = at("Метка3");
constexpr auto kClothJoin5009 = at("Метка4");
constexpr auto kGradeJoin5009 = at("Метка5");
constexpr auto kGritJoin5009 = at("Метка6");
constexpr auto kBondJoin5009 = at("Метка7");

// The type, working-layer and size buttons open F5009a; the grade and grit buttons open Marka and
// Zerno. Метка11 and Метка13 have no joins, so they get no connector and no explains property.
const std::array<ExplainerDesign, 10> kExplainers5009{{
    {"Метка9", Kind::Label, kStandardCaption, {6540, 810, 1320, 300}, c::kStandard, {}, kStandardJoin5009, Joint::Side},
    {"Комманда3", Kind::Button, "Тип", {120, 1260, 600, 270}, c::kType, "F5009a", kTypeJoin5009},
    {"Комманда4", Kind::Button, "Вид рабо- чего слоя", {120, 1575, 1080, 465}, c::kType, "F5009a", kLayerJoin5009},
    {"Комманда5", Kind::Button, "Размеры", {120, 2070, 1500, 270}, c::kSize, "F5009a", kSizeJoin5009},
    {"Метка10", Kind::Label, "Марка ткани", {120, 2400, 2250, 270}, c::kBase, {}, kClothJoin5009},
    {"Комманда1", Kind::Button, kGradeButton, {120, 2730, 2850, 285}, c::kGrade, "Marka", kGradeJoin5009},
    {"Комманда2", Kind::Button, "Зернистость", {120, 3075, 3570, 285}, c::kGrit, "Zerno", kGritJoin5009},
    {"Метка11", Kind::Label, " Электрокорунд:  125 - М40\n  Монокорунд:        50 - 6", {120, 3420, 3570, 480}, c::kGrit,
     {}, {}, Joint::Down, kTopLeft},
    {"Метка12", Kind::Label, "Связка", {4080, 1290, 720, 270}, c::kBond, {}, kBondJoin5009},
    {"Метка13", Kind::Label,
     "М - на мездровом клее (допускаются другие связки по отраслевой нормативно-технической документации)",
     {4920, 1185, 2910, 825}, c::kBond},
}};

constexpr int kWidth5009 = 3630;
// One right column: the grade frame starts at 3645, 45 twips below the cloth frame's end at 2040 +
// 1560.
constexpr std::array<FrameDesign, 2> kFrames5009{{
    {{"Рамка1", "Ткань (основа)", {4200, 2040, kWidth5009, kClothFrameHeight}, c::kBase}},
    {{"Рамка2", "Шлифматериал", {4200, 3645, kWidth5009, kGradeFrameHeight}, c::kGrade}},
}};

// 4 window texts, 6 cloth headings in Рамка1 and 2 grade headings in Рамка2: 12 entries.
constexpr auto kTexts5009 = join(
    std::array<TextDesign, 4>{{
        {"Метка15а", kRolls, {120, 60, 3000, 240}},
        {"Метка1", kExampleHeading, {660, 300, 5790, 420}, {}, Style::Heading, {}, {}, false, kCentre},
        {"Метка16", "   Примечание. ", {120, 4620, 7710, 210}},
        {"Метка18",
         "   1. По заказу потребителя допускается изготовление шлифовальной шкурки из других марок шлифматериалов или их смесей.\n"
         "   2. Допускается применение других тканей, в том числе из синтетических волокон, по своим физико-механическим свойствам не хуже указанных.\n"
         "   3. Если ткань не имеет установленного условного обозначения, допускается в условном обозначении шлифовальной шкурки указывать ее артикул.",
         {120, 4830, 7710, 1260}, {}, Style::Plain, {}, {}, false, kTopLeft},
    }},
    clothHeadings("Рамка1", kWidth5009), gradeHeadings("Рамка2"));

constexpr auto kBaseValues5009 = clothValues(kWidth5009);
constexpr auto kGradeValue5009 = gradeValue(kWidth5009);
// load preselects entry 7 of the cloth list and entry 0 of the kind list, in this order.
constexpr std::array<LookupDesign, 2> kLookups5009{{
    {"Комбо1", clothList, "Рамка1", data::kCloths5009, {}, {}, kBaseValues5009, 7},
    {"Комбо2", gradeList(kWidth5009), "Рамка2", {}, data::kKinds5009, {}, kGradeValue5009, 0},
}};

const StandardDesign& design5009() {
    static const StandardDesign d{
        .window = {"F5009", "Шкурка по ГОСТ 5009-82", 7950, 6150},
        .background = kBackground5009,
        .frames = kFrames5009,
        .rows = kRows5009,
        .texts = kTexts5009,
        .explainers = kExplainers5009,
        .lookups = kLookups5009,
    };
    return d;
}

// ---- 5009-82, second window: types, kinds of working layer, roll sizes ----------------------

constexpr QColor kSizesFrame5009{245, 255, 245};
// Cloth and paper share the first execution's picture; executions 2 to 4 differ.
constexpr std::array<const char*, 4> kClothRelief{
    ":/coated/relief/exec1.svg", ":/coated/relief/cloth_exec2.svg", ":/coated/relief/cloth_exec3.svg",
    ":/coated/relief/cloth_exec4.svg"};
constexpr std::array<const char*, 4> kPaperRelief{
    ":/coated/relief/exec1.svg", ":/coated/relief/paper_exec2.svg", ":/coated/relief/paper_exec3.svg",
    ":/coated/relief/paper_exec4.svg"};

// Three frames stacked in one column 6390 wide, the width reliefTexts lays its captions out for.
constexpr std::array<FrameDesign, 3> kFrames5009a{{
    {{"Рамка1", "Типы", {120, 90, 6390, 1155}, kSizesFrame5009}},
    {{"Рамка2", "Виды рабочего слоя", {120, 1320, 6390, 2130}, kSizesFrame5009}},
    {{"Рамка3", "Размеры", {120, 3525, 6390, 2415}, kSizesFrame5009}},
}};

// The type lines go in Рамка1, the footnotes in Рамка3 and the relief texts in Рамка2 from top
// 255: 3 + 7 = 10 entries.
constexpr auto kTexts5009a = join(
    std::array<TextDesign, 3>{{
        {"Метка1", kTypes5009[0], {150, 255, 6090, 420}, "Рамка1", Style::Window, {}, {}, false, kTopLeft},
        {"Метка2", kTypes5009[1], {150, 690, 6090, 420}, "Рамка1", Style::Window, {}, {}, false, kTopLeft},
        {"Метка3",
         "*   Для ширин до 830 мм зернистостей 63 - 32 и ширин свыше 830 мм зернистостей 32 - 12\n"
         "** Для ширин до 830 мм зернистостей менее 32 и ширин свыше 830 мм зернистостей менее 12.\n"
         "Примечание. По заказу потребителя допускается изготовление рулонов других размеров.",
         {150, 1140, 6090, 1200}, "Рамка3", Style::Plain, {}, {}, false, kTopLeft},
    }},
    reliefTexts("Рамка2", 255));

constexpr auto kPictures5009a = reliefPictures("Рамка2", 255, kClothRelief);

// A roll-size grid inside Рамка3, with every cell white.
const std::array<GridDesign, 1> kGrids5009a{{
    {{"Изображение5", &data::kRollSizes5009, 1080, 315}, "Рамка3", c::kValue},
}};

// There are no rows, explainers or lookups, and the height is 0, so load() changes nothing. The
// F5009 buttons show it by this name.
const StandardDesign& design5009a() {
    static const StandardDesign d{
        .window = {"F5009a", "Шкурка по ГОСТ 5009-82", 6630, 6015},
        .background = kBackground5009,
        .frames = kFrames5009a,
        .texts = kTexts5009a,
        .grids = kGrids5009a,
        .pictures = kPictures5009a,
    };
    return d;
}

// ---- 6456-82 ------------------------------------------------------------------------------

constexpr std::array<Element, 7> kRow6456{{
    {"Метка2", "1С ", c::kType, 585},
    {"Метка3", "1000х50", c::kSize, 1170},
    {"Метка4", "П2", c::kBase, 540},
    {"Метка5", "15А", c::kGrade, 660},
    {"Метка6", "25-Н", c::kGrit, 765},
    {"Метка7", "М", c::kBond, 435},
    {"Метка8", "ГОСТ 6456-82", c::kStandard, 1815},
}};
constexpr std::array<RowDesign, 1> kRows6456{{{kRow6456, 540, 780}}};

constexpr auto kStandardJoin6456 = at("Метка8");
// As in 5009-82, two columns on Метка2 serve the type and the working layer.
constexpr auto kTypeJoin6456 = at("Метка2", 0, 675);
constexpr auto kLayerJoin6456 = at("Метка2", 0, 990);
constexpr auto kSizeJoin6456 = at("Метка3");
constexpr auto kPaperJoin6456 = at("Метка4");
constexpr auto kGradeJoin6456 = at("Метка5");
constexpr auto kGritJoin6456 = at("Метка6");
constexpr auto kBondJoin6456 = at("Метка7");

// Метка13 has no joins; the grit button carries its range in its caption.
const std::array<ExplainerDesign, 9> kExplainers6456{{
    {"Метка9", Kind::Label, kStandardCaption, {6600, 810, 1320, 300}, c::kStandard, {}, kStandardJoin6456, Joint::Side},
    {"Комманда3", Kind::Button, "Тип", {120, 1260, 480, 270}, c::kType, "F6456a", kTypeJoin6456},
    {"Комманда4", Kind::Button, "Вид рабо- чего слоя", {120, 1575, 1080, 465}, c::kType, "F6456a", kLayerJoin6456},
    {"Комманда5", Kind::Button, "Размеры", {120, 2070, 1500, 270}, c::kSize, "F6456a", kSizeJoin6456},
    {"Метка10", Kind::Label, "Марка бумаги", {120, 2400, 2340, 270}, c::kBase, {}, kPaperJoin6456},
    {"Комманда1", Kind::Button, kGradeButton, {120, 2730, 2940, 285}, c::kGrade, "Marka", kGradeJoin6456},
    {"Комманда2", Kind::Button, "Зернистость (50 - М40)", {120, 3075, 3660, 285}, c::kGrit, "Zerno", kGritJoin6456},
    {"Метка12", Kind::Label, "Связка", {4140, 1290, 720, 270}, c::kBond, {}, kBondJoin6456},
    {"Метка13", Kind::Label, "  М - на мездровом клее\nК - комбинированная", {4980, 1215, 2850, 480}, c::kBond, {}, {},
     Joint::Down, kTopLeft},
}};

constexpr int kWidth6456 = 3630;
constexpr std::array<FrameDesign, 2> kFrames6456{{
    {{"Рамка1", "Бумага", {4200, 1740, kWidth6456, kPaperFrameHeight}, c::kBase}},
    {{"Рамка2", "Шлифматериал", {4200, 3525, kWidth6456, kGradeFrameHeight}, c::kGrade}},
}};

// 3 window texts, 6 paper headings and 2 grade headings: 11 entries.
constexpr auto kTexts6456 = join(
    std::array<TextDesign, 3>{{
        {"Метка11", kRolls, {120, 60, 3000, 240}},
        {"Метка1", kExampleHeading, {540, 300, 5970, 420}, {}, Style::Heading, {}, {}, false, kCentre},
        {"Метка16",
         "Примечание. По заказу потребителя допускается изготовление шлифовальной шкурки из других марок шлифматериалов или их смесей.",
         {120, 4530, 7710, 390}, {}, Style::Plain, {}, {}, false, kTopLeft},
    }},
    paperHeadings("Рамка1", kWidth6456), gradeHeadings("Рамка2"));

constexpr auto kBaseValues6456 = paperValues(kWidth6456);
constexpr auto kGradeValue6456 = gradeValue(kWidth6456);
constexpr std::array<LookupDesign, 2> kLookups6456{{
    {"Комбо1", paperList, "Рамка1", data::kPapers6456, {}, {}, kBaseValues6456, 0},
    {"Комбо2", gradeList(kWidth6456), "Рамка2", {}, data::kKinds6456, {}, kGradeValue6456, 0},
}};

const StandardDesign& design6456() {
    static const StandardDesign d{
        .window = {"F6456", "Шкурка по ГОСТ 6456-82", 7950, 4950},
        .background = QColor(200, 235, 250),
        .frames = kFrames6456,
        .rows = kRows6456,
        .texts = kTexts6456,
        .explainers = kExplainers6456,
        .lookups = kLookups6456,
    };
    return d;
}

// ---- 6456-82, second window: types, roll sizes in a viewport, kinds of working layer --------

constexpr QColor kTypesFrame6456{225, 235, 245};

// Only the types and working-layer frames. Between them (1140 to 3960), the window itself holds
// the roll-size caption, the scrolled table and its note.
constexpr std::array<FrameDesign, 2> kFrames6456a{{
    {{"Рамка1", "Типы", {120, 90, 6390, 1050}, kTypesFrame6456}},
    {{"Рамка2", "Виды рабочего слоя", {120, 3960, 6390, 2010}, kTypesFrame6456}},
}};

// The relief texts start at 210 here, against 255 in F5009a.
constexpr auto kTexts6456a = join(
    std::array<TextDesign, 4>{{
        {"Метка1", kTypes6456[0], {150, 255, 6090, 420}, "Рамка1", Style::Window, {}, {}, false, kTopLeft},
        {"Метка2", kTypes6456[1], {150, 690, 6090, 210}, "Рамка1", Style::Window, {}, {}, false, kTopLeft},
        {"Метка3", "Размеры рулонов ", {300, 1170, 3000, 225}},
        {"Метка4", "Примечание. По заказу потребителя допускается изготовление рулонов длиной более 100 м.",
         {300, 3525, 6030, 420}, {}, Style::Plain, {}, {}, false, kTopLeft},
    }},
    reliefTexts("Рамка2", 210));

constexpr auto kPictures6456a = reliefPictures("Рамка2", 210, kPaperRelief);

const StandardDesign& design6456a() {
    static const StandardDesign d{
        .window = {"F6456a", "Шкурка по ГОСТ 6456-82", 6630, 6015},
        .background = QColor(245, 230, 235),
        .frames = kFrames6456a,
        .texts = kTexts6456a,
        .pictures = kPictures6456a,
    };
    return d;
}

// Built on first call and handed to families::scrolledTable by F6456a's constructor; the sizes and
// tables come from the data header.
const families::ScrolledTableDesign& rollTable6456() {
    static const families::ScrolledTableDesign s{
        .viewport = {.box = "Рисунок1",
                     .bar = "ВСкролинг1",
                     .table = "Изображение1",
                     .xTw = 300,
                     .yTw = 1680,
                     .viewport = data::kRollViewport6456,
                     .headerHeightTw = 285,
                     .header = "Изображение2"},
        .body = &data::kRollSizes6456,
        .header = &data::kRollSizes6456Heading,
    };
    return s;
}

// ---- 10054-82 -----------------------------------------------------------------------------

constexpr QColor kBackground10054{220, 235, 250};

constexpr std::array<Element, 5> kRow10054{{
    {"Метка2", "750х50", c::kSize, 1035},
    {"Метка3", "М", c::kBase, 435},
    {"Метка4", "64С", c::kGrade, 660},
    {"Метка5", "16-П", c::kGrit, 765},
    {"Метка6", "ГОСТ 10054-82", c::kStandard, 1950},
}};
// The row is at left 1200, top 2130, just under the heading Метка10, which ends at 2070.
constexpr std::array<RowDesign, 1> kRows10054{{{kRow10054, 1200, 2130}}};

constexpr auto kStandardJoin10054 = at("Метка6");
constexpr auto kSizeJoin10054 = at("Метка2");
constexpr auto kPaperJoin10054 = at("Метка3");
constexpr auto kGradeJoin10054 = at("Метка4");
constexpr auto kGritJoin10054 = at("Метка5");

const std::array<ExplainerDesign, 5> kExplainers10054{{
    {"Метка7", Kind::Label, kStandardCaption, {6405, 2160, 1320, 300}, c::kStandard, {}, kStandardJoin10054, Joint::Side},
    {"Метка8", Kind::Label, "Размеры", {120, 2700, 1440, 270}, c::kSize, {}, kSizeJoin10054},
    {"Метка9", Kind::Label, "Тип бумаги", {120, 3045, 2100, 270}, c::kBase, {}, kPaperJoin10054},
    {"Комманда1", Kind::Button, kGradeButton, {120, 3390, 2640, 285}, c::kGrade, "Marka", kGradeJoin10054},
    {"Комманда2", Kind::Button, "Зернистость (16 - М14)", {120, 3750, 3360, 285}, c::kGrit, "Zerno", kGritJoin10054},
}};

// With no frames, every text lies in the window. Метка13 shows a sheet example in the size colour,
// bordered and in the Example font.
constexpr std::array<TextDesign, 6> kTexts10054{{
    {"Метка1", "Выпускается в рулонах и листах, размеры которых указаны в таблице", {0, 60, 7785, 240}, {}, Style::Window,
     {}, {}, false, kCentre},
    {"Метка10", "Пример условного обозначения шкурки в рулоне*", {0, 1650, 7785, 420}, {}, Style::Heading, {}, {}, false,
     kCentre},
    {"Метка11", "Бумага", {3960, 2700, 900, 240}, {}, Style::Window, {}, {}, false, kCentre},
    {"Метка12", "* При обозначении листов указывается \"Л\" и размер листа, например: ", {120, 4740, 7545, 225}},
    {"Метка13", "Л 230х280", {3075, 4980, 1440, 360}, {}, Style::Example, {}, c::kSize, true, kCentre},
    {"Метка14",
     "Примечание. По заказу потребителя допускается изготовление шлифовальной шкурки из других марок и зернистостей шлифматериалов.",
     {120, 5400, 7545, 390}, {}, Style::Plain, {}, {}, false, kTopLeft},
}};

constexpr std::array<ValueDesign, 1> kPaperTypeValue10054{{{"Метка15", {4980, 2700, 2685, 600}}}};
// Only paperTypes is filled, so the lookup takes its third branch and writes the matching
// description into Метка15. The list and its label take the base colour.
constexpr std::array<LookupDesign, 1> kLookups10054{{
    {"Комбо1", {3960, 2955, 900, 315}, {}, {}, {}, data::kPaperTypes10054, kPaperTypeValue10054, 0, c::kBase},
}};

// The abrasives grid paints every cell in the grade colour; the sizes grid keeps its default.
const std::array<GridDesign, 2> kGrids10054{{
    {{"Изображение1", &data::kSizes10054, 600, 330}},
    {{"Изображение2", &data::kAbrasives10054, 3510, 3420},
     {}, c::kGrade},
}};

const StandardDesign& design10054() {
    static const StandardDesign d{
        .window = {"F10054", "Шкурка по ГОСТ 10054-82", 7785, 5805, tk::Place::Default, false},
        .background = kBackground10054,
        .rows = kRows10054,
        .texts = kTexts10054,
        .explainers = kExplainers10054,
        .lookups = kLookups10054,
        .grids = kGrids10054,
    };
    return d;
}

// ---- 13344-79 -----------------------------------------------------------------------------

constexpr std::array<Element, 7> kRow13344{{
    {"Метка2", "Д2", c::kType, 450},
    {"Метка3", "820х20", c::kSize, 945},
    {"Метка4", "УГ", c::kBase, 435},
    {"Метка5", "63С", c::kGrade, 570},
    {"Метка6", "40-Н/25-П", c::kGrit, 1260},
    {"Метка7", "СФЖ", c::kBond, 750},
    {"Метка8", "ГОСТ 13344-79", c::kStandard, 1860},
}};
constexpr std::array<RowDesign, 1> kRows13344{{{kRow13344, 180, 780}}};

constexpr auto kStandardJoin13344 = at("Метка8");
// Unlike 5009-82 and 6456-82, a single join at the element's middle covers kind and type together.
constexpr auto kTypeJoin13344 = at("Метка2");
constexpr auto kSizeJoin13344 = at("Метка3");
constexpr auto kClothJoin13344 = at("Метка4");
constexpr auto kGradeJoin13344 = at("Метка5");
constexpr auto kGritJoin13344 = at("Метка6");
constexpr auto kBondJoin13344 = at("Метка7");

const std::array<ExplainerDesign, 7> kExplainers13344{{
    {"Метка9", Kind::Label, kStandardCaption, {6525, 810, 1320, 300}, c::kStandard, {}, kStandardJoin13344, Joint::Side},
    {"Метка10", Kind::Label, "Вид и тип", {120, 1290, 960, 270}, c::kType, {}, kTypeJoin13344},
    {"Метка11", Kind::Label, "Размеры", {120, 1620, 900, 270}, c::kSize, {}, kSizeJoin13344},
    {"Метка12", Kind::Label, "Марка ткани", {120, 1950, 1560, 270}, c::kBase, {}, kClothJoin13344},
    {"Комманда1", Kind::Button, kGradeButton, {120, 2280, 2040, 285}, c::kGrade, "Marka", kGradeJoin13344},
    {"Комманда2", Kind::Button, "Зернистость (50 - М40)", {120, 2625, 2970, 285}, c::kGrit, "Zerno", kGritJoin13344},
    {"Метка13", Kind::Label, "Связка", {120, 2970, 3960, 270}, c::kBond, {}, kBondJoin13344},
}};

constexpr int kWidth13344 = 3510;
// Рамка3 holds the two type texts at the left, under the explanations.
constexpr std::array<FrameDesign, 3> kFrames13344{{
    {{"Рамка1", "Ткань (основа)", {4320, 1230, kWidth13344, kClothFrameHeight}, c::kBase}},
    {{"Рамка2", "Шлифматериал", {4320, 2850, kWidth13344, kGradeFrameHeight}, c::kGrade}},
    {{"Рамка3", "Тип", {120, 3330, 3600, 1740}, c::kType}},
}};

// 7 window texts, 6 cloth headings and 2 grade headings: 15 entries, the type texts going into
// Рамка3.
constexpr auto kTexts13344 = join(
    std::array<TextDesign, 7>{{
        {"Метка14", kRolls, {120, 60, 3000, 240}},
        {"Метка1", kExampleHeading, {180, 300, 6270, 420}, {}, Style::Heading, {}, {}, false, kCentre},
        {"Метка16", kTypes13344[0], {120, 270, 3360, 780}, "Рамка3", Style::Window, {}, {}, false, kTopLeft},
        {"Метка18", kTypes13344[1], {120, 1065, 3360, 600}, "Рамка3", Style::Window, {}, {}, false, kTopLeft},
        {"Метка19",
         "Шлифовальный материал должен быть прочно\n"
         " связан фенолоформальдегидной смолой марок СФЖ-3038 и СФЖ-3039 \n"
         "  по ГОСТ 20907,  лаком марки ЯН-153 по нормативно-технической документации.",
         {120, 5130, 7710, 660}, {}, Style::Window, {}, c::kBond, true, kCentre},
        {"Метка20", "   Примечание. ", {120, 5850, 7710, 210}},
        {"Метка21",
         "   1. Допускается применение других тканей, в том числе из синтетических волокон.\n"
         "   2. Если ткань не имеет установленного условного обозначения, допускается в условном обозначении шлифовальной шкурки указывать артикул ткани.\n"
         "   3. Допускается применение других связок по своим физико-механическим свойствам не хуже указанных.",
         {120, 6060, 7710, 1140}, {}, Style::Plain, {}, {}, false, kTopLeft},
    }},
    clothHeadings("Рамка1", kWidth13344), gradeHeadings("Рамка2"));

constexpr auto kBaseValues13344 = clothValues(kWidth13344);
constexpr auto kGradeValue13344 = gradeValue(kWidth13344);
// load preselects entry 3 of the cloth list and entry 0 of the kind list.
constexpr std::array<LookupDesign, 2> kLookups13344{{
    {"Комбо1", clothList, "Рамка1", data::kCloths13344, {}, {}, kBaseValues13344, 3},
    {"Комбо2", gradeList(kWidth13344), "Рамка2", {}, data::kKinds13344, {}, kGradeValue13344, 0},
}};

const std::array<GridDesign, 1> kGrids13344{{
    {{"Изображение1", &data::kKindSizes13344, 3810, 3870}},
}};

// load fixes the height at 7480 twips, taller than the window design's 7185.
const StandardDesign& design13344() {
    static const StandardDesign d{
        .window = {"F13344", "Шкурка по ГОСТ 13344-79", 7950, 7185, tk::Place::ScreenCentre},
        .background = QColor(250, 250, 235),
        .frames = kFrames13344,
        .rows = kRows13344,
        .texts = kTexts13344,
        .explainers = kExplainers13344,
        .lookups = kLookups13344,
        .grids = kGrids13344,
        .loadHeightTw = 7480,
    };
    return d;
}

}  // namespace

// Each window passes its static design, and the base constructor builds everything from it.
F344::F344() : StandardWindow(design344()) {}
F5009::F5009() : StandardWindow(design5009()) {}
F5009a::F5009a() : StandardWindow(design5009a()) {}
F6456::F6456() : StandardWindow(design6456()) {}
F10054::F10054() : StandardWindow(design10054()) {
    // Gives grid Изображение2 the spoken name Марки шлифматериала.
    tk::speak(this, {{"Изображение2", nullptr, "Марки шлифматериала"}});
    tk::tabInReadingOrder(this);  // the paper list stands above the explanations of the grade and grit
}
F13344::F13344() : StandardWindow(design13344()) { tk::speak(this, {{"Изображение1", nullptr, "Размеры рулонов"}}); }

// The scrolled roll table is added after the base constructor has built the frames and texts;
// viewport_ keeps it for load().
F6456a::F6456a() : StandardWindow(design6456a()) { viewport_ = families::scrolledTable(this, rollTable6456()); }

void F6456a::load() {
    // The base load comes first; here it changes nothing, as the design has no height and no
    // lookups.
    StandardWindow::load();
    // the scroll step of the window: 45 twips up per unit
    viewport_->setRange(data::kRollViewport6456.scrollMax, data::kRollViewport6456.stepTwips);
}
