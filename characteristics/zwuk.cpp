#include "characteristics/zwuk.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "characteristics/explainer.h"
#include "data/sound_index.h"
#include "toolkit/accessibility.h"
#include "toolkit/cell_grid.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;

const QColor kDarkGreen(0, 64, 0);
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// A bordered head cell spanning slots c0..c1, r0..r1 of its table's lattice.
struct HeadCell {
    std::string_view text;
    int c0, c1, r0, r1;
};

// One table: its lattice (column and row edges in twips inside its frame), the head cells,
// the list in the first column of the last row and the value cells beside it.
struct TableDesign {
    std::string_view frame;
    std::span<const int> columns;
    std::span<const int> rows;
    std::span<const HeadCell> heads;
    std::vector<std::string_view> headNames;  // in the order of `heads`
    std::string_view list;
    std::vector<std::string_view> entries;
    std::vector<std::string_view> values;  // value cells, in column order
    QColor colour;                         // text of heads, values and list; invalid: window text
    tk::LookupFn lookup;                   // Tabl1a, Tabl1b, Tabl2, Tabl3
};

// Both ceramic tables: the list column, then the three grit groups.
constexpr std::array<int, 5> kCeramicColumns{120, 1180, 2552, 3924, 5295};
constexpr std::array<int, 4> kRows1a{465, 705, 945, 1305};
constexpr std::array<int, 4> kRows1b{1590, 1830, 2070, 2430};
// The two lower tables: the list column and one value column; a two-line head row.
constexpr std::array<int, 3> kSingleColumns{75, 1135, 2580};
constexpr std::array<int, 3> kSingleRows{1095, 1560, 1920};

// Heads of the ceramic tables: the grade cell two rows high, the grit group over its three
// columns; of the lower tables: grade and sound index side by side.
constexpr std::array<HeadCell, 5> kCeramicHeads{{
    {"Степень твердости", 0, 1, 0, 2},
    {"Зернистость", 1, 4, 0, 1},
    {"свыше 8", 1, 2, 1, 2},
    {"6 - М40", 2, 3, 1, 2},
    {"менее М40", 3, 4, 1, 2},
}};
constexpr std::array<HeadCell, 2> kSingleHeads{{
    {"Степень твердости", 0, 1, 0, 1},
    {"Звуковой индекс", 1, 2, 0, 1},
}};

// A table's lookup: the row of the chosen grade, written into the value cells.
template <class Find, class Cells>
tk::LookupFn lookup(Find find, Cells cells) {
    return [find, cells](const std::string& text, int) -> std::optional<QStringList> {
        auto row = find(text);
        if (!row) return std::nullopt;
        return cells(*row);
    };
}

QStringList threeCells(const data::SoundIndexRow& r) { return {tk::qs(r.coarse), tk::qs(r.medium), tk::qs(r.fine)}; }
QStringList oneCell(std::string_view c) { return {tk::qs(c)}; }

const std::array<TableDesign, 4>& tables() {
    static const std::array<TableDesign, 4> t{{
        {"Рамка1", kCeramicColumns, kRows1a, kCeramicHeads, {"Метка2", "Метка4", "Метка5", "Метка6", "Метка7"}, "Комбо1",
         tk::column(data::soundIndexCorundum, &data::SoundIndexRow::grade), {"Метка8", "Метка9", "Метка10"}, {},
         lookup(data::soundIndexCorundumRow, threeCells)},
        {"Рамка1", kCeramicColumns, kRows1b, kCeramicHeads, {"Метка19", "Метка17", "Метка16", "Метка15", "Метка14"}, "Комбо2",
         tk::column(data::soundIndexGreenCarbide, &data::SoundIndexRow::grade), {"Метка13", "Метка12", "Метка11"},
         kDarkGreen, lookup(data::soundIndexGreenCarbideRow, threeCells)},
        {"Рамка2", kSingleColumns, kSingleRows, kSingleHeads, {"Метка23", "Метка22"}, "Комбо3",
         tk::column(data::soundIndexRoughing, &data::SoundIndexCell::grade), {"Метка21"}, kDarkGreen,
         lookup(data::soundIndexRoughingCell, oneCell)},
        {"Рамка3", kSingleColumns, kSingleRows, kSingleHeads, {"Метка24", "Метка25"}, "Комбо4",
         tk::column(data::soundIndexVulcanite, &data::SoundIndexCell::grade), {"Метка26"}, kDarkGreen,
         lookup(data::soundIndexVulcaniteCell, oneCell)},
    }};
    return t;
}

