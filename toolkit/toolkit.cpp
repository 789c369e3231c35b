#include "toolkit.h"
#include "toolkit/lists.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QHash>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace tk {

int tw(int twips) { return static_cast<int>(std::floor(twips / 15.0 + 0.5)); }

QRect twips(int x, int y, int width, int height) {
    return QRect(tw(x), tw(y), tw(x + width) - tw(x), tw(y + height) - tw(y));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

void installFontSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

namespace {

// The family asked for when `family` is not installed: the face that stands in for it. Every
// name standing for the same face then shares one loaded font and one list of fallback faces
// (the font system loads and looks up each name of its own, the names' faces being the same).
QString installedFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    if (const auto it = resolved.constFind(family); it != resolved.constEnd()) return *it;
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) {
        resolved.insert(family, family);
        return family;
    }
    for (const QString& substitute : QFont::substitutes(family))
        if (installed.contains(substitute, Qt::CaseInsensitive)) {
            resolved.insert(family, substitute);
            return substitute;
        }
    return family;  // nothing stands in for it (yet): the font system finds the nearest face
}

}  // namespace

QFont font(const QString& family, double points, bool bold, bool underline) {
    QFont f(installedFamily(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleHint(family.startsWith("Times") ? QFont::Serif : QFont::SansSerif);
    return f;
}

QFont sansSerif(double points, bool bold) { return font("MS Sans Serif", points, bold); }

QColor sysColor(Sys role) {
    switch (role) {
        case Sys::WindowText: return QColor(0, 0, 0);
        case Sys::WindowBackground: return QColor(255, 255, 255);
        case Sys::CaptionText: return QColor(255, 255, 255);
        case Sys::MenuText: return QColor(0, 0, 0);
        case Sys::Desktop: return QColor(58, 110, 165);
        case Sys::ActiveBorder: return QColor(212, 208, 200);
        case Sys::ButtonFace: return QColor(212, 208, 200);
    }
    return QColor(0, 0, 0);
}

char32_t Filtr(char32_t code, const QString& allowed) {
    if (code == 8) return code;
    const auto chars = allowed.toUcs4();
    for (char32_t c : chars)
        if (c == code) return code;
    return 0;
}

namespace {

// Typed characters outside the allowed set are swallowed before the control sees them.
// What reaches a text field by other ways (a paste by shortcut or by the context menu, a
// drop, text from an input method) obeys the same set: a text that holds any character the
// filter would swallow is refused as a whole, so "3.5e2" never becomes "3.52".
class KeyFilter : public QObject {
public:
    KeyFilter(const QString& allowed, QObject* parent) : QObject(parent), allowed_(allowed) {}

    bool allows(const QString& text) const {
        for (char32_t c : text.toUcs4())
            if (Filtr(c, allowed_) == 0) return false;
        return true;
    }

    void paste(QLineEdit* edit) const {
        const QString text = QGuiApplication::clipboard()->text();
        if (!edit->isReadOnly() && allows(text)) edit->insert(text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        switch (event->type()) {
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->matches(QKeySequence::Paste) ||
                    (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier)) {
                    if (edit) paste(edit);
                    return true;
                }
                const QString text = key->text();
                if (text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                    key->key() == Qt::Key_Delete || key->key() == Qt::Key_Escape)
                    return false;
                return !allows(text);
            }
            case QEvent::ContextMenu: {
                if (!edit) return false;
                QMenu* menu = edit->createStandardContextMenu();
                // The menu's own paste is known by the shortcut written after its text.
                const QString pasteKeys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                for (QAction* action : menu->actions()) {
                    if (action->text().section('\t', 1) != pasteKeys) continue;
                    action->setObjectName("edit-paste");
                    action->disconnect();
                    connect(action, &QAction::triggered, edit, [this, edit] { paste(edit); });
                }
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (drop->mimeData() && allows(drop->mimeData()->text())) return false;
                drop->ignore();
                return true;
            }
            case QEvent::InputMethod:
                return !allows(static_cast<QInputMethodEvent*>(event)->commitString());
            default:
                return QObject::eventFilter(watched, event);
        }
    }

private:
    QString allowed_;
};

std::function<bool(const QUrl&)>& urlHandler() {
    static std::function<bool(const QUrl&)> handler;
    return handler;
}

}  // namespace

void installFiltr(QWidget* w, const QString& allowed) {
    auto* filter = new KeyFilter(allowed, w);
    w->installEventFilter(filter);
    if (w->focusProxy()) w->focusProxy()->installEventFilter(filter);
    for (auto* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->installEventFilter(filter);
}

void Naverh(QWidget* w) {
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    const bool visible = w->isVisible();
    const QRect geometry = w->geometry();
    w->setAttribute(Qt::WA_ShowWithoutActivating, true);
    w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) {
        w->setGeometry(geometry);
        w->show();
    }
    w->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void msgBox(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setObjectName("MsgBox");
    box.exec();
}

bool openUrl(const QUrl& url) {
    if (urlHandler()) return urlHandler()(url);
    // A desktop without a handler for the URL has the platform write a warning; the failure
    // stays silent, on the error output too.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool went = QDesktopServices::openUrl(url);
    qInstallMessageHandler(previous);
    return went;
}

void setUrlHandler(std::function<bool(const QUrl&)> handler) { urlHandler() = std::move(handler); }

namespace {

bool plain(const QColor& c) { return !c.isValid() || QColor::fromRgba(c.rgba()) == c; }  // kept under its RGB value

// The palette of a coloured control keeps a brush of its colour for each of its three states
// (active, inactive, disabled) and each role it sets. One brush per colour, shared by every
// palette that shows it, instead of a new one each time: a third of what colouring costs.
void setShared(QPalette& p, QPalette::ColorRole role, const QColor& c) {
    static QHash<QRgb, QBrush> brushes;  // as many as the designs have colours
    auto it = brushes.constFind(c.rgba());
    if (it == brushes.cend()) it = brushes.insert(c.rgba(), QBrush(c));
    p.setBrush(role, *it);
}

enum class Kind { Button, Base, Window };  // the role a control's background colour goes to

Kind kindOf(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w)) return Kind::Button;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const ListBox*>(w) ||
        qobject_cast<const QComboBox*>(w))
        return Kind::Base;
    return Kind::Window;
}

