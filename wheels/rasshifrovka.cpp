/*
 * Decodes a typed tool marking and lays out its elements, the size check, a translation and a
 * speed verdict. Each edit of the input line runs decode, which stores the result of
 * data::decodeMarking in decoded_, rebuilds the grid of coloured element boxes and meaning labels
 * inside the scroll area, fills the size check and translation, and then runs judge. judge
 * combines the stored decoded_ with the spindle speed text, so it also runs alone whenever that
 * text changes. Clicking a box that names a window opens it and chooses the element's entries
 * there through selectEntry.
 */
#include "rasshifrovka.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "families/designation_window.h"
#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"

using tk::tw;

namespace {

// kNotRead is the background of unread elements, kAlarm the text colour of failures and unread
// parts, kSafe the colour of a favourable verdict.
const QColor kBackground(245, 245, 240);
const QColor kNotRead(255, 255, 255);
const QColor kAlarm(192, 0, 0);
const QColor kSafe(0, 112, 0);

// The element colours of the designation examples, one per part of a marking.
QColor colourOf(data::MarkingPart part) {
    using P = data::MarkingPart;
    namespace pal = designation::palette;
    switch (part) {
        case P::TypeSize: return pal::kWhite;
        case P::Grade: return pal::kGreen;
        case P::Grit: return pal::kPeach;
        case P::Hardness:
        case P::SoundIndex: return pal::kPink;
        case P::Structure: return pal::kYellow;
        case P::Bond:
        case P::Purpose: return pal::kBlue;
        case P::Speed: return pal::kRose;
        case P::Accuracy: return pal::kCyan;
        case P::Unbalance: return pal::kGrey;
        case P::Standard: return pal::kStandard;
        case P::Base: return pal::kYellow;
        case P::Unknown: return kNotRead;
    }
    // Reached only for a value outside the listed enumerators.
    return kNotRead;
}

// Chooses the entry in a list, or types it into an input line: its index (0 for a line), or
// -1 when the list has no such entry.
int choose(QWidget* list, const QString& entry) {
    // An input line accepts any entry, so this path always reports success.
    if (auto* line = qobject_cast<QLineEdit*>(list)) {
        line->setText(entry);
        return 0;
    }
    // A null widget (no child of that name) fails every cast and yields -1. List text is trimmed
    // before comparison because entries may be padded with spaces; the entry itself is not
    // trimmed, and the first matching row wins.
    if (auto* combo = qobject_cast<tk::ComboBox*>(list)) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).trimmed() == entry) {
                combo->setListIndex(i);
                return i;
            }
    } else if (auto* box = qobject_cast<tk::ListBox*>(list)) {
        for (int i = 0; i < box->count(); ++i)
            if (box->entry(i).trimmed() == entry) {
                box->setListIndex(i);
                return i;
            }
    }
    return -1;
}

// Chooses each of the entries as a user would: "D=500|H=305|T=50" in the lists (or input
// lines) of those names, one after the other (each choice refills the lists after it); a bare
// "24А" in the first list of the window that holds it.
void selectEntry(QWidget* window, const QString& entries) {
    // Nothing is chosen when no window was opened or the element carries no entries.
    if (!window || entries.isEmpty()) return;
    for (const QString& piece : entries.split('|')) {
        const qsizetype equals = piece.indexOf('=');
        // "D=500" splits into the child name "D" and the entry "500"; a piece without '=' or
        // starting with it takes the bare path below.
        if (equals > 0) {
            choose(window->findChild<QWidget*>(piece.left(equals)), piece.mid(equals + 1));
            continue;
        }
        // Input lines are skipped here, since choose would accept the bare entry in the first one
        // found; the search stops at the first list that holds the entry.
        for (QWidget* list : window->findChildren<QWidget*>())
            if (!qobject_cast<QLineEdit*>(list) && choose(list, piece) >= 0) break;
    }
}

}  // namespace

Rasshifrovka::Rasshifrovka()
    : tk::Window({"Rasshifrovka", "Расшифровка обозначения", 9600, 7560, tk::Place::OwnerCentre, true, "Swod"}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, kBackground);

    tk::label(this, "Метка1", "Обозначение инструмента:", tk::twips(240, 180, 9120, 255));
    input_ = new QLineEdit(this);
    input_->setObjectName("Vvod");
    input_->setGeometry(tk::twips(240, 450, 9120, 375));
    input_->setFont(tk::font("Arial", 11, true));
    input_->setPlaceholderText("например: 1 500x50x305 24А 10-П С2 7 К5 35 м/с А 1 кл. ГОСТ 2424-83");
    // Every keystroke decodes afresh, including emptying the line.
    connect(input_, &QLineEdit::textChanged, this, &Rasshifrovka::decode);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("Elementy");
    scroll_->setAccessibleName("Элементы обозначения");
    scroll_->setGeometry(tk::twips(240, 960, 9120, 4200));
    // Not resizable: decode sizes rows_ itself so that long markings scroll.
    scroll_->setWidgetResizable(false);
    tk::setBackground(scroll_->viewport(), Qt::white);
    rows_ = new QWidget;
    tk::setBackground(rows_, Qt::white);
    scroll_->setWidget(rows_);

    tk::label(this, "Метка2", "Размеры:", tk::twips(240, 5280, 2040, 255));
    sizeCheck_ = tk::label(this, "Ryad", {}, tk::twips(2280, 5280, 7080, 480));
    sizeCheck_->setWordWrap(true);

    tk::label(this, "Метка4", "Перевод:", tk::twips(240, 5820, 2040, 255));
    translation_ = tk::label(this, "Perevod", {}, tk::twips(2280, 5820, 7080, 255));
    translation_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    tk::label(this, "Метка3", "Частота вращения шпинделя, об/мин:", tk::twips(240, 6270, 3600, 255));
    revolutions_ = new QLineEdit(this);
    revolutions_->setObjectName("Oboroty");
    revolutions_->setGeometry(tk::twips(3840, 6225, 1500, 345));
    connect(revolutions_, &QLineEdit::textChanged, this, &Rasshifrovka::judge);
    verdict_ = tk::label(this, "Bezopasnost", {}, tk::twips(240, 6660, 9120, 780));
    verdict_->setWordWrap(true);

    // Builds the empty state and runs judge once before any typing.
    decode();
}

