/*
 * Builds two windows for the sandpaper standard. The main window shows one designation example row
 * per kind of sandpaper, with connectors to explanations, a sizes table and one of three materials
 * tables. The second window shows breaking loads and cutting ability. Each window's layout is a
 * static design built on first use in the anonymous namespace and passed to StandardWindow; the
 * constructors then add the drop-downs, the picture stacks and the connectors that move. Choosing
 * in a list runs AA or AB, which show or hide parts and fill labels from the data tables; load()
 * selects the first entry of each window's list.
 */
#include <QGroupBox>
#include <QLabel>
#include <array>

#include "coated/standard_windows.h"
#include "data/hard_material_sandpaper.h"
#include "data/sandpaper_tables.h"
#include "toolkit/accessibility.h"
#include "toolkit/grid.h"
#include "toolkit/lookup.h"
#include "toolkit/picture_stack.h"

namespace {

using namespace coated;
using data::ElementRole;
using designation::Element;
using designation::Kind;
namespace c = coated::colours;

constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
// Both windows share this background.
constexpr QColor kBackground{250, 250, 235};
constexpr QColor kDarkBlue{0, 0, 128};
constexpr QColor kConnector{0, 0, 64};
constexpr QColor kTeal{0, 64, 64};

// ---- 27181-86: kinds of sandpaper ----------------------------------------------------------

// The four example rows, one per kind, each in its borderless frame. The rows start further
// left or right so that the base, grade and grit elements meet the connectors where the kind
// puts them, and the size, class and standard number stand where their fixed connectors are.
constexpr int kFrameTop = 1080, kRowInset = 15, kRowHeight = 360;
constexpr int kRowBottom = kFrameTop + kRowInset + kRowHeight;
// Every example frame ends at this right edge, so a frame's width depends on where its kind starts
// it: a frame starting at 120 is 5895 twips wide.
constexpr int kFramesRight = 6015;

// Any role without its own case, Standard included, falls through to the standard colour after the
// switch.
QColor roleColour(ElementRole role) {
    switch (role) {
        case ElementRole::Size: return c::kSize;
        case ElementRole::Base: return c::kBase;
        case ElementRole::Grade: return c::kGrade;
        case ElementRole::Grit: return c::kGrit;
        case ElementRole::Bond: return c::kType;  // the bond of this standard wears the type colour
        case ElementRole::Class: return c::kClass;
        case ElementRole::Standard: break;
    }
    return c::kStandard;
}

// Element widths (twips) of each kind's row, left to right.
constexpr std::array<std::array<int, 7>, 4> kWidths{{
    {1005, 540, 480, 660, 330, 390, 1980},
    {1245, 540, 480, 660, 330, 390, 1980},
    {1215, 420, 480, 660, 390, 1980, 0},
    {1215, 420, 480, 660, 390, 1980, 0},
}};

// Element k of kind i is named "Метка1<i+1><k+1>".
const std::array<std::array<QString, 7>, 4>& elementNames() {
    // The names are built once, on first call. For example, i = 0 and k = 6 give "Метка117".
    static const auto names = [] {
        std::array<std::array<QString, 7>, 4> n;
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 7; ++k)
                n[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = QString("Метка1%1%2").arg(i + 1).arg(k + 1);
        return n;
    }();
    return names;
}

// Per-kind storage that the designs point into. It must stay in one place, so it exists only as
// the static inside kindRows().
struct KindRows {
    // These are std::string copies of the QString names, because each Element is given one of
    // these strings.
    std::array<std::vector<std::string>, 4> names;
    std::array<std::vector<Element>, 4> elements;
    std::array<RowDesign, 4> rows;
    std::array<FrameDesign, 4> frames;
};

// Built once, in place: the rows and elements refer to the names and elements held here.
const KindRows& kindRows() {
    // This object lives for the whole program, so the designs that refer into it stay valid for as
    // long as the window designs do.
    static KindRows r;
    // The lambda runs exactly once, when the static is first initialised, even if kindRows() is
    // called from several places.
    static const bool built = [] {
        // There are four kinds, so data::kSandpaperKinds must hold at least four entries.
        for (std::size_t i = 0; i < 4; ++i) {
            const data::SandpaperKind& kind = data::kSandpaperKinds[i];
            auto& names = r.names[i];
            // All names of a kind are pushed before any Element refers to them. If the two loops
            // were merged, a later push_back could reallocate the vector and leave earlier
            // elements referring to moved strings. A kind's example may have at most seven
            // elements, the size of kWidths and elementNames.
            for (std::size_t e = 0; e < kind.example.size(); ++e) names.push_back(elementNames()[i][e].toStdString());
            // A kind takes only as many widths as its example has, so the trailing zero widths of
            // kinds 2 and 3 are never read when those examples have six elements.
            for (std::size_t e = 0; e < kind.example.size(); ++e)
                r.elements[i].push_back(Element{names[e], kind.example[e].text, roleColour(kind.example[e].role),
                                                kWidths[i][e]});
            // The frame is 2 * 15 + 360 = 390 twips high, which leaves the row's inset above and
            // below.
            const int left = data::kExampleFrameLefts[i];
            r.frames[i] = FrameDesign{{kind.frame, "", {left, kFrameTop, kFramesRight - left, 2 * kRowInset + kRowHeight}, {}},
                                    false};
            static const std::array<std::string_view, 4> shapes{"Форма1", "Форма2", "Форма3", "Форма4"};
            // Placed after the elements loop has finished, so the row refers to a complete element
            // vector.
            r.rows[i] = RowDesign{r.elements[i], kRowInset, kRowInset, shapes[i], kind.frame};
        }
        return true;
    }();
    (void)built;
    // Both designs and element0() go through this function, so they all share one set of rows.
    return r;
}

// Element names of the first row (kind 0) that the fixed connectors leave from.
const std::string& element0(std::size_t k) { return kindRows().names[0][k]; }

constexpr int kSizeConnector = 1200;

// The size explanation is joined to element 0 of kind 0's row. These arrays are function-local
// statics, so they last as long as the static explainer list that is given them.
const std::array<Joined, 1>& sizeJoin() {
    static const std::array<Joined, 1> j{{{element0(0), 0, kSizeConnector}}};
    return j;
}
// The class explanation is joined to element 5 of kind 0's row.
const std::array<Joined, 1>& classJoin() {
    static const std::array<Joined, 1> j{{{element0(5), 0}}};
    return j;
}
// This join reads element 6, so kind 0's example must have at least seven elements.
const std::array<Joined, 1>& standardJoin() {
    static const std::array<Joined, 1> j{{{element0(6), 0}}};
    return j;
}

// Explanations; those of the base, grade, grit and bond get their connectors from the window.
constexpr tk::Tw kBaseLabel{120, 2040, 1620, 270};
// These places are named because the constructor also aims connectors at them. Moving one of them
// moves both the label and its connector's end.
constexpr tk::Tw kGradeLabel{120, 2400, 2100, 270};
constexpr tk::Tw kGritButton{120, 2760, 2400, 300};
constexpr tk::Tw kBondLabel{4200, 2040, 1140, 270};

// Only the size, class and standard explanations carry joins here. The base, grade, grit and bond
// connectors are built in the constructor, because AA moves or hides them.
const std::vector<ExplainerDesign>& explainers() {
    static const std::vector<ExplainerDesign> x{
        {"Метка30", Kind::Label, "Размеры", {120, 1680, 1020, 270}, c::kSize, {}, sizeJoin()},
        {"Метка31", Kind::Label, "Марка ткани", kBaseLabel, c::kBase},
        {"Метка32", Kind::Label, "Марка шлифматериала", kGradeLabel, c::kGrade},
        {"Комманда1", Kind::Button, "Зернистость", kGritButton, c::kGrit, "Zerno"},
        {"Метка33", Kind::Label, "Класс (А, Б)", {4200, 1680, 1140, 270}, c::kClass, {}, classJoin()},
        {"Метка35", Kind::Label, "Связка", kBondLabel, c::kType},
        {"Метка34", Kind::Label, "№ стандарта", {6135, 1125, 1380, 300}, c::kStandard, {}, standardJoin(), Joint::Side},
        {"Комманда2", Kind::Button, "Разрывная нагрузка и режущая способность", {5880, 90, 2670, 480},
         QColor(235, 250, 235), "F27181a"},
    };
    return x;
}

// The sizes table on the right, the materials table across the window, notes.
constexpr int kSizesLeft = 5400, kLengthsLeft = 7260, kSizesRight = 8550;
// Widths overlap their neighbour by 15 twips so that the shared border is drawn once: 7260 - 5400
// + 15 = 1875 for widths, and 8550 - 7260 = 1290 for lengths.
constexpr int kWidthsW = kLengthsLeft - kSizesLeft + 15, kLengthsW = kSizesRight - kLengthsLeft;

// Column edges of the materials table heads, left to right. The grids below start at the first
// edge.
constexpr std::array<int, 6> kMaterialEdges{135, 1755, 2535, 3435, 5535, 8535};
constexpr int kMaterialsTop = 4410, kMaterialsMid = 4635, kMaterialsBody = 5055;
// Spans columns c0 to c1 and adds 15 twips to the width and height so that neighbouring heads
// share borders. For example, (0, 3, 4410, 4635) gives x 135, width 3435 - 135 + 15 = 3315 and
// height 240.
constexpr tk::Tw materialHead(int c0, int c1, int top, int bottom) {
    return {kMaterialEdges[static_cast<std::size_t>(c0)], top,
            kMaterialEdges[static_cast<std::size_t>(c1)] - kMaterialEdges[static_cast<std::size_t>(c0)] + 15,
            bottom - top + 15};
}

// The empty cells Метка40, Метка39, Метка41, Метка42 and Метка49, and the visibility of Метка43,
// are filled by AA for the chosen kind.
const std::vector<TextDesign>& texts() {
    static const std::vector<TextDesign> t{
        {"Метка1", "Вид шкурки", {120, 150, 1380, 285}},
        {"Метка2", "Пример условного обозначения", {360, 600, 5655, 420}, {}, Style::Heading, kDarkBlue, {}, false, kCentre},
        {"Метка36", "Размеры", {kSizesLeft, 1440, kSizesRight - kSizesLeft, 240}, {}, Style::Window, kDarkBlue, {}, false, kCentre},
        {"Метка37", "Ширина, мм", {kSizesLeft, 1680, kWidthsW, 285}, {}, Style::Window, {}, c::kValue, true, kCentre},
        {"Метка38", "Длина, м", {kLengthsLeft, 1680, kLengthsW, 285}, {}, Style::Window, {}, c::kValue, true, kCentre},
        {"Метка40", "", {kSizesLeft, 1950, kWidthsW, 525}, {}, Style::Plain, {}, c::kValue, true, kCentre},
        {"Метка39", "", {kLengthsLeft, 1950, kLengthsW, 525}, {}, Style::Plain, {}, c::kValue, true, kCentre},
        {"Метка41", "", {kSizesLeft, 2460, kWidthsW, 525}, {}, Style::Plain, {}, c::kValue, true, kCentre},
        {"Метка42", "", {kLengthsLeft, 2460, kLengthsW, 525}, {}, Style::Plain, {}, c::kValue, true, kCentre},
        {"Метка43",
         std::string_view("  * - Для зернистостей 50, 40\n  ** - Для зернистостей 32 - 16\n*** - Для зернистостей 12 - М28"),
         {kSizesLeft, 3000, kSizesRight - kSizesLeft, 585}, {}, Style::Plain, {}, {}, false, kTopLeft},
        {"Метка44", "Примечание.", {kSizesLeft, 3585, 3150, 210}, {}, Style::Window, kTeal},
        {"Метка45", "По заказу потребителя допускается изготовление рулонов и листов других размеров",
         {kSizesLeft, 3795, 3150, 600}, {}, Style::Plain, kTeal, {}, false, kTopLeft},
        {"Метка46", "Шлифматериал", materialHead(0, 3, kMaterialsTop, kMaterialsMid), {}, Style::Window, kDarkBlue, c::kValue, true, kCentre},
        {"Метка47", "Вид", materialHead(0, 1, kMaterialsMid, kMaterialsBody), {}, Style::Window, kDarkBlue, c::kValue, true, kCentre},
        {"Метка48", "Мар-\nка", materialHead(1, 2, kMaterialsMid, kMaterialsBody), {}, Style::Window, kDarkBlue, c::kValue, true, kCentre},
        {"Метка50", "Зернис-\nтость", materialHead(2, 3, kMaterialsMid, kMaterialsBody), {}, Style::Window, kDarkBlue, c::kValue, true, kCentre},
        {"Метка49", "", materialHead(3, 4, kMaterialsTop, kMaterialsBody), {}, Style::Window, kDarkBlue, c::kValue, true, kCentre},
        {"Метка51", "\nСвязка\n", materialHead(4, 5, kMaterialsTop, kMaterialsBody), {}, Style::Window, kDarkBlue, c::kValue, true, kCentre},
        {"Метка52", "Примечания:", {135, 6105, 3000, 210}, {}, Style::Window, kTeal},
        {"Метка53",
         "1. По заказу потребителя допускается изготовление шкурки из шлифматериалов других видов, марок и зернистостей.\n"
         "2. Допускается применение других тканей, в том числе из синтетических волокон, по своим физико-механическим свойствам не хуже указанных.\n"
         "3. Если ткань не имеет условного обозначения, допускается в условном обозначении шкурки указывать ее артикул.",
         {135, 6300, 8400, 1185}, {}, Style::Plain, kTeal, {}, false, kTopLeft},
    };
    return t;
}

// The three materials tables, one shown at a time.
const std::vector<GridDesign>& materials() {
    // All three tables take the same place under the heads, so only the stack decides which one is
    // seen.
    auto grid = [](std::string_view name, const data::GridPicture* p) {
        return GridDesign{{name, p, kMaterialEdges[0], kMaterialsBody}};
    };
    // The names И1 to И3 are what the constructor uses to find these tables again with findChild.
    static const std::vector<GridDesign> g{
        grid("И1", &data::kMaterials27181Cloth),
        grid("И2", &data::kMaterials27181WaterproofCloth),
        grid("И3", &data::kMaterials27181Paper),
    };
    return g;
}

// kindRows() is called twice here, but both calls return the same static, so frames and rows
// match.
const StandardDesign& design27181() {
    static const StandardDesign d{
        .window = {"F27181", "Шкурка по ГОСТ 27181-86", 8670, 7485},
        .background = kBackground,
        .frames = kindRows().frames,
        .rows = kindRows().rows,
        .texts = texts(),
        .explainers = explainers(),
        .grids = materials(),
        .connectors = kConnector,
    };
    return d;
}

// ---- 27181-86, second window: breaking loads and cutting ability ---------------------------

constexpr QColor kGrey{224, 224, 224};

// AA of the second window sets the title of Рамка2.
constexpr std::array<FrameDesign, 2> kFrames27181a{{
    {{"Рамка1", "Разрывная нагрузка, Н, не менее", {120, 90, 5925, 2535}, {}}},
    {{"Рамка2", "", {120, 2700, 5925, 1275}, {}}},
}};

// Column heads are grey, centred and placed in the named frame.
constexpr TextDesign head(std::string_view name, std::string_view text, tk::Tw place, std::string_view frame) {
    return {name, text, place, frame, Style::Window, {}, kGrey, true, kCentre};
}

// Метка1 and Метка2 repeat names from the main window, but findChild searches only this window, so
// they do not clash. Метка7 and Метка8 are the value cells that AB fills.
constexpr std::array<TextDesign, 12> kTexts27181a{{
    head("Метка10", "\nВид\nшкурки", {75, 240, 1845, 840}, "Рамка1"),
    head("Метка11", "Обозна-\nчение\nткани\n(бумаги)", {1905, 240, 1035, 840}, "Рамка1"),
    head("Метка12", "Состо-\nяние\nшкурки", {2925, 240, 885, 840}, "Рамка1"),
    head("Метка13", "В направлениях", {3795, 240, 2040, 390}, "Рамка1"),
    head("Метка14", "продоль-\nном", {3795, 615, 1035, 465}, "Рамка1"),
    head("Метка16", "попереч-\nном", {4815, 615, 1020, 465}, "Рамка1"),
    head("Метка1", "Вид\nшкурки", {75, 270, 1695, 450}, "Рамка2"),
    head("Метка2", "Зернис-\nтость", {1755, 270, 1215, 450}, "Рамка2"),
    head("Метка3", "Электро-\nкорундовой", {2955, 270, 1455, 450}, "Рамка2"),
    head("Метка4", "Карбид-\nкремниевой", {4395, 270, 1440, 450}, "Рамка2"),
    {"Метка7", "", {2955, 705, 1455, 330}, "Рамка2", Style::Window, {}, c::kValue, true, Qt::AlignRight | Qt::AlignVCenter},
    {"Метка8", "", {4395, 705, 1440, 330}, "Рамка2", Style::Window, {}, c::kValue, true, Qt::AlignRight | Qt::AlignVCenter},
}};

// The breaking-loads picture sits under the heads of Рамка1: 240 + 840 = 1080 tops the heads, and
// the grid starts at 1065, so it overlaps them by 15 twips.
const std::array<GridDesign, 1>& breakingLoads() {
    static const std::array<GridDesign, 1> g{{
        {{"Изображение1", &data::kBreakingLoads27181, 75, 1065},
         "Рамка1"},
    }};
    return g;
}

// Unlike the main window, this one is opened at the centre of the screen.
const StandardDesign& design27181a() {
    static const StandardDesign d{
        .window = {"F27181a", "Шкурка по ГОСТ 27181-86", 6165, 4605, tk::Place::ScreenCentre},
        .background = kBackground,
        .frames = kFrames27181a,
        .texts = kTexts27181a,
        .grids = breakingLoads(),
    };
    return d;
}

}  // namespace

