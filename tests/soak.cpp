// The long run of random use: soak [events] [seed]. Prints events per second, the windows it
// went through and what it found; exits non-zero when a check failed.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "tests/ui/monkey.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    setInstanceKey(QString("shlifariy-soak-%1").arg(QCoreApplication::applicationPid()));
    const int events = argc > 1 ? std::atoi(argv[1]) : 100000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
    ui::Monkey monkey(seed);
    QElapsedTimer clock;
    clock.start();
    const bool ok = monkey.run(events);
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("seed %u: %d events in %.1f s (%.0f per second); windows seen: %d\n%s\n", seed, monkey.eventsRun(),
                seconds, monkey.eventsRun() / std::max(seconds, 0.001), static_cast<int>(monkey.windowsSeen().size()),
                qPrintable(monkey.windowsSeen().join(' ')));
    if (!ok) std::printf("FOUND:\n%s", monkey.report().c_str());
    else std::printf("found nothing\n");
    deleteWindows();
    return ok ? 0 : 1;
}
