#include "characteristics/klass.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <optional>
#include <vector>

#include "characteristics/explainer.h"
#include "data/accuracy_classes.h"
#include "toolkit/cell_grid.h"
#include "toolkit/lookup.h"

namespace {

using explainer::LabelDesign;

// The unbalance text: two paragraphs, each opening with four spaces and ending with a space;
// the dashes are en dashes.
constexpr std::string_view kUnbalanceText =
    "    Как любое тело вращения, шлифовальные круги обладают неуравновешенностью. В зависимости от допустимых неуравновешенных масс устанавливаются четыре класса неуравновешенности шлифовальных кругов (ГОСТ 3060–86). Классу 1 соответствует минимальная, а классу 4 – максимальная неуравновешенность круга. \r\n"
    "    В соответствии с ГОСТ 2424–83 круги изготавливают трех классов точности: АА, А и Б. Класс точности круга должен соответствовать классу его неуравновешенности. ";
constexpr std::string_view kFootnote = "*  кроме кругов типов 2 и 36 ** для кругов типов 2 и 36";

const QColor kLightYellow(255, 255, 192);
const QColor kWindow = tk::sysColor(tk::Sys::WindowBackground);

// One panel: a frame with the list of size ranges at its left and the class grid at its
// right. Without a Б value of its own, the Б cell copies what the А cell shows.
struct PanelDesign {
    families::FrameDesign frame;
    std::string_view list;
    std::vector<std::string_view> entries;
    std::optional<data::DeviationRow> (*lookup)(std::string_view);
    std::array<std::string_view, 3> values;  // АА, А, Б
    std::array<std::string_view, 3> heads;   // АА, А, Б
    bool ownB = false;                       // the table gives Б values of its own
};

// The class grid inside a panel: three columns, a head row and a value row.
constexpr std::array<int, 4> kPanelColumns{2190, 2910, 3630, 4350};
constexpr std::array<int, 3> kPanelRows{285, 540, 825};

template <std::size_t N>
std::vector<std::string_view> ranges(const std::array<data::DeviationRow, N>& t) {
    return tk::column(t, &data::DeviationRow::range);
}

// In the order AA looks them up.
const std::array<PanelDesign, 4>& panels() {
    static const std::array<PanelDesign, 4> p{{
        {{"Рамка2", "Наружный диаметр (D)", {120, 465, 4455, 855}, kWindow}, "Комбо2",
         ranges(data::diameterDeviations), data::diameterDeviation, {"Метка5", "Метка9", "Метка10"},
         {"Метка11", "Метка13", "Метка12"}},
        {{"Рамка1", "Высота (Т)", {4695, 465, 4455, 855}, kWindow}, "Комбо1", ranges(data::heightDeviations),
         data::heightDeviation, {"Метка1", "Метка2", "Метка3"}, {"Метка6", "Метка8", "Метка7"}},
        {{"Рамка3", "Диаметр посадочного отверстия *", {120, 1425, 4455, 855}, kWindow}, "Комбо3",
         ranges(data::boreDeviations), data::boreDeviation, {"Метка14", "Метка15", "Метка16"},
         {"Метка17", "Метка19", "Метка18"}, true},
        {{"Рамка4", "Диаметр центрального отверстия **", {4695, 1425, 4455, 855}, kWindow}, "Комбо4",
         ranges(data::centralHoleDeviations), data::centralHoleDeviation, {"Метка20", "Метка21", "Метка22"},
         {"Метка23", "Метка25", "Метка24"}},
    }};
    return p;
}

const std::array<families::FrameDesign, 1> kUnbalanceFrame{{
    {"Рамка5", "Классы неуравновешенности", {120, 2865, 9030, 2550}, kWindow},
}};

const std::array<LabelDesign, 2> kLabels{{
    {"Метка4", "Предельные отклонения размеров кругов для классов точности, мм", {60, 90, 9150, 300}, {}, QColor(0, 0, 128), Qt::AlignCenter},
    {"Метка27", kUnbalanceText, {120, 285, 8790, 1440}, "Рамка5", {}, Qt::AlignLeft | Qt::AlignTop, 8.25},
}};

// The unbalance grid: the row heads, then the three classes.
constexpr std::array<int, 5> kUnbalanceColumns{1215, 4215, 5415, 6615, 7815};
constexpr std::array<int, 3> kUnbalanceRows{1845, 2130, 2415};

struct UnbalanceCell {
    std::string_view name;
    std::string_view text;
    int col, row;
};
constexpr std::array<UnbalanceCell, 8> kUnbalanceCells{{
    {"Метка35", "Класс точности", 0, 0},
    {"Метка30", data::unbalanceClasses[0].accuracy, 1, 0},
    {"Метка28", data::unbalanceClasses[1].accuracy, 2, 0},
    {"Метка29", data::unbalanceClasses[2].accuracy, 3, 0},
    {"Метка34", "Класс неуравновешенности", 0, 1},
    {"Метка33", data::unbalanceClasses[0].unbalance, 1, 1},
    {"Метка32", data::unbalanceClasses[1].unbalance, 2, 1},
    {"Метка31", data::unbalanceClasses[2].unbalance, 3, 1},
}};

}  // namespace

