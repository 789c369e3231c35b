#pragma once
// Section drawing of a grinding wheel type, in one drafting style for every window that
// shows a wheel: outlines, 45-degree hatching, the axis and optional dimension lines with
// their value labels.
#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "data/wheel_sections.h"

class QLabel;
class QPainter;
class QPainterPath;
class QPen;

namespace art {

// 45-degree hatching through a region, with lines `step` apart, rising to the right or
// falling: the lines pass through the points x + y = c (or x - y = c) for c a whole number of
// steps in the painter's coordinates.
void drawHatching(QPainter& p, const QPainterPath& region, double step, bool rising, const QPen& pen);

class SectionDrawing : public QWidget {
    Q_OBJECT

public:
    explicit SectionDrawing(QWidget* parent = nullptr);
    ~SectionDrawing() override;

    // The wheel type drawn; a number that is no drawn type draws nothing.
    void setType(int type);
    int type() const { return type_; }

    // Dimension lines drawn on the section. One transparent, centred QLabel per dimension
    // is created as a child with the dimension's label name as objectName; the window
    // writes the values into them and sets their font through its own. A dimension with a
    // fixed caption has it written into its label here.
    void setDimensions(std::vector<data::Dimension> dimensions);
    const std::vector<data::Dimension>& dimensions() const { return dimensions_; }

    // The value label of that objectName, placed for the current size; nullptr if none.
    QLabel* label(const QString& name) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placement;
    struct KeptPlacement;
    // The scale and offset for the current type, dimensions, size and font: fitted once, kept
    // until one of them changes (every label's move, the resize, the show and the paint ask).
    const Placement& place() const;
    Placement fit() const;
    void layoutLabels() const;

    int type_ = 0;
    std::vector<data::Dimension> dimensions_;
    std::vector<QLabel*> labels_;  // one per dimension, same order
    mutable std::unique_ptr<KeptPlacement> kept_;
    // Each label's width for its text and font, measured once: the labels are laid out again at
    // every move, resize and show, mostly with the same texts.
    struct Measured {
        QString text;
        QFont font;
        int width = -1;
    };
    mutable std::vector<Measured> measured_;
};

// A picture box holding a section drawing: a sunken frame with the drawing inside, the
// drawing carrying `name`. Geometry in pixels of `parent`.
SectionDrawing* sectionBox(QWidget* parent, const QString& name, const QRect& pixels);

}  // namespace art
