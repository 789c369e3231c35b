// Renders, when the program is built, every vector picture its windows show at the screen
// scales desktops commonly use, and keeps every face of a control the style draws (drop-downs,
// buttons, scroll bars), so that the program loads them instead of drawing them:
//
//   bake_pictures <output dir> <scale>...
//
// Each scale is rendered in a process of its own (the scale is fixed when the application
// starts): every registered window is opened and painted, and again after each entry of each
// of its lists has been chosen, which brings up the pictures that depend on a choice; pictures
// it keeps hidden are painted on their own. The pictures land in <output dir>/baked/... and
// <output dir>/baked.qrc lists them all.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <memory>

#include "app/startup.h"
#include "toolkit/lists.h"
#include "toolkit/baked_pictures.h"
#include "toolkit/registry.h"
#include "toolkit/style.h"
#include "toolkit/widgets.h"

namespace {

template <class List>
void paintEveryEntry(QWidget* w) {
    for (List* list : w->findChildren<List*>())
        for (int i = 0; i < list->count(); ++i)
            if (list->setListIndex(i)) w->grab();
}

void paintEveryChoice(QWidget* w) {
    w->grab();
    paintEveryEntry<tk::ComboBox>(w);
    paintEveryEntry<tk::ListBox>(w);
    // Pictures kept hidden until they are shown (the frames of an animation).
    for (tk::Picture* p : w->findChildren<tk::Picture*>())
        if (!p->isVisible()) p->grab();
}

// Writes the image in the stored form where the program will look for it (`name` is its
// resource path); false when it cannot be written.
bool store(const QString& out, const QString& name, const QByteArray& stored) {
    const QString file = out + "/" + name.mid(2);
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    return !stored.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(stored) == stored.size();
}

bool store(const QString& out, const QString& name, const QImage& image) {
    return !image.isNull() && store(out, name, tk::encodeRuns(image));
}

int bakeOneScale(int argc, char** argv, const QString& out) {
    QApplication app(argc, argv);
    prepareApplication();
    setInstanceKey(QString("shlifariy-bake-%1").arg(QCoreApplication::applicationPid()));
    tk::recordFaces(true);
    const double scale = QString::fromLocal8Bit(argv[2]).toDouble();
    // The captions the windows' designs give, read from windows built and dropped at once (they
    // are the same at every scale: read in the first scale's process only).
    QStringList captions;
    for (const QString& name : qEnvironmentVariableIsSet("SHL_BAKE_CAPTIONS") ? tk::Registry::instance().names()
                                                                              : QStringList{}) {
        const std::unique_ptr<QWidget> built(tk::Registry::instance().factories()[name]());
        const QString caption = built->windowTitle();
        if (caption.contains(u'\t') || caption.contains(u'\n')) return 1;
        captions << name + u'\t' + caption;
    }
    if (!captions.isEmpty() && !store(out, tk::bakedCaptionsPath(), (captions.join(u'\n') + u'\n').toUtf8())) return 1;
    for (const QString& name : tk::Registry::instance().names()) {
        if (QWidget* w = tk::show(name)) {
            w->grab();                          // as first drawn, before the window is active
            QCoreApplication::processEvents();  // active, its first control focused
            paintEveryChoice(w);
        }
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other->isVisible()) other->grab();  // windows a choice opened
        deleteWindows();
    }
    int failed = 0;
    tk::forEachRenderedPicture([&](const QString& path, QSize box, double angle, const QImage& image) {
        if (!store(out, tk::bakedPicturePath(path, box, angle, scale), image)) ++failed;
    });
    tk::forEachRecordedFace([&](const QByteArray& key, const QImage& face) {
        if (face.isNull() || !store(out, tk::bakedFacePath(key, scale), tk::encodeFace(key, face))) ++failed;
    });
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 3) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (qEnvironmentVariableIsSet("SHL_BAKE_SCALE")) return bakeOneScale(argc, argv, out);

    QCoreApplication driver(argc, argv);
    QDir(out + "/baked").removeRecursively();
    for (int i = 2; i < argc; ++i) {
        QProcess scale;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SHL_BAKE_SCALE", "1");
        if (i == 2) env.insert("SHL_BAKE_CAPTIONS", "1");
        env.insert("QT_SCALE_FACTOR", QString::fromLocal8Bit(argv[i]));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        scale.setProcessEnvironment(env);
        scale.setProcessChannelMode(QProcess::ForwardedChannels);
        scale.start(QString::fromLocal8Bit(argv[0]), {out, QString::fromLocal8Bit(argv[i])});
        if (!scale.waitForFinished(-1) || scale.exitStatus() != QProcess::NormalExit || scale.exitCode() != 0) return 1;
    }
    // The style's own images, the same at every scale.
    for (const QString& path : tk::styleImages())
        if (!store(out, tk::bakedImagePath(path), QImage(path))) return 1;
    QStringList files;
    for (QDirIterator it(out + "/baked", {"*.argb", "captions.txt"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << QDir(out).relativeFilePath(it.next());
    files.sort();
    QFile qrc(out + "/baked.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream s(&qrc);
    s << "<RCC>\n<qresource prefix=\"/\">\n";
    for (const QString& f : files) s << "<file>" << f.toHtmlEscaped() << "</file>\n";
    s << "</qresource>\n</RCC>\n";
    return 0;
}
