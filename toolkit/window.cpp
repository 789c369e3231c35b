#include "window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QBackingStore>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "grid.h"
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

// Pixel buffers. Every shown window keeps a buffer of its pixels in the program, besides what
// the window system keeps on screen: about a megabyte for a window of ours, over thirty with
// every window open. Only the window the user works in needs one at hand; the others are left
// alone until they are shown over, hovered or activated. So a window that is not the active one
// shrinks its buffer to a pixel once it has been painted (on losing the activation, and on the
// pointer leaving it), and lets go of what it keeps only for painting (the tables' laid-out
// texts). It is painted whole into a new buffer when it next paints: on any update, as the
// buffer no longer has the window's size, and on the window system asking for its pixels again
// (exposed), where the window is first marked as needing paint so that the tiny buffer is never
// shown.
void Window::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) releasePixelsLater();
}

void Window::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    if (!isActiveWindow()) releasePixelsLater();
}

void Window::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);  // once: a filter is not added twice
}

bool Window::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Expose && watched == windowHandle() && pixelsReleased()) update();
    return QWidget::eventFilter(watched, e);
}

void Window::releasePixelsLater() {
    QMetaObject::invokeMethod(this, &Window::releasePixels, Qt::QueuedConnection);
}

void Window::releasePixels() {
    QBackingStore* store = backingStore();
    if (!store || isActiveWindow() || !isVisible() || pixelsReleased()) return;
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);  // paints pending first
    store->resize(QSize(1, 1));
    released_ = true;
    for (Grid* grid : findChildren<Grid*>()) grid->forgetLayouts();  // laid out again when painted
}

bool Window::pixelsReleased() {
    const QBackingStore* store = backingStore();
    released_ = released_ && store && store->size() != size();
    return released_;
}

QString arrayName(const QString& name, int i) { return QString("%1(%2)").arg(name).arg(i); }

}  // namespace tk
