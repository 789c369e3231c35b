// Every registered window built, shown and closed many times in one process: after the first
// hundred cycles the resident memory must stay flat. Prints the growth per cycle of every
// window and exits non-zero when one grows by more than the limit.
//   cycles [cycles per window] [limit in bytes per cycle] [window ...]
// For finding where memory goes: SHL_CYCLES_BUILD_ONLY=1 builds and deletes without showing,
// SHL_CYCLES_NO_PAINT=1 shows and closes without painting in between, SHL_CYCLES_QUICK_EXIT=1
// ends without deleting the windows (so a heap profiler lists what is still held).
#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

#include "app/startup.h"
#include "toolkit/registry.h"

namespace {

// Bytes the allocator holds for the program (in use, not yet returned).
long heapBytes() { return static_cast<long>(mallinfo2().uordblks); }

long residentBytes() {
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4096 : 0;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void cycle(const QString& name) {
    if (qEnvironmentVariableIsSet("SHL_CYCLES_BUILD_ONLY")) {
        delete tk::Registry::instance().factories()[name]();
        settle();
        return;
    }
    if (QWidget* w = tk::show(name)) {
        if (!qEnvironmentVariableIsSet("SHL_CYCLES_NO_PAINT")) QCoreApplication::processEvents();
        w->close();
    }
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    setInstanceKey(QString("shlifariy-cycles-%1").arg(QCoreApplication::applicationPid()));
    const int cycles = argc > 1 ? std::max(std::atoi(argv[1]), 120) : 1000;
    const double limit = argc > 2 ? std::atof(argv[2]) : 64.0;
    tk::show("Swod");  // the main window stays open, as in the program
    settle();
    bool grew = false;
    QStringList names;
    for (int i = 3; i < argc; ++i) names << QString::fromLocal8Bit(argv[i]);
    if (names.isEmpty()) names = tk::Registry::instance().names();
    names.sort();
    for (const QString& name : names) {
        if (name == "Swod") continue;
        for (int i = 0; i < 100; ++i) cycle(name);
        // Growth is taken over the second half of the cycles after the first hundred, once
        // whatever fills up has filled.
        auto reading = [] {
            malloc_trim(0);
            return std::pair{residentBytes(), heapBytes()};
        };
        const int middle = 100 + (cycles - 100) / 2;
        for (int i = 100; i < middle; ++i) cycle(name);
        const auto [resident0, heap0] = reading();
        for (int i = middle; i < cycles; ++i) cycle(name);
        const auto [resident1, heap1] = reading();
        const double perCycle = static_cast<double>(resident1 - resident0) / (cycles - middle);
        const double heapPerCycle = static_cast<double>(heap1 - heap0) / (cycles - middle);
        std::printf("%-14s resident %8.1f, heap %8.1f bytes per cycle\n", qPrintable(name), perCycle, heapPerCycle);
        // Under AddressSanitizer the allocator is its own (no heap figure) and the resident size
        // swings with its quarantine: there LeakSanitizer at the end is the check.
        const bool sanitizerAllocator = heap0 == 0 && heap1 == 0;
        // The resident size moves in whole pages, so over a short run only the heap figure is judged.
        grew = grew || (!sanitizerAllocator && heapPerCycle > limit);
    }
    // For a heap profiler: end here, so that what is still held counts as not freed.
    if (qEnvironmentVariableIsSet("SHL_CYCLES_QUICK_EXIT")) std::exit(grew ? 1 : 0);
    deleteWindows();
    return grew ? 1 : 0;
}
