// Start-up and window-opening cost of the program against a bare Qt window with a few
// controls, measured in the same run. Prints medians and ratios; the goal for the main
// window is at most 1.2 times the bare window's start-up.
//
//   shl_bench            run everything and print the report (one table; non-zero exit when a goal is missed)
//   shl_bench swod       (internal) start the program's way, show Swod, print "shown <resident bytes>"
//   shl_bench bare       (internal) the same set-up, but the bare window instead of Swod
//   shl_bench open W     (internal) the bare window, then window W alone in openMeasured (for a profiler)
//   shl_bench again W    (internal) as open, but W is built, shown and deleted once before the measured opening
//   shl_bench all        (internal) Swod, then every registered window open at once: "shown <resident bytes>"
//   shl_bench first W    (internal) Swod as the program starts, then W built and shown: "opened <ms>"
// With valgrind installed it also counts the instructions of the start-up of both under callgrind.
// The baseline process is shl_bench_bare, which links Qt alone.
#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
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

// Opens one window and waits for its first paint; kept out of line so a profiler can count it alone.
[[gnu::noinline]] void openMeasured(const QString& name) {
    if (QWidget* w = tk::show(name)) showAndPaint(w);
}

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray mode = argv[1];
    prepareApplication();
    setInstanceKey(QString("shlifariy-bench-%1").arg(QCoreApplication::applicationPid()));
    QWidget* w = mode == "bare" || mode == "open" || mode == "again" ? bareWindow() : static_cast<QWidget*>(tk::show("Swod"));
    if (!w) return 1;
    showAndPaint(w);
    if (mode == "first" && argc > 2) {  // what a user waits for on opening a window the first time
        QElapsedTimer t;
        t.start();
        openMeasured(QString::fromLocal8Bit(argv[2]));
        std::printf("opened %.3f\n", t.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        deleteWindows();
        return 0;
    }
    if (mode == "again" && argc > 2) {  // a first build and show that is not counted, then the measured one
        if (QWidget* first = tk::show(QString::fromLocal8Bit(argv[2]))) {
            showAndPaint(first);
            delete first;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if ((mode == "open" || mode == "again") && argc > 2) openMeasured(QString::fromLocal8Bit(argv[2]));
    if (mode == "all")
        for (const QString& name : tk::Registry::instance().names())
            if (QWidget* other = tk::show(name)) showAndPaint(other);
    // Where the memory is: the windows' pixel buffers (what the program keeps of each shown
    // window's pixels, width x height x 4 bytes at the device scale) and the heap in use.
    long buffers = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (const QBackingStore* store = t->isVisible() ? t->backingStore() : nullptr) {
            const QSize px = store->size() * t->devicePixelRatioF();
            buffers += long(px.width()) * px.height() * 4;
        }
    std::printf("shown %ld %ld %ld\n", bench::residentBytes(), buffers, long(mallinfo2().uordblks));
    std::fflush(stdout);
    deleteWindows();
    return 0;
}

struct Start {
    double ms = 0;
    long resident = 0;
    long buffers = 0;  // the shown windows' pixel buffers
    long heap = 0;     // heap in use
};

Start startOnce(const QString& program, const QStringList& arguments) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, arguments);
    p.waitForReadyRead(30000);
    Start s{t.nsecsElapsed() / 1e6, 0};
    const QString line = QString::fromLatin1(p.readLine()).trimmed();
    s.resident = line.section(' ', 1, 1).toLong();
    s.buffers = line.section(' ', 2, 2).toLong();
    s.heap = line.section(' ', 3, 3).toLong();
    p.waitForFinished(30000);
    return s;
}

