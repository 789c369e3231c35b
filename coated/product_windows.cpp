/*
 * Sets up six product windows for coated abrasives: sheets, discs, endless belts, bobbins, flap
 * wheels, and cones with tubes. Each window gets a static ProductDesign, built on first call from
 * the product record in data and from fixed twip places, and hands it to families::ProductWindow.
 * The constructors then add what a design does not hold: accessible names, size lists, a second
 * type list, a notes label or a double rule. F_bobina keeps its two type lists in step, with each
 * list writing into the other while that list's signals are blocked, and refills its width and
 * length lists. F_krug_l rewrites its notes and its height for the chosen type.
 */
#include "coated/product_windows.h"

#include <QFrame>
#include <QSignalBlocker>
#include <array>

#include "coated/runtime_label.h"
#include "toolkit/accessibility.h"
#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/widgets.h"

using families::TableDrawingDesign;
using families::ExampleFrameDesign;
using families::NoteDesign;
using families::ProductDesign;
using families::StandardChoice;
using families::TypeRowDesign;
using tk::Tw;

namespace {

// Every window name passed here must be known to data::sandpaperProduct, because the result is
// dereferenced without a test.
const data::SandpaperProduct& product(std::string_view window) { return *data::sandpaperProduct(window); }

// The window takes its object name and caption from the product record. The place stays at its
// default unless it is given.
tk::WindowDesign windowOf(const data::SandpaperProduct& p, int widthTw, int heightTw,
                          tk::Place place = tk::Place::Default) {
    return {p.window.data(), tk::qs(p.caption), widthTw, heightTw, place};
}

// A drawing of the product on white.
template <const char* Path>
QWidget* svgPicture(QWidget* parent) {
    auto* picture = new tk::Picture(parent);
    tk::setBackground(picture, QColor(255, 255, 255));
    picture->setPicture(QString::fromUtf8(Path));
    return picture;
}

// Qt resource paths of the product drawings.
constexpr char kBelt[] = ":/coated/drawings/belt_development.svg";
constexpr char kFlapWheel[] = ":/coated/drawings/flap_wheel.svg";
constexpr char kMandrelWheel[] = ":/coated/drawings/mandrel_wheel.svg";
constexpr char kFullCone[] = ":/coated/drawings/full_cone.svg";
constexpr char kTruncatedCone[] = ":/coated/drawings/truncated_cone.svg";

// The background shared by the sheet, disc, belt and bobbin windows.
const QColor kWindow53(250, 250, 235);
const QColor kWhite(255, 255, 255);
constexpr auto kLeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr auto kCentre = Qt::AlignCenter;

// ---- Sheets ------------------------------------------------------------------------------

const std::array<Tw, 3> kListButtons{{{570, 375, 1560, 375}, {2250, 375, 1560, 375}, {3930, 375, 1560, 375}}};
// The frame shows the product's own example designation.
const std::array<ExampleFrameDesign, 1> kListFrame{{{&product("F_list").example, {120, 840, 5820, 3000}}}};
const std::array<NoteDesign, 1> kListNotes{{
    {"Метка2", "Размеры шлифовальных листов, мм", {120, 3915, 5820, 255}, {}, {}, kCentre},
}};
const std::array<NoteDesign, 2> kListHeadings{{
    {"Метка3", "Ширина", {210, 4185, 2820, 285}},
    {"Метка4", "Длина", {3030, 4185, 2820, 285}},
}};

// The size table starts at 4185 + 285 = 4470, just under the width and length heads.
const ProductDesign& listDesign() {
    static const ProductDesign d{
        .window = windowOf(product("F_list"), 6060, 6600),
        .product = &product("F_list"),
        .background = kWindow53,
        .intro = {120, 75, 5820, 270},
        .introPoints = 9.75,
        .buttons = kListButtons,
        .standard = {StandardChoice::Label, data::kStandardOnly, {210, 6030, 3000, 315}, {3270, 6030, 690, 315},
                     "Метка18", "М18", {4020, 6030, 1830, 315}},
        .frames = kListFrame,
        .notes = kListNotes,
        .headings = kListHeadings,
        .tables = {{"Изображение1", &data::kSheetSizes, 210, 4470}},
    };
    return d;
}

// ---- Discs -------------------------------------------------------------------------------

const std::array<Tw, 3> kDiskButtons{{{442, 375, 1560, 375}, {2122, 375, 1560, 375}, {3802, 375, 1560, 375}}};
const std::array<ExampleFrameDesign, 1> kDiskFrame{{{&product("F_disk").example, {120, 840, 5565, 2670}}}};
// The type row holds a caption, a drop-down of the disc types and a description label, Метка20.
const TypeRowDesign kDiskTypes{"Типы дисков", {210, 3585, 1230, 315}, {}, data::kDiscTypes, {1440, 3585, 750, 315},
                               "Метка20", {2250, 3585, 3435, 315}, {}};
// The DP note is split into four single lines, 195 twips apart.
const std::array<NoteDesign, 5> kDiskNotes{{
    {"Метка2", "Размеры шлифовальных дисков, мм", {120, 3960, 5565, 255}, {}, {}, kCentre},
    {"Метка5", "   Диски типа ДП должны изготавливаться с наружным ", {210, 5910, 5505, 195}},
    {"Метка6", "диаметром 100, 125, 140, 150, 160 и 170 мм и иметь ", {210, 6105, 5505, 195}},
    {"Метка7", "16 равнорасположенных по окружности прорезей ", {210, 6300, 5505, 195}},
    {"Метка8", "глубиной 20 мм.", {210, 6495, 5505, 195}},
}};
const std::array<NoteDesign, 2> kDiskHeadings{{
    {"Метка3", "Наружный диаметр", {210, 4230, 2700, 285}},
    {"Метка4", "Внутренний диаметр (тип ДО)", {2910, 4230, 2685, 285}},
}};

// The sizes table starts at 4230 + 285 = 4515, under its heads. The standard row sits lower than
// in the sheet window, because the DP note follows it.
const ProductDesign& diskDesign() {
    static const ProductDesign d{
        .window = windowOf(product("F_disk"), 5805, 6885),
        .product = &product("F_disk"),
        .background = kWindow53,
        .intro = {120, 75, 5565, 270},
        .introPoints = 9.75,
        .buttons = kDiskButtons,
        .standard = {StandardChoice::Label, data::kStandardOnly, {210, 5520, 3000, 315}, {3270, 5520, 690, 315},
                     "Метка18", "М18", {4020, 5520, 1575, 315}},
        .frames = kDiskFrame,
        .type = &kDiskTypes,
        .notes = kDiskNotes,
        .headings = kDiskHeadings,
        .tables = {{"Изображение1", &data::kDiscSizes, 210, 4515}},
    };
    return d;
}

// ---- Endless belts -----------------------------------------------------------------------

const std::array<Tw, 4> kLentaButtons{{{165, 375, 1260, 375}, {1515, 375, 1260, 375}, {2865, 375, 1260, 375}, {4215, 375, 1260, 375}}};
const std::array<ExampleFrameDesign, 1> kLentaFrame{{{&product("F_lenta").example, {120, 840, 5520, 2580}}}};
// The drawing starts at 3450 + 225 = 3675, right under its "Развертка" caption.
const std::array<TableDrawingDesign, 1> kLentaDrawing{{{"Picture1", {120, 3675, 5520, 1320}, 0, nullptr, {}, svgPicture<kBelt>}}};
// Notes of two lines stand 390 twips high, room for the letters below the second line.
const std::array<NoteDesign, 9> kLentaNotes{{
    {"Метка2", "Развертка", {120, 3450, 5520, 225}, {}, {}, kCentre},
    {"Метка3", "Размеры, мм", {5790, 75, 2385, 255}, {}, {}, kCentre},
    {"Метка4", "Бесконечные ленты (ЛБ) должны изготавливаться исполнений:", {120, 5025, 5520, 195}, {}, {}, kLeftTop},
    {"Метка5", "1 - шириной, равной или менее ширины рулонной шлифовальной шкурки со швом А = 45° - 65°;", {120, 5220, 5520, 390}, {}, {}, kLeftTop},
    {"Метка6", "2 - шириной более ширины рулонной шлифовальной шкурки со швом или швами А = 5° - 65°.", {120, 5610, 5520, 390}, {}, {}, kLeftTop},
    {"Метка7", "Примечание. По заказу потребителя допускается изготавливать бесконечные ленты со швом А = 65° - 82°.", {120, 6000, 5520, 390}, {}, {}, kLeftTop},
    {"Метка8", "Примечания:", {120, 6750, 5520, 195}, {}, {}, kLeftTop},
    {"Метка9", "1. Размеры, указанные в скобках применять не рекомендуется.", {120, 6945, 5520, 195}, {}, {}, kLeftTop},
    {"Метка10", "2. По заказу потребителя допускается изготавливать бесконечные ленты других длин и ширин. ", {120, 7140, 5520, 390}, {}, {}, kLeftTop},
}};
// The two heads stand over the lists that the constructor adds: at the same x, and with tops at
// 375 + 285 = 660.
const std::array<NoteDesign, 2> kLentaHeadings{{
    {"Метка11", "Ширина (В)", {5790, 375, 1140, 285}},
    {"Метка12", "Длина (L)", {7035, 375, 1140, 285}},
}};

// This design has no size table, because the belt sizes are shown in two lists added by the
// constructor.
const ProductDesign& lentaDesign() {
    static const ProductDesign d{
        .window = windowOf(product("F_lenta"), 8295, 7680),
        .product = &product("F_lenta"),
        .background = kWindow53,
        .intro = {120, 75, 5520, 270},
        .introPoints = 8.25,
        .buttons = kLentaButtons,
        .standard = {StandardChoice::Label, data::kStandardOnly, {120, 6360, 3000, 315}, {3180, 6360, 690, 315},
                     "Метка18", "М18", {3930, 6360, 1710, 315}},
        .frames = kLentaFrame,
        .notes = kLentaNotes,
        .headings = kLentaHeadings,
        .drawings = kLentaDrawing,
    };
    return d;
}

// ---- Bobbins -----------------------------------------------------------------------------

const std::array<ExampleFrameDesign, 1> kBobinaFrame{{{&product("F_bobina").example, {120, 840, 5220, 2670}}}};
// Both the type description and the drop-down are drawn on white.
const TypeRowDesign kBobinaTypes{"Тип бобины", {120, 3570, 1230, 315}, kWhite, data::kBobbinTypes,
                                 {1410, 3570, 795, 315}, "Метка16", {2265, 3570, 3075, 450}, kWhite};
// Notes of two lines stand 390 twips high, room for the letters below the second line.
const std::array<NoteDesign, 4> kBobinaNotes{{
    {"Метка2", "1. Внутренний диаметр машинных бобин должен быть 55 или 77 мм.", {120, 4095, 5220, 390}, {}, {}, kLeftTop},
    {"Метка3", "2. Шлифовальные бобины типа БМП должны иметь прорези кромок глубиной 5 мм с шагом 7 мм.", {120, 4485, 5220, 390}, {}, {}, kLeftTop},
    {"Метка4", "3. По заказу потребителя допускается изготавливать бобины всех типов других длин.", {120, 4875, 5220, 390}, {}, {}, kLeftTop},
    {"Метка5", "Размеры для типа:", {5460, 840, 2085, 255}, {}, {}, kCentre},
}};
// The width and length lists start at 1500 + 255 = 1755, under these heads.
const std::array<NoteDesign, 2> kBobinaHeadings{{
    {"Метка6", "Ширина, мм", {5460, 1500, 1035, 255}},
    {"Метка7", "Длина, м", {6510, 1500, 1035, 255}},
}};

// The bobbin window reuses the belt window's four button places.
const ProductDesign& bobinaDesign() {
    static const ProductDesign d{
        .window = windowOf(product("F_bobina"), 7665, 5700),
        .product = &product("F_bobina"),
        .background = kWindow53,
        .intro = {120, 75, 5520, 270},
        .introPoints = 8.25,
        .buttons = kLentaButtons,
        .standard = {StandardChoice::Label, data::kStandardOnly, {120, 5250, 3000, 315}, {3180, 5250, 690, 315},
                     "Метка18", "М18", {3930, 5250, 1410, 315}},
        .frames = kBobinaFrame,
        .type = &kBobinaTypes,
        .notes = kBobinaNotes,
        .headings = kBobinaHeadings,
    };
    return d;
}

// ---- Flap wheels -------------------------------------------------------------------------

const std::array<Tw, 1> kKrugButton{{{5190, 90, 1260, 375}}};
const std::array<ExampleFrameDesign, 1> kKrugFrame{{{&product("F_krug_l").example, {120, 600, 5550, 2760}}}};
// The type row stands at the top right, beside the standard row.
const TypeRowDesign kKrugTypes{"Тип", {6600, 120, 555, 315}, kWhite, data::kFlapWheelTypes, {7215, 120, 870, 315},
                               "Метка20", {8145, 120, 2085, 315}, kWhite};
// Holds two drawings and two size tables, all at the same places, one pair for each of the two
// wheel kinds.
const families::TypeSwitchDesign kKrugSwitch{
    {{{"Picture1", {5880, 600, 4350, 3060}, 0, nullptr, {}, svgPicture<kFlapWheel>},
      {"Picture2", {5880, 600, 4350, 3060}, 0, nullptr, {}, svgPicture<kMandrelWheel>}}},
    {{{"И_КЛ", &data::kFlapWheelSizes, 315, 3750}, {"И_КЛО", &data::kMandrelWheelSizes, 315, 3750}}},
};
// The D, H and d heads end at 3465 + 285 = 3750, where both size tables start.
const std::array<NoteDesign, 3> kKrugHeadings{{
    {"Метка2", "D", {315, 3465, 1376, 285}},
    {"Метка3", "H", {1691, 3465, 2064, 285}},
    {"Метка4", "d", {3755, 3465, 1720, 285}},
}};

// The standard row is a single button, and its text is the product's intro instead of
// data::kStandardOnly.
const ProductDesign& krugDesign() {
    static const ProductDesign d{
        .window = windowOf(product("F_krug_l"), 10350, 4800, tk::Place::ScreenCentre),
        .product = &product("F_krug_l"),
        .background = {250, 250, 240},
        .frameBackground = tk::sysColor(tk::Sys::CaptionText),
        .buttons = kKrugButton,
        .standard = {StandardChoice::OneButton, product("F_krug_l").intro, {120, 120, 3750, 315},
                     {3930, 120, 600, 315}, "Метка5", "ГОСТ", {4560, 120, 600, 315}},
        .frames = kKrugFrame,
        .type = &kKrugTypes,
        .typeSwitch = &kKrugSwitch,
        .headings = kKrugHeadings,
    };
    return d;
}

// ---- Cones and tubes ---------------------------------------------------------------------

const std::array<Tw, 1> kKonusButton{{{4500, 360, 1260, 375}}};
// The second frame shows the tube designation, with its own element and explanation names.
const std::array<ExampleFrameDesign, 2> kKonusFrames{{
    {&product("F_konus").example, {120, 840, 5520, 2730}},
    {&product("F_konus").secondExample, {120, 3840, 5520, 2730}, "ЭлементТрубки", "ПояснениеТрубки", 360, true},
}};
const TypeRowDesign kKonusTypes{"Тип", {5835, 840, 555, 315}, kWhite, data::kConeTypes, {6450, 840, 690, 315},
                                "Метка20", {7200, 840, 1425, 315}, kWhite};
// As for flap wheels, each cone kind pairs a drawing with a size table at a shared place under the
// type row.
const families::TypeSwitchDesign kKonusSwitch{
    {{{"Picture1", {5835, 1215, 2790, 1620}, 0, nullptr, {}, svgPicture<kFullCone>},
      {"Picture2", {5835, 1215, 2790, 1620}, 0, nullptr, {}, svgPicture<kTruncatedCone>}}},
    {{{"И_К", &data::kFullConeSizes, 5835, 2865}, {"И_КУ", &data::kTruncatedConeSizes, 5835, 2865}}},
};
// The tube note and its remark are split into single lines, 195 twips apart.
const std::array<NoteDesign, 11> kKonusNotes{{
    {"Метка21", "Шлифовальные трубки ", {5835, 3960, 2790, 195}},
    {"Метка22", "должны изготавливаться ", {5835, 4155, 2790, 195}},
    {"Метка23", "с внутренним диаметром ", {5835, 4350, 2790, 195}},
    {"Метка24", "10; 15; 20; 25; 32; 40; 45; ", {5835, 4545, 2790, 195}},
    {"Метка25", "50; 55; 60; 65 мм ", {5835, 4740, 2790, 195}},
    {"Метка26", "и длиной 180 мм.", {5835, 4935, 2790, 195}},
    {"Метка27", "Примечание.", {5835, 5325, 2790, 195}},
    {"Метка28", "По заказу потребителя ", {5835, 5520, 2790, 195}},
    {"Метка29", "допускается изготовление ", {5835, 5715, 2790, 195}},
    {"Метка30", "трубок других внутренних ", {5835, 5910, 2790, 195}},
    {"Метка31", "диаметров и длин", {5835, 6105, 2790, 195}},
}};

// Both example frames fill the left side. The type row, drawings and notes stand to their right
// from 5835.
const ProductDesign& konusDesign() {
    static const ProductDesign d{
        .window = windowOf(product("F_konus"), 8745, 7005),
        .product = &product("F_konus"),
        .background = {235, 235, 240},
        .frameBackground = tk::sysColor(tk::Sys::CaptionText),
        .intro = {120, 75, 8505, 270},
        .introPoints = 9.75,
        .buttons = kKonusButton,
        .standard = {StandardChoice::OneButton, data::kStandardOnly, {120, 390, 3000, 315}, {3180, 390, 600, 315},
                     "Метка5", "ГОСТ", {3810, 390, 630, 315}},
        .frames = kKonusFrames,
        .type = &kKonusTypes,
        .typeSwitch = &kKonusSwitch,
        .notes = kKonusNotes,
    };
    return d;
}

}  // namespace

