/*
 * Builds two grinding-bar reference windows on the shared table-window base. Tip_brus pairs a type
 * list with a drawing, a name label and a scrolled size table under an optional heading strip.
 * Choosing a type runs AA, which fills these from the bar data and sizes the table box and the
 * window to the layout that data gives. Klass_brus is fixed content: two framed texts, the second
 * with a centred tolerance table, and the frame fills are applied after the base load.
 */
#include "tools/bars.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "data/bar_sizes.h"
#include "toolkit/grid.h"
#include "tools/tool_parts.h"

namespace {

// ---- Tip_brus ----

constexpr int kWidthTw = 4245;

// Function-local static: built once on the first call, and the returned reference stays valid for
// the rest of the program; each design function here follows this pattern.
const families::TableWindowDesign& tipBrusDesign() {
    static const families::TableWindowDesign d{
        .window = {"Tip_brus", "Типы и размеры брусков", kWidthTw, 6275, tk::Place::Default, false},
        .background = QColor(250, 250, 230),
    };
    return d;
}

// The table box sits under the strip; the bar runs beside both.
const tk::ViewportDesign kTableDesign{
    .box = "Рисунок2",
    .bar = "ВСкролинг1",
    .table = "Изображение1",
    .xTw = 150,
    .yTw = data::kBarBoxTopTwips,
    .viewport = {3615, data::kBarScrolledBoxTwips, data::kBarScrollMax, 0},
    .headerHeightTw = 2800 - 2520,
    .header = "Изображение2",
};

}  // namespace

Tip_brus::Tip_brus() : families::TableWindow(tipBrusDesign()) {
    name_ = tk::label(this, "Метка1", "Метка1", tk::twips(1320, 120, 2775, 315), Qt::AlignLeft | Qt::AlignVCenter);
    drawing_ = tools::toolDrawing(this, "Рисунок1", {150, 570, 3375, 1815}, {});
    table_ = families::scrolledTable(this, {.viewport = kTableDesign, .header = &data::kBarSquareStrip});
    // The list gets no nameLabel or nameOf, and its show ignores the row it is passed. AA repeats
    // the lookup itself, so the name, drawing and tables all come from one lookup.
    types_ = tools::typeList(this, {.design = {.name = "Комбо1",
                                               .place = tk::twips(150, 120, 1035, 315),
                                               .entries = tk::column(data::kBarTypes, &data::BarType::entry)},
                                    .find = data::findBarType,
                                    .show = [this](std::optional<std::size_t>) { AA(); }});
    types_->setAccessibleName("Тип бруска");
}

void Tip_brus::load() {
    types_->setListIndex(0);
    families::TableWindow::load();
}

int Tip_brus::scrollStep() const { return table_->stepTw(); }

void Tip_brus::AA() {
    // This is the same lookup the list uses (findBarType on the list's text), so a text that
    // matches no row leaves type null.
    const auto row = data::findBarType(tk::us(types_->text()));
    const data::BarType* type = row ? &data::kBarTypes[*row] : nullptr;
    // With no match, the drawing, name and tables keep whatever the previous type showed; only the
    // layout below is recomputed.
    if (type) {
        drawing_->setDrawing(data::findToolDrawing(type->drawing));
        name_->setText(tk::qs(type->name));
        table_->setPicture(*type->table);
        // The strip picture goes into a Grid found under the header. A type without a strip, or a
        // header with no Grid, leaves the header's previous picture.
        if (type->strip)
            if (auto* strip = table_->header()->findChild<tk::Grid*>())
                strip->setPicture(*type->strip);
    }
    // barLayout also receives null for an unmatched text, so it alone decides the sizes in that
    // case. The header and the scroll bar below share its single strip flag, so they are shown or
    // hidden together.
    const data::BarLayout layout = data::barLayout(type);
    table_->setRange(data::kBarScrollMax, layout.stepTwips);
    table_->header()->setVisible(layout.strip);
    table_->bar()->setVisible(layout.strip);
    // Only the height follows the type: the table box keeps its width, and the window stays
    // kWidthTw (4245 twips) wide for every type.
    table_->resize(table_->width(), tk::tw(layout.boxHeightTwips));
    setFixedSize(tk::tw(kWidthTw), tk::tw(layout.windowHeightTwips));
}

// ---- Klass_brus ----

namespace {

constexpr std::string_view kClassText =
    "1. Бруски должны изготавливаться классов точности А и Б.\n"
    "2. Предельные отклонения брусков класса точности А должны соответствовать следующим квалитетам:\n"
    "- бруски типов БКв, БП размерами до  30 мм . . ± IT14/2;\n"
    "- бруски типов БКв, БП размерами св. 30 мм . . ± IT15/2;\n"
    "- бруски прочив типов  . . . . . . . . . . . . . . . . . . . ± IT16/2.\n"
    "3. Предельные отклонения брусков класса точности Б должны соответствовать следующим квалитетам:\n"
    "- бруски типов БКв, БП размерами до  18 мм . . ± IT15/2;\n"
    "- бруски типов БКв, БП размерами св. 18 мм . . ± IT16/2;\n"
    "- бруски прочив типов  . . . . . . . . . . . . . . . . . . . ± IT17/2.";

constexpr std::string_view kFormLead =
    "Допуск параллельности, вогнутость или выпуклость плоских поверхностей или образующей "
    "цилиндрических поверхностей брусков не должны превышать значений, указанных в таблице:";

const families::TableWindowDesign& klassBrusDesign() {
    static const families::TableWindowDesign d{
        .window = {"Klass_brus", "Классы точности", 6525, 5400},
        .background = QColor(235, 235, 230),
    };
    return d;
}

}  // namespace

Klass_brus::Klass_brus() : families::TableWindow(klassBrusDesign()) {
    // Set before any child is made, so the labels created below inherit this font from the window.
    setFont(tk::sansSerif(8.25, false));
    classes_ = families::frame(this, {"Рамка1", "", {120, 60, 6285, 2880}, {}});
    tk::label(classes_, "Метка1", tk::qs(kClassText), tk::twips(120, 120, 6045, 2700));
    form_ = families::frame(this, {"Рамка2", "", {120, 3000, 6285, 2310}, {}});
    tk::label(form_, "Метка2", tk::qs(kFormLead), tk::twips(120, 120, 6045, 645));
    // Centred across the 6285-twip frame. A table 4000 twips wide would get xTw = (6285 - 4000) /
    // 2 = 1142, with the half twip dropped by integer division.
    families::table(form_, {.name = "Изображение1",
                            .picture = &data::kBarFormTable,
                            .xTw = (6285 - data::kBarFormTable.widthTwips) / 2,
                            .yTw = 780});
}

// Both frame designs leave their colour empty ({}), so the frames get their fill here, after the
// base load.
void Klass_brus::load() {
    families::TableWindow::load();
    tk::setBackground(classes_, QColor(255, 255, 235));
    tk::setBackground(form_, QColor(255, 255, 235));
}
