/*
 * Builds the main window: a menu bar, a framed glossary drop-down whose chosen term's definition
 * shows in a label below it, and seven picture buttons, each opening another window by its
 * registered name through tk::show. The kSections table drives both the prerendering of the button
 * pictures at the screen's pixel ratio and the making of the buttons and their captions, so one
 * row adds a section. load() selects the first glossary term and then runs the single-instance
 * check.
 */
#include "swod.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>

#include "toolkit/instance_guard.h"
#include "toolkit/lists.h"
#include "toolkit/lookup.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"
#include "data/glossary.h"

using tk::tw;

namespace {

// The client area below the menu bar; it draws the dark-blue and white lines along its top edge.
class Client : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Two one-pixel lines across the top edge: dark blue at y 0, white at y 1.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(0, 0, 128));
        p.drawLine(0, 0, width(), 0);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, 1, width(), 1);
    }
};

// Object names of the button and its caption, the caption text, the registered window name to
// open, the picture resource and a system colour; places are in twips, with the caption centred
// under the button at captionTop and captionWidth wide.
struct SectionButton {
    const char* button;
    const char* label;
    const char* caption;
    const char* opens;
    const char* picture;
    tk::Sys background;
    int left, top, width, captionTop, captionWidth;
};

// The section buttons: which window each opens, its picture and its place.
constexpr SectionButton kSections[] = {
    {"Комманда1", "Метка3", "Круги шлифовальные", "Primer", ":/swod/primer.svg", tk::Sys::Desktop,
     120, 2160, 1455, 3480, 1620},
    {"Комманда3", "Метка4", "Круги отрезные", "Primer_otr", ":/swod/primer_otr.svg", tk::Sys::CaptionText,
     1800, 2160, 1455, 3480, 1620},
    {"Комманда4", "Метка2", "Головки шлифовальные", "Primer_gol", ":/swod/primer_gol.svg", tk::Sys::MenuText,
     3360, 2160, 1455, 3480, 1620},
    {"Комманда5", "Метка1", "Сегменты шлифовальные", "Primer_seg", ":/swod/primer_seg.svg", tk::Sys::CaptionText,
     5040, 2160, 1455, 3480, 1620},
    {"Комманда6", "Метка6", "Бруски шлифовальные", "Primer_brus", ":/swod/primer_brus.svg", tk::Sys::CaptionText,
     120, 3960, 1455, 5280, 1620},
    {"Комманда7", "Метка7", "Шкурка шлифовальная и изделия из нее", "Swod_shkurka", ":/swod/shkurka.svg",
     tk::Sys::CaptionText, 2400, 3960, 1695, 5280, 2100},
    {"Комманда2", "Метка5", "Соответствие стандартов", "sootwet", ":/swod/sootwet.svg", tk::Sys::ActiveBorder,
     4920, 3960, 1455, 5280, 1620},
};

}  // namespace

Swod::Swod() : tk::Window({"Swod", "Шлифарий", 6645, 5760, tk::Place::ScreenCentre, true, {}, false}) {
    // The button pictures are rendered on a worker while the window is being built.
    std::vector<tk::PictureJob> pictures;
    const qreal dpr = qApp->devicePixelRatio();
    for (const SectionButton& s : kSections) {
        // The picture area of a button of this row's width and the common height of 1215 twips, so
        // the prerendered size matches the button it will be drawn in.
        const QSize box = tk::PictureButton::pictureRect(QSize(tw(s.width), tw(1215))).size();
        pictures.push_back({s.picture, tk::deviceSize(box, dpr), 0.0, dpr});
    }
    tk::prerender(std::move(pictures));
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, QColor(215, 235, 235));  // Load's colour, set before the controls take it

    auto* menu = new QMenuBar(this);
    menu->setObjectName("Меню");
    QAction* exitAction = menu->addAction("Выход");
    exitAction->setObjectName("Exit_");
    QAction* decoderAction = menu->addAction("Расшифровка");
    decoderAction->setObjectName("Rasshifr_");
    decoderAction->setShortcut(QKeySequence("Ctrl+D"));
    // Ctrl+D works from any window of the program; the search shortcut works only inside this
    // window, through addAction below.
    decoderAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(decoderAction, &QAction::triggered, this, [] { tk::show("Rasshifrovka"); });
    QAction* aboutAction = menu->addAction("О программе");
    aboutAction->setObjectName("O_prog");
    QAction* searchAction = menu->addAction("Поиск");
    searchAction->setObjectName("Poisk_");
    searchAction->setShortcut(QKeySequence("Ctrl+F"));
    addAction(searchAction);  // the shortcut works wherever the focus is in the window
    // Exit ends through the registry, not by closing only this window.
    connect(exitAction, &QAction::triggered, this, [] { tk::Registry::instance().end(); });
    connect(aboutAction, &QAction::triggered, this, [] { tk::show("Avtor"); });
    connect(searchAction, &QAction::triggered, this, [] { tk::show("Poisk"); });
    // The client area starts where the menu bar's preferred height ends, and setClientTop is given
    // the same value.
    const int menuHeight = menu->sizeHint().height();
    menu->setGeometry(0, 0, tw(6645), menuHeight);
    setClientTop(menuHeight);

    auto* client = new Client(this);
    client->setGeometry(0, menuHeight, tw(6645), tw(5760));

    auto* frame = new QGroupBox("Основные термины", client);
    frame->setObjectName("Рамка1");
    frame->setGeometry(tw(135), tw(75), tw(6375), tw(1935));
    frame_ = frame;
    tk::setBackground(frame, QColor(250, 250, 245));  // Load's colour, set before the controls take it
    // The definition label is transparent over the frame, so it shows the frame's colour.

    text_ = tk::label(frame, "Текст1", "Метка1", tk::twips(120, 630, 6135, 1215));
    // The entries are the term column of kGlossary, with at most 16 shown at once; the callback
    // gives text_ the term's definition as a one-item list, or nothing when glossaryDefinition
    // finds none.
    combo_ = tk::lookupDropDown(
        frame,
        {.name = "Комбо1",
         .place = tk::twips(120, 270, 6135, 315),
         .entries = tk::column(data::kGlossary, &data::GlossaryTerm::term),
         .maxVisible = 16},
        {text_}, [](const std::string& term, int) -> std::optional<QStringList> {
            if (auto definition = data::glossaryDefinition(term)) return QStringList{tk::qs(*definition)};
            return std::nullopt;
        });

    for (const SectionButton& s : kSections) {
        auto* button = new tk::PictureButton(client, s.button);
        button->setGeometry(tw(s.left), tw(s.top), tw(s.width), tw(1215));
        button->setPicture(s.picture);
        button->setToolTip(s.caption);
        tk::setBackground(button, tk::sysColor(s.background));
        // Copied into a QString captured by value, so each button's lambda keeps its own window
        // name.
        const QString opens = s.opens;
        connect(button, &QPushButton::clicked, this, [opens] { tk::show(opens); });

        auto* label = new QLabel(s.caption, client);
        label->setObjectName(s.label);
        // E.g. the first row: 120 + 1455 / 2 = 847, so its 1620-wide caption starts at 847 - 810 =
        // 37 twips.
        const int centre = s.left + s.width / 2;
        label->setGeometry(tw(centre - s.captionWidth / 2), tw(s.captionTop), tw(s.captionWidth), tw(480));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
    }
}

void Swod::load() {
    // The first glossary term is selected before the single-instance check runs.
    combo_->setListIndex(0);
    tk::checkSingleInstance();
}

// Emits the drop-down's clicked signal itself, so whatever handles a click runs again.
void Swod::AA() { emit combo_->clicked(); }