Klass::Klass() : tk::Window({"Klass", "Класс", 9270, 5535, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(9.75));
    tk::setBackground(this, QColor(250, 250, 230));  // Load's colour, set before the controls take it from the window
    const QFont font = tk::sansSerif(9.75);

    int i = 0;
    for (const PanelDesign& d : panels()) {
        QGroupBox* frame = families::frame(this, d.frame);
        const tk::CellGrid grid(frame, kPanelColumns, kPanelRows, font);
        for (int k = 0; k < 3; ++k) {
            QLabel* head = grid.cell(tk::qs(d.heads[k]), tk::qs(data::unbalanceClasses[k].accuracy), k, k + 1, 0, 1);
            tk::setBackground(head, kLightYellow);
        }
        Panel& p = panels_[i++];
        QLabel** cells[] = {&p.aa, &p.a, &p.b};
        for (int k = 0; k < 3; ++k) {
            const QString name = tk::qs(d.values[k]);
            *cells[k] = grid.cell(name, name.mid(5), k, k + 1, 1, 2);  // design caption: its number
        }
        p.list = tk::dropDown(frame, {.name = tk::qs(d.list), .place = tk::twips(105, 345, 1935, 360),
                                      .entries = d.entries});
        connect(p.list, &tk::ComboBox::clicked, this, &Klass::AA);
    }

    // The footnote breaks before its second mark.
    auto* footnote = explainer::label(this, {"Метка26", kFootnote, {120, 2325, 4455, 480}, {}, {},
                                             Qt::AlignLeft | Qt::AlignTop, 8.25});
    const QString first = tk::qs(kFootnote).section("**", 0, 0).trimmed();
    footnote->setFixedWidth(QFontMetrics(footnote->font()).horizontalAdvance(first) + 4);

    families::frame(this, kUnbalanceFrame[0]);
    explainer::build(this, {.labels = kLabels});
    const tk::CellGrid grid(explainer::holder(this, "Рамка5"), kUnbalanceColumns, kUnbalanceRows, font);
    for (const auto& c : kUnbalanceCells) {
        QLabel* cell = grid.cell(tk::qs(c.name), tk::qs(c.text), c.col, c.col + 1, c.row, c.row + 1);
        if (c.row == 0) tk::setBackground(cell, kLightYellow);
    }
}

void Klass::load() {
    // Each selection raises Click, and AA looks up all four lists.
    for (const Panel& p : panels_) p.list->setListIndex(0);
}

void Klass::AA() {
    int i = 0;
    for (const PanelDesign& d : panels()) {
        const Panel& p = panels_[i++];
        const auto row = d.lookup(tk::us(p.list->text()));
        if (row) {
            p.aa->setText(tk::qs(row->aa));
            p.a->setText(tk::qs(row->a));
            if (!row->b.empty()) p.b->setText(tk::qs(row->b));
        }
        // Б repeats whatever А shows, also when the lookup found nothing.
        if (!d.ownB) p.b->setText(p.a->text());
    }
}
