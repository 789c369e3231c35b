#include "window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>

#include "registry.h"
#include "toolkit.h"
#include "widgets.h"

namespace tk {

namespace {
const QIcon& appIcon() {
    static const QIcon icon = vectorIcon(":/icons/shlifariy.svg");
    return icon;
}
}  // namespace

Window::Window(const WindowDesign& design) : QWidget(nullptr), design_(design) {
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setWindowIcon(appIcon());
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                            Qt::CustomizeWindowHint;
    if (design.minimise) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setFixedSize(tw(design.widthTw), tw(design.heightTw));
}

void Window::setClientTop(int px) {
    clientTop_ = px;
    setFixedSize(tw(design_.widthTw), tw(design_.heightTw) + px);
}

void Window::place() {
    QRect area;
    if (design_.place == Place::OwnerCentre) {
        if (QWidget* owner = Registry::instance().find(design_.owner); owner && owner->isVisible())
            area = owner->frameGeometry();
    }
    if (design_.place == Place::ScreenCentre || (design_.place == Place::OwnerCentre && area.isNull())) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    }
    if (area.isNull()) return;
    QRect r(QPoint(0, 0), size());
    r.moveCenter(area.center());
    move(r.topLeft());
}

void Window::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && design_.escapeCloses) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QString arrayName(const QString& name, int i) { return QString("%1(%2)").arg(name).arg(i); }

}  // namespace tk
