#include "style.h"

#include <QCache>
#include <QHash>
#include <QFrame>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <qdrawutil.h>

#include "toolkit/baked_pictures.h"

namespace tk {

namespace {

const QString kGroupBoxImage = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
// The base style's icon of a line edit's clear button: this one image, at every screen scale.
const QString kClearTextImage = QStringLiteral(":/qt-project.org/styles/commonstyle/images/cleartext-16.png");
constexpr int kGroupBoxTopMargin = 3;
constexpr int kGroupBoxEdge = 6;  // the corners and sides of the group box image
// Logical width of the rounded end of a button or drop-down face, its inner lines included.
constexpr int kButtonEnd = 6;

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

// Faces that the base style draws into an image of their own and then copies onto the control
// (drop-downs, push buttons), kept for the next control that looks the same. The base style's
// own store of them is keyed by the identity of each control's palette, which is new for every
// control of every window, so it finds almost nothing and fills up (it is off); this one is keyed
// by the colours the face is drawn from and holds at most a megabyte, the least used going first.
class FaceCache {
public:
    static FaceCache& instance() {
        static FaceCache cache;
        return cache;
    }

    void clear() {
        faces_.clear();
        stretchable_.clear();
    }

    bool useStored = true;              // take the faces stored when the program was built
    bool record = false;                // keep every face made in `recorded` (for storing them)
    QHash<QByteArray, QImage> recorded;

    // Paints the face for the key: the kept one, else the stored one, else one made by `draw`
    // (into a transparent image of the face's size at the device's pixel ratio, the face at 0,0).
    // A face whose middle is the same column over and over (a button, a drop-down) is made for
    // another width from one of the same height by repeating that column, when the screen scale
    // is whole: `left` and `right` are the logical widths of its ends, which do not change with
    // the width.
    template <class Draw>
    void paint(QPainter* p, const QStyleOption& option, QByteArray key, int left, int right, Draw draw) {
        const qreal ratio = p->device()->devicePixelRatio();
        const QSize size = option.rect.size();
        key.append(reinterpret_cast<const char*>(&ratio), sizeof ratio);
        const int frame[] = {size.height(), static_cast<int>(option.state), option.direction,
                             option.palette.currentColorGroup(), left, right};
        key.append(reinterpret_cast<const char*>(frame), sizeof frame);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgb c = option.palette.color(static_cast<QPalette::ColorRole>(role)).rgba();
            key.append(reinterpret_cast<const char*>(&c), sizeof c);
        }
        const QByteArray anyWidth = key;
        const int width = size.width();
        key.append(reinterpret_cast<const char*>(&width), sizeof width);
        if (const QPixmap* kept = faces_.object(key)) {
            p->drawPixmap(option.rect.topLeft(), *kept);
            return;
        }
        const bool whole = ratio == std::floor(ratio);
        const int ends = static_cast<int>((left + right) * ratio);
        // A stored face is read again for every paint (a fill per run) rather than kept: the
        // faces of the windows open stay out of the heap.
        if (QImage stored = useStored ? bakedFace(key, ratio) : QImage(); stored.size() == size * ratio) {
            stored.setDevicePixelRatio(ratio);
            p->drawImage(option.rect.topLeft(), stored);
            return;
        }
        QImage image;
        bool stretchable = false;
        if (const QPixmap* source = whole ? stretchable_.object(anyWidth) : nullptr;
            source && size.width() * ratio > ends) {
            image = widened(source->toImage(), static_cast<int>(size.width() * ratio), static_cast<int>(left * ratio),
                            static_cast<int>(right * ratio));
        } else {
            image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(0);
            {
                QPainter face(&image);
                draw(&face);
            }
            stretchable =
                whole && middleIsOneColumn(image, static_cast<int>(left * ratio), static_cast<int>(right * ratio));
        }
        const qsizetype bytes = cost(image);
        if (record) recorded.insert(key, image);
        auto* pixmap = new QPixmap(QPixmap::fromImage(std::move(image)));
        p->drawPixmap(option.rect.topLeft(), *pixmap);
        if (stretchable) stretchable_.insert(anyWidth, new QPixmap(*pixmap), bytes);  // shares the pixels
        faces_.insert(key, pixmap, bytes);
    }

private:
    static qsizetype cost(const QImage& image) { return std::max<qsizetype>(1, image.sizeInBytes() / 1024); }

