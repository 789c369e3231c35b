// Start-up and window-opening cost of the program against a bare Qt window with a few
// controls, measured in the same run. Prints medians and ratios; the goal for the main
// window is at most 1.2 times the bare window's start-up.
//
//   shl_bench            run everything and print the report (one table; non-zero exit when a goal is missed)
//   shl_bench swod       (internal) start the program's way, show Swod, print "shown <resident bytes>"
//   shl_bench bare       (internal) the same set-up, but the bare window instead of Swod
//   shl_bench open W     (internal) the bare window, then window W alone in openMeasured (for a profiler)
//   shl_bench again W    (internal) as open, but W is built, shown and deleted once before the measured opening
//   shl_bench all        (internal) Swod, then every registered window open at once, settled: "shown <resident bytes>"
//   shl_bench first W    (internal) Swod as the program starts, then W built and shown: "opened <ms>"
//   shl_bench record W F (internal) W built and shown, then the runs of text it draws written to the file F
//   shl_bench replay F   (internal) as first, but a plain widget draws the runs of text of F: "opened <ms>"
// With valgrind installed it also counts the instructions of the start-up of both under callgrind.
// The baseline process is shl_bench_bare, which links Qt alone.
#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QDataStream>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <optional>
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

// The runs of text a window draws (where, in which font, what), recorded from its painting,
// and drawn again by a plain widget: the least any Qt program showing the same texts pays, as
// Qt lays out, shapes and renders them, with no control built and nothing else drawn.
struct TextRun {
    QPointF at;
    QFont font;
    QString text;
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<TextRun>& runs() const { return engine_.runs; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            case PdmDepth: return 32;
            case PdmNumColors: return 0;
            default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        std::vector<TextRun> runs;
        QTransform transform;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            runs.push_back({transform.map(p), item.font(), item.text()});
        }
        Type type() const override { return User; }
    };
    QSize size_;
    mutable Engine engine_;
};

class TextReplay : public QWidget {
public:
    TextReplay(QSize size, const std::vector<TextRun>& runs) : runs_(runs) { setFixedSize(size); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const TextRun& r : runs_) {
            p.setFont(r.font);
            p.drawText(r.at, r.text);
        }
    }

private:
    const std::vector<TextRun>& runs_;
};

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray mode = argv[1];
    prepareApplication();
    setInstanceKey(QString("shlifariy-bench-%1").arg(QCoreApplication::applicationPid()));
    QWidget* w = mode == "bare" || mode == "open" || mode == "again" ? bareWindow() : static_cast<QWidget*>(tk::show("Swod"));
    if (!w) return 1;
    showAndPaint(w);
    if (mode == "record" && argc > 3) {
        QWidget* window = tk::show(QString::fromLocal8Bit(argv[2]));
        if (!window) return 1;
        showAndPaint(window);
        TextRecorder recorder(window->size());
        window->render(&recorder);
        QFile f(QString::fromLocal8Bit(argv[3]));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        QDataStream out(&f);
        out << window->size() << qint64(recorder.runs().size());
        for (const TextRun& r : recorder.runs()) out << r.at << r.font << r.text;
        deleteWindows();
        return 0;
    }
    if (mode == "replay" && argc > 2) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        QDataStream in(&f);
        QSize size;
        qint64 n = 0;
        in >> size >> n;
        std::vector<TextRun> runs(static_cast<std::size_t>(n));
        for (TextRun& r : runs) in >> r.at >> r.font >> r.text;
        QElapsedTimer t;
        t.start();
        auto* replay = new TextReplay(size, runs);
        showAndPaint(replay);
        std::printf("opened %.3f\n", t.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        delete replay;
        deleteWindows();
        return 0;
    }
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
    if (mode == "all") {
        for (const QString& name : tk::Registry::instance().names())
            if (QWidget* other = tk::show(name)) showAndPaint(other);
        // As a user has them: the program left to itself for a while, so that a window that
        // animates (the About window) has painted again, and what waits on a timer has run.
        QElapsedTimer settled;
        settled.start();
        while (settled.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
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
    // Every window open, five times: the run of median resident memory.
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
    row("resident memory, every window open, settled (median of 5)", all.resident / 1048576.0, median(bareResident) / 1048576.0,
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
                "start-up of %.1f ms (goal <= 0.25); beside it, the same runs of text drawn by a plain Qt widget in a "
                "program just started (no control built, nothing else drawn):\n",
                bareStart);
    const QString runsFile = QDir::temp().filePath(QString("shl-bench-runs-%1").arg(QCoreApplication::applicationPid()));
    auto opened = [&](const QStringList& arguments) -> std::optional<double> {
        QProcess p;
        p.start(self, arguments);
        p.waitForFinished(30000);
        const QString line = QString::fromLatin1(p.readAllStandardOutput()).section('\n', 0, 0).trimmed();
        if (!line.startsWith("opened ")) return std::nullopt;
        return line.section(' ', 1, 1).toDouble();
    };
    int overByTexts = 0;
    for (const QString& name : tk::Registry::instance().names()) {
        // The first opening, in a program just started with Swod shown, as a user meets it; the
        // median of several started programs, since one opening is over in a few milliseconds.
        // The texts alone alternate with it, so that both meet the machine alike.
        QProcess record;
        record.setStandardErrorFile(QProcess::nullDevice());
        record.start(self, {"record", name, runsFile});
        const bool recorded = record.waitForFinished(30000) && record.exitCode() == 0;
        std::vector<double> first, texts;
        for (int i = 0; i < 9; ++i) {
            if (const auto ms = opened({"first", name})) first.push_back(*ms);
            if (!recorded) continue;
            if (const auto ms = opened({"replay", runsFile})) texts.push_back(*ms);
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
        const double textsFraction = median(texts) / bareStart;
        missed = missed || fraction > 0.25 || first.empty();
        if (textsFraction > 0.25) ++overByTexts;
        std::printf("  %-14s first %7.2f ms (%.2f of a bare start)  texts alone %6.2f ms (%.2f)  again %7.2f ms %s\n",
                    qPrintable(name + ":"), firstMs, fraction, median(texts), textsFraction, median(times),
                    fraction > 0.25 || first.empty() ? "MISSED" : "");
    }
    QFile::remove(runsFile);
    std::printf("windows whose texts alone, drawn by a plain Qt widget, take more than 0.25 of a bare start: %d\n",
                overByTexts);
    deleteWindows();
    return missed ? 1 : 0;
}