// The base class builds everything in the design first, so area() and findChild() below can find
// the frames and tables it made.
F27181::F27181()
    : StandardWindow(design27181()), examples_(std::make_unique<tk::PictureStack>()),
      materials_(std::make_unique<tk::PictureStack>()) {
    // The entries are the entry column of the kinds table, in table order, so a list index is also
    // a kind index.
    kinds_ = tk::dropDown(this, tk::DropDownDesign{.name = "Комбо1",
                                                   .place = tk::twips(1560, 120, 4080, 345),
                                                   .entries = tk::column(data::kSandpaperKinds, &data::SandpaperKind::entry),
                                                   .filter = true});
    kinds_->setFont(tk::sansSerif(9.75));
    // A click on the kind list runs AA.
    QObject::connect(kinds_, &tk::ComboBox::clicked, this, &F27181::AA);

    // Frames are added in kind order, one per kind.
    for (const data::SandpaperKind& k : data::kSandpaperKinds) examples_->add(area(k.frame));
    for (const GridDesign& g : materials()) {
        // StandardWindow must have created a widget with this name, because the result is used
        // without a test.
        QWidget* table = findChild<QWidget*>(tk::qs(g.table.name));
        table->setAccessibleName("Шлифматериалы и связки");  // its heads are labels over it
        materials_->add(table);
    }

    // Connectors of the base, grade and grit (moved by the kind) and of the bond (hidden with it).
    auto make = [this](std::size_t element, int xTw, const tk::Tw& to) {
        // The connectors start from kind 0's row. connect() must return at least two lines,
        // because at() throws otherwise. The first line is taken as the vertical and the second as
        // the foot.
        const auto lines = connect(elementBox(0, element0(element)), tk::tw(xTw), to.px(), Joint::Down);
        return Connector{lines.at(0), lines.at(1)};
    };
    // This uses kind 0's positions, matching the row that the connectors start from. AA moves them
    // for other kinds.
    const data::KindConnectors x = data::kindConnectors(0);
    base_ = make(1, x.base, kBaseLabel);
    grade_ = make(2, x.grade, kGradeLabel);
    grit_ = make(3, x.grit, kGritButton);
    const QRect bond = elementBox(0, element0(4));
    // The bond is never moved, so its x is the centre of its element box, scaled by 15 to twips. A
    // box at left 100 with width 40 gives 120 px, which is 1800 twips.
    bond_ = make(4, (bond.left() + bond.width() / 2) * 15, kBondLabel);
    // Named, so that what moves and what hides can be found: vertical line, then its foot.
    int n = 31;
    for (Connector* c : {&base_, &grade_, &grit_, &bond_}) {
        c->vertical->setObjectName(QString("Строка%1").arg(n++));
        c->foot->setObjectName(QString("Строка%1").arg(n++));
    }
    // The tab order is set from the finished layout, after every widget exists.
    tk::tabInReadingOrder(this);  // the kind list at the top is built after the designation
}