// The size tables are named by their captions, over the heads of their columns.
F_list::F_list() : families::ProductWindow(listDesign()) { tk::speak(this, {{"Изображение1", "Метка2"}}); }

// Like the sheet window, the disc size table is named by its caption Метка2.
F_disk::F_disk() : families::ProductWindow(diskDesign()) { tk::speak(this, {{"Изображение1", "Метка2"}}); }

F_lenta::F_lenta() : families::ProductWindow(lentaDesign()) {
    // The lists hold the fixed belt widths and lengths and stand under the heads Метка11 and
    // Метка12.
    families::sizeList(this, "Список1", {5790, 660, 1140, 6900}, data::kBeltWidths);
    families::sizeList(this, "Список2", {7035, 660, 1140, 6900}, data::kBeltLengths);
}

// The sizes type list takes its entries from the same bobbin types as the design's type row, in
// the same order, so the two lists match entry by entry.
F_bobina::F_bobina() : families::ProductWindow(bobinaDesign()) {
    std::vector<std::string_view> types;
    for (const data::ProductType& t : data::kBobbinTypes) types.push_back(t.type);
    sizesType_ = tk::dropDown(this, {.name = "Комбо3", .place = tk::twips(5460, 1110, 2085, 315), .entries = types});
    // Both size lists start empty and are filled by AC once a type is known.
    widths_ = families::sizeList(this, "Список1", {5460, 1755, 1035, 3720}, {});
    lengths_ = families::sizeList(this, "Список2", {6510, 1755, 1035, 1560}, {});
    // A click on the sizes type list runs sizesTypeChosen.
    connect(sizesType_, &tk::ComboBox::clicked, this, &F_bobina::sizesTypeChosen);
}

