/*
 * Paints a tool drawing from its geometry. fit() picks a Map (scale and offset) by running a
 * Painter in measuring mode over the dimensions for three passes, widening the margins so the
 * dimension texts stay inside the widget. paintEvent then strokes the paths with a pen chosen by
 * stroke kind, and draws the dimensions with a second Painter using the same Map. One TextWidths
 * serves both fit and drawing, so each text is measured once per paint.
 */
#include "art/tool_drawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace art {
namespace {

using data::DrawingDimension;
using data::DrawingDimensionKind;

constexpr double kArrow = 6;        // arrow length, pixels
constexpr double kArrowHalf = 1.8;  // half its width
constexpr double kOvershoot = 2.5;  // extension lines run this far past the dimension line
constexpr double kGap = 1.5;        // between a measured point and its extension line
constexpr double kTextGap = 1.5;    // between a text and its line

// The length is passed explicitly because a string_view need not end in a null character.
QString text(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// Where the geometry lands: pixel = (dx + s * x, dy - s * y).
struct Map {
    // Geometry y grows upwards and screen y downwards, hence the minus. Example: s = 2, dx = 10,
    // dy = 100 maps (3, 5) to (16, 90).
    double s = 1, dx = 0, dy = 0;
    QPointF operator()(data::Point p) const { return {dx + s * p.x, dy - s * p.y}; }
};

// A filled triangle with its tip at `tip` and its base kArrow pixels towards `towards`, 2 *
// kArrowHalf = 3.6 pixels wide. It draws nothing when both points coincide.
void arrowHead(QPainter& p, QPointF tip, QPointF towards) {
    const QPointF d = towards - tip;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9) return;
    const QPointF u = d / len, n{-u.y(), u.x()};
    const QPointF base = tip + u * kArrow;
    p.drawPolygon(QPolygonF{tip, base + n * kArrowHalf, base - n * kArrowHalf});
}

// A dimension line between two pixel points, arrows pointing outwards at both ends; a
// short one gets its arrows from outside.
void dimensionLine(QPainter& p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-9) return;
    const QPointF u = d / len;
    // Lines of at least 2 * 6 + 4 = 16 pixels fit both arrows inside. A 10-pixel line instead runs
    // 12 pixels past each end, with arrows pointing back at the ends.
    if (len >= 2 * kArrow + 4) {
        p.drawLine(a, b);
        arrowHead(p, a, b);
        arrowHead(p, b, a);
    } else {
        p.drawLine(a - u * (kArrow + 6), b + u * (kArrow + 6));
        arrowHead(p, a, a - u);
        arrowHead(p, b, b + u);
    }
}

// The widths of the dimensions' texts, each measured once for all the passes of one paint
// (measuring a text lays it out and shapes it).
class TextWidths {
public:
    explicit TextWidths(const QFont& font) : metrics_(font) {}
    double operator()(const QString& text) {
        // A linear search, since one drawing has few texts.
        for (const auto& [known, width] : known_)
            if (known == text) return width;
        // emplace_back returns the new pair, so its width is returned directly.
        return known_.emplace_back(text, metrics_.horizontalAdvance(text)).second;
    }
    const QFontMetricsF& metrics() const { return metrics_; }

private:
    QFontMetricsF metrics_;
    std::vector<std::pair<QString, double>> known_;
};

// Draws the dimensions; with `texts` set it only collects the boxes of their texts.
class Painter {
public:
    Painter(QPainter* p, const Map& m, TextWidths& widths, QRectF* texts = nullptr)
        : p_(p), m_(m), widths_(widths), fm_(widths.metrics()), texts_(texts) {}

