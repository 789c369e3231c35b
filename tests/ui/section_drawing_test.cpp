// Section drawings of the wheel types: every type draws inside its picture, an unknown
// type draws nothing, and the value labels of the type 1 drawing stand at their lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "art/section_drawing.h"

namespace {

// Bounding box of the pixels that differ from the background.
QRect inkBounds(const QImage& img) {
    const QRgb bg = img.pixel(0, 0);
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != bg) r |= QRect(x, y, 1, 1);
    return r;
}

QImage render(art::SectionDrawing& w) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

TEST(SectionDrawing, EveryTypeFillsThePictureWithoutTouchingItsEdges) {
    const int types[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 20, 21,
                         22, 23, 24, 25, 26, 27, 28, 35, 36, 37, 38, 39, 41, 42};
    art::SectionDrawing w;
    w.resize(155, 110);  // the picture of the wheel types window
    for (int type : types) {
        SCOPED_TRACE(type);
        w.setType(type);
        EXPECT_EQ(w.type(), type);
        const QRect ink = inkBounds(render(w));
        ASSERT_FALSE(ink.isEmpty());
        // Scaled to fit: nothing cut off at an edge, and the drawing uses the picture.
        EXPECT_TRUE(QRect(1, 1, 153, 108).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                         << ink.height();
        EXPECT_TRUE(ink.width() >= 140 || ink.height() >= 95) << ink.width() << "x" << ink.height();
    }
}

TEST(SectionDrawing, UnknownTypeDrawsNothing) {
    art::SectionDrawing w;
    w.resize(155, 110);
    for (int type : {0, 8, 15, 40, 43, -1, 1000}) {
        SCOPED_TRACE(type);
        w.setType(type);
        EXPECT_TRUE(inkBounds(render(w)).isEmpty());
    }
}

TEST(SectionDrawing, Type1LabelsStandAtTheirLines) {
    QWidget window;
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setBold(true);
    window.setFont(font);
    auto* w = new art::SectionDrawing(&window);
    w->setGeometry(0, 0, 201, 153);  // the picture of the type 1 window
    w->setType(1);
    w->setDimensions(data::type1Dimensions());
    window.show();

    QLabel* height = w->label("Метка4");
    QLabel* bore = w->label("Метка5");
    QLabel* outer = w->label("Метка6");
    ASSERT_TRUE(height && bore && outer);
    EXPECT_EQ(w->label("Метка7"), nullptr);
    height->setText("6");
    bore->setText("ф1");
    outer->setText("ф3");
    QApplication::processEvents();

    for (QLabel* l : {height, bore, outer}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_EQ(l->parentWidget(), w);
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->font(), font.resolve(QApplication::font())) << "the window's font over the program's";
        EXPECT_TRUE(w->rect().contains(l->geometry()));
    }
    // The bore above the section, the outer diameter under it, both on the axis; the
    // height on its shelf at the top right.
    const QRect section = inkBounds(render(*w));
    EXPECT_LT(bore->geometry().bottom(), outer->geometry().top());
    EXPECT_NEAR(bore->geometry().center().x(), outer->geometry().center().x(), 1);
    EXPECT_GT(height->geometry().left(), bore->geometry().right());
    EXPECT_LE(height->geometry().top(), bore->geometry().top());
    EXPECT_GT(outer->geometry().bottom(), section.center().y());

    // A longer value stays centred at its line; a resize keeps the labels with the drawing.
    const int centre = outer->geometry().center().x();
    outer->setText("ф1060,25");
    QApplication::processEvents();
    EXPECT_NEAR(outer->geometry().center().x(), centre, 1);
    EXPECT_GE(outer->width(), outer->fontMetrics().horizontalAdvance("ф1060,25"));
    w->resize(402, 306);
    QApplication::processEvents();
    EXPECT_TRUE(w->rect().contains(outer->geometry()));
    EXPECT_GT(outer->geometry().center().x(), centre + 50);
}

// The hatching, in lines of one device pixel as the drawings draw it (through a layer, from a
// tile of one period where the region is large enough), gives the pixels of lines clipped to
// the region one by one, at 1x and 2x, wherever the region lies on the device and however far
// apart the lines; the reference draws every line of the family across the whole image.
TEST(SectionDrawing, HatchingIsTheSameAsLinesClippedToTheRegion) {
    QPainterPath region;
    region.addPolygon(QPolygonF({QPointF(20, 10), QPointF(120, 18), QPointF(110, 90), QPointF(14, 80)}));
    region.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QRectF(50, 35, 30, 24));
    region = region.subtracted(hole);
    for (const QTransform& placed : {QTransform(), QTransform::fromTranslate(7, 3), QTransform::fromScale(2, 2),
                                     QTransform::fromScale(2, 2) * QTransform::fromTranslate(5, 1)})
        for (const bool rising : {true, false})
            for (const double step : {3.0, 5.0, 8.0}) {
                SCOPED_TRACE(testing::Message() << placed.m11() << "x at " << placed.dx() << "," << placed.dy()
                                                << (rising ? ", rising" : ", falling") << ", every " << step);
                const QPen pen(Qt::black, 1 / placed.m11(), Qt::SolidLine, Qt::FlatCap);
                auto canvas = [] {
                    QImage image(280, 220, QImage::Format_RGB32);
                    image.fill(Qt::white);
                    return image;
                };
                QImage drawn = canvas(), reference = canvas();
                {
                    QPainter p(&drawn);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setTransform(placed);
                    art::drawHatching(p, region, step, rising, pen);
                }
                {
                    QPainter p(&reference);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setTransform(placed);
                    p.setClipPath(region);
                    p.setPen(pen);
                    for (double c = -120 * step; c <= 120 * step; c += step)
                        p.drawLine(rising ? QLineF(c + 300, -300, c - 300, 300) : QLineF(c - 300, -300, c + 300, 300));
                }
                EXPECT_NE(drawn, canvas());
                EXPECT_EQ(drawn, reference);
            }
}

}  // namespace