void setRoles(QPalette& p, Kind kind, const QColor& background, const QColor& foreground) {
    const auto set = [&](QPalette::ColorRole role, const QColor& c) {
        plain(c) ? setShared(p, role, c) : p.setColor(role, c);
    };
    if (background.isValid()) {
        const QPalette::ColorRole role =
            kind == Kind::Button ? QPalette::Button : kind == Kind::Base ? QPalette::Base : QPalette::Window;
        set(role, background);
    }
    if (foreground.isValid())
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            set(role, foreground);
}

// Whole palettes shared. A control given a palette of its own with only some roles set gets a
// copy of all 63 brushes (half a kilobyte), as Qt fills in the rest from its parent's palette:
// about 1,300 with every window open, of which some 400 differ. So the palette is made whole
// here, from the parent's palette and the control's own colours, and kept once for all controls
// alike. A whole palette takes nothing from the parent when the parent changes later, so a
// parent coloured after its children gives them their palettes again from its new one; for that
// each kept palette remembers the colours it was made with. A palette no control holds any more
// is let go once the window being built is done.
struct Colours {
    QColor background, foreground;
};

qint64 serial(const QPalette& p) { return p.cacheKey() >> 32; }  // the brushes, whoever holds them

// The palette a control with a whole palette of its own would otherwise have: all of its parent's
// (a parent's whole palette passes on whole), or the program's for a window.
QPalette inherited(const QWidget* w) {
    const QWidget* parent = w->isWindow() ? nullptr : w->parentWidget();
    return parent ? parent->palette() : QApplication::palette(w);
}

class PaletteStore {
public:
    static PaletteStore& instance() {
        static PaletteStore store;
        return store;
    }

    // The colours w was given here, if its palette is one of ours.
    const Colours* coloursOf(const QWidget* w) const {
        if (!w->testAttribute(Qt::WA_SetPalette)) return nullptr;
        auto it = colours_.constFind(serial(w->palette()));
        return it == colours_.cend() ? nullptr : &*it;
    }