// Instructions of all threads of a start-up under callgrind, or 0 without valgrind.
double instructions(const QString& program, const QStringList& arguments) {
    const QString out = QDir::temp().filePath(QString("shl-callgrind-%1.out").arg(QCoreApplication::applicationPid()));
    QProcess p;
    p.start("valgrind", QStringList{"--tool=callgrind", "--callgrind-out-file=" + out} + QStringList{program} + arguments);
    if (!p.waitForFinished(600000) || p.exitCode() != 0) return 0;
    QFile f(out);
    double total = 0;
    if (f.open(QIODevice::ReadOnly))
        while (!f.atEnd()) {
            const QByteArray line = f.readLine();
            if (line.startsWith("totals:") || line.startsWith("summary:")) total = line.split(' ').value(1).trimmed().toDouble();
        }
    QFile::remove(out);
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1) return child(argc, argv);

    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString bare = self + "_bare";
    const int runs = 15;
    std::vector<double> swod, bareTimes, prepared;
    std::vector<double> swodResident, bareResident;
    startOnce(bare, {});  // warm the caches of both
    startOnce(self, {"swod"});
    for (int i = 0; i < runs; ++i) {
        prepared.push_back(startOnce(self, {"bare"}).ms);
        const Start b = startOnce(bare, {});
        const Start s = startOnce(self, {"swod"});
        bareTimes.push_back(b.ms);
        bareResident.push_back(b.resident);
        swod.push_back(s.ms);
        swodResident.push_back(s.resident);
    }
    // Every window open, five times: the run of median resident memory (a window that animates,
    // the About window, may or may not hold its pixels at the moment of measuring).
    std::vector<Start> alls;
    for (int i = 0; i < 5; ++i) alls.push_back(startOnce(self, {"all"}));
    std::sort(alls.begin(), alls.end(), [](const Start& a, const Start& b) { return a.resident < b.resident; });
    const Start all = alls[alls.size() / 2];
    const double startRatio = median(swod) / median(bareTimes);
    const double residentRatio = median(swodResident) / median(bareResident);
    const double allRatio = all.resident / median(bareResident);
    const double swodInstr = instructions(self, {"swod"});
    const double bareInstr = swodInstr > 0 ? instructions(bare, {}) : 0;
    const double instrRatio = bareInstr > 0 ? swodInstr / bareInstr : 0;

    bool missed = false;
    auto row = [&](const char* figure, double program, double base, const char* unit, double ratio, double goal) {
        const bool ok = ratio <= goal;
        missed = missed || !ok;
        std::printf("| %-58s | %10.1f %-3s | %10.1f %-3s | %5.2f | <= %.2f %s |\n", figure, program, unit, base, unit, ratio,
                    goal, ok ? "ok" : "MISSED");
    };
    std::printf("| %-58s | %14s | %14s | %5s | %12s |\n", "figure", "program", "bare Qt", "ratio", "goal");
    row("start-up to Swod painted, wall, median of alternating runs", median(swod), median(bareTimes), "ms", startRatio,
        1.20);
    if (instrRatio > 0)
        row("start-up until Swod shown, instructions (callgrind)", swodInstr / 1e6, bareInstr / 1e6, "M", instrRatio,
            1.30);
    else
        std::printf("| %-58s | %45s |\n", "start-up instructions (callgrind)", "valgrind not installed: not measured");
    row("resident memory, Swod shown", median(swodResident) / 1048576.0, median(bareResident) / 1048576.0, "MB",
        residentRatio, 1.15);
    row("resident memory, every window open (median of 5 programs)", all.resident / 1048576.0, median(bareResident) / 1048576.0,
        "MB", allRatio, 1.50);
    std::printf("  of which with every window open: the windows' pixel buffers %.1f MB, heap in use %.1f MB, the rest "
                "(code, fonts and other mapped files, allocator slack) %.1f MB\n",
                all.buffers / 1048576.0, all.heap / 1048576.0, (all.resident - all.buffers - all.heap) / 1048576.0);
    std::printf("start-up of the program's set-up with the bare window instead of Swod: %.1f ms\n", median(prepared));

    QApplication app(argc, argv);
    prepareApplication();
    setInstanceKey(QString("shlifariy-bench-%1").arg(QCoreApplication::applicationPid()));
    {  // fonts and styles loaded, as before any window opens in the program
        QWidget* w = bareWindow();
        showAndPaint(w);
        delete w;
    }
    const double bareStart = median(bareTimes);
    std::printf("first build and show of each window in a program just started (median of 9 starts), against a bare "
                "start-up of %.1f ms (goal <= 0.25):\n",
                bareStart);
    for (const QString& name : tk::Registry::instance().names()) {
        // The first opening, in a program just started with Swod shown, as a user meets it; the
        // median of several started programs, since one opening is over in a few milliseconds.
        std::vector<double> first;
        for (int i = 0; i < 9; ++i) {
            QProcess p;
            p.start(self, {"first", name});
            p.waitForFinished(30000);
            const QString line = QString::fromLatin1(p.readAllStandardOutput()).section('\n', 0, 0).trimmed();
            if (line.startsWith("opened ")) first.push_back(line.section(' ', 1, 1).toDouble());
        }
        std::vector<double> times;  // opened again and again in this process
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
        const double firstMs = median(first);
        const double fraction = firstMs / bareStart;
        missed = missed || fraction > 0.25 || first.empty();
        std::printf("  %-14s first %7.2f ms (%.2f of a bare start)  again %7.2f ms %s\n", qPrintable(name + ":"), firstMs,
                    fraction, median(times), fraction > 0.25 || first.empty() ? "MISSED" : "");
    }
    deleteWindows();
    return missed ? 1 : 0;
}
