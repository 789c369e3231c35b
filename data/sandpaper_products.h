#pragma once
// Products made of sandpaper: sheets, discs, endless belts, bobbins, flap wheels, cones and
// tubes. Their example designations with the labels that explain the elements, the code of the
// sandpaper standard used in product designations, the standard buttons, the types, the size
// lists and size tables, and the notes the type of a flap wheel chooses.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "data/grid.h"
#include "data/sandpaper_standards.h"

namespace data {

// ---- Code of the sandpaper standard ------------------------------------------------------

// The digit that follows the class letter in "А1", "Б1", "А2", or stands alone as in "2".
struct StandardCode {
    int code;
    std::string_view label;   // what the standard row shows for it
    std::string_view window;  // the standards window of that sandpaper
};

inline constexpr std::array<StandardCode, 5> kStandardCodes{{
    {1, "ГОСТ 6456-82", "F6456"},
    {2, "ГОСТ 5009-82", "F5009"},
    {3, "ГОСТ 10054-82", "F10054"},
    {4, "ГОСТ 13344-79", "F13344"},
    {5, "ГОСТ 27181-86", "F27181"},
}};

// The code a code entry stands for: the text read as a number (leading spaces skipped,
// decimal comma). Nothing for a text that is not a number.
std::optional<double> codeNumber(std::string_view entry);

// The standard of a code entry ("4" -> "ГОСТ 13344-79"), or nothing when the text is not one
// of the codes 1 to 5.
std::optional<std::string_view> standardLabelOfCode(std::string_view entry);

// ---- Example designations ----------------------------------------------------------------

// Colour family of an element and of the label that explains it.
enum class Tint {
    Product,   // product, type and size: white box, label in the window's colour
    Grade,     // grade of abrasive material
    Grit,
    Standard,  // class and standard ("А1") or standard code ("2")
    Base,      // cloth or paper
    Class,     // "А", "Б"
    Number,    // the product's standard number
};

struct ProductExampleElement {
    std::string_view text;
    Tint tint;
};

// A bordered label under the example row. `part` is the piece of the element's text it
// explains (its leader meets the middle of that piece); empty: the whole element. Lines of a
// two-line label are split by a line feed.
struct ElementLabel {
    std::string_view text;
    int element;
    std::string_view part = {};
};

struct ProductExample {
    std::string_view title;  // caption of the example frame
    std::span<const ProductExampleElement> elements;
    std::span<const ElementLabel> labels;
};

// A standard button: its name, caption, the window it opens and the code that shows it
// (0: shown for every code not named by another button of the window).
struct StandardButton {
    std::string_view name;
    std::string_view caption;
    std::string_view window;
    int code;
};

struct SandpaperProduct {
    std::string_view window;
    std::string_view caption;
    std::string_view intro;  // the sentence over the standard buttons
    std::span<const std::string_view> codes;
    std::span<const StandardButton> buttons;
    ProductExample example;
    ProductExample secondExample = {};  // tubes beside cones
};

inline constexpr std::string_view kExampleTitle = "Пример условного обозначения";
inline constexpr std::string_view kBaseLabel = "Марка ткани \n(бумаги)";
inline constexpr std::string_view kClassAndStandard = "Класс и стандарт шлифовальной шкурки";
inline constexpr std::string_view kStandardOnly = "Стандарт шлифовальной шкурки";

namespace product_rows {

inline constexpr std::array<std::string_view, 3> kCodes124{"1", "2", "4"};
inline constexpr std::array<std::string_view, 4> kCodes2345{"2", "3", "4", "5"};
inline constexpr std::array<std::string_view, 2> kCodes24{"2", "4"};
inline constexpr std::array<std::string_view, 5> kCodes12345{"1", "2", "3", "4", "5"};

inline constexpr std::array<StandardButton, 3> kButtons124{{
    {"Комманда1", "5009-82", "F5009", 2},
    {"Комманда2", "6456-82", "F6456", 1},
    {"Комманда3", "13344-79", "F13344", 4},
}};
inline constexpr std::array<StandardButton, 4> kButtons2345{{
    {"Комманда1", "5009-82", "F5009", 2},
    {"Комманда2", "10054-82", "F10054", 3},
    {"Комманда3", "13344-79", "F13344", 4},
    {"Комманда4", "27181-86", "F27181", 5},
}};
inline constexpr std::array<StandardButton, 2> kFlapWheelButtons{{
    {"Комманда1", "5009-82", "F5009", 2},
    {"Комманда3", "13344-79", "F13344", 0},
}};
inline constexpr std::array<StandardButton, 5> kConeButtons{{
    {"K6456", "6456-82", "F6456", 1},
    {"K5009", "5009-82", "F5009", 2},
    {"K10054", "10054-82", "F10054", 3},
    {"K13344", "13344-79", "F13344", 4},
    {"K27181", "27181-86", "F27181", 5},
}};

// Grade, grit, class-and-standard, base, class and standard number: the tail that every
// example shares, after the product and its sizes.
constexpr std::array<ProductExampleElement, 7> row(std::string_view product, std::string_view grade,
                                            std::string_view grit, std::string_view standard,
                                            std::string_view base, std::string_view cls,
                                            std::string_view number) {
    return {{{product, Tint::Product},
             {grade, Tint::Grade},
             {grit, Tint::Grit},
             {standard, Tint::Standard},
             {base, Tint::Base},
             {cls, Tint::Class},
             {number, Tint::Number}}};
}

// The labels of such a row: one or two for the product element, then the tail.
constexpr std::array<ElementLabel, 8> labels(ElementLabel first, ElementLabel sizes,
                                             std::string_view standard, std::string_view base) {
    return {{first,
             sizes,
             {"Марка шлифматериала", 1},
             {"Зернистость", 2},
             {standard, 3},
             {base, 4},
             {"Класс (А, Б)", 5},
             {"№ стандарта", 6}}};
}

inline constexpr auto kListRow = row("Л 125х300", "15А", "16-Н", "А1", "П2", "Б", "ГОСТ 22773-77");
inline constexpr auto kListLabels =
    labels({"Лист", 0, "Л"}, {"Размеры", 0, "125х300"}, kClassAndStandard, kBaseLabel);

inline constexpr auto kDiskRow = row("ДО 100х12", "63С", "6-П", "Б1", "П2", "А", "ГОСТ 22773-77");
inline constexpr auto kDiskLabels =
    labels({"Тип", 0, "ДО"}, {"Размеры", 0, "100х12"}, kClassAndStandard, kBaseLabel);

inline constexpr auto kLentaRow = row("ЛБ 1 100х3500", "15А", "25-Н", "2", "УГ", "Б", "ГОСТ 12439-79");
inline constexpr auto kLentaLabels =
    labels({"Исполнение", 0, "1"}, {"Размеры", 0, "100х3500"}, kStandardOnly, kBaseLabel);

inline constexpr auto kBobinaRow = row("БМ 50х30", "14А", "25-Н", "2", "Л2Г", "А", "ГОСТ 12439-79");
inline constexpr auto kBobinaLabels =
    labels({"Тип", 0, "БМ"}, {"Размеры", 0, "50х30"}, kStandardOnly, kBaseLabel);

inline constexpr auto kKrugRow = row("КЛО 80х20х6", "15А", "5-П", "А2", "С2Г", "А", "ГОСТ 22775-77");
inline constexpr auto kKrugLabels =
    labels({"Тип", 0, "КЛО"}, {"Размеры", 0, "80х20х6"}, kClassAndStandard, "Марка ткани");

inline constexpr auto kConeRow = row("КУ 45х145х32", "15А", "40-П", "А4", "У2Г", "А", "ГОСТ 22774-77");
inline constexpr auto kConeLabels =
    labels({"Тип", 0, "КУ"}, {"Размеры", 0, "45х145х32"}, kClassAndStandard, kBaseLabel);

inline constexpr auto kTubeRow = row("Т 25", "14А", "16-Н", "Б2", "С1", "А", "ГОСТ 22774-77");
inline constexpr std::array<ElementLabel, 7> kTubeLabels{{
    {"Внутренний диаметр", 0},
    {"Марка шлифматериала", 1},
    {"Зернистость", 2},
    {kClassAndStandard, 3},
    {kBaseLabel, 4},
    {"Класс (А, Б)", 5},
    {"№ стандарта", 6},
}};

}  // namespace product_rows

inline constexpr std::array<SandpaperProduct, 6> kSandpaperProducts{{
    {"F_list", "Листы по ГОСТ 22773-77", "Листы изготавливаются из шкурки по ГОСТ", product_rows::kCodes124,
     product_rows::kButtons124, {kExampleTitle, product_rows::kListRow, product_rows::kListLabels}},
    {"F_disk", "Диски по ГОСТ 22773-77", "Диски изготавливаются из шкурки по ГОСТ", product_rows::kCodes124,
     product_rows::kButtons124, {kExampleTitle, product_rows::kDiskRow, product_rows::kDiskLabels}},
    {"F_lenta", "Ленты шлифовальные бесконечные по ГОСТ 12439-79",
     "Ленты  бесконечные изготавливаются из шкурки по ГОСТ", product_rows::kCodes2345, product_rows::kButtons2345,
     {kExampleTitle, product_rows::kLentaRow, product_rows::kLentaLabels}},
    {"F_bobina", "Бобины шлифовальные по ГОСТ 12439-79", "Бобины изготавливаются из шкурки по ГОСТ",
     product_rows::kCodes2345, product_rows::kButtons2345,
     {kExampleTitle, product_rows::kBobinaRow, product_rows::kBobinaLabels}},
    {"F_krug_l", "Круги лепестковые по ГОСТ 22775-77", "изготавливаются из шлифовальной шкурки",
     product_rows::kCodes24, product_rows::kFlapWheelButtons,
     {kExampleTitle, product_rows::kKrugRow, product_rows::kKrugLabels}},
    {"F_konus", "Конусы и трубки шлифовальные по ГОСТ 22774-77",
     "Конусы и трубки изготавливаются из шлифовальной шкурки", product_rows::kCodes12345,
     product_rows::kConeButtons,
     {"Пример условного обозначения конуса", product_rows::kConeRow, product_rows::kConeLabels},
     {"Пример условного обозначения трубки", product_rows::kTubeRow, product_rows::kTubeLabels}},
}};

// The product window of that name, or nothing.
const SandpaperProduct* sandpaperProduct(std::string_view window);

// The index of the one standard button that a code shows, with the code entry read as a
// number: the button of that code, else the button for every other code (code 0), else none.
// Nothing either when the entry is not a number.
std::optional<std::size_t> buttonOfCode(std::span<const StandardButton> buttons, double code);

// ---- Types -------------------------------------------------------------------------------

struct ProductType {
    std::string_view type;
    std::string_view description;
};

inline constexpr std::array<ProductType, 3> kDiscTypes{{
    {"Д", " - диски сплошные"},
    {"ДО", " - диски с отверстиями"},
    {"ДП", " - диски с прорезями"},
}};

inline constexpr std::array<ProductType, 3> kBobbinTypes{{
    {"Б", "для ручной обработки и для изготовления бесконечных лент"},
    {"БМ", "для машинной обработки"},
    {"БМП", "с прорезями кромок для машинной обработки"},
}};

inline constexpr std::array<ProductType, 2> kFlapWheelTypes{{
    {"КЛ", "без оправки"},
    {"КЛО", "с оправкой"},
}};

inline constexpr std::array<ProductType, 2> kConeTypes{{
    {"К", "полный"},
    {"КУ", "усеченный"},
}};

// The description of the type whose text equals `type` exactly, or nothing.
std::optional<std::string_view> typeDescription(std::span<const ProductType> types, std::string_view type);

// ---- Sheets and discs --------------------------------------------------------------------

inline constexpr std::array<GridCell, 4> kSheetSizeCells{{
    {"70; 80; 93; 100; 115; 125; 140; 155; 180; 190; 200; 210; 235; 300; 310; 360; 360; 400; 410; 500; 560; 625", 0, 0},
    {"125; 140; 150; 160; 180; 200; 230; 250; 280; 300; 310; 360; 380; 400; 500; 600; 630; 720; 760; 820; 900; 1000", 0, 1},
    {"710; 750; 800", 1, 0},
    {"560; 710; 800", 1, 1},
}};
// Under the headings "Ширина" and "Длина".
inline constexpr std::array<int, 2> kSheetSizeRowWeights{3, 1};
inline constexpr GridPicture kSheetSizes{{kSheetSizeCells, 2, 2, 0, {}, kSheetSizeRowWeights}, 5640, 1320};

inline constexpr std::array<GridCell, 3> kDiscSizeCells{{
    {"80; 95; 100; 125; 140; 150; 180; 200; 225; 235; 250; 300; 320; 340", 0, 0},
    {"8; 12", 0, 1},
    {"22; 30; 40", 0, 2},
}};
// Under the headings "Наружный диаметр" (first column) and "Внутренний диаметр (тип ДО)"
// (the other two).
inline constexpr std::array<int, 3> kDiscSizeColumnWeights{2700, 1342, 1343};
inline constexpr GridPicture kDiscSizes{{kDiscSizeCells, 1, 3, 0, kDiscSizeColumnWeights}, 5385, 900};


// ---- Endless belts -----------------------------------------------------------------------

// Widths and lengths as listed; parentheses mark sizes not recommended.
inline constexpr std::array<std::string_view, 103> kBeltWidths{
    "2,5", "5,0", "(6,0)", "6,5", "7,5", "10,0", "(11,0)", "(12,0)", "12,5", "15,0", "18,0", "19,0", "20,0",
    "21,0", "22,0", "(24,5)", "25,0", "28,0", "30", "32", "34", "40", "48", "50", "53", "55", "60", "62", "65",
    "70", "75", "78", "85", "90", "95", "98", "100", "103", "105", "110", "115", "120", "125", "128", "130",
    "135", "140", "145", "150", "155", "160", "170", "175", "180", "185", "200", "225", "240", "250", "300",
    "350", "380", "400", "450", "500", "600", "630", "700", "720", "750", "800", "900", "950", "1000", "1060",
    "1100", "1120", "1150", "1180", "1200", "1250", "1300", "1320", "1400", "1500", "1600", "1625", "1650",
    "1700", "1800", "1900", "1920", "1930", "1950", "2000", "2050", "2120", "2240", "2360", "2500", "2550",
    "2650", "3940",
};

inline constexpr std::array<std::string_view, 107> kBeltLengths{
    "220", "(314)", "315", "400", "500", "560", "575", "610", "630", "710", "800", "900", "960", "1000", "1060",
    "1120", "1180", "1200", "1250", "1320", "1400", "1480", "1500", "1550", "1570", "1600", "1650", "1700",
    "1800", "1900", "1920", "2000", "2050", "2100", "2120", "2135", "2240", "2300", "2360", "2500", "2520",
    "2580", "2600", "2620", "2650", "2720", "2735", "2750", "2800", "2880", "2890", "2900", "2980", "3000",
    "3020", "3050", "3080", "3150", "3200", "3250", "3300", "3350", "3360", "3400", "3500", "3550", "3600",
    "3615", "3660", "3700", "3750", "3810", "4000", "4100", "4200", "4250", "4750", "4870", "5000", "5600",
    "5700", "6280", "6300", "6500", "6600", "6650", "6680", "6700", "6800", "6820", "7100", "7120", "7250",
    "7300", "7480", "7530", "7620", "7900", "8000", "8500", "8515", "9000", "9370", "9915", "10000", "11200",
    "12500",
};



// ---- Bobbins -----------------------------------------------------------------------------

// Every bobbin type is made in the first belt widths ("2,5" … "100"); type "Б" also in the
// next ones ("103" … "1500").
inline constexpr std::size_t kBobbinWidthsEveryType = 37;
inline constexpr std::size_t kBobbinWidthsTypeB = 85;
inline constexpr std::array<std::string_view, 6> kBobbinLengthsTypeB{"25", "30", "35", "40", "50", "100"};
inline constexpr std::array<std::string_view, 4> kBobbinLengthsMachine{"25", "30", "40", "50"};

struct BobbinSizes {
    std::span<const std::string_view> widths;
    std::span<const std::string_view> lengths;
};

// The size lists for the type text of the list beside "Размеры для типа:": type "Б" gets the
// long lists; every other text the machine bobbins' lists.
BobbinSizes bobbinSizes(std::string_view type);


// ---- Flap wheels -------------------------------------------------------------------------

// Sizes D / H / d of wheels without mandrel; merged cells cover the rows they serve.
inline constexpr std::array<GridCell, 28> kFlapWheelSizeCells{{
    {"60", 0, 0},
    {"30; 50", 0, 1, 2},
    {"8", 0, 2},
    {"90", 1, 0},
    {"12", 1, 2},
    {"100", 2, 0},
    {"50", 2, 1},
    {"26", 2, 2},
    {"120", 3, 0},
    {"25; 30; 40; 50", 3, 1},
    {"12 или 32; 40; (44,5)", 3, 2},
    {"150", 4, 0},
    {"(25); 30; 50; (75)", 4, 1},
    {"32", 4, 2, 2},
    {"165", 5, 0},
    {"30", 5, 1},
    {"175; 200; 250", 6, 0},
    {"25; 40; 50", 6, 1},
    {"32; 40; (44,5); 158; 162", 6, 2, 4},
    {"300", 7, 0},
    {"50; 75; 100; 140", 7, 1},
    {"350; (360)", 8, 0},
    {"30; 40; 50; 75; 100; 140", 8, 1},
    {"400", 9, 0},
    {"(50); 75; 100; 140; 250", 9, 1},
    {"500", 10, 0},
    {"75; 100; 140", 10, 1},
    {"32; 40; (44,5)", 10, 2},
}};
// D, H and d share the width as 4 : 6 : 5, so that the longest H series keeps to one line.
inline constexpr std::array<int, 3> kFlapWheelColumnWeights{4, 6, 5};
inline constexpr GridPicture kFlapWheelSizes{{kFlapWheelSizeCells, 11, 3, 0, kFlapWheelColumnWeights}, 5160, 3570};

// Sizes D / H / d of wheels with mandrel.
inline constexpr std::array<GridCell, 9> kMandrelWheelSizeCells{{
    {"30; 40", 0, 0},
    {"10; 15; 20", 0, 1},
    {"3", 0, 2},
    {"50; 60; 80", 1, 0},
    {"15; 20; 30; 40; (50)", 1, 1},
    {"6", 1, 2},
    {"112; 140", 2, 0},
    {"20; 30; 40; 50", 2, 1},
    {"8", 2, 2},
}};
inline constexpr GridPicture kMandrelWheelSizes{{kMandrelWheelSizeCells, 3, 3, 0, kFlapWheelColumnWeights}, 5160, 975};

// What the type of a flap wheel sets: the size table, the drawing (with or without mandrel),
// the notes (lines joined by a line feed and a carriage return) and the window height.
struct FlapWheelLayout {
    const GridPicture* sizes;
    bool mandrel;
    std::string_view notes;
    int heightTwips;
};

inline constexpr FlapWheelLayout kFlapWheelLayout{
    &kFlapWheelSizes, false,
    "Примечания:" "\n\r"
    "1. Размеры, указанные в скобках, применять не рекомендуется. " "\n\r"
    "2 Для лепесткового круга высотой Н = 250 мм  размер d должен быть 127 мм." "\n\r"
    "3. По заказу потребителя допускается изготовлять лепестковые круги других размеров.",
    7665};

inline constexpr FlapWheelLayout kMandrelWheelLayout{
    &kMandrelWheelSizes, true,
    "Примечания:" "\n\r"
    "1. Размер, указанный в скобках, применять не рекомендуется. " "\n\r"
    "2. По заказу потребителя допускается изготовлять лепестковые круги других размеров.",
    5200};

// "КЛ" lays the window out for wheels without mandrel; every other text for wheels with one.
const FlapWheelLayout& flapWheelLayout(std::string_view type);

// ---- Cones and tubes ---------------------------------------------------------------------

inline constexpr std::array<GridCell, 4> kFullConeSizeCells{{
    {"D", 0, 0},
    {"L", 0, 1},
    {"25; 30; 40; 50", 1, 0},
    {"50; 60; 80; 100", 1, 1},
}};
// The heading row is half as high as the sizes, which wrap onto two lines.
inline constexpr std::array<int, 2> kConeSizeRowWeights{1, 2};
inline constexpr GridPicture kFullConeSizes{{kFullConeSizeCells, 2, 2, 1, {}, kConeSizeRowWeights}, 2790, 720};

inline constexpr std::array<GridCell, 6> kTruncatedConeSizeCells{{
    {"D", 0, 0},
    {"L", 0, 1},
    {"d", 0, 2},
    {"40; 45", 1, 0},
    {"100; 140; 145", 1, 1},
    {"32; 35; 38", 1, 2},
}};
inline constexpr GridPicture kTruncatedConeSizes{{kTruncatedConeSizeCells, 2, 3, 1, {}, kConeSizeRowWeights}, 2790, 720};

// "К" shows the full cone; every other text the truncated one.
constexpr bool isFullCone(std::string_view type) { return type == "К"; }


// ---- Checks ------------------------------------------------------------------------------

namespace product_checks {

constexpr bool labelsPointIntoElements(const ProductExample& e) {
    for (const ElementLabel& l : e.labels) {
        if (l.element < 0 || static_cast<std::size_t>(l.element) >= e.elements.size()) return false;
        if (!l.part.empty() && e.elements[l.element].text.find(l.part) == std::string_view::npos) return false;
    }
    return e.elements.empty() || e.elements.back().tint == Tint::Number;
}

constexpr bool productsConsistent() {
    for (const SandpaperProduct& p : kSandpaperProducts) {
        if (!labelsPointIntoElements(p.example) || !labelsPointIntoElements(p.secondExample)) return false;
        // every code offered has a standard, and every button opens the standard of its code
        for (std::string_view c : p.codes) {
            if (c.size() != 1 || c[0] < '1' || c[0] > '5') return false;
        }
        for (const StandardButton& b : p.buttons) {
            if (b.code == 0) continue;
            const StandardCode& s = kStandardCodes[b.code - 1];
            if (s.window != b.window || !s.label.ends_with(b.caption)) return false;
        }
    }
    return true;
}

}  // namespace product_checks

static_assert(product_checks::productsConsistent());
static_assert(kBeltWidths[kBobbinWidthsEveryType - 1] == "100" && kBeltWidths[kBobbinWidthsEveryType] == "103");
static_assert(kBeltWidths[kBobbinWidthsTypeB - 1] == "1500");
static_assert(isWellFormed(kSheetSizes.grid));
static_assert(isWellFormed(kDiscSizes.grid));
static_assert(isWellFormed(kFlapWheelSizes.grid));
static_assert(isWellFormed(kMandrelWheelSizes.grid));
static_assert(isWellFormed(kFullConeSizes.grid));
static_assert(isWellFormed(kTruncatedConeSizes.grid));

}  // namespace data