    void dimension(const DrawingDimension& d) {
        switch (d.kind) {
            case DrawingDimensionKind::Horizontal: linear(d, true); break;
            case DrawingDimensionKind::Vertical: linear(d, false); break;
            case DrawingDimensionKind::Leader: leader(d); break;
            case DrawingDimensionKind::Angle: angle(d); break;
        }
    }

private:
    // Horizontal (the x distance) or vertical (the y distance) dimension.
    void linear(const DrawingDimension& d, bool horizontal) {
        const QPointF a = m_(d.a), b = m_(d.b), at = m_(d.at);
        const QString t = text(d.text);
        // Only the ascent serves as the text height, for centring and placing the text.
        const double w = widths_(t), h = fm_.ascent();
        if (horizontal) {
            const double y = at.y();
            extension(a, {a.x(), y});
            extension(b, {b.x(), y});
            const double x1 = std::min(a.x(), b.x()), x2 = std::max(a.x(), b.x());
            dimensionLine(*p_, {x1, y}, {x2, y});
            // The line is extended under the text when the text reaches past the measured span.
            if (at.x() - w / 2 < x1) p_->drawLine(QPointF(at.x() - w / 2, y), QPointF(x1, y));
            if (at.x() + w / 2 > x2) p_->drawLine(QPointF(x2, y), QPointF(at.x() + w / 2, y));
            // The text goes above the line when the line lies at or above the higher measured
            // point, with 0.5 pixel tolerance. Its baseline then sits the descent plus the gap
            // above the line; otherwise it sits the ascent plus the gap below.
            const bool above = y <= std::min(a.y(), b.y()) + 0.5;
            const double base = above ? y - kTextGap - fm_.descent() : y + kTextGap + h;
            put(QPointF(at.x() - w / 2, base), t);
        } else {
            const double x = at.x();
            extension(a, {x, a.y()});
            extension(b, {x, b.y()});
            const double y1 = std::min(a.y(), b.y()), y2 = std::max(a.y(), b.y());
            dimensionLine(*p_, {x, y1}, {x, y2});
            if (at.y() - h / 2 < y1) p_->drawLine(QPointF(x, at.y() - h / 2), QPointF(x, y1));
            if (at.y() + h / 2 > y2) p_->drawLine(QPointF(x, y2), QPointF(x, at.y() + h / 2));
            // The text goes to the right of the line when the line lies at or right of the
            // rightmost point, otherwise to the left.
            const bool right = x >= std::max(a.x(), b.x()) - 0.5;
            const double left = right ? x + kTextGap + 1 : x - kTextGap - 1 - w;
            // The baseline at at.y() + h / 2 - 1 centres the ascent on `at`.
            put(QPointF(left, at.y() + h / 2 - 1), t);
        }
    }

    // From a measured point to the dimension line, with a gap at the point.
    void extension(QPointF from, QPointF to) {
        const QPointF d = to - from;
        const double len = std::hypot(d.x(), d.y());
        // If the point is almost on the dimension line, no extension line is drawn.
        if (len < kGap + 0.5) return;
        const QPointF u = d / len;
        p_->drawLine(from + u * kGap, to + u * kOvershoot);
    }

    void leader(const DrawingDimension& d) {
        const QPointF a = m_(d.a), at = m_(d.at);
        const QString t = text(d.text);
        const double w = widths_(t) + 2;
        // The shelf runs away from the arrow, on the side `at` lies towards, one text width plus 2
        // pixels long.
        const QPointF end = at.x() >= a.x() ? at + QPointF(w, 0) : at - QPointF(w, 0);
        p_->drawLine(a, at);
        p_->drawLine(at, end);
        arrowHead(*p_, a, at);
        // The text stands on the shelf.
        put(QPointF(std::min(at.x(), end.x()) + 1, at.y() - kTextGap - fm_.descent()), t);
    }

    void angle(const DrawingDimension& d) {
        const QPointF c = m_(d.a), b = m_(d.b), e = m_(d.c), at = m_(d.at);
        // The arc's radius is the distance from the vertex to `at`.
        const double r = std::hypot(at.x() - c.x(), at.y() - c.y());
        // Angles in the painter's sense (degrees, counter-clockwise on screen).
        auto deg = [&](QPointF q) { return std::atan2(c.y() - q.y(), q.x() - c.x()) * 180 / std::numbers::pi; };
        double a0 = deg(b), a1 = deg(e);
        // Folding the span into [-180, 180] draws the shorter arc. Example: a0 = 170, a1 = -170
        // gives -340, folded to 20.
        double span = a1 - a0;
        while (span > 180) span -= 360;
        while (span < -180) span += 360;
        for (QPointF q : {b, e}) {
            const double dist = std::hypot(q.x() - c.x(), q.y() - c.y());
            // Extension lines are drawn only for arm points inside the arc, from the point out to
            // kOvershoot past it.
            if (dist < r) {
                const QPointF u = (q - c) / dist;
                p_->drawLine(q + u * kGap, c + u * (r + kOvershoot));
            }
        }
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        QPainterPath path;
        // Moving to the arc's start first keeps the path from beginning with a line from the
        // origin.
        path.arcMoveTo(box, a0);
        path.arcTo(box, a0, span);
        // strokePath leaves the arc unfilled, though the brush is ink.
        p_->strokePath(path, p_->pen());
        auto on = [&](double a) {
            const double rad = a * std::numbers::pi / 180;
            return QPointF(c.x() + r * std::cos(rad), c.y() - r * std::sin(rad));
        };
        // The arrows point along the arc towards a point a third of the span inward, at most 20
        // degrees, signed like the span. Example: span 30 gives step 10.
        const double step = (span > 0 ? 1 : -1) * std::min(20.0, std::abs(span) / 3);
        arrowHead(*p_, on(a0), on(a0 + step));
        arrowHead(*p_, on(a1), on(a1 - step));
        // The text just outside the arc, in the direction of `at`.
        const QString t = text(d.text);
        const double w = widths_(t), h = fm_.ascent();
        // The max avoids division by zero when `at` is the vertex.
        const QPointF u = (at - c) / std::max(r, 1e-9);
        // The text centre moves outward past `at` by half the text size plus 3 pixels.
        const QPointF centre = at + QPointF(u.x() * (w / 2 + 3), u.y() * (h / 2 + 3));
        put(QPointF(centre.x() - w / 2, centre.y() + h / 2 - 1), t);
    }

