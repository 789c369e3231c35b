/*
 * Builds the sandpaper summary window from two frames. In the upper frame, a drop-down of
 * standards fills the name and purpose texts, and a roll button opens the chosen standard's own
 * window. The lower frame has one picture button per product, each opening that product's window.
 * All positions are in twips, converted through tk::twips. The constructor only builds and wires
 * the controls; load() then selects the default standard, and openStandard reads the combo's
 * current text at click time.
 */
#include "swod_shkurka.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"
#include "coated/runtime_label.h"
#include "data/sandpaper_standards.h"

using tk::tw;

namespace {

void setTwips(QWidget* w, QRect twips) { w->setGeometry(tk::twips(twips)); }

QLabel* heading(QWidget* parent, const char* name, const QString& text, QRect twips) {
    return tk::label(parent, name, text, tk::twips(twips), Qt::AlignCenter);
}

// A white rectangle that holds one transparent text label.
QFrame* whiteBox(QWidget* parent, const char* name, QRect twips) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    tk::setBackground(box, QColor(255, 255, 255));
    setTwips(box, twips);
    return box;
}

// Right part of the upper frame: the name and purpose boxes, and their text inside them.
constexpr int kTextLeft = 1650, kTextWidth = 5415, kInset = 75;

}  // namespace

Swod_shkurka::Swod_shkurka() : tk::Window({"Swod_shkurka", "Шкурка шлифовальная", 7470, 5220}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, QColor(0, 180, 245));  // Load's colour, set before the controls take it

    // Upper frame: the standards, the roll that opens the chosen one, its name and purpose.
    auto* upper = new QGroupBox("Шкурка шлифовальная", this);
    upper->setObjectName("Рамка1");
    setTwips(upper, {127, 135, 7215, 2895});
    frames_[0] = upper;
    tk::setBackground(upper, QColor(220, 235, 250));  // Load's colour, set before the controls take it

    heading(upper, "Метка5", "ГОСТ", {150, 270, 1335, 240});
    combo_ = tk::dropDown(upper, {.name = "Комбо1",
                                  .place = tk::twips(150, 510, 1335, 315),
                                  .entries = tk::column(data::kSandpaperStandards, &data::SandpaperStandard::entry),
                                  .filter = false,
                                  .designText = QString()});

    auto* roll = new tk::PictureButton(upper, "Комманда1");
    setTwips(roll, {150, 1425, 1335, 1335});
    roll->setPicture(":/coated/roll.svg");
    roll->setAccessibleName("Шкурка по выбранному ГОСТ");
    connect(roll, &QPushButton::clicked, this, &Swod_shkurka::openStandard);

    heading(upper, "Метка3", "Наименование", {kTextLeft, 270, kTextWidth, 240});
    QFrame* nameBox = whiteBox(upper, "Форма1", {kTextLeft, 510, kTextWidth, 570});
    name_ = new QLabel("Метка2", nameBox);
    name_->setObjectName("Метка2");
    name_->setWordWrap(true);
    name_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label sits kInset twips in from each side of its white box, so its width is 5415 - 2*75
    // = 5265, and top 45 plus height 480 leaves 45 twips below it in the 570-high box.
    setTwips(name_, {kInset, 45, kTextWidth - 2 * kInset, 480});

    heading(upper, "Метка4", "Назначение", {kTextLeft, 1140, kTextWidth, 240});
    QFrame* purposeBox = whiteBox(upper, "Форма2", {kTextLeft, 1380, kTextWidth, 1380});
    purpose_ = new RuntimeLabel(purposeBox, "Метка1");
    purpose_->setText("Метка1");
    purpose_->setWordWrap(true);
    purpose_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwips(purpose_, {kInset, 60, kTextWidth - 2 * kInset, 1260});
    // The lambda returns the name and purpose, in the order of the label list, for an entry found
    // in data::sandpaperStandard, and nullopt for an entry that names no standard.
    tk::bindLookup(combo_, {name_, purpose_}, [](const std::string& entry, int) -> std::optional<QStringList> {
        if (auto standard = data::sandpaperStandard(entry)) return QStringList{tk::qs(standard->name), tk::qs(standard->purpose)};
        return std::nullopt;
    });

    // Lower frame: the products made of sandpaper, each button with its caption below it.
    auto* lower = new QGroupBox("Изделия из шкурки шлифовальной", this);
    lower->setObjectName("Рамка2");
    setTwips(lower, {127, 3120, 7215, 1935});
    frames_[1] = lower;
    // Copying the upper frame's window colour keeps both frames the same, so the upper frame's
    // background must already be set here.
    tk::setBackground(lower, upper->palette().color(QPalette::Window));  // Load's colour, as above

    // The gap divides what six buttons leave of the frame width into seven equal spaces: (7215 -
    // 6*975)/7 = 1365/7 = 195 twips. The first button starts at 195, and the second at 195 + 975 +
    // 195 = 1365.
    constexpr int kButtonW = 975, kButtonH = 855, kGap = (7215 - 6 * kButtonW) / 7, kTop = 420;
    int left = kGap;
    for (const auto& product : data::kSandpaperProductButtons) {
        auto* button = new tk::PictureButton(lower, tk::qs(product.button));
        setTwips(button, {left, kTop, kButtonW, kButtonH});
        // Each product window is named for its picture: F_disk shows disk.svg.
        const QString window = tk::qs(product.window);
        button->setPicture(":/coated/" + window.mid(2) + ".svg");
        button->setToolTip(tk::qs(product.caption).trimmed());
        // The window name is captured by value, so each button opens its own product's window.
        connect(button, &QPushButton::clicked, this, [window] { tk::show(window); });

        auto* caption = new QLabel(tk::qs(product.caption), lower);
        caption->setObjectName(tk::qs(product.label));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);
        // Each caption is one gap wider than its button and centred on it: for the first button,
        // left is 195 - 97 = 98, width is 975 + 195 = 1170, and top is 420 + 855 + 45 = 1320, just
        // under the button.
        setTwips(caption, {left - kGap / 2, kTop + kButtonH + 45, kButtonW + kGap, 390});
        left += kButtonW + kGap;
    }
}

void Swod_shkurka::load() {
    // Selecting the default entry after construction starts the upper frame on one standard rather
    // than an empty choice.
    combo_->setListIndex(data::kDefaultSandpaperIndex);
}

void Swod_shkurka::openStandard() {
    // When no window is found for the current combo text, the optional is empty and the click
    // opens nothing.
    if (auto window = data::sandpaperStandardWindow(tk::us(combo_->text()))) tk::show(tk::qs(*window));
}
