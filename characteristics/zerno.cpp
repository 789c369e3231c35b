#include "zerno.h"

#include <QFontMetrics>
#include <QLabel>
#include <vector>

#include "toolkit/lists.h"
#include "toolkit/toolkit.h"
#include "data/grits.h"

using tk::tw;

namespace {

// The table at the top: column edges and row edges in twips. The first column holds the
// grit list, the second the grain size, the last four the indices В, П, Н, Д. The first
// two rows are the heading (the two left cells span both), the third the values.
// The grit column stays narrower than the twenty spaces that open its heading, so that they
// fill a line of their own and push the word down; the index columns are narrow enough for
// their common heading to break at "обозна-".
constexpr int kColumns[] = {75, 930, 2490, 2910, 3330, 3750, 4170};
constexpr int kRows[] = {75, 960, 1260, 1620};

// Pixel rectangle of the cells from column c0 to c1 and row r0 to r1 (edges, exclusive).
// Neighbouring cells overlap by one pixel so that their borders make single lines.
QRect cellRect(int c0, int c1, int r0, int r1) {
    const int left = tw(kColumns[c0]), top = tw(kRows[r0]);
    return QRect(left, top, tw(kColumns[c1]) - left + 1, tw(kRows[r1]) - top + 1);
}

QLabel* cell(QWidget* parent, const char* name, const QString& text, const QRect& rect,
             Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(tk::sansSerif(8.25));
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(align);
    l->setWordWrap(true);
    tk::setBackground(l, tk::sysColor(tk::Sys::WindowBackground));
    tk::setForeground(l, tk::sysColor(tk::Sys::WindowText));
    l->setGeometry(rect);
    return l;
}

QLabel* legend(QWidget* parent, const char* name, std::string_view text, int line, int indent) {
    auto* l = new QLabel(tk::qs(text), parent);
    l->setObjectName(name);
    l->setFont(tk::sansSerif(8.25));
    l->setGeometry(tw(75) + indent, tw(3660 + 225 * line), tw(4095) - indent, tw(225));
    return l;
}

}  // namespace

Zerno::Zerno() : tk::Window({"Zerno", tk::qs(data::gritWindowCaption), 4245, 4605, tk::Place::ScreenCentre, true}) {
    setFont(tk::sansSerif(9.75));
    // The design's background, replaced by Load.
    tk::setBackground(this, QColor(255, 224, 192));

    const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
    cell(this, "Метка1", tk::qs(data::gritHeaderGrit), cellRect(0, 1, 0, 2), top);
    cell(this, "Метка2", tk::qs(data::gritHeaderGrainSize), cellRect(1, 2, 0, 2), top);
    cell(this, "Метка3", tk::qs(data::gritHeaderIndices), cellRect(2, 6, 0, 1), top);
    const char* heads[] = {"Метка4", "Метка5", "Метка6", "Метка7"};
    for (int i = 0; i < 4; ++i) cell(this, heads[i], tk::qs(data::gritIndexHeads[i]), cellRect(2 + i, 3 + i, 1, 2));
    findChild<QLabel*>("Метка4")->setToolTip(tk::qs(data::gritHighestTooltip));

    combo_ = new tk::ComboBox(this, "Комбо1");
    combo_->setGeometry(cellRect(0, 1, 2, 3));
    combo_->addItems(tk::column(data::grits, &data::Grit::entry));
    combo_->setMaxVisibleItems(14);
    combo_->setText("Комбо1");
    tk::installFiltr(combo_);
    connect(combo_, &tk::ComboBox::clicked, this, &Zerno::AAA);

    grainSize_ = cell(this, "Метка8", "8", cellRect(1, 2, 2, 3));
    // The value cells in the order of their columns В, П, Н, Д, with their design captions.
    const char* values[][2] = {{"Метка12", "12"}, {"Метка11", "11"}, {"Метка10", "10"}, {"Метка9", "9"}};
    for (int i = 0; i < 4; ++i) indices_[i] = cell(this, values[i][0], values[i][1], cellRect(2 + i, 3 + i, 2, 3));
    indices_[0]->setToolTip(tk::qs(data::gritHighestTooltip));

    application_ = new QLabel(this);
    application_->setObjectName("Метка13");
    application_->setGeometry(tw(75), tw(1710), tw(4095), tw(1935));
    application_->setWordWrap(true);
    application_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The legend: the first line carries the footnote mark, the others start under its letter.
    legend(this, "Метка14", data::gritLegendHighest, 0, 0);
    const int indent = QFontMetrics(tk::sansSerif(8.25)).horizontalAdvance("* ");
    legend(this, "Метка17", data::gritLegendRaised, 1, indent);
    legend(this, "Метка16", data::gritLegendNormal, 2, indent);
    legend(this, "Метка15", data::gritLegendPermissible, 3, indent);
}

void Zerno::load() {
    tk::setBackground(this, QColor(245, 245, 255));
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
