#include "window.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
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

// Pixel buffers. Every shown window keeps a buffer of its pixels in the program, besides what
// the window system keeps on screen: about a megabyte for a window of ours, over thirty with
// every window open. Only the window the user works in needs one at hand; the others are left
// alone until they are shown over, hovered or activated. So a window that is not the active one
// shrinks its buffer to a pixel once it has been painted (on losing the activation, and on the
// pointer leaving it), and lets go of what it keeps only for painting (the tables' laid-out
// texts). It is painted whole into a new buffer when it next paints: on any update, as the
// buffer no longer has the window's size, and on the window system asking for its pixels again
// (exposed), where the window is first marked as needing paint so that the tiny buffer is never
// shown. Watched from outside the window, so that no window of ours can leave it out.
class PixelRelease : public QObject {
public:
    explicit PixelRelease(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != window_) {  // the window system's side of the window
            if (e->type() == QEvent::Expose && released()) window_->update();
            return false;
        }
        switch (e->type()) {
            case QEvent::ActivationChange:
            case QEvent::Leave:
                if (!window_->isActiveWindow()) QMetaObject::invokeMethod(this, &PixelRelease::release, Qt::QueuedConnection);
                break;
            case QEvent::Show:
                if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);  // not added twice
                break;
            default:
                break;
        }
        return false;
    }

private:
    void release() {
        QBackingStore* store = window_->backingStore();
        if (!store || window_->isActiveWindow() || !window_->isVisible() || released()) return;
        QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);  // paints pending first
        store->resize(QSize(1, 1));
        released_ = true;
        for (Grid* grid : window_->findChildren<Grid*>()) grid->forgetLayouts();  // laid out again when painted
    }

    bool released() {
        const QBackingStore* store = window_->backingStore();
        released_ = released_ && store && store->size() != window_->size();
        return released_;
    }

    QWidget* window_;
    bool released_ = false;
};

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
    new PixelRelease(this);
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
