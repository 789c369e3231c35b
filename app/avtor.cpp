/*
 * Builds the About window: a panel split into a 3 x 3 grid with eight ring pictures around a
 * central wheel, text labels to its right, and a clickable contact field that hands a mailto URL
 * to tk::openUrl. A 150 ms timer calls step(), which copies one of eight hidden, pre-turned wheel
 * frames into the centre picture on each tick. After every full turn of eight frames, step() moves
 * the black border to the next ring picture clockwise. The frames are made once in the
 * constructor, so each tick only copies a path and an angle. Clicking the centre wheel closes the
 * window.
 */
#include "avtor.h"

#include <QLabel>
#include <QTimer>
#include <QUrl>

#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"

#ifndef SHL_VERSION
// When the build defines no version or date, the version label reads "0" with an empty date.
#define SHL_VERSION "0"
#endif
#ifndef SHL_RELEASE_DATE
#define SHL_RELEASE_DATE ""
#endif

using tk::tw;

namespace {

// The window's colour, given again to the contact field in load().
const QColor kBackground(255, 255, 245);

// Places of the ring, clockwise from the top left, as columns and rows of a 3 x 3 grid.
constexpr int kRingCell[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
// What each picture of the ring shows, for a screen reader.
constexpr const char* kRingNames[8] = {"Круг прямого профиля", "Чашка цилиндрическая", "Тарелка", "Круг отрезной",
                                       "Головка шлифовальная", "Брусок", "Сегмент", "Круг лепестковый"};

// A tk::label with the given size, underline and text colour, placed by a rectangle in twips that
// tk::twips converts.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& colour, double points,
              bool underline, QRect twips, Qt::Alignment align = Qt::AlignCenter) {
    QLabel* l = tk::label(parent, name, text, tk::twips(twips), align);
    l->setFont(tk::font("MS Sans Serif", points, true, underline));
    tk::setForeground(l, colour);
    return l;
}

}  // namespace

Avtor::Avtor() : tk::Window({"Avtor", "О программе", 9750, 4650, tk::Place::OwnerCentre, false, "Swod"}) {
    setFont(tk::sansSerif(8.25));
    tk::setBackground(this, kBackground);  // Load's colour, set before the controls take it

    auto* box = new QWidget(this);
    box->setObjectName("Рисунок1");
    box->setGeometry(tw(120), tw(120), tw(5320), tw(4390));
    tk::setBackground(box, tk::sysColor(tk::Sys::CaptionText));

    // Each ring picture is centred in its grid cell, e.g. column 2 gives x = 2 * cellW + (cellW -
    // picW) / 2; kRingCell never uses the middle cell {1, 1}, which is left to the wheel.
    const int cellW = box->width() / 3, cellH = box->height() / 3;
    const int picW = tw(1500), picH = tw(1240);
    for (int i = 0; i < 8; ++i) {
        auto* p = new tk::Picture(box, tk::arrayName("Изображение1", i));
        p->setPicture(QString(":/avtor/ring%1.svg").arg(i));
        p->setAccessibleName(kRingNames[i]);
        p->setGeometry(kRingCell[i][0] * cellW + (cellW - picW) / 2, kRingCell[i][1] * cellH + (cellH - picH) / 2,
                       picW, picH);
        ringPictures_[i] = p;
    }

    centre_ = new tk::Picture(box, "Изображение2");
    centre_->setToolTip("Выход");
    // The wheel, tw(930) square, is centred in the panel, that is in the empty middle cell.
    centre_->setGeometry((box->width() - tw(930)) / 2, (box->height() - tw(930)) / 2, tw(930), tw(930));
    centre_->setCursor(Qt::PointingHandCursor);
    connect(centre_, &tk::Picture::clicked, this, &QWidget::close);
    centre_->setPicture(":/avtor/wheel.svg");

    // The frames of the animation lie below the client area and are never seen.
    for (int i = 0; i < 8; ++i) {
        auto* f = new tk::Picture(this, tk::arrayName("Изображение3", i));
        // Frame i is the wheel turned 45 * i degrees, so the eight frames make one full turn.
        f->setPicture(":/avtor/wheel.svg", 45.0 * i);
        // Placed below the window's height of 4650 twips and hidden; they serve only as sources
        // for copyPicture in step().
        f->setGeometry(tw(120) + i * tw(930), tw(4650) + tw(200), tw(930), tw(930));
        f->hide();
        frames_[i] = f;
    }

    label(this, "Метка2", "Шлифарий", QColor(192, 0, 0), 13.5, true, {5560, 300, 4070, 480});
    label(this, "Метка5", QString("Версия %1 от %2").arg(SHL_VERSION, SHL_RELEASE_DATE), QColor(128, 0, 0), 12,
          false, {5560, 1020, 4070, 420});
    label(this, "Метка3", "Справочник по абразивному инструменту. Разработка: мастерская «Шлифарий»",
          QColor(0, 0, 192), 12, false, {5560, 1620, 4070, 1260});
    label(this, "Метка7", "E-mail:", QColor(192, 64, 0), 12, false, {5560, 3300, 1050, 360},
          Qt::AlignLeft | Qt::AlignVCenter);

    auto* mail = new tk::ClickLineEdit(this, "Текст1");
    mail->setText(address());
    mail->setReadOnly(true);
    mail->setFrame(false);
    mail->setFont(tk::font("MS Sans Serif", 12, true));
    tk::setForeground(mail, QColor(192, 0, 0));
    mail->setToolTip("Чтобы написать письмо кликните на адрес");
    mail->setCursor(Qt::PointingHandCursor);
    mail->setGeometry(tw(6660), tw(3300), tw(2970), tw(360));
    tk::installFiltr(mail);
    connect(mail, &tk::ClickLineEdit::clicked, this, &Avtor::writeMail);

    timer_ = new QTimer(this);
    timer_->setObjectName("Часы1");
    // At 150 ms a frame, one wheel turn takes 8 * 150 = 1.2 s, and the border visits all eight
    // ring pictures in 9.6 s.
    timer_->setInterval(150);
    connect(timer_, &QTimer::timeout, this, &Avtor::step);
    timer_->start();
}

void Avtor::load() {
    tk::setBackground(findChild<QWidget*>("Текст1"), kBackground);
    tk::Naverh(this);
}

// Trace: with frame_ 7, frame 7 is shown, frame_ reaches 8 and wraps to 0, and ring_ moves on;
// ring_ 8 wraps to 0 in the next line.
void Avtor::step() {
    centre_->copyPicture(frames_[frame_]);
    if (++frame_ == 8) {
        frame_ = 0;
        ++ring_;
    }
    if (ring_ == 8) ring_ = 0;
    // setBorder repaints only on a change, so only the old and the new bordered pictures repaint.
    for (int i = 0; i < 8; ++i) ringPictures_[i]->setBorder(i == ring_);
}

QString Avtor::address() { return QStringLiteral("shlifariy@example.org"); }

QUrl Avtor::mailUrl() {
    // The subject is percent-encoded from UTF-8; in the address "@" is left as it is, and
    // StrictMode takes the already-encoded text without re-encoding it.
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Шлифарий"));
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address(), "@") + "?Subject=" + subject,
                             QUrl::StrictMode);
}

void Avtor::writeMail() { tk::openUrl(mailUrl()); }
