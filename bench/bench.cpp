// Start-up and window-opening cost of the program against a bare Qt window with a few
// controls, measured in the same run. Prints medians and ratios; the goal for the main
// window is at most 1.2 times the bare window's start-up.
//
//   shl_bench            run everything and print the report
//   shl_bench swod       (internal) start the program's way, show Swod, print "shown" once painted
//   shl_bench bare       (internal) the same set-up, but the bare window instead of Swod
// The baseline process is shl_bench_bare, which links Qt alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "toolkit/registry.h"
#include "bench/bare_window.h"

namespace {

using bench::bareWindow;
using bench::showAndPaint;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray mode = argv[1];
    prepareApplication();
    setInstanceKey(QString("shlifariy-bench-%1").arg(QCoreApplication::applicationPid()));
    QWidget* w = mode == "swod" ? static_cast<QWidget*>(tk::show("Swod")) : bareWindow();
    if (!w) return 1;
    showAndPaint(w);
    std::printf("shown\n");
    std::fflush(stdout);
    deleteWindows();
    return 0;
}

double startOnce(const QString& program, const QStringList& arguments) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, arguments);
    p.waitForReadyRead(30000);
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(30000);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) return child(argc, argv);

    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString bare = self + "_bare";
    const int runs = 15;
    std::vector<double> swod, bareTimes;
    startOnce(bare, {});  // warm the caches of both
    startOnce(self, {"swod"});
    std::vector<double> prepared;
    for (int i = 0; i < runs; ++i) {
        prepared.push_back(startOnce(self, {"bare"}));
        bareTimes.push_back(startOnce(bare, {}));
        swod.push_back(startOnce(self, {"swod"}));
    }
    std::printf("start-up of the program's set-up with the bare window instead of Swod: %.1f ms\n",
                median(prepared));
    const double startRatio = median(swod) / median(bareTimes);
    std::printf("start-up to window shown (median of %d): bare %.1f ms, Swod %.1f ms, ratio %.2f (goal <= 1.20)\n",
                runs, median(bareTimes), median(swod), startRatio);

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