    // Whether every column between the ends is the first one after the left end.
    static bool middleIsOneColumn(const QImage& image, int left, int right) {
        if (image.width() - left - right < 1) return false;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = left + 1; x < image.width() - right; ++x)
                if (line[x] != line[left]) return false;
        }
        return true;
    }

    // `source` made `width` device pixels wide: its ends as they are, its middle column repeated.
    static QImage widened(const QImage& source, int width, int left, int right) {
        QImage image(width, source.height(), source.format());
        image.setDevicePixelRatio(source.devicePixelRatio());
        for (int y = 0; y < source.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::copy(from, from + left, to);
            std::fill(to + left, to + width - right, from[left]);
            std::copy(from + source.width() - right, from + source.width(), to + width - right);
        }
        return image;
    }

    QCache<QByteArray, QPixmap> faces_{1024};        // kilobytes
    QCache<QByteArray, QPixmap> stretchable_{256};   // one face of each kind whose middle repeats
};

// Whether the base style would draw through an image with this painter (it does not when the
// painter rotates or shears).
bool plainTransform(const QPainter* p) {
    return (p->deviceTransform().type() | p->worldTransform().type()) <= QTransform::TxTranslate ||
           p->deviceTransform().type() == QTransform::TxScale;
}

// The size of a frame's title in its font, kept for the titles met (a few dozen).
QSize titleSize(const QFont& font, const QString& title) {
    static QHash<std::pair<QFont, QString>, QSize> sizes;
    const std::pair<QFont, QString> key{font, title};
    if (const auto it = sizes.constFind(key); it != sizes.cend()) return *it;
    if (sizes.size() >= 512) sizes.clear();
    return *sizes.insert(key, QFontMetrics(font).boundingRect(title).size());
}

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    // The kept faces are pixmaps, which go with the application the style belongs to.
    ~Style() override { faces_.clear(); }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        // Every menu bar builds its overflow button with this icon (decoding several images),
        // though the button shows only when the menus do not fit.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        // The clear button's icon, read by the base style from a picture file, would load every
        // image format the program has (a third of opening the search window); stored instead.
        if (which == SP_LineEditClearButton)
            if (const QImage stored = bakedImage(kClearTextImage); !stored.isNull()) return QIcon(QPixmap::fromImage(stored));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // A frame's title: the base style measures it afresh for each of its parts, three times each
    // time the frame is painted. Measured once here (for the frame's own font), the title and the
    // check box are placed as the base style places them.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box || (sub != SC_GroupBoxLabel && sub != SC_GroupBoxCheckBox) || !widget ||
            !(QFontMetrics(widget->font()) == box->fontMetrics))
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QSize textSize = titleSize(widget->font(), box->text) + QSize(2, 2);
        const int indicatorWidth = pixelMetric(PM_IndicatorWidth, option, widget);
        const int indicatorHeight = pixelMetric(PM_IndicatorHeight, option, widget);
        const bool checkable = option->subControls & SC_GroupBoxCheckBox;
        const int width = textSize.width() + (checkable ? indicatorWidth + 5 : 0);
        QRect r;
        if (option->rect.width() > width) {
            switch (box->textAlignment & Qt::AlignHorizontal_Mask) {
                case Qt::AlignHCenter: r.moveLeft((option->rect.width() - width) / 2); break;
                case Qt::AlignRight: r.moveLeft(option->rect.width() - width); break;
                default: break;
            }
        }
        if (sub == SC_GroupBoxCheckBox) {
            r.setWidth(indicatorWidth);
            r.setHeight(indicatorHeight);
            r.moveTop(textSize.height() > indicatorHeight ? (textSize.height() - indicatorHeight) / 2 : 0);
            r.translate(1, 0);
        } else {
            r.setSize(textSize);
            r.moveTop(1);
            if (checkable) r.translate(indicatorWidth + 5, 0);
        }
        return visualRect(option->direction, option->rect, r);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && drawGroupBoxFrame(*option, *p, widget)) return;
        if (element == PE_PanelButtonCommand && !option->rect.isEmpty() && plainTransform(p)) {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            const int features = button ? static_cast<int>(button->features) : -1;
            QByteArray key("button");
            key.append(reinterpret_cast<const char*>(&features), sizeof features);
            faces_.paint(p, *option, key, kButtonEnd, kButtonEnd, [&](QPainter* face) {
                QStyleOptionButton copy;
                if (button) copy = *button;
                else copy.QStyleOption::operator=(*option);
                copy.rect = QRect(QPoint(), option->rect.size());
                QProxyStyle::drawPrimitive(element, &copy, face, widget);
            });
            return;
        }
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        if (const auto* entry = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            element == CE_ItemViewItem && entry && drawOneLineEntry(*entry, p, widget))
            return;
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            element == CE_ShapedFrame && frame && drawPlainBox(*frame, p, widget))
            return;
        QProxyStyle::drawControl(element, option, p, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
            control == CC_ScrollBar && bar && !option->rect.isEmpty() && plainTransform(p) &&
            p->device()->devicePixelRatio() == std::floor(p->device()->devicePixelRatio())) {
            // A scroll bar is drawn whole from its range, page and place; the lists of a window
            // often have scroll bars alike. (The base style draws it straight onto the control,
            // so at a fractional screen scale, where its edges fall between pixels, a face drawn
            // apart would not be the same pixels.)
            const int fields[] = {bar->orientation, bar->minimum, bar->maximum, bar->sliderPosition, bar->sliderValue,
                                 bar->singleStep, bar->pageStep, bar->upsideDown, static_cast<int>(bar->subControls),
                                 static_cast<int>(bar->activeSubControls)};
            QByteArray key("scrollbar");
            key.append(reinterpret_cast<const char*>(fields), sizeof fields);
            faces_.paint(p, *option, key, 0, 0, [&](QPainter* face) {
                QStyleOptionSlider copy = *bar;
                copy.rect = QRect(QPoint(), option->rect.size());
                QProxyStyle::drawComplexControl(control, &copy, face, widget);
            });
            return;
        }
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !combo || option->rect.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, p, widget);
            return;
        }
        const int fields[] = {static_cast<int>(combo->subControls), static_cast<int>(combo->activeSubControls),
                             combo->editable, combo->frame};
        QByteArray key("combo");
        key.append(reinterpret_cast<const char*>(fields), sizeof fields);
        // The arrow's end: from a little left of the arrow button to the right edge.
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        const int arrowEnd = option->rect.right() - arrow.left() + 1 + kButtonEnd;
        faces_.paint(p, *option, key, kButtonEnd, arrowEnd, [&](QPainter* face) {
            QStyleOptionComboBox copy = *combo;
            copy.rect = QRect(QPoint(), option->rect.size());
            QProxyStyle::drawComplexControl(control, &copy, face, widget);
        });
    }

