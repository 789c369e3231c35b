#include "art/section_drawing.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPaintEvent>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>

namespace art {
namespace {

using data::Dimension;
using data::DimensionKind;

constexpr double kMargin = 4;       // free pixels along the widget's edges
constexpr double kAxisOvershoot = 5;  // the axis runs this far past the section
constexpr double kExtOvershoot = 2;   // extension lines run this far past the dimension line
constexpr double kArrowLength = 5;
constexpr double kArrowHalfWidth = 1.4;
constexpr double kLabelGap = 1;      // between a label and the line it stands on

// Texts that reserve room for the values, so the drawing keeps its scale whatever is shown.
QString reserveText(const Dimension& d) {
    if (!d.reserve.empty()) return QString::fromUtf8(d.reserve.data(), static_cast<qsizetype>(d.reserve.size()));
    if (!d.text.empty()) return QString::fromUtf8(d.text.data(), static_cast<qsizetype>(d.text.size()));
    if (d.kind == DimensionKind::Horizontal) return QStringLiteral("ф8888");
    return QStringLiteral("888");
}

// A point in the section and a box in pixels around it (y down) that must stay visible.
struct FitItem {
    data::Point at;
    QRectF box;  // relative to the point's pixel position
};

}  // namespace

// Where the section lands in the widget: pixel = (dx + scale * x, dy - scale * y).
struct SectionDrawing::Placement {
    std::optional<data::Section> section;
    double scale = 1;
    double dx = 0;
    double dy = 0;
    QPointF map(const data::Point& p) const { return {dx + scale * p.x, dy - scale * p.y}; }
    QPointF map(double x, double y) const { return {dx + scale * x, dy - scale * y}; }
};

struct SectionDrawing::KeptPlacement {
    int type = 0;
    QSize size;
    QFont font;
    Placement placement;
};

SectionDrawing::SectionDrawing(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

SectionDrawing::~SectionDrawing() = default;

QSize SectionDrawing::sizeHint() const { return {155, 110}; }

void SectionDrawing::setType(int type) {
    type_ = type;
    setAccessibleName(QString("Сечение круга типа %1").arg(type));
    layoutLabels();
    update();
}

void SectionDrawing::setDimensions(std::vector<data::Dimension> dimensions) {
    for (QLabel* l : labels_) delete l;
    labels_.clear();
    dimensions_ = std::move(dimensions);
    kept_.reset();
    measured_.clear();
    for (const Dimension& d : dimensions_) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(d.label.data(), static_cast<qsizetype>(d.label.size())));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(false);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setContentsMargins(1, 1, 1, 1);
        if (!d.text.empty()) l->setText(QString::fromUtf8(d.text.data(), static_cast<qsizetype>(d.text.size())));
        l->show();
        labels_.push_back(l);
    }
    layoutLabels();
    update();
}

QLabel* SectionDrawing::label(const QString& name) const {
    for (QLabel* l : labels_) {
        if (l->objectName() == name) {
            layoutLabels();
            return l;
        }
    }
    return nullptr;
}

bool SectionDrawing::event(QEvent* e) {
    // A label whose text changed asks for a new layout: keep it centred at its line.
    if (e->type() == QEvent::LayoutRequest) {
        layoutLabels();
        update();
    }
    return QWidget::event(e);
}

void SectionDrawing::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        layoutLabels();
        update();
    }
    QWidget::changeEvent(e);
}

void SectionDrawing::resizeEvent(QResizeEvent* e) {
    layoutLabels();
    QWidget::resizeEvent(e);
}

void SectionDrawing::showEvent(QShowEvent* e) {
    layoutLabels();
    QWidget::showEvent(e);
}

const SectionDrawing::Placement& SectionDrawing::place() const {
    if (!kept_ || kept_->type != type_ || kept_->size != size() || kept_->font != font())
        kept_ = std::make_unique<KeptPlacement>(KeptPlacement{type_, size(), font(), fit()});
    return kept_->placement;
}

