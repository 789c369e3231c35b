#include "widgets.h"

#include <QResource>

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QImageReader>
#include <chrono>
#include <future>

#include "toolkit/baked_pictures.h"

namespace tk {

namespace {

struct Key {
    QString path;
    int width, height;
    double angle;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& k, size_t seed = 0) {
    return qHashMulti(seed, k.path, k.width, k.height, k.angle);
}

}  // namespace

// Reads the vector source through the image reader's SVG format, which Qt loads only when a
// picture is not among those stored at build time (so start-up does not load it).
QImage renderVector(const QString& path, QSize box, double angle) {
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (box.isEmpty()) return image;
    QImageReader reader(path, "svg");
    QSizeF size = reader.size();
    if (!reader.canRead()) return image;
    if (!size.isEmpty()) size.scale(QSizeF(box), Qt::KeepAspectRatio);
    // A turned picture is rendered at twice the size and drawn down, so its edges stay smooth.
    const int oversample = angle != 0.0 ? 2 : 1;
    const QSize whole = (size * oversample).toSize().expandedTo(QSize(1, 1));
    reader.setScaledSize(whole);
    const QImage flat = reader.read();
    if (flat.isNull()) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize shown = whole / oversample;
    const QRectF target(QPointF((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2), QSizeF(shown));
    if (angle != 0.0) {
        p.translate(target.center());
        p.rotate(angle);
        p.translate(-target.center());
    }
    p.drawImage(target, flat);
    return image;
}

namespace {

// Pictures rendered from their vector source or being rendered (those stored at build time are
// not kept: decoding one costs about what drawing it does). Only the GUI thread touches the
// table; workers only fill the futures they were given.
QHash<Key, std::shared_future<QImage>>& pictures() {
    static QHash<Key, std::shared_future<QImage>> table;
    return table;
}

// Workers still rendering. The application waits for them as it closes down, while the fonts
// and the painting they use still exist (a worker left running would draw into a torn-down
// toolkit when the program ends soon after it started).
std::vector<std::future<void>>& workers() {
    static std::vector<std::future<void>> running;
    return running;
}

void waitForWorkers() { workers().clear(); }  // an async future waits for its work when destroyed

}  // namespace

void forEachRenderedPicture(const std::function<void(const QString&, QSize, double, const QImage&)>& f) {
    for (auto it = pictures().cbegin(); it != pictures().cend(); ++it)
        if (it.key().path.startsWith(":/"))
            f(it.key().path, QSize(it.key().width, it.key().height), it.key().angle, it.value().get());
}

QSize deviceSize(const QSizeF& logical, qreal dpr) { return (logical * dpr).toSize(); }

QImage picture(const QString& path, QSize box, double angle, double scale) {
    const Key key{path, box.width(), box.height(), angle};
    auto& table = pictures();
    auto it = table.find(key);
    if (it == table.end()) {
        if (QImage stored = bakedPicture(path, box, angle, scale); !stored.isNull()) return stored;
        std::promise<QImage> done;
        done.set_value(renderVector(path, box, angle));
        it = table.insert(key, done.get_future().share());
    }
    return it->get();
}

void prerender(std::vector<PictureJob> jobs) {
    auto& table = pictures();
    std::vector<std::pair<PictureJob, std::promise<QImage>>> work;
    for (PictureJob& job : jobs) {
        const Key key{job.path, job.box.width(), job.box.height(), job.angle};
        if (table.contains(key)) continue;
        // A picture stored when the program was built loads faster than a worker starts.
        if (QResource(bakedPicturePath(job.path, job.box, job.angle, job.scale)).isValid()) continue;
        std::promise<QImage> promise;
        table.insert(key, promise.get_future().share());
        work.emplace_back(std::move(job), std::move(promise));
    }
    if (work.empty()) return;
    auto& running = workers();
    std::erase_if(running, [](const std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running.push_back(std::async(std::launch::async, [work = std::move(work)]() mutable {
        for (auto& [job, promise] : work) promise.set_value(renderVector(job.path, job.box, job.angle));
    }));
    qRemovePostRoutine(waitForWorkers);
    qAddPostRoutine(waitForWorkers);
}

namespace {

class VectorIconEngine : public QIconEngine {
public:
    explicit VectorIconEngine(QString path) : path_(std::move(path)) {}
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override { drawPicture(*p, rect, path_); }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(picture(path_, size));
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        return QPixmap::fromImage(picture(path_, size, 0.0, scale));
    }
    QIconEngine* clone() const override { return new VectorIconEngine(path_); }

private:
    QString path_;
};

}  // namespace

QIcon vectorIcon(const QString& path) { return QIcon(new VectorIconEngine(path)); }

void drawPicture(QPainter& p, const QRectF& target, const QString& path, double angle) {
    if (path.isEmpty() || target.isEmpty()) return;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QPointF origin = target.topLeft() * dpr;
    QImage image = picture(path, deviceSize(target.size(), dpr), angle, dpr);
    image.setDevicePixelRatio(dpr);
    p.drawImage(QPointF(qRound(origin.x()), qRound(origin.y())) / dpr, image);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent, const QString& name) : QLabel(text, parent) {
    setObjectName(name);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

Picture::Picture(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void Picture::setPicture(const QString& path, double angle) {
    path_ = path;
    angle_ = angle;
    update();
}

void Picture::copyPicture(const Picture* from) {
    if (from) setPicture(from->path_, from->angle_);
}

void Picture::setBorder(bool on) {
    if (border_ == on) return;
    border_ = on;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawPicture(p, pictureRect(), path_, angle_);
    if (border_) {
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

// Return and Enter press a focused button, as Space does: windows are used from the keyboard.
void PictureButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void PictureButton::setPicture(const QString& path) {
    path_ = path;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    const QPoint shift = isDown() ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                  : QPoint();
    if (!path_.isEmpty()) {
        drawPicture(p, pictureRect().translated(shift), path_);
    } else {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(captionRect().translated(shift), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
}

ClickLineEdit::ClickLineEdit(QWidget* parent, const QString& name) : QLineEdit(parent) { setObjectName(name); }

void ClickLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) emit clicked();
}

}  // namespace tk
