#include "zerno.h"

#include <QFontMetrics>
#include <QLabel>
#include <vector>

#include "toolkit/cell_grid.h"
#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/toolkit.h"
#include "data/grits.h"

using tk::tw;

namespace {

// Fixed texts of the window.
constexpr std::string_view gritWindowCaption = "Зернистость";
// Header row: the grit column (twenty leading spaces push the word down the tall cell),
// the grain size column and the head spanning the four index columns.
constexpr std::string_view gritHeaderGrit = "                    Зернис- тость";       // Метка1
constexpr std::string_view gritHeaderGrainSize = "Размер зерна основной фракции, мкм";  // Метка2
constexpr std::string_view gritHeaderIndices = "Индекс обозна- чения содержания зерна основной фракции*, %";    // Метка3
// Column heads of the four indices, in the order В, П, Н, Д.
constexpr std::array<std::string_view, 4> gritIndexHeads{{ "В", "П", "Н", "Д" }};  // Метка4..Метка7
// Tooltip of the В column head and of its value cell.
constexpr std::string_view gritHighestTooltip = "Высшее";  // Метка4, Метка12
// Legend lines, top to bottom.
constexpr std::string_view gritLegendHighest = "* В - высшее";      // Метка14
constexpr std::string_view gritLegendRaised = "П - повышенное";       // Метка17
constexpr std::string_view gritLegendNormal = "Н - нормальное";       // Метка16
constexpr std::string_view gritLegendPermissible = "Д - допустимое";  // Метка15


// The table at the top: column edges and row edges in twips. The first column holds the
// grit list, the second the grain size, the last four the indices В, П, Н, Д. The first
// two rows are the heading (the two left cells span both), the third the values.
// The grit column stays narrower than the twenty spaces that open its heading, so that they
// fill a line of their own and push the word down; the index columns are narrow enough for
// their common heading to break at "обозна-".
constexpr int kColumns[] = {75, 930, 2490, 2910, 3330, 3750, 4170};
constexpr int kRows[] = {75, 960, 1260, 1620};

QLabel* legend(QWidget* parent, const char* name, std::string_view text, int line, int indent) {
    auto* l = new QLabel(tk::qs(text), parent);
    l->setObjectName(name);
    l->setFont(tk::sansSerif(8.25));
    l->setGeometry(tw(75) + indent, tw(3660 + 225 * line), tw(4095) - indent, tw(225));
    return l;
}

}  // namespace

Zerno::Zerno() : tk::Window({"Zerno", tk::qs(gritWindowCaption), 4245, 4605, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(9.75));
    tk::setBackground(this, QColor(245, 245, 255));  // Load's colour, set before the controls take it from the window

    const tk::CellGrid cells(this, kColumns, kRows, tk::sansSerif(8.25));
    const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
    cells.cell("Метка1", tk::qs(gritHeaderGrit), 0, 1, 0, 2, top);
    cells.cell("Метка2", tk::qs(gritHeaderGrainSize), 1, 2, 0, 2, top);
    cells.cell("Метка3", tk::qs(gritHeaderIndices), 2, 6, 0, 1, top);
    const char* heads[] = {"Метка4", "Метка5", "Метка6", "Метка7"};
    for (int i = 0; i < 4; ++i) cells.cell(heads[i], tk::qs(gritIndexHeads[i]), 2 + i, 3 + i, 1, 2);
    findChild<QLabel*>("Метка4")->setToolTip(tk::qs(gritHighestTooltip));

    combo_ = tk::dropDown(this, {.name = "Комбо1",
                                 .place = cells.rect(0, 1, 2, 3),
                                 .entries = tk::column(data::grits, &data::Grit::entry),
                                 .maxVisible = 14});
    connect(combo_, &tk::ComboBox::clicked, this, &Zerno::AAA);

    grainSize_ = cells.cell("Метка8", "8", 1, 2, 2, 3);
    // The value cells in the order of their columns В, П, Н, Д, with their design captions.
    const char* values[][2] = {{"Метка12", "12"}, {"Метка11", "11"}, {"Метка10", "10"}, {"Метка9", "9"}};
    for (int i = 0; i < 4; ++i) indices_[i] = cells.cell(values[i][0], values[i][1], 2 + i, 3 + i, 2, 3);
    indices_[0]->setToolTip(tk::qs(gritHighestTooltip));

    application_ = new QLabel(this);
    application_->setObjectName("Метка13");
    application_->setGeometry(tw(75), tw(1710), tw(4095), tw(1935));
    application_->setWordWrap(true);
    application_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The legend: the first line carries the footnote mark, the others start under its letter.
    legend(this, "Метка14", gritLegendHighest, 0, 0);
    const int indent = QFontMetrics(tk::sansSerif(8.25)).horizontalAdvance("* ");
    legend(this, "Метка17", gritLegendRaised, 1, indent);
    legend(this, "Метка16", gritLegendNormal, 2, indent);
    legend(this, "Метка15", gritLegendPermissible, 3, indent);
}

void Zerno::load() {
    combo_->setListIndex(data::defaultGritIndex);
}

void Zerno::AAA() {
    const data::GritDisplay shown = data::gritDisplay(tk::us(combo_->text()), combo_->listIndex());
    if (shown.grainSize) grainSize_->setText(tk::qs(*shown.grainSize));
    const std::string_view values[] = {shown.indices.highest, shown.indices.raised, shown.indices.normal,
                                       shown.indices.permissible};
    for (int i = 0; i < 4; ++i) indices_[i]->setText(tk::qs(values[i]));
    application_->setText(tk::qs(shown.application));
}