// The sizes type list is selected only after ProductWindow::load().
void F_bobina::load() {
    families::ProductWindow::load();
    sizesType_->setListIndex(0);
}

namespace {

// Writes a type into the other type list without choosing it there: its Click does not run, and
// its selected entry follows the text so that choosing the entry it shows still works.
void mirror(tk::ComboBox* to, const QString& text) {
    // Signals of the target list stay blocked until this function returns.
    const QSignalBlocker quiet(to);
    const int i = to->findText(text, Qt::MatchExactly);
    // If the text is not an entry, the index stays as it was and only the shown text changes.
    if (i >= 0) to->setCurrentIndex(i);
    to->setText(text);
}

}  // namespace

// Mirroring into the sizes list with its signals blocked keeps sizesTypeChosen from running again.
// AC then refills the size lists.
void F_bobina::typeChosen(const QString& type) {
    mirror(sizesType_, type);
    AC();
}

void F_bobina::sizesTypeChosen() {
    // The type list is written with its signals blocked, so its own click does not start a second
    // round through typeChosen.
    mirror(typeList(), sizesType_->text());
    AB();  // the description, then typeChosen: the size lists
}

// The sizes are looked up by the text shown in the sizes list, which both type lists keep up to
// date.
void F_bobina::AC() {
    const data::BobbinSizes sizes = data::bobbinSizes(tk::us(sizesType_->text()));
    families::refill(widths_, sizes.widths);
    families::refill(lengths_, sizes.lengths);
}

