#include "sootwet.h"

#include <QGroupBox>
#include <QLabel>

#include "families/pieces.h"
#include "families/table_window.h"
#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/toolkit.h"
#include "toolkit/viewport.h"
#include "data/correspondence.h"

using tk::tw;

namespace {

// Heads written above the second and third grit columns; the first column has none.
constexpr std::string_view kGritWheelsHead = "для кругов, брусков";
constexpr std::string_view kGritSandpaperHead = "для шлиф- шкурки";


// Load's colours, set before the controls take them from the window and the frames.
const QColor kBackground(255, 250, 215), kTables(220, 250, 235), kStandards(245, 235, 240);

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect twips, Qt::Alignment align) {
    return tk::label(parent, name, text, tk::twips(twips), align);
}

// A table picture standing for itself in a frame.
tk::Grid* grid(QWidget* parent, const char* name, const data::GridPicture& picture, QPoint twips) {
    return families::table(parent, {.name = name, .picture = &picture, .xTw = twips.x(), .yTw = twips.y()});
}

// A clipped viewport at `twips` with its table at the top-left corner and the vertical bar
// of the same height on its right.
tk::Grid* scrolled(QWidget* parent, const char* box, const char* picture, const char* bar,
                   const data::ScrolledViewport& v, const data::GridPicture& table, QPoint twips) {
    return families::scrolledTable(parent, {.viewport = {.box = box, .bar = bar, .table = picture, .xTw = twips.x(),
                                                         .yTw = twips.y(), .viewport = v},
                                            .body = &table})
        ->grid();
}

}  // namespace

sootwet::sootwet() : tk::Window({"sootwet", "Соответствие стандартов", 8355, 6060}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, kBackground);

    // Left column: the grit table under the heads of its second and third columns.
    frames_[0] = families::frame(this, {"Рамка1", "Зернистость", {135, 60, 3255, 5775}, kTables});
    grit_ = scrolled(frames_[0], "Рисунок1", "Изображение1", "ВСкролинг1", data::kGritViewport, data::kGritPicture,
                     {52, 735});
    const QRect viewport = grit_->parentWidget()->geometry();
    const QString heads[] = {tk::qs(kGritWheelsHead), tk::qs(kGritSandpaperHead)};
    for (int c : {1, 2}) {
        auto* head =
            label(frames_[0], c == 1 ? "Метка2" : "Метка3", heads[c - 1], {}, Qt::AlignHCenter | Qt::AlignBottom);
        const int left = viewport.x() + grit_->columnLeft(c);
        head->setGeometry(left, tw(240), grit_->columnWidth(c), viewport.y() - tw(240) - tw(30));
        // A pixel over the bottom edge: at fractional scales the letters below the line would
        // otherwise lose their smoothed lower edge.
        head->setContentsMargins(0, 0, 0, 1);
    }

    // Right part, top: grade and bond one above the other, hardness beside them.
    frames_[1] = families::frame(this, {"Рамка2", "Марка абразива", {3525, 60, 2295, 1695}, kTables});
    grid(frames_[1], "Изображение2", data::kGradePicture, {(2295 - data::kGradePicture.widthTwips) / 2, 300});
    frames_[2] = families::frame(this, {"Рамка3", "Твердость", {5925, 60, 2295, 3375}, kTables});
    hardness_ = scrolled(frames_[2], "Рисунок2", "Изображение3", "ВСкролинг2", data::kHardnessViewport,
                         data::kHardnessPicture, {52, 255});
    frames_[3] = families::frame(this, {"Рамка4", "Связка", {3525, 1755, 2295, 1695}, kTables});
    grid(frames_[3], "Изображение4", data::kBondPicture, {(2295 - data::kBondPicture.widthTwips) / 2, 300});

    // Right part, below: the Russian standards and the international bodies.
    frames_[4] =
        families::frame(this, {"Рамка5", "Перечень российских стандартов", {3525, 3450, 4695, 1455}, kStandards});
    title_ = label(frames_[4], "Метка1", "Метка1", {120, 630, 4455, 735}, Qt::AlignLeft | Qt::AlignTop);
    standards_ = tk::lookupDropDown(
        frames_[4],
        {.name = "Комбо1",
         .place = tk::twips(120, 270, 4455, 315),
         .entries = tk::column(data::kRussianStandards, &data::RussianStandard::entry),
         .filter = false,
         .maxVisible = 16},
        {title_}, [](const std::string& entry, int) -> std::optional<QStringList> {
            if (auto title = data::standardTitle(entry)) return QStringList{tk::qs(*title)};
            return std::nullopt;
        });

    frames_[5] =
        families::frame(this, {"Рамка6", "Международные организации стандартов", {3525, 4905, 4695, 975}, kTables});
    fullName_ = label(frames_[5], "Метка4", tk::qs(data::kStandardsBodies[2].fullName), {1215, 225, 3375, 735},
                      Qt::AlignLeft | Qt::AlignVCenter);
    bodies_ = tk::lookupDropDown(
        frames_[5],
        {.name = "Комбо2",
         .place = tk::twips(120, 315, 1005, 315),
         .entries = tk::column(data::kStandardsBodies, &data::StandardsBody::entry),
         .filter = false},
        {fullName_}, [](const std::string& entry, int) -> std::optional<QStringList> {
            if (auto name = data::standardsBodyFullName(entry)) return QStringList{tk::qs(*name)};
            return std::nullopt;
        });
}

void sootwet::load() {
    standards_->setListIndex(data::kDefaultStandardIndex);
    bodies_->setListIndex(data::kDefaultBodyIndex);
}


