// The program's own start-up (as app/main.cpp runs it) in a real process, for checks of the
// environment it starts in. It claims the single-instance name given on the command line, reports
// on standard output what it did, and ends through End like a user closing the main window.
//
//   env_probe <instance name> [what]
//     (nothing)  show the main window, then End
//     hold       show the main window and keep it until standard input closes
//     mail       also open the About window and click the mail address
//     speed      also work the speed calculator with a comma and with a point
//     labels     also open every registered window and report each label whose text does not fit
//
// Lines written: "notice: <text>" for every message box (which it then dismisses), "shown Swod",
// the lines of the check, and "ended" just before returning.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "app/startup.h"
#include "toolkit/registry.h"

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) names << w->objectName();
    names.sort();
    return names;
}

// Room for the text inside a label: its contents less margin and indent.
QRect textRoom(const QLabel* l) {
    QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight) r.setRight(r.right() - indent);
        if (a & Qt::AlignTop) r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

bool isRich(const QLabel* l) {
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// Where the painted text of a plain label lands, in the label's pixels: the text is laid out as
// the label lays it out, drawn at the label's pixel density, and its ink measured. The font's
// empty margins above and below the letters may stand out of the label; ink may not.
QRect inkOf(const QLabel* l, const QRect& room) {
    const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect block = l->fontMetrics().boundingRect(room, flags, l->text());
    const int pad = 8;
    const qreal ratio = l->devicePixelRatioF();
    QImage image(((block.size() + QSize(2 * pad, 2 * pad)) * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(l->font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(pad, pad), block.size()), flags, l->text());
    }
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0) return {};
    const QRect ink(QPoint(int(std::floor(left / ratio)), int(std::floor(top / ratio))),
                    QPoint(int(std::ceil((right + 1) / ratio)) - 1, int(std::ceil((bottom + 1) / ratio)) - 1));
    return ink.translated(block.topLeft() - QPoint(pad, pad));
}

// Every label of the window with text: one line per label whose text stands out of it (plain
// text: its ink; rich text: its laid-out size). Returns the number of labels looked at.
int checkLabels(QWidget* window) {
    int checked = 0;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->window() != window) continue;
        ++checked;
        const QRect room = textRoom(l);
        QRect text;
        if (isRich(l)) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap()) doc.setTextWidth(room.width());
            text = QRect(room.topLeft(), QSize(qCeil(l->wordWrap() ? room.width() : doc.idealWidth()),
                                               qCeil(doc.size().height())));
        } else {
            text = inkOf(l, room);
        }
        // The label paints its whole rectangle less its frame; margins are its own room too.
        const QRect painted = l->rect().adjusted(l->frameWidth(), l->frameWidth(), -l->frameWidth(), -l->frameWidth());
        if (text.isEmpty() || painted.contains(text)) continue;
        say(QString("clipped: %1/%2 text at %3,%4 %5x%6 in %7x%8 \"%9\"")
                .arg(window->objectName(), l->objectName())
                .arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())
                .arg(painted.width()).arg(painted.height())
                .arg(QString(l->text()).replace('\n', "\\n")));
    }
    return checked;
}

void checkEveryWindow() {
    int labels = 0, windows = 0;
    for (const QString& name : tk::Registry::instance().names()) {
        QWidget* w = tk::show(name);
        if (!w) {
            say("not shown: " + name);
            continue;
        }
        QCoreApplication::processEvents();
        labels += checkLabels(w);
        ++windows;
        if (name != "Swod") w->close();
        QCoreApplication::processEvents();
    }
    say(QString("labels checked: %1 in %2 windows").arg(labels).arg(windows));
}

void mail() {
    QWidget* about = tk::show("Avtor");
    auto* address = about ? about->findChild<QLineEdit*>("Текст1") : nullptr;
    if (!address) return say("no mail address");
    click(address);
    QCoreApplication::processEvents();
    say("mail clicked; windows: " + visibleWindows().join(' '));
}

void speed() {
    QWidget* w = tk::show("Skorost");
    auto* d = w ? w->findChild<QLineEdit*>("Текст3") : nullptr;
    auto* input = w ? w->findChild<QLineEdit*>("Текст1") : nullptr;
    auto* result = w ? w->findChild<QLineEdit*>("Текст2") : nullptr;
    if (!d || !input || !result) return say("no calculator");
    type(d, "400");
    QStringList answers;
    for (const char* x : {"35,5", "35.5"}) {
        input->clear();
        type(input, QString::fromLatin1(x));
        answers << result->text();
    }
    say("speed: " + answers.join(' '));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepareApplication();
    if (argc < 2) return 2;
    setInstanceKey(QString::fromLocal8Bit(argv[1]));
    const QByteArray what = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    // A message box (the notice of a second copy) is reported and dismissed as a user would.
    QTimer boxes;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            say("notice: " + box->text() + "; windows: " + visibleWindows().join(' '));
            box->accept();
        }
    });
    boxes.start();

    if (!tk::show("Swod")) {
        say("ended");
        return 0;
    }
    say("shown Swod");
    if (what == "mail") mail();
    if (what == "speed") speed();
    if (what == "labels") checkEveryWindow();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    if (what == "hold") {
        QObject::connect(&input, &QSocketNotifier::activated, [&input] {
            char buffer[256];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                input.setEnabled(false);
                tk::Registry::instance().end();
            }
        });
    } else {
        input.setEnabled(false);
        QTimer::singleShot(0, [] { tk::Registry::instance().end(); });
    }
    const int code = QApplication::exec();
    deleteWindows();
    say("ended");
    return code;
}
