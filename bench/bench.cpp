// Start-up and window-opening cost of the program against a bare Qt window with a few
// controls, measured in the same run. Prints medians and ratios; the goal for the main
// window is at most 1.2 times the bare window's start-up.
//
//   shl_bench            run everything and print the report
//   shl_bench swod|bare  (internal) start, show one window, print "shown" once painted, exit
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "app/toolkit/registry.h"

namespace {

// A plain window as a baseline: a combo box, a label and a few buttons.
QWidget* bareWindow() {
    auto* w = new QWidget;
    w->setFixedSize(443, 404);
    auto* combo = new QComboBox(w);
    combo->setGeometry(8, 30, 409, 21);
    for (int i = 0; i < 105; ++i) combo->addItem(QString("Термин %1").arg(i));
    auto* label = new QLabel("Определение выбранного термина", w);
    label->setGeometry(8, 60, 409, 80);
    label->setWordWrap(true);
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QString("Кнопка %1").arg(i), w);
        b->setGeometry(8 + (i % 4) * 108, 160 + (i / 4) * 120, 97, 81);
    }
    return w;
}

// Shows the window and waits until it has been painted once.
void showAndPaint(QWidget* w) {
    w->show();
    QCoreApplication::processEvents();
    w->grab();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

int child(const QString& mode, int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget* w = nullptr;
    if (mode == "swod") {
        prepareApplication();
        setInstanceKey(QString("shlifariy-bench-%1").arg(QCoreApplication::applicationPid()));
        w = tk::show("Swod");
    } else {
        w = bareWindow();
    }
    if (!w) return 1;
    showAndPaint(w);
    std::printf("shown\n");
    std::fflush(stdout);
    deleteWindows();
    return 0;
}

double startOnce(const QString& self, const QString& mode) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(self, {mode});
    p.waitForReadyRead(30000);
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(30000);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) return child(QString::fromLatin1(argv[1]), argc, argv);

    const QString self = QString::fromLocal8Bit(argv[0]);
    const int runs = 15;
    std::vector<double> swod, bare;
    startOnce(self, "bare");  // warm the caches of both
    startOnce(self, "swod");
    for (int i = 0; i < runs; ++i) {
        bare.push_back(startOnce(self, "bare"));
        swod.push_back(startOnce(self, "swod"));
    }
    const double startRatio = median(swod) / median(bare);
    std::printf("start-up to window shown (median of %d): bare %.1f ms, Swod %.1f ms, ratio %.2f (goal <= 1.20)\n",
                runs, median(bare), median(swod), startRatio);

    QApplication app(argc, argv);
    prepareApplication();
    setInstanceKey(QString("shlifariy-bench-%1").arg(QCoreApplication::applicationPid()));
    std::vector<double> bareOpen;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        QWidget* w = bareWindow();
        showAndPaint(w);
        bareOpen.push_back(t.nsecsElapsed() / 1e6);
        delete w;
    }
    const double base = median(bareOpen);
    std::printf("build and show, bare window: %.2f ms\n", base);
    for (const QString& name : tk::Registry::instance().names()) {
        std::vector<double> times;
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer t;
            t.start();
            QWidget* w = tk::show(name);
            if (!w) break;
            showAndPaint(w);
            times.push_back(t.nsecsElapsed() / 1e6);
            delete w;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("build and show, %-14s %7.2f ms  ratio %.2f\n", qPrintable(name + ":"), median(times),
                    median(times) / base);
    }
    deleteWindows();
    return startRatio <= 1.2 ? 0 : 1;
}
