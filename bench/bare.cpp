// The baseline process of the start-up benchmark: Qt alone, showing a bare window.
#include <cstdio>

#include "bench/bare_window.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget* w = bench::bareWindow();
    bench::showAndPaint(w);
    std::printf("shown %ld\n", bench::residentBytes());
    std::fflush(stdout);
    delete w;
    return 0;
}