const std::array<families::FrameDesign, 3> kFrames{{
    {"Рамка1", "ЗИ для абразивных инструментов на керамической", {127, 780, 5415, 2655}, QColor(235, 255, 235)},
    {"Рамка2", "ЗИ для обдирочных кругов", {127, 3525, 2655, 2055}, QColor(235, 255, 235)},
    {"Рамка3", "ЗИ для абразивных", {2887, 3525, 2655, 2055}, QColor(235, 255, 235)},
}};

const std::array<LabelDesign, 4> kLabels{{
    {"Метка1", "Ориентировочные соотношения между звуковым индексом (ЗИ) и твердостью абразивных инструментов",
     {60, 60, 5550, 690}, {}, {}, kCentre, 9.75},
    {"Метка3", "связке из белого и нормального электрокорундов", {105, 195, 5175, 225}, "Рамка1"},
    {"Метка18", "из зеленого карбида кремния", {120, 1335, 5175, 225}, "Рамка1", kDarkGreen, kCentre},
    {"Метка20", "структуры 5 на бакелито- вой связке из нормально- го электрокорунда", {60, 210, 2535, 855},
     "Рамка2", {}, kCentre},
}};
const std::array<LabelDesign, 1> kLabels3{{
    {"Метка27", "инструментов на вулканитовой связке из электрокорундовых материалов", {60, 210, 2535, 855},
     "Рамка3", {}, kCentre},
}};

}  // namespace

Zwuk::Zwuk() : tk::Window({"Zwuk", "Звуковой индекс", 5670, 5925, tk::Place::Default, true}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, QColor(255, 250, 215));  // Load's colour, set before the controls take it from the window
    explainer::build(this, {.frames = kFrames, .labels = kLabels});
    explainer::build(this, {.labels = kLabels3});
    // The design breaks the roughing wheels' text after its hyphens: the label is narrowed,
    // about its centre, to the widest of those lines.
    QLabel* roughing = findChild<QLabel*>("Метка20");
    const QFontMetrics metrics(roughing->font());
    int width = 0;
    for (const QString& line : roughing->text().split("- ")) width = std::max(width, metrics.horizontalAdvance(line + "-"));
    QRect place = roughing->geometry();
    const QPoint centre = place.center();
    place.setWidth(width + 4);
    place.moveCenter(centre);
    roughing->setGeometry(place);

    int i = 0;
    for (const TableDesign& t : tables()) {
        QWidget* frame = explainer::holder(this, t.frame);
        const tk::CellGrid grid(frame, t.columns, t.rows, tk::sansSerif(8.25));
        const int last = static_cast<int>(t.rows.size()) - 1;
        for (std::size_t k = 0; k < t.heads.size(); ++k) {
            const HeadCell& h = t.heads[k];
            QLabel* head = grid.cell(tk::qs(t.headNames[k]), tk::qs(h.text), h.c0, h.c1, h.r0, h.r1);
            head->setAutoFillBackground(false);
            if (t.colour.isValid()) tk::setForeground(head, t.colour);
        }
        std::vector<QLabel*> values;
        for (std::size_t k = 0; k < t.values.size(); ++k) {
            const int c = static_cast<int>(k) + 1;
            const QString name = tk::qs(t.values[k]);
            values.push_back(grid.cell(name, name.mid(5), c, c + 1, last - 1, last));  // design caption: its number
            if (t.colour.isValid()) tk::setForeground(values.back(), t.colour);
        }
        QRect place = grid.rect(0, 1, last - 1, last);
        lists_[i] = tk::lookupDropDown(frame, {.name = tk::qs(t.list), .place = place, .entries = t.entries},
                                       std::move(values), t.lookup);
        if (t.colour.isValid()) tk::setForeground(lists_[i], t.colour);
        ++i;
    }
    // Four lists under the same head: each is named for the tools of its table.
    tk::speak(this, {{"Комбо1", "Метка2", "Степень твердости: из белого и нормального электрокорундов"},
                     {"Комбо2", "Метка19", "Степень твердости: из зеленого карбида кремния"},
                     {"Комбо3", "Метка23", "Степень твердости: обдирочные круги"},
                     {"Комбо4", "Метка24", "Степень твердости: вулканитовая связка"}});
}

void Zwuk::load() {
    for (tk::ComboBox* list : lists_) list->setListIndex(0);
}
