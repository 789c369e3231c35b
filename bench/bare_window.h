#pragma once
// The baseline of the benchmark: a bare Qt window with a few controls, and the wait until a
// window has been painted for the first time.
#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace bench {

inline QWidget* bareWindow() {
    auto* w = new QWidget;
    w->setFixedSize(443, 404);
    auto* combo = new QComboBox(w);
    combo->setGeometry(8, 30, 409, 21);
    for (int i = 0; i < 105; ++i) combo->addItem(QString("Термин %1").arg(i));
    auto* label = new QLabel("Определение выбранного термина", w);
    label->setGeometry(8, 60, 409, 80);
    label->setWordWrap(true);
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QString("Кнопка %1").arg(i), w);
        b->setGeometry(8 + (i % 4) * 108, 160 + (i / 4) * 120, 97, 81);
    }
    return w;
}

// Shows the window (if it is not shown yet) and returns once it has been painted.
inline void showAndPaint(QWidget* w) {
    struct Painted : QObject {
        bool done = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) done = true;
            return false;
        }
    } painted;
    w->installEventFilter(&painted);
    if (w->isVisible()) w->update();
    w->show();
    while (!painted.done) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    w->removeEventFilter(&painted);
}

// Resident memory of this process in bytes.
inline long residentBytes() {
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4096 : 0;
}

}  // namespace bench
