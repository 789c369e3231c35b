/*
 * Sets up the application, shows the main window, runs the loop, then deletes remaining windows.
 */
#include <QApplication>

#include "app/startup.h"
#include "toolkit/registry.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepareApplication();
    if (!tk::show("Swod")) return 0;
    const int code = QApplication::exec();
    deleteWindows();
    return code;
}
