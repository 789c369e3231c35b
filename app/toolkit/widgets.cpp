/*
 * Implements the small controls: a shared cache of SVG renderers by path; a label and a line edit
 * that emit clicked on a left-button release; a Picture that paints its SVG scaled, optionally
 * turned and bordered; and a PictureButton that paints the style's bevel and then its SVG. Picture
 * and PictureButton both fetch renderers through svg(), so each path is parsed once for the whole
 * program.
 */
#include "widgets.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

namespace tk {

QSvgRenderer* svg(const QString& path) {
    // Entries are never removed; a path that fails to load is cached too.
    static QHash<QString, QSvgRenderer*> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return *it;
    // Owned by the application, so the pictures go with it.
    auto* r = new QSvgRenderer(path, QCoreApplication::instance());
    cache.insert(path, r);
    return r;
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent, const QString& name) : QLabel(text, parent) {
    setObjectName(name);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // The click counts only when released inside the label, so dragging off before release cancels
    // it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void Picture::setPicture(const QString& path, double angle) {
    path_ = path;
    angle_ = angle;
    update();
}

void Picture::copyPicture(const Picture* from) {
    // A null source is ignored.
    if (from) setPicture(from->path_, from->angle_);
}

void Picture::setBorder(bool on) {
    // Returns early when nothing changes, since step() calls this for all eight ring pictures on
    // every tick.
    if (border_ == on) return;
    border_ = on;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel inset keeps the picture clear of the border drawn at the edge.
    QRectF r = rect().adjusted(1, 1, -1, -1);
    if (!path_.isEmpty()) {
        QSvgRenderer* renderer = svg(path_);
        QSizeF s = renderer->defaultSize();
        // An empty default size skips the scaling, so nothing visible is drawn.
        if (!s.isEmpty()) s.scale(r.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), s);
        target.moveCenter(r.center());
        if (angle_ != 0.0) {
            // Turns about the target's centre: move it to the origin, rotate, move it back.
            p.translate(target.center());
            p.rotate(angle_);
            p.translate(-target.center());
        }
        renderer->render(&p, target);
        p.resetTransform();
    }
    if (border_) {
        p.setRenderHint(QPainter::Antialiasing, false);
        // A cosmetic pen of width 0 without antialiasing gives a one-device-pixel line; the
        // rectangle shrinks by one so its right and bottom edges stay inside.
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

PictureButton::PictureButton(QWidget* parent, const QString& name) : QPushButton(parent) {
    setObjectName(name);
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setPicture(const QString& path) {
    path_ = path;
    update();
}

void PictureButton::paintEvent(QPaintEvent* e) {
    if (path_.isEmpty()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text and icon cleared, the bevel draws only the button's face.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    QSvgRenderer* renderer = svg(path_);
    QRectF r = rect().adjusted(4, 4, -4, -4);
    // The picture shifts one pixel while the button is held down.
    if (isDown()) r.translate(1, 1);
    QSizeF s = renderer->defaultSize();
    if (!s.isEmpty()) s.scale(r.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), s);
    target.moveCenter(r.center());
    p.setRenderHint(QPainter::Antialiasing);
    renderer->render(&p, target);
}

ClickLineEdit::ClickLineEdit(QWidget* parent, const QString& name) : QLineEdit(parent) { setObjectName(name); }

void ClickLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // Unlike ClickLabel, this emits on any left-button release, wherever the pointer is.
    if (e->button() == Qt::LeftButton) emit clicked();
}

}  // namespace tk
