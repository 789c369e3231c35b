#pragma once
// Drawing of a grinding head, segment or bar from its geometry: outlines, hidden edges,
// centre lines and dimensions with their letters, fitted into the widget with its
// proportions kept.
#include <QWidget>

#include "data/tool_drawings.h"

namespace art {

class ToolDrawing : public QWidget {
    Q_OBJECT

public:
    explicit ToolDrawing(QWidget* parent = nullptr);

    // The drawing shown; nullptr draws nothing. The drawing must outlive the widget
    // (the drawings are built once, for the life of the program).
    void setDrawing(const data::ToolDrawing* drawing);
    const data::ToolDrawing* drawing() const { return drawing_; }

    QSize sizeHint() const override { return {220, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const data::ToolDrawing* drawing_ = nullptr;
};

}  // namespace art