F27181::~F27181() = default;

// Moves a connector sideways to a new x, leaving its y and height unchanged.
void F27181::place(Connector& c, int xTw) {
    const int x = tk::tw(xTw);
    const QRect v = c.vertical->geometry(), f = c.foot->geometry();
    // The vertical is kept one pixel wide.
    c.vertical->setGeometry(x, v.y(), 1, v.height());
    const int end = f.left();  // the foot's far end, at the explanation, stays
    // The foot runs from its kept left end to x inclusive. For example, end 10 and x 90 give a
    // width of 81. The new x must not lie left of the end, or the width is zero or less.
    c.foot->setGeometry(end, f.y(), x - end + 1, 1);
}

// The kind list is set before StandardWindow::load().
void F27181::load() {
    kinds_->setListIndex(0);
    StandardWindow::load();
    tk::setBackground(findChild<QWidget*>("Комманда2"), QColor(235, 250, 235));
}

// Runs when the kind list is clicked. It updates the whole window from the chosen kind.
void F27181::AA() {
    const int i = kinds_->listIndex();
    const std::string text = tk::us(kinds_->text());
    examples_->hideAll();
    // The example frame is chosen by matching the shown text, not by index. Every kind whose entry
    // equals the text has its frame shown.
    for (const data::SandpaperKind& k : data::kSandpaperKinds)
        if (k.entry == text) examples_->showNamed(tk::qs(k.frame));
    const data::SandpaperKind* kind = data::sandpaperKind(i);
    // For an index with no kind, only the example frames have changed, and everything else keeps
    // the previous kind's state.
    if (!kind) return;
    auto label = [this](const char* name) { return findChild<QLabel*>(name); };

    label("Метка31")->setText(tk::qs(kind->baseLabel));
    // The bond label and both of its lines are shown or hidden together.
    for (QWidget* w : {static_cast<QWidget*>(label("Метка35")), bond_.vertical, bond_.foot}) w->setVisible(kind->bondShown);
    const data::KindConnectors x = data::kindConnectors(i);
    place(base_, x.base);
    place(grade_, x.grade);
    place(grit_, x.grit);

    label("Метка38")->setText(tk::qs(kind->lengthHeading));
    // Row two and the footnotes are first reset, so that no hidden state carries over from the
    // previous kind.
    label("Метка41")->setVisible(true);
    label("Метка42")->setVisible(true);
    label("Метка43")->setVisible(false);
    label("Метка40")->setText(tk::qs(kind->row1Widths));
    label("Метка39")->setText(tk::qs(kind->row1Lengths));
    if (kind->row2Shown) {
        label("Метка41")->setText(tk::qs(kind->row2Widths));
        label("Метка42")->setText(tk::qs(kind->row2Lengths));
    } else {
        label("Метка41")->setVisible(false);
        label("Метка42")->setVisible(false);
    }
    label("Метка43")->setVisible(kind->footnotesShown);

    // The data picture numbers start at 1, while the stack starts at 0, so picture 1 shows
    // materials table И1.
    materials_->show(data::pictureNumber(kind->picture) - 1);
    label("Метка49")->setText(tk::qs(kind->baseHeading));
}

