// Opens windows through the registry and saves what a user would see as PNG files, so every
// window can be looked at. Set QT_SCALE_FACTOR=2 for a high-density screen. A window with
// scroll bars is saved once more with every bar at its maximum (<name>-max.png).
//
//   screenshots <dir> [Window ...]     all registered windows when none is named
//   screenshots <dir> Window:List=i   the window after entry i of its drop-down List was chosen
//   screenshots <dir> Window:Line~text[:Line~text]  the window after texts were written into its text boxes
//   screenshots <dir> Window:Line=text  the window after the text was typed into its input line
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>

#include "app/startup.h"
#include "toolkit/lists.h"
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
    int typedShots = 0;
    for (const QString& arg : names) {
        const QString name = arg.section(':', 0, 0);
        QWidget* w = tk::show(name);
        if (!w) continue;
        QString file = name;
        if (arg.contains('~')) {
            bool found = true;
            for (const QString& typed : arg.split(':').mid(1)) {
                auto* line = w->findChild<QLineEdit*>(typed.section('~', 0, 0));
                if (line) line->setText(typed.section('~', 1));
                found = found && line;
            }
            if (!found) continue;
            file += "-" + QString::number(++typedShots);
        } else if (const QString choice = arg.section(':', 1); !choice.isEmpty()) {
            const QString control = choice.section('=', 0, 0), value = choice.section('=', 1);
            if (auto* line = w->findChild<QLineEdit*>(control)) {
                line->setText(value);
                // What fades in with a text (a clear button) has come.
                QElapsedTimer fading;
                fading.start();
                while (fading.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            } else if (auto* list = w->findChild<tk::ComboBox*>(control)) list->setListIndex(value.toInt());
            else continue;
            file += "-" + choice.section('=', 0, 0) + "-" + choice.section('=', 1);
        }
        QCoreApplication::processEvents();
        w->grab().save(dir + "/" + file + ".png");
        const auto bars = w->findChildren<QScrollBar*>(QRegularExpression("^ВСкролинг"));
        if (bars.isEmpty()) continue;
        for (QScrollBar* bar : bars) bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        w->grab().save(dir + "/" + file + "-max.png");
    }
    deleteWindows();
    return 0;
}
