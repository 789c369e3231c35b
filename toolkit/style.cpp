#include "style.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <qdrawutil.h>

#include "toolkit/baked_pictures.h"

namespace tk {

namespace {

const QString kGroupBoxImage = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int kGroupBoxTopMargin = 3;

// A standard icon of a style, asked of the style only when something is drawn with it.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }

private:
    QIcon& icon() {
        if (!made_) {
            if (style_) real_ = style_->standardIcon(which_);
            made_ = true;
        }
        return real_;
    }
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon real_;
    bool made_ = false;
};

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        // Every menu bar builds its overflow button with this icon (decoding several images),
        // though the button shows only when the menus do not fit.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && drawGroupBoxFrame(*option, *p, widget)) return;
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }

private:
    // The base style's group box frame: its nine-part image over the box below the title.
    bool drawGroupBoxFrame(const QStyleOption& option, QPainter& p, const QWidget* widget) const {
        static const QPixmap image = QPixmap::fromImage(bakedImage(kGroupBoxImage));
        if (image.isNull()) return false;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool bare = box && !box->isCheckable() && box->title().isEmpty();
        const int top = bare ? kGroupBoxTopMargin
                             : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height()) +
                                   kGroupBoxTopMargin;
        qDrawBorderPixmap(&p, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), image);
        return true;
    }
};

}  // namespace

QStyle* createStyle() { return new Style; }

QStringList styleImages() { return {kGroupBoxImage}; }

}  // namespace tk
