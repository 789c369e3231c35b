#include "sootwet.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/toolkit.h"
#include "data/correspondence.h"

using tk::tw;

namespace {

// Column shares of the grit table: the national column holds the shortest designations,
// and the two wider ones leave room for their heads.
const std::vector<int> kGritColumns{2, 3, 3};

// A borderless white box that clips the tall table it holds; the wheel over it, or over the
// table, turns its scroll bar.
class Viewport : public QWidget {
public:
    Viewport(QWidget* parent, const QString& name, const data::ScrolledViewport& v) : QWidget(parent) {
        setObjectName(name);
        resize(tw(v.widthTwips), tw(v.heightTwips));
    }
    QScrollBar* bar = nullptr;

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Wheel || !bar) return QWidget::eventFilter(watched, e);
        QCoreApplication::sendEvent(bar, e);
        return true;
    }

protected:
    void wheelEvent(QWheelEvent* e) override { eventFilter(this, e); }
};

QGroupBox* frame(QWidget* parent, const char* name, const char* title, QRect twips) {
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(name);
    f->setGeometry(tw(twips.x()), tw(twips.y()), tw(twips.width()), tw(twips.height()));
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect twips, Qt::Alignment align) {
    return tk::label(parent, name, text, tk::twips(twips), align);
}

// A table picture standing for itself in a frame.
tk::Grid* grid(QWidget* parent, const char* name, const data::GridPicture& picture, QPoint twips,
               std::vector<int> columns = {}) {
    auto* g = new tk::Grid(parent, name);
    g->setPicture(picture, std::move(columns));
    g->move(tw(twips.x()), tw(twips.y()));
    return g;
}

// A clipped viewport at `twips` with its table at the top-left corner and the vertical bar
// of the same height on its right.
tk::Grid* scrolled(QWidget* parent, const char* box, const char* picture, const char* barName,
                   const data::ScrolledViewport& v, const data::GridPicture& table, QPoint twips,
                   std::vector<int> columns = {}) {
    auto* viewport = new Viewport(parent, box, v);
    viewport->move(tw(twips.x()), tw(twips.y()));
    tk::setBackground(viewport, tk::sysColor(tk::Sys::WindowBackground));
    auto* g = grid(viewport, picture, table, {0, 0}, std::move(columns));
    g->viewport()->installEventFilter(viewport);

    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(barName);
    bar->setRange(0, v.scrollMax);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setGeometry(viewport->geometry().right() + 1, viewport->y(), tw(255), viewport->height());
    viewport->bar = bar;
    return g;
}

}  // namespace

sootwet::sootwet() : tk::Window({"sootwet", "Соответствие стандартов", 8355, 6060}) {
    setFont(tk::sansSerif(8.25));

    // Left column: the grit table under the heads of its second and third columns.
    frames_[0] = frame(this, "Рамка1", "Зернистость", {135, 60, 3255, 5775});
    grit_ = scrolled(frames_[0], "Рисунок1", "Изображение1", "ВСкролинг1", data::kGritViewport, data::kGritPicture,
                     {52, 735}, kGritColumns);
    const QRect viewport = grit_->parentWidget()->geometry();
    const QString heads[] = {tk::qs(data::kGritWheelsHead), tk::qs(data::kGritSandpaperHead)};
    for (int c : {1, 2}) {
        auto* head =
            label(frames_[0], c == 1 ? "Метка2" : "Метка3", heads[c - 1], {}, Qt::AlignHCenter | Qt::AlignBottom);
        const int left = viewport.x() + grit_->viewport()->x() + grit_->columnViewportPosition(c);
        head->setGeometry(left, tw(240), grit_->columnWidth(c), viewport.y() - tw(240) - tw(30));
    }

    // Right part, top: grade and bond one above the other, hardness beside them.
    frames_[1] = frame(this, "Рамка2", "Марка абразива", {3525, 60, 2295, 1695});
    grid(frames_[1], "Изображение2", data::kGradePicture, {(2295 - data::kGradePicture.widthTwips) / 2, 300});
    frames_[2] = frame(this, "Рамка3", "Твердость", {5925, 60, 2295, 3375});
    hardness_ = scrolled(frames_[2], "Рисунок2", "Изображение3", "ВСкролинг2", data::kHardnessViewport,
                         data::kHardnessPicture, {52, 255});
    frames_[3] = frame(this, "Рамка4", "Связка", {3525, 1755, 2295, 1695});
    grid(frames_[3], "Изображение4", data::kBondPicture, {(2295 - data::kBondPicture.widthTwips) / 2, 300});

    // Right part, below: the Russian standards and the international bodies.
    frames_[4] = frame(this, "Рамка5", "Перечень российских стандартов", {3525, 3450, 4695, 1455});
    standards_ = new tk::ComboBox(frames_[4], "Комбо1");
    standards_->setGeometry(tw(120), tw(270), tw(4455), tw(315));
    standards_->setMaxVisibleItems(16);
    standards_->addItems(tk::column(data::kRussianStandards, &data::RussianStandard::entry));
    standards_->setText("Комбо1");
    connect(standards_, &tk::ComboBox::clicked, this, &sootwet::AA);
    title_ = label(frames_[4], "Метка1", "Метка1", {120, 630, 4455, 735}, Qt::AlignLeft | Qt::AlignTop);

    frames_[5] = frame(this, "Рамка6", "Международные организации стандартов", {3525, 4905, 4695, 975});
    bodies_ = new tk::ComboBox(frames_[5], "Комбо2");
    bodies_->setGeometry(tw(120), tw(315), tw(1005), tw(315));
    bodies_->addItems(tk::column(data::kStandardsBodies, &data::StandardsBody::entry));
    bodies_->setText("Комбо2");
    connect(bodies_, &tk::ComboBox::clicked, this, &sootwet::AB);
    fullName_ = label(frames_[5], "Метка4", tk::qs(data::kStandardsBodies[2].fullName), {1215, 225, 3375, 735},
                      Qt::AlignLeft | Qt::AlignVCenter);

    // The picture follows the bar on every change of value and while the thumb is dragged.
    auto* gritBar = findChild<QScrollBar*>("ВСкролинг1");
    connect(gritBar, &QScrollBar::valueChanged, this, &sootwet::scrollGrit);
    connect(gritBar, &QScrollBar::sliderMoved, this, &sootwet::scrollGrit);
    auto* hardnessBar = findChild<QScrollBar*>("ВСкролинг2");
    connect(hardnessBar, &QScrollBar::valueChanged, this, &sootwet::scrollHardness);
    connect(hardnessBar, &QScrollBar::sliderMoved, this, &sootwet::scrollHardness);
}

void sootwet::load() {
    tk::setBackground(this, QColor(255, 250, 215));
    const QColor tables(220, 250, 235);
    for (int i : {0, 1, 2, 3, 5}) tk::setBackground(frames_[i], tables);
    tk::setBackground(frames_[4], QColor(245, 235, 240));
    standards_->setListIndex(data::kDefaultStandardIndex);
    bodies_->setListIndex(data::kDefaultBodyIndex);
}

void sootwet::AA() {
    if (auto title = data::standardTitle(tk::us(standards_->text()))) title_->setText(tk::qs(*title));
}

void sootwet::AB() {
    if (auto name = data::standardsBodyFullName(tk::us(bodies_->text()))) fullName_->setText(tk::qs(*name));
}

void sootwet::scrollGrit(int value) { grit_->move(0, tw(data::gritPictureTopTwips(value))); }

void sootwet::scrollHardness(int value) { hardness_->move(0, tw(data::hardnessPictureTopTwips(value))); }
