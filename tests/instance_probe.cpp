// Runs the single-instance check under the name given on its command line, prints the
// outcome ("first", "running" or "unknown") and keeps the name for the given milliseconds.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "toolkit/instance_guard.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    tk::InstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    const char* states[] = {"first", "running", "unknown"};
    std::printf("%s\n", states[static_cast<int>(guard.state())]);
    std::fflush(stdout);
    QThread::msleep(static_cast<unsigned long>(QByteArray(argv[2]).toULong()));
    return 0;
}
