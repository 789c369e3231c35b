// Renders the program's vector icon into the PNG sizes of the desktop's icon theme, for
// desktops without SVG support: render_icon <icon.svg> <output dir> <size>...
// Writes <output dir>/<size>x<size>/ru.shlifariy.Shlifariy.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) return 2;
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) return 1;
    const QString out = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, size, size));
        p.end();
        const QString dir = QString("%1/%2x%2").arg(out).arg(size);
        QDir().mkpath(dir);
        if (!image.save(dir + "/ru.shlifariy.Shlifariy.png")) return 1;
    }
    return 0;
}
