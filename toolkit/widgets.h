#pragma once
// Controls the designs need beyond Qt's stock ones: a label that reports clicks,
// a picture drawn from a vector source, a push button that shows a picture on its colour,
// and a read-only text box that reports clicks.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QIcon>
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

namespace tk {

// A vector picture rendered for a box of `box` device pixels: scaled to fit it, keeping its
// proportions, centred, turned by `angle` degrees about the centre. Taken from those stored at
// build time when it is one of them, else rendered once per path, box and angle and then drawn
// from memory, so it stays crisp at any screen scale (`scale`, the device's, chooses among the
// stored ones). Safe to call from the GUI thread only.
QImage picture(const QString& path, QSize box, double angle = 0.0, double scale = 1.0);

// The picture rendered from its vector source, never taken from those stored at build time.
QImage renderVector(const QString& path, QSize box, double angle = 0.0);

// Every picture from a resource path rendered so far, for the build step that stores them.
void forEachRenderedPicture(const std::function<void(const QString& path, QSize box, double angle, const QImage&)>& f);

// Starts rendering pictures that a window is about to show on a worker thread, so the
// rendering overlaps the building of the window. picture() waits for a job it finds started.
struct PictureJob {
    QString path;
    QSize box;  // device pixels
    double angle = 0.0;
    double scale = 1.0;  // the device's
};
void prerender(std::vector<PictureJob> jobs);

// The box in device pixels that a picture of `logical` size takes at a device scale.
QSize deviceSize(const QSizeF& logical, qreal dpr);

// An icon drawn from a vector picture at whatever size the desktop asks for, and only then.
QIcon vectorIcon(const QString& path);

// Draws a picture into `target` (logical pixels) of a painter, at the painter's device scale.
void drawPicture(QPainter& p, const QRectF& target, const QString& path, double angle = 0.0);

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr, const QString& name = {});
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A picture control: a vector picture scaled into its rectangle, optionally turned and bordered.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr, const QString& name = {});
    void setPicture(const QString& path, double angle = 0.0);
    // Copies another picture control's picture.
    void copyPicture(const Picture* from);
    QString path() const { return path_; }
    double angle() const { return angle_; }
    void setBorder(bool on);
    bool border() const { return border_; }
    // Where the picture goes, inside the border.
    QRect pictureRect() const { return rect().adjusted(1, 1, -1, -1); }
signals:
    void clicked();
protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    QString path_;
    double angle_ = 0.0;
    bool border_ = false;
};

// Push button in graphical style: its background colour shows, with a picture or a caption
// that wraps onto as many lines as the button's height holds.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr, const QString& name = {});
    void setPicture(const QString& path);
    QString picturePath() const { return path_; }
    // Where the picture goes, inside the button's bevel.
    QRect pictureRect() const { return pictureRect(size()); }
    static QRect pictureRect(const QSize& button) { return QRect(QPoint(0, 0), button).adjusted(4, 4, -4, -4); }
    // Where the caption is laid out.
    QRect captionRect() const { return rect().adjusted(3, 2, -3, -2); }
protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
private:
    QString path_;
};

class ClickLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ClickLineEdit(QWidget* parent = nullptr, const QString& name = {});
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace tk