// Scale and offset that fit the section, its axis, its dimension lines and their labels
// into the widget with a margin, centred.
SectionDrawing::Placement SectionDrawing::fit() const {
    Placement pl;
    pl.section = data::wheelSection(type_);
    std::vector<FitItem> items;
    if (pl.section) {
        const data::Bounds b = data::sectionBounds(*pl.section);
        items.push_back({{b.left, b.bottom}, QRectF(0, 0, 0, kAxisOvershoot)});
        items.push_back({{b.right, b.top}, QRectF(0, -kAxisOvershoot, 0, kAxisOvershoot)});
        items.push_back({{0, b.bottom}, QRectF(0, 0, 0, kAxisOvershoot)});
        items.push_back({{0, b.top}, QRectF(0, -kAxisOvershoot, 0, kAxisOvershoot)});
    }
    const QFontMetricsF fm(font());
    const double h = fm.height();
    for (const Dimension& d : dimensions_) {
        const double w = fm.horizontalAdvance(reserveText(d)) + 4;
        const QRectF none(0, 0, 0, 0);
        switch (d.kind) {
        case DimensionKind::Horizontal: {
            const double arrows = kExtOvershoot;
            items.push_back({{d.from.x, d.from.y}, none});
            items.push_back({{d.to.x, d.to.y}, none});
            items.push_back({{d.from.x, d.offset}, QRectF(-arrows, -kExtOvershoot, 2 * arrows, 2 * kExtOvershoot)});
            items.push_back({{d.to.x, d.offset}, QRectF(-arrows, -kExtOvershoot, 2 * arrows, 2 * kExtOvershoot)});
            if (!d.shelf)
                items.push_back({{(d.from.x + d.to.x) / 2, d.offset}, QRectF(-w / 2, -h - kLabelGap, w, h)});
            break;
        }
        case DimensionKind::Vertical: {
            const double arrows = kExtOvershoot;
            items.push_back({{d.from.x, d.from.y}, none});
            items.push_back({{d.to.x, d.to.y}, none});
            items.push_back({{d.offset, d.from.y}, QRectF(-kExtOvershoot, -arrows, 2 * kExtOvershoot, 2 * arrows)});
            items.push_back({{d.offset, d.to.y}, QRectF(-kExtOvershoot, -arrows, 2 * kExtOvershoot, 2 * arrows)});
            if (!d.shelf) {
                const bool right = d.offset >= 0;
                items.push_back({{d.offset, (d.from.y + d.to.y) / 2},
                                 right ? QRectF(3, -h / 2, w, h) : QRectF(-3 - w, -h / 2, w, h)});
            }
            break;
        }
        case DimensionKind::Leader:
            items.push_back({{d.from.x, d.from.y}, none});
            break;
        }
        if (d.shelf)
            items.push_back({*d.shelf, d.shelfLeft ? QRectF(-w, -h - kLabelGap, w, h + kLabelGap)
                                                   : QRectF(0, -h - kLabelGap, w, h + kLabelGap)});
    }
    if (items.empty()) return pl;

    const double availW = std::max(1.0, width() - 2 * kMargin);
    const double availH = std::max(1.0, height() - 2 * kMargin);
    struct Extent {
        double x0, x1, y0, y1;
    };
    auto extent = [&items](double s) {
        Extent e{1e18, -1e18, 1e18, -1e18};
        for (const FitItem& it : items) {
            const double px = s * it.at.x;
            const double py = -s * it.at.y;
            e.x0 = std::min(e.x0, px + it.box.left());
            e.x1 = std::max(e.x1, px + it.box.right());
            e.y0 = std::min(e.y0, py + it.box.top());
            e.y1 = std::max(e.y1, py + it.box.bottom());
        }
        return e;
    };
    auto fits = [&](double s) {
        const Extent e = extent(s);
        return e.x1 - e.x0 <= availW && e.y1 - e.y0 <= availH;
    };
    // The extents grow convexly with the scale: bisect for the largest scale that fits.
    double lo = 0;
    double hi = 1;
    while (fits(hi) && hi < 1e6) hi *= 2;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    pl.scale = lo;
    const Extent e = extent(lo);
    pl.dx = (width() - (e.x0 + e.x1)) / 2;
    pl.dy = (height() - (e.y0 + e.y1)) / 2;
    return pl;
}