F_krug_l::F_krug_l() : families::ProductWindow(krugDesign()) {
    // These notes change with the type, so they are a label made here rather than a fixed note in
    // the design.
    notes_ = new RuntimeLabel(this, "Метка16");
    notes_->setGeometry(tk::twips(5880, 3750, 4350, 1380));
    notes_->setWordWrap(true);
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void F_krug_l::typeChosen(const QString& type) {
    // A layout must exist for every type the list can show, because a reference to it is used
    // directly.
    const data::FlapWheelLayout& layout = data::flapWheelLayout(tk::us(type));
    notes_->setText(tk::qs(layout.notes));
    // The width stays as it is and only the height follows the type, converted from twips.
    setFixedSize(width(), tk::tw(layout.heightTwips));
}

F_konus::F_konus() : families::ProductWindow(konusDesign()) {
    // The double rule between the cone part and the tube part.
    for (int y : {3630, 3690}) {
        auto* rule = new QFrame(this);
        rule->setObjectName(y == 3630 ? "Строка_1" : "Строка_2");
        // Each rule spans the full window width of 8745 twips given in konusDesign().
        rule->setGeometry(0, tk::tw(y), tk::tw(8745), 1);
        tk::setBackground(rule, tk::sysColor(tk::Sys::WindowText));
    }
    // These tables have no caption label to take a name from, so their names are given as text.
    tk::speak(this, {{"И_К", nullptr, "Размеры полного конуса"}, {"И_КУ", nullptr, "Размеры усеченного конуса"}});
}
