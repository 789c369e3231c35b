// Opens windows through the registry and saves what a user would see as PNG files, so every
// window can be looked at. Set QT_SCALE_FACTOR=2 for a high-density screen.
//
//   screenshots <dir> [Window ...]     all registered windows when none is named
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "app/startup.h"
#include "toolkit/registry.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    prepareApplication();
    setInstanceKey(QString("shlifariy-shots-%1").arg(QCoreApplication::applicationPid()));
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    QStringList names;
    for (int i = 2; i < argc; ++i) names << QString::fromLocal8Bit(argv[i]);
    if (names.isEmpty()) names = tk::Registry::instance().names();
    for (const QString& name : names) {
        QWidget* w = tk::show(name);
        if (!w) continue;
        QCoreApplication::processEvents();
        w->grab().save(dir + "/" + name + ".png");
    }
    deleteWindows();
    return 0;
}