void SectionDrawing::layoutLabels() const {
    if (labels_.empty()) return;
    const Placement pl = place();
    measured_.resize(labels_.size());
    for (std::size_t i = 0; i < labels_.size() && i < dimensions_.size(); ++i) {
        const Dimension& d = dimensions_[i];
        QLabel* l = labels_[i];
        const QFontMetrics fm(l->font());
        const int h = fm.height();
        Measured& m = measured_[i];
        if (m.width < 0 || m.text != l->text() || m.font != l->font())
            m = {l->text(), l->font(), std::max(fm.horizontalAdvance(l->text()), fm.horizontalAdvance(reserveText(d))) + 4};
        const int w = m.width;
        QRectF r;
        if (d.shelf) {
            const QPointF s = pl.map(*d.shelf);
            r = QRectF(d.shelfLeft ? s.x() - w : s.x(), s.y() - h - kLabelGap, w, h);
            l->setAlignment(Qt::AlignCenter);
        } else if (d.kind == DimensionKind::Horizontal) {
            const QPointF m = pl.map((d.from.x + d.to.x) / 2, d.offset);
            r = QRectF(m.x() - w / 2.0, m.y() - h - kLabelGap, w, h);
            l->setAlignment(Qt::AlignCenter);
        } else if (d.kind == DimensionKind::Vertical) {
            const QPointF m = pl.map(d.offset, (d.from.y + d.to.y) / 2);
            const bool right = d.offset >= 0;
            r = right ? QRectF(m.x() + 3, m.y() - h / 2.0, w, h) : QRectF(m.x() - 3 - w, m.y() - h / 2.0, w, h);
            l->setAlignment((right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        } else {
            const QPointF m = pl.map(d.from);
            r = QRectF(m.x(), m.y() - h, w, h);
        }
        // A pixel of room round the font's box (the label's margin): at a high pixel density the
        // letters' smoothed edges (the stem of "ф", the bar of "T") reach past it. The text stays
        // where the box puts it.
        const QRect geom(static_cast<int>(std::lround(r.left())) - 1, static_cast<int>(std::lround(r.top())) - 1,
                         w + 2, h + 2);
        if (l->geometry() != geom) l->setGeometry(geom);
    }
}

namespace {

// Pixel snapping so that straight lines of a pen cover whole device pixels.
struct Snapper {
    double dpr = 1;
    double snap(double v, double penWidth) const {
        const double dev = v * dpr;
        const long wdev = std::lround(penWidth * dpr);
        const double s = (wdev % 2 == 1) ? std::floor(dev) + 0.5 : std::round(dev);
        return s / dpr;
    }
    QPointF snap(QPointF p, double penWidth) const { return {snap(p.x(), penWidth), snap(p.y(), penWidth)}; }
};

void drawArrow(QPainter& p, QPointF tip, QPointF dir) {
    // dir: unit vector from the tip back along the arrow
    const QPointF n(-dir.y(), dir.x());
    const QPointF base = tip + dir * kArrowLength;
    const QPointF pts[3] = {tip, base + n * kArrowHalfWidth, base - n * kArrowHalfWidth};
    p.drawPolygon(pts, 3);
}

// Draws a dash pattern (lengths in pixels: dash, gap, dash, gap, ...) along a segment.
void drawPattern(QPainter& p, QPointF a, QPointF b, std::initializer_list<double> pattern) {
    const QPointF v = b - a;
    const double len = std::hypot(v.x(), v.y());
    if (len <= 0) return;
    const QPointF u = v / len;
    double pos = 0;
    bool on = true;
    while (pos < len) {
        for (double step : pattern) {
            if (pos >= len) break;
            const double end = std::min(len, pos + step);
            if (on) p.drawLine(a + u * pos, a + u * std::max(end, pos + 0.01));
            pos = end;
            on = !on;
        }
    }
}

}  // namespace

void drawHatching(QPainter& p, const QPainterPath& region, double step, bool rising, const QPen& pen) {
    if (region.isEmpty()) return;
    const QRectF r = region.boundingRect().adjusted(-2, -2, 2, 2);
    // Lines x + y = c (rising to the right) or x - y = c with c a whole number of steps,
    // anchored to the widget: they pass through pixel centres and stay put when the section
    // changes.
    const double c0 = std::floor((rising ? r.left() + r.top() : r.left() - r.bottom()) / step) * step;
    const double c1 = rising ? r.right() + r.bottom() : r.right() - r.top();
    const auto drawLines = [&](QPainter& to) {
        to.setPen(pen);
        for (double c = c0; c <= c1; c += step) {
            if (rising)
                to.drawLine(QPointF(c - r.bottom(), r.bottom()), QPointF(c - r.top(), r.top()));
            else
                to.drawLine(QPointF(c + r.top(), r.top()), QPointF(c + r.bottom(), r.bottom()));
        }
    };
    p.save();
    p.setClipPath(region);
    // Lines of one device pixel, where the painter stands on whole device pixels, are drawn
    // unclipped into a layer of the pixels under the region's box, and the layer is laid
    // through the region: the same pixels, but the clip is applied once instead of pixel by
    // pixel along each line. (Wider lines are outlined and filled, cut to the device's edges:
    // drawn straight onto the painter.)
    const QTransform device = p.deviceTransform();
    const bool whole = device.type() <= QTransform::TxScale && device.m11() == device.m22() &&
                       device.m11() == std::round(device.m11()) && device.dx() == std::round(device.dx()) &&
                       device.dy() == std::round(device.dy());
    const bool thin = pen.isCosmetic() ? pen.widthF() <= 1 : pen.widthF() * device.m11() <= 1;
    if (whole && thin) {
        const QRect pixels = device.mapRect(r).toAlignedRect();
        const auto drawn = [&](const QRect& part) {
            QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter lp(&image);
            lp.setRenderHints(p.renderHints());
            lp.setTransform(device * QTransform::fromTranslate(-part.left(), -part.top()));
            drawLines(lp);
            return image;
        };
        // The lines repeat every `period` device pixels across and down: where the layer holds
        // three periods each way, one period drawn from its middle is laid as a tile.
        const double period = step * device.m11();
        QImage layer;
        if (period == std::round(period) && pixels.width() >= 3 * period && pixels.height() >= 3 * period) {
            const int n = static_cast<int>(period);
            const QImage tile = drawn(QRect(pixels.left() + n, pixels.top() + n, n, n));
            layer = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter lp(&layer);
            lp.setCompositionMode(QPainter::CompositionMode_Source);
            lp.fillRect(layer.rect(), QBrush(tile));
        } else {
            layer = drawn(pixels);
        }
        p.drawImage(device.inverted().mapRect(QRectF(pixels)), layer);
    } else {
        drawLines(p);
    }
    p.restore();
}

void SectionDrawing::paintEvent(QPaintEvent*) {
    const Placement pl = place();
    if (!pl.section) return;
    const data::Section& sec = *pl.section;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double dpr = std::max(1.0, p.device() ? p.device()->devicePixelRatioF() : devicePixelRatioF());
    const Snapper snapper{dpr};
    // Whole device pixels: outlines one pixel at 1x and two at 2x, thin lines (hatching,
    // axis, dimensions) one device pixel up to 2x.
    const double outlineW = std::max(1.0, std::round(dpr)) / dpr;
    const double thinW = std::max(1.0, std::floor(dpr / 2 + 0.5)) / dpr;
    const QColor ink = palette().color(QPalette::WindowText);

    // Outlines of both halves, snapped for the outline pen.
    auto halfPath = [&](std::span<const data::Vertex> vs, bool mirror) {
        const auto pts = data::flattenOutline(vs);
        QPolygonF poly;
        for (const auto& op : pts) {
            const double x = mirror ? -op.p.x : op.p.x;
            poly << snapper.snap(pl.map(x, op.p.y), outlineW);
        }
        return poly;
    };
    QPainterPath body, inserts, cutouts;
    std::vector<QPolygonF> outlines;
    for (const data::Polygon& poly : sec.polygons) {
        for (bool mirror : {false, true}) {
            const QPolygonF q = halfPath(poly.vertices, mirror);
            outlines.push_back(q);
            QPainterPath path;
            path.addPolygon(q);
            path.closeSubpath();
            switch (poly.role) {
            case data::PolygonRole::Body: body = body.united(path); break;
            case data::PolygonRole::Insert: inserts = inserts.united(path); break;
            case data::PolygonRole::Cutout: cutouts = cutouts.united(path); break;
            }
        }
    }
    // A reinforcing layer runs in a clear channel of the hatching, so that it reads.
    QPainterPath channel;
    for (const data::Line& l : sec.lines) {
        if (l.style != data::LineStyle::Reinforcement) continue;
        for (double sgn : {1.0, -1.0}) {
            QPainterPath seg;
            seg.moveTo(pl.map(sgn * l.a.x, l.a.y));
            seg.lineTo(pl.map(sgn * l.b.x, l.b.y));
            QPainterPathStroker stroker;
            stroker.setWidth(4);
            stroker.setCapStyle(Qt::FlatCap);
            channel = channel.united(stroker.createStroke(seg));
        }
    }
    const QPainterPath bodyFill = body.subtracted(inserts).subtracted(cutouts).subtracted(channel);
    const QPainterPath insertFill = inserts.subtracted(cutouts);

    // Hatching: 45 degrees, the same way in both halves; inserts the other way, closer.
    const double spacing = std::clamp(std::round(std::min(width(), height()) / 26.0), 3.0, 8.0);
    const QPen hatchPen(ink, thinW, Qt::SolidLine, Qt::FlatCap);
    drawHatching(p, bodyFill, spacing, true, hatchPen);
    drawHatching(p, insertFill, spacing, false, hatchPen);

    // Visible edges: outlines and the circular edges seen behind the cutting plane.
    QPen outlinePen(ink, outlineW, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(outlinePen);
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF& q : outlines) p.drawPolygon(q);
    for (const data::Segment& s : data::backEdges(sec))
        p.drawLine(snapper.snap(pl.map(s.x1, s.y), outlineW), snapper.snap(pl.map(s.x2, s.y), outlineW));

    // Edges, reinforcement and working-face marks given as lines.
    for (const data::Line& l : sec.lines) {
        for (bool mirror : {false, true}) {
            const double sgn = mirror ? -1 : 1;
            switch (l.style) {
            case data::LineStyle::Edge:
                p.setPen(outlinePen);
                p.drawLine(snapper.snap(pl.map(sgn * l.a.x, l.a.y), outlineW),
                           snapper.snap(pl.map(sgn * l.b.x, l.b.y), outlineW));
                break;
            case data::LineStyle::Reinforcement: {
                const double w = outlineW;
                p.setPen(QPen(ink, w, Qt::SolidLine, Qt::FlatCap));
                drawPattern(p, snapper.snap(pl.map(sgn * l.a.x, l.a.y), w), snapper.snap(pl.map(sgn * l.b.x, l.b.y), w),
                            {4, 2});
                break;
            }
            case data::LineStyle::WorkingFace: {
                const double w = 2 * outlineW;
                p.setPen(QPen(ink, w, Qt::SolidLine, Qt::FlatCap));
                drawPattern(p, snapper.snap(pl.map(sgn * l.a.x, l.a.y), w), snapper.snap(pl.map(sgn * l.b.x, l.b.y), w),
                            {7, 2, 1.5, 2});
                break;
            }
            }
        }
    }

    // The axis: a thin dash-dot line past both faces.
    {
        const data::Bounds b = data::sectionBounds(sec);
        const double x = snapper.snap(pl.dx, thinW);
        const double y0 = pl.map(0, b.top).y() - kAxisOvershoot;
        const double y1 = pl.map(0, b.bottom).y() + kAxisOvershoot;
        // It gives way to the value labels that stand across it.
        QRegion free(rect());
        for (const QLabel* l : labels_)
            if (l->isVisible() && !l->text().isEmpty()) free -= l->geometry();
        p.save();
        p.setClipRegion(free);
        p.setPen(QPen(ink, thinW, Qt::SolidLine, Qt::FlatCap));
        drawPattern(p, QPointF(x, y0), QPointF(x, y1), {8, 2, 1, 2});
        p.restore();
    }

    // Dimension lines.
    const QPen thinPen(ink, thinW, Qt::SolidLine, Qt::FlatCap);
    for (std::size_t i = 0; i < dimensions_.size(); ++i) {
        const Dimension& d = dimensions_[i];
        const QLabel* l = i < labels_.size() ? labels_[i] : nullptr;
        p.setPen(thinPen);
        p.setBrush(ink);
        std::optional<QPointF> leaderFrom;
        if (d.kind == DimensionKind::Horizontal || d.kind == DimensionKind::Vertical) {
            const bool hor = d.kind == DimensionKind::Horizontal;
            const data::Point a = hor ? data::Point{d.from.x, d.offset} : data::Point{d.offset, d.from.y};
            const data::Point b = hor ? data::Point{d.to.x, d.offset} : data::Point{d.offset, d.to.y};
            QPointF pa = snapper.snap(pl.map(a), thinW);
            QPointF pb = snapper.snap(pl.map(b), thinW);
            // Extension lines from the measured points to just past the line.
            for (const auto& [m, q] : {std::pair{d.from, pa}, std::pair{d.to, pb}}) {
                QPointF pm = snapper.snap(pl.map(m), thinW);
                if (hor) {
                    pm.setX(q.x());
                    const double dir = q.y() < pm.y() ? -1 : 1;
                    if (std::abs(q.y() - pm.y()) > 0.5) p.drawLine(pm, QPointF(q.x(), q.y() + dir * kExtOvershoot));
                } else {
                    pm.setY(q.y());
                    const double dir = q.x() < pm.x() ? -1 : 1;
                    if (std::abs(q.x() - pm.x()) > 0.5) p.drawLine(pm, QPointF(q.x() + dir * kExtOvershoot, q.y()));
                }
            }
            const QPointF v = pb - pa;
            const double len = std::hypot(v.x(), v.y());
            if (len > 0.5) {
                const QPointF u = v / len;
                if (len >= 2.6 * kArrowLength) {
                    p.drawLine(pa, pb);
                    drawArrow(p, pa, u);
                    drawArrow(p, pb, -u);
                } else {
                    // Too short for arrows inside: arrows outside pointing in.
                    p.drawLine(pa - u * 2.4 * kArrowLength, pb + u * 2.4 * kArrowLength);
                    drawArrow(p, pa, -u);
                    drawArrow(p, pb, u);
                }
            }
            leaderFrom = (pa + pb) / 2;
        } else {
            const QPointF tip = pl.map(d.from);
            leaderFrom = tip;
            if (d.shelf) {
                const QPointF s = pl.map(*d.shelf);
                const QPointF v = s - tip;
                const double len = std::hypot(v.x(), v.y());
                if (len > 0.5) drawArrow(p, tip, v / len);
            }
        }
        if (d.shelf && leaderFrom) {
            const QPointF s = snapper.snap(pl.map(*d.shelf), thinW);
            const double w = l ? l->width() : 0;
            p.drawLine(*leaderFrom, s);
            p.drawLine(s, QPointF(d.shelfLeft ? s.x() - w : s.x() + w, s.y()));
        }
    }
}

SectionDrawing* sectionBox(QWidget* parent, const QString& name, const QRect& rect) {
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setGeometry(rect);
    auto* drawing = new SectionDrawing(box);
    drawing->setObjectName(name);
    drawing->setGeometry(box->contentsRect());
    return drawing;
}

}  // namespace art