void Rasshifrovka::decode() {
    decoded_ = data::decodeMarking(tk::us(input_->text()));
    // A widget holds only one layout, so the old grid goes before a new one is made; the direct
    // children removed are the previous boxes and meanings, with their click connections.
    delete rows_->layout();
    qDeleteAll(rows_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));

    auto* grid = new QGridLayout(rows_);
    grid->setContentsMargins(tw(90), tw(90), tw(90), tw(90));
    grid->setHorizontalSpacing(tw(120));
    grid->setVerticalSpacing(tw(60));
    const QFont boxFont = tk::font("Arial", 12, true);
    std::vector<QLabel*> boxes, meanings;
    int row = 0;
    for (const data::MarkingElement& e : decoded_.elements) {
        auto* box = new tk::ClickLabel(tk::qs(e.text), rows_, tk::arrayName("Element", row));
        box->setFont(boxFont);
        box->setAlignment(Qt::AlignCenter);
        box->setFrameShape(QFrame::Box);
        box->setMargin(tw(45));
        box->setAutoFillBackground(true);
        tk::setBackground(box, colourOf(e.part));
        // Unread elements keep the white background but get red text.
        if (e.part == data::MarkingPart::Unknown) tk::setForeground(box, kAlarm);
        // Only elements that name a window become clickable; the lambda copies the window and
        // entry strings because e lives in decoded_, which the next decode replaces.
        if (!e.window.empty()) {
            box->setCursor(Qt::PointingHandCursor);
            box->setToolTip("Открыть окно: " + tk::qs(data::partName(e.part)));
            const QString window = tk::qs(e.window), entry = tk::qs(e.entry);
            connect(box, &tk::ClickLabel::clicked, this, [window, entry] { selectEntry(tk::show(window), entry); });
        }
        auto* meaning = new QLabel(rows_);
        meaning->setObjectName(tk::arrayName("Znachenie", row));
        // Meanings are shown as rich text, so both the meaning and the part name are HTML-escaped;
        // unread parts get no bold part-name prefix.
        const QString text = tk::qs(e.meaning).toHtmlEscaped();
        meaning->setText(e.part == data::MarkingPart::Unknown
                             ? text
                             : "<b>" + tk::qs(data::partName(e.part)).toHtmlEscaped() + ":</b> " + text);
        meaning->setWordWrap(true);
        meaning->setTextFormat(Qt::RichText);
        if (e.part == data::MarkingPart::Unknown) tk::setForeground(meaning, kAlarm);
        grid->addWidget(box, row, 0, Qt::AlignTop);
        grid->addWidget(meaning, row, 1);
        box->show();  // shown now, so that the layout counts them when it sizes the rows
        meaning->show();
        boxes.push_back(box);
        meanings.push_back(meaning);
        ++row;
    }
    // A wrapped meaning keeps the height of all its lines: the column gets the width that
    // the widest box leaves, and each meaning the height its text needs at that width.
    int boxWidth = 0;
    for (QLabel* box : boxes) boxWidth = std::max(boxWidth, box->sizeHint().width());
    // Room for the vertical bar is reserved even when it is not shown; for example, a 600-pixel
    // area with a 1-pixel frame and a 17-pixel bar leaves 581.
    const int inner = scroll_->width() - 2 * scroll_->frameWidth() - scroll_->verticalScrollBar()->sizeHint().width();
    // Subtracts both grid margins, the column spacing and the widest box, leaving the meaning
    // column's width.
    const int width = inner - 2 * tw(90) - tw(120) - boxWidth;
    for (QLabel* meaning : meanings) {
        meaning->setFixedWidth(width);
        // The minimum height is the height of the wrapped text at that width, so no line is
        // clipped.
        meaning->setMinimumHeight(meaning->heightForWidth(width));
    }
    // A long marking scrolls rather than squeezing its rows.
    grid->activate();
    // Never shorter than the viewport, so a short marking fills the view; a taller grid makes
    // rows_ taller and the area scrolls.
    rows_->resize(inner, std::max(scroll_->height() - 2 * scroll_->frameWidth(), grid->minimumSize().height()));
    grid->setColumnStretch(1, 1);
    // The stretch row below the last element keeps the rows packed at the top.
    grid->setRowStretch(row, 1);

    sizeCheck_->setText(tk::qs(decoded_.sizeCheck));
    translation_->setText(tk::qs(decoded_.national.empty() ? data::internationalMarking(decoded_) : decoded_.national));
    // A size check that begins with "нет" is shown in kAlarm.
    tk::setForeground(sizeCheck_, decoded_.sizeCheck.starts_with("нет") ? kAlarm : palette().color(QPalette::WindowText));
    judge();
}

void Rasshifrovka::judge() {
    // The verdict comes from the stored decode and the raw speed text; only a verdict beginning
    // with "Можно" is shown in kSafe.
    const std::string verdict = data::safetyVerdict(decoded_, tk::us(revolutions_->text()));
    verdict_->setText(tk::qs(verdict));
    QFont f = verdict_->font();
    f.setPointSizeF(10);
    verdict_->setFont(f);
    tk::setForeground(verdict_, verdict.starts_with("Можно") ? kSafe : kAlarm);
}