private:
    // An entry of a list of one line that fits, laid out once and drawn where and as the base
    // style draws it: the base style lays it out twice and shapes it three times to find whether
    // it needs eliding. Anything else (a long entry, several lines, a check box or an icon, the
    // entry with the focus, whose frame the base style draws over the text) is left to it: false.
    bool drawOneLineEntry(const QStyleOptionViewItem& entry, QPainter* p, const QWidget* widget) const {
        constexpr auto kDecorated = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                                    QStyleOptionViewItem::HasDecoration;
        if (entry.text.isEmpty() || (entry.features & kDecorated) || (entry.state & (State_Editing | State_HasFocus)))
            return false;
        // The text's place is the entry's whole width, whatever the text (the base style would measure it).
        QStyleOptionViewItem textless = entry;
        textless.text.clear();
        const int margin = pixelMetric(PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = subElementRect(SE_ItemViewItemText, &textless, widget).adjusted(margin, 0, -margin, 0);
        QTextOption layoutOption;
        layoutOption.setWrapMode(QTextOption::ManualWrap);
        layoutOption.setTextDirection(entry.direction);
        layoutOption.setAlignment(visualAlignment(entry.direction, entry.displayAlignment));
        QTextLayout layout(entry.text, entry.font);
        layout.setTextOption(layoutOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
        const bool oneLine = !layout.createLine().isValid();
        layout.endLayout();
        if (!oneLine || line.naturalTextWidth() > textRect.width()) return false;

        QProxyStyle::drawControl(CE_ItemViewItem, &textless, p, widget);  // the panel, chosen or not
        QPalette::ColorGroup group = entry.state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(entry.state & State_Active)) group = QPalette::Inactive;
        const QRect box = alignedRect(Qt::LayoutDirectionAuto, entry.displayAlignment,
                                      layout.boundingRect().size().toSize(), textRect);
        p->save();
        p->setClipRect(entry.rect);
        p->setPen(entry.palette.color(group, entry.state & State_Selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(p, QPointF(textRect.x(), box.top()));
        p->restore();
        return true;
    }

    // A plain box frame (a framed label, a cell) at 1x, filled line by line where the base style
    // strokes rectangles with a pen, which costs a path each: the same pixels. (At other scales
    // the base style's lines are drawn otherwise; it draws them there.)
    static bool drawPlainBox(const QStyleOptionFrame& frame, QPainter* p, const QWidget* widget) {
        const QRect& r = frame.rect;
        const int lines = frame.lineWidth;
        if (frame.frameShape != QFrame::Box || (frame.state & (State_Sunken | State_Raised)) || lines <= 0 ||
            2 * lines >= std::min(r.width(), r.height()) || p->device()->devicePixelRatio() != 1 ||
            p->deviceTransform().type() > QTransform::TxTranslate)
            return false;
        const QColor colour = frame.palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
        for (int i = 0; i < lines; ++i) {
            const QRect ring = r.adjusted(i, i, -i, -i);
            p->fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), colour);
            p->fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), colour);
            p->fillRect(QRect(ring.left(), ring.top() + 1, 1, ring.height() - 2), colour);
            p->fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 2), colour);
        }
        return true;
    }

    // The base style's group box frame: its nine-part image over the box below the title.
    bool drawGroupBoxFrame(const QStyleOption& option, QPainter& p, const QWidget* widget) const {
        static const QPixmap image = QPixmap::fromImage(bakedImage(kGroupBoxImage));
        if (image.isNull()) return false;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool bare = box && !box->isCheckable() && box->title().isEmpty();
        const int top = bare ? kGroupBoxTopMargin
                             : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height()) +
                                   kGroupBoxTopMargin;
        const QRect target = option.rect.adjusted(0, top, 0, 0);
        // The middle of the image is one colour stretched over the whole inside of the box: it is
        // filled with that colour instead (the same pixels), and the sides and corners are drawn
        // from the image as the base style draws them.
        static const std::optional<QColor> middle = uniformMiddle(image.toImage(), kGroupBoxEdge);
        constexpr int e = kGroupBoxEdge;
        const QRect source = image.rect();
        if (!middle || target.width() <= 2 * e || target.height() <= 2 * e) {
            qDrawBorderPixmap(&p, target, QMargins(e, e, e, e), image);
            return true;
        }
        const QMargins ends(e, 0, e, 0);
        const int h = source.height(), w = source.width();
        qDrawBorderPixmap(&p, QRect(target.left(), target.top(), target.width(), e), ends, image, QRect(0, 0, w, e), ends);
        qDrawBorderPixmap(&p, QRect(target.left(), target.bottom() - e + 1, target.width(), e), ends, image,
                          QRect(0, h - e, w, e), ends);
        const int insideHeight = target.height() - 2 * e;
        p.drawPixmap(QRect(target.left(), target.top() + e, e, insideHeight), image, QRect(0, e, e, h - 2 * e));
        p.drawPixmap(QRect(target.right() - e + 1, target.top() + e, e, insideHeight), image,
                     QRect(w - e, e, e, h - 2 * e));
        p.fillRect(target.adjusted(e, e, -e, -e), *middle);
        return true;
    }

    // The one colour of the image inside its edges, if it is one colour and survives being
    // given as a colour (premultiplied and back).
    static std::optional<QColor> uniformMiddle(const QImage& source, int edge) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.width() <= 2 * edge || image.height() <= 2 * edge) return std::nullopt;
        const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(edge))[edge];
        for (int y = edge; y < image.height() - edge; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = edge; x < image.width() - edge; ++x)
                if (line[x] != first) return std::nullopt;
        }
        const QColor colour = QColor::fromRgba(qUnpremultiply(first));
        if (qPremultiply(colour.rgba()) != first) return std::nullopt;
        return colour;
    }

    FaceCache& faces_ = FaceCache::instance();
};

}  // namespace

QStyle* createStyle() { return new Style; }

QStringList styleImages() { return {kGroupBoxImage, kClearTextImage}; }

void recordFaces(bool on) { FaceCache::instance().record = on; }

void forEachRecordedFace(const std::function<void(const QByteArray&, const QImage&)>& f) {
    const auto& recorded = FaceCache::instance().recorded;
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it) f(it.key(), it.value());
}

void useStoredFaces(bool on) {
    FaceCache::instance().useStored = on;
    FaceCache::instance().clear();
}

}  // namespace tk