    // Gives w the whole palette of colours c over natural, the palette it has of its own accord.
    void give(QWidget* w, const Colours& c, const QPalette& natural) {
        const Kind kind = kindOf(w);
        const Key key{natural, int(kind), c.background, c.foreground};
        auto it = palettes_.constFind(key);
        if (it == palettes_.cend()) {
            if (!pruneDue_) {  // once the window being built is done
                pruneDue_ = true;
                QTimer::singleShot(0, [this] { prune(); });
            }
            QPalette p = key.natural;
            setRoles(p, kind, c.background, c.foreground);
            p.setResolveMask(~QPalette::ResolveMask(0));
            it = palettes_.insert(key, p);
            colours_.insert(serial(p), c);
        }
        w->setPalette(*it);
    }

private:
    // Lets go of the palettes no control holds: one a control had before it took its next colour,
    // and those of windows closed since.
    void prune() {
        pruneDue_ = false;
        QSet<qint64> held;
        for (const QWidget* w : QApplication::allWidgets())
            if (w->testAttribute(Qt::WA_SetPalette)) held.insert(serial(w->palette()));
        for (auto it = palettes_.begin(); it != palettes_.end();) {
            if (held.contains(serial(*it))) {
                ++it;
                continue;
            }
            colours_.remove(serial(*it));
            it = palettes_.erase(it);
        }
    }

    // What a palette is made from: the parent's palette, alike in content (a frame without
    // colours of its own holds a copy of its window's), and the control's own colours.
    struct Key {
        QPalette natural;
        int kind;
        QColor background, foreground;
        size_t naturalHash = hashOf(natural);
        bool operator==(const Key& o) const {
            return kind == o.kind && background == o.background && foreground == o.foreground && natural == o.natural;
        }
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.naturalHash, k.kind, k.background.rgba(), k.background.isValid(),
                              k.foreground.rgba(), k.foreground.isValid());
        }
    };

    // Hashed by the roles the controls' colours go to, in each state; palettes alike in these
    // and different elsewhere are told apart by comparing them whole. Controls side by side have
    // the same parent's palette, so the last one's hash is kept.
    static size_t hashOf(const QPalette& p) {
        static qint64 lastSerial = -1;
        static size_t last = 0;
        if (serial(p) == lastSerial) return last;
        size_t h = 0;
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                               QPalette::Button, QPalette::ButtonText})
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                h = qHashMulti(h, p.color(group, role).rgba());
        lastSerial = serial(p);
        return last = h;
    }
    bool pruneDue_ = false;
    QHash<Key, QPalette> palettes_;
    QHash<qint64, Colours> colours_;
};

}  // namespace

void setColours(QWidget* w, const QColor& background, const QColor& foreground) {
    if (!background.isValid() && !foreground.isValid()) return;
    const Kind kind = kindOf(w);
    if (background.isValid() && kind == Kind::Window) w->setAutoFillBackground(true);
    PaletteStore& store = PaletteStore::instance();
    const Colours* before = store.coloursOf(w);
    if (plain(background) && plain(foreground) && (before || !w->testAttribute(Qt::WA_SetPalette))) {
        Colours c = before ? *before : Colours{};
        if (background.isValid()) c.background = background;
        if (foreground.isValid()) c.foreground = foreground;
        // Coloured for the first time: over the palette Qt resolved for it, as a palette of its own
        // fills in from that.
        store.give(w, c, before ? inherited(w) : w->palette());
    } else {
        // Colours not kept under their RGB value, or a palette of the control's own made elsewhere:
        // Qt's way, a palette of the control's own with these roles set.
        QPalette p = w->palette();
        setRoles(p, kind, background, foreground);
        w->setPalette(p);
    }
    if (w->children().isEmpty()) return;
    for (QWidget* child : w->findChildren<QWidget*>())  // parents before their children
        if (const Colours* own = store.coloursOf(child)) store.give(child, Colours(*own), inherited(child));
}

void setBackground(QWidget* w, const QColor& c) { setColours(w, c, QColor()); }

void setForeground(QWidget* w, const QColor& c) { setColours(w, QColor(), c); }

}  // namespace tk