// Both lists are children of Рамка2, so their places are measured from that frame, not from the
// window.
F27181a::F27181a() : StandardWindow(design27181a()) {
    QWidget* frame = area("Рамка2");
    backing_ = tk::dropDown(frame, tk::DropDownDesign{.name = "Комбо1",
                                                      .place = tk::twips(75, 705, 1695, 330),
                                                      .entries = {data::kBackingEntries.begin(), data::kBackingEntries.end()}});
    // The grit list starts empty and is filled by AA for the chosen backing.
    grits_ = tk::dropDown(frame, tk::DropDownDesign{.name = "Комбо2", .place = tk::twips(1755, 705, 1215, 330), .entries = {}});
    for (tk::ComboBox* combo : {backing_, grits_}) tk::setBackground(combo, c::kValue);
    QObject::connect(backing_, &tk::ComboBox::clicked, this, &F27181a::AA);
    QObject::connect(grits_, &tk::ComboBox::clicked, this, &F27181a::AB);
    // Named by their column heads alone: the frame's title changes with the kind of sandpaper.
    tk::speak(this, {{"Комбо1", "Метка1"}, {"Комбо2", "Метка2"}});
}

// StandardWindow::load() runs first, then the first backing is selected.
void F27181a::load() {
    StandardWindow::load();
    backing_->setListIndex(0);
}

// Runs on a backing click. It retitles Рамка2 for the backing, replaces the grit entries and
// selects the first one.
void F27181a::AA() {
    const data::Backing backing = data::backingOfIndex(backing_->listIndex());
    // The list is cleared before it is refilled, so entries of the previous backing do not remain.
    grits_->clear();
    // The frame made for Рамка2 must be a QGroupBox, because the cast is not checked.
    static_cast<QGroupBox*>(area("Рамка2"))->setTitle(tk::qs(data::cuttingAbilityCaption(backing)));
    const auto grits = data::gritEntries(backing);
    grits_->addItems({grits.begin(), grits.end()});
    grits_->setListIndex(0);
}

void F27181a::AB() {
    // The backing comes from the backing list's index and the grit from the grit list's text.
    const auto texts = data::cuttingAbility(data::backingOfIndex(backing_->listIndex()), tk::us(grits_->text()));
    // When there is no result for this pair, Метка7 and Метка8 keep their previous values.
    if (!texts) return;
    findChild<QLabel*>("Метка7")->setText(tk::qs(texts->corundum));
    findChild<QLabel*>("Метка8")->setText(tk::qs(texts->carbide));
}
