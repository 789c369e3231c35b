// Test runner of the window tests: one application for all of them, headless unless a
// display platform is chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    prepareApplication();
    // Each test run claims its own instance name, so a running program does not interfere.
    setInstanceKey(QString("shlifariy-test-%1").arg(QCoreApplication::applicationPid()));
    const int result = RUN_ALL_TESTS();
    deleteWindows();
    return result;
}
