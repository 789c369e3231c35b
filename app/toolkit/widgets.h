#pragma once
// Controls the designs need beyond Qt's stock ones: a label that reports clicks,
// a picture drawn from a vector source, a push button that shows a picture on its colour,
// and a read-only text box that reports clicks.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class QSvgRenderer;

namespace tk {

// The vector picture behind a resource path, loaded once and shared.
QSvgRenderer* svg(const QString& path);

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

// Push button in graphical style: its background colour shows, with a picture or a caption.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr, const QString& name = {});
    void setPicture(const QString& path);
    QString picturePath() const { return path_; }
protected:
    void paintEvent(QPaintEvent*) override;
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