    void put(QPointF baseline, const QString& t) {
        // In measuring mode the text's box joins the union. The first box replaces the initially
        // null rectangle.
        if (texts_) {
            *texts_ |= QRectF(baseline.x(), baseline.y() - fm_.ascent(), widths_(t), fm_.height());
            return;
        }
        p_->drawText(baseline, t);
    }

    QPainter* p_;
    Map m_;
    TextWidths& widths_;
    const QFontMetricsF& fm_;
    QRectF* texts_;
};

// Placement of the drawing: the largest scale at which the geometry and the texts of its
// dimensions stay inside the widget, centred.
Map fit(const data::ToolDrawing& d, QSizeF size, TextWidths& widths) {
    const data::Bounds b = data::drawingBounds(d);
    // The minimum keeps a flat drawing from dividing by zero.
    const double bw = std::max(b.right - b.left, 1e-6), bh = std::max(b.top - b.bottom, 1e-6);
    double left = 3, right = 3, top = 3, bottom = 3;
    Map m;
    // Each pass fits the scale to the current margins, measures where the texts land, and grows
    // each margin by however far the texts reach past 2 pixels from that edge. Margins only grow,
    // so three passes settle most overflows. Example: texts.left() = -5 adds 7 to left.
    for (int pass = 0; pass < 3; ++pass) {
        // The scale never drops below 0.01.
        const double s = std::max(0.01, std::min((size.width() - left - right) / bw, (size.height() - top - bottom) / bh));
        // These offsets centre the bounds in the space inside the margins, horizontally and
        // vertically.
        m = {s, left + (size.width() - left - right - s * bw) / 2 - s * b.left,
             top + (size.height() - top - bottom + s * bh) / 2 + s * b.bottom};
        QRectF texts;
        QRectF geometry(m({b.left, b.top}), m({b.right, b.bottom}));
        // The measuring Painter still strokes its lines, so it is given a 1x1 image to draw into.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter sp(&scratch);
        Painter measure(&sp, m, widths, &texts);
        for (const data::DrawingDimension& dim : d.dimensions) measure.dimension(dim);
        // Joining the geometry box means the margins account for the whole drawing, not just the
        // texts.
        texts |= geometry;
        left += std::max(0.0, 2 - texts.left());
        top += std::max(0.0, 2 - texts.top());
        right += std::max(0.0, texts.right() - size.width() + 2);
        bottom += std::max(0.0, texts.bottom() - size.height() + 2);
    }
    return m;
}

}  // namespace

ToolDrawing::ToolDrawing(QWidget* parent) : QWidget(parent) {}

void ToolDrawing::setDrawing(const data::ToolDrawing* drawing) {
    // The pointer is only kept, not owned; update() schedules a repaint.
    drawing_ = drawing;
    update();
}

void ToolDrawing::paintEvent(QPaintEvent*) {
    if (!drawing_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The same italic 11-pixel font goes to the painter and to TextWidths, so measured widths
    // match the drawn text.
    QFont f = font();
    f.setBold(false);
    f.setItalic(true);
    f.setPixelSize(11);
    p.setFont(f);

    TextWidths widths(f);
    // The placement is fitted again on every paint, from the current size.
    const Map m = fit(*drawing_, size(), widths);

    const QColor ink(Qt::black);
    for (const data::DrawingPath& path : drawing_->paths) {
        QPolygonF poly;
        for (data::Point q : path.points) poly << m(q);
        QPen pen(ink);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        switch (path.stroke) {
            case data::DrawingStroke::Outline: pen.setWidthF(1.6); break;
            case data::DrawingStroke::Hidden:
                pen.setWidthF(1.0);
                pen.setDashPattern({4, 3});
                break;
            case data::DrawingStroke::Axis:
                pen.setWidthF(0.8);
                pen.setDashPattern({12, 3, 2, 3});
                break;
        }
        p.setPen(pen);
        if (path.closed) {
            // Closed paths are filled grey for metal and white otherwise, in path order, so later
            // paths cover earlier ones.
            p.setBrush(path.fill == data::DrawingFill::Metal ? QBrush(QColor(214, 214, 214)) : QBrush(Qt::white));
            p.drawPolygon(poly);
        } else {
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(poly);
        }
    }

    QPen thin(ink);
    thin.setWidthF(0.8);
    p.setPen(thin);
    // The ink brush fills the arrowheads.
    p.setBrush(ink);
    Painter dims(&p, m, widths);
    for (const data::DrawingDimension& d : drawing_->dimensions) dims.dimension(d);
}

}  // namespace art
