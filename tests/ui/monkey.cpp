/*
 * Drives seeded random input at the program's registered windows and checks the program's state
 * after every event. run opens Swod if it is not registered, then repeats step, settle,
 * adoptNewWindows and check. step picks one open window and then either triggers one of its named
 * menu actions, shows any registered window, hands the window to windowAction to be raised or
 * closed and reopened, or passes one visible, enabled, named control to act, which picks the input
 * by control kind. All choices come from rng_, so a seed repeats a run. firstBuild_ holds each
 * window's first snapshot for comparison after a reopen, log_ keeps the recent events, and
 * failure_ keeps only the first failure. Qt messages are gathered by a process-wide handler into a
 * mutex-guarded list that check drains.
 */
#include "tests/ui/monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <mutex>

#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"

namespace ui {

namespace {

// This function-local static is built on first use. The mutex guards the list because Qt may call
// the message handler from any thread.
std::mutex& warningsMutex() {
    static std::mutex m;
    return m;
}
QStringList& warnings() {
    static QStringList w;
    return w;
}

// Notes of the headless display about what it cannot do; they say nothing about the program.
bool platformNote(const QString& m) {
    return m.startsWith("This plugin does not support") || m.contains("XDG_RUNTIME_DIR") ||
           m.contains("propagateSizeHints");
}

// Debug messages, info messages and platform notes are dropped; every other message is queued for
// check. Replacing Qt's default handler means the kept messages are stored, not printed.
void handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || platformNote(message)) return;
    std::lock_guard lock(warningsMutex());
    warnings() << message;
}

// processEvents alone does not deliver DeferredDelete events. Sending them before and after the
// pass also deletes objects whose deleteLater was queued during it, so closed windows are gone
// before the next registry lookup.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds one line per control: the class name, then the fields that fit its kind, then its
// visibility and geometry. Any change a user could see therefore changes the line.
QString describe(QWidget* w) {
    QStringList parts{QString::fromLatin1(w->metaObject()->className())};
    if (auto* l = qobject_cast<QLabel*>(w)) parts << "text=" + l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) parts << "text=" + b->text() << QString("checked=%1").arg(b->isChecked());
    if (auto* g = qobject_cast<QGroupBox*>(w)) parts << "title=" + g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        parts << "edit=" + c->currentText() << QString("index=%1").arg(c->currentIndex()) << "items=" + items.join('|');
    }
    if (auto* l = qobject_cast<tk::ListBox*>(w)) {
        QStringList items;
        for (int i = 0; i < l->count(); ++i) items << l->entry(i);
        parts << QString("row=%1").arg(l->currentRow()) << "items=" + items.join('|');
    }
    // A combo box's own line edit is skipped, since the combo's line already reports its edit
    // text.
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(w->parentWidget()))
        parts << "text=" + e->text();
    if (auto* s = qobject_cast<QScrollBar*>(w)) parts << QString("value=%1").arg(s->value());
    // isVisibleTo(window) ignores whether the window itself is shown, so a control's line does not
    // change with its window's visibility alone.
    parts << QString("visible=%1").arg(w->isVisibleTo(w->window()));
    const QRect g = w->geometry();
    parts << QString("at=%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    return parts.join(' ');
}

// Named controls of a window in a stable order, each with a key unique within the window.
std::vector<std::pair<QString, QWidget*>> namedControls(QWidget* window) {
    std::vector<std::pair<QString, QWidget*>> out;
    std::map<QString, int> seen;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        out.emplace_back(w->objectName() + "#" + QString::number(seen[w->objectName()]++), w);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// Registry names are sorted so that an index drawn by pick points at the same window in every run
// with the same seed.
std::vector<tk::Window*> openWindows() {
    std::vector<tk::Window*> out;
    QStringList names = tk::Registry::instance().names();
    names.sort();
    for (const QString& n : names)
        if (tk::Window* w = tk::Registry::instance().find(n); w && w->isVisible()) out.push_back(w);
    return out;
}

}  // namespace

void watchWarnings() { qInstallMessageHandler(handler); }

// The list is copied and cleared under one lock, so a message that arrives during the drain is
// neither lost nor returned twice.
QStringList takeWarnings() {
    std::lock_guard lock(warningsMutex());
    QStringList out = warnings();
    warnings().clear();
    return out;
}

// The extra "window" key holds the window's size and title. It contains no "#", so it cannot clash
// with a control's key.
std::map<QString, QString> Monkey::snapshot(QWidget* window) {
    std::map<QString, QString> out;
    for (const auto& [key, w] : namedControls(window)) out[key] = describe(w);
    out["window"] = QString("%1x%2 %3").arg(window->width()).arg(window->height()).arg(window->windowTitle());
    return out;
}

// Warnings already queued before the run are drained here, so they are not blamed on the first
// event.
Monkey::Monkey(unsigned seed) : seed_(seed), rng_(seed) {
    watchWarnings();
    takeWarnings();
    // The mail link hands nothing to the desktop while the monkey plays.
    tk::setUrlHandler([](const QUrl&) { return true; });
}

Monkey::~Monkey() { tk::setUrlHandler({}); }

// For n of 0 or 1, pick returns 0 without drawing, so a lone choice does not advance rng_.
int Monkey::pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

void Monkey::note(const QString& what) {
    // Each note is prefixed with the number of events done; only the newest 40 notes are kept.
    log_.push_back(QString("%1: %2").arg(done_).arg(what));
    if (log_.size() > 40) log_.pop_front();
}

void Monkey::fail(const QString& why) {
    // Only the first reason is kept, so report shows the cause rather than the failures that
    // follow from it.
    if (failure_.empty()) failure_ = why.toStdString();
}

std::string Monkey::report() const {
    std::string r = "seed " + std::to_string(seed_) + ", event " + std::to_string(done_) + ": " + failure_ + "\nlast events:\n";
    for (const QString& l : log_) r += "  " + l.toStdString() + "\n";
    return r;
}

QStringList Monkey::windowsSeen() const {
    QStringList out;
    // The names come from firstBuild_'s keys, so they are sorted and include windows that were
    // closed later.
    for (const auto& [name, s] : firstBuild_) out << name;
    return out;
}

// Only the first show is made here. The check before the loop catches warnings raised while
// opening Swod, and the loop stops after the first failure.
bool Monkey::run(int events) {
    if (!tk::Registry::instance().find("Swod")) tk::show("Swod");
    settle();
    adoptNewWindows();
    check();
    for (int i = 0; i < events && failure_.empty(); ++i) {
        step();
        // done_ counts events that were stepped, including steps that found no control to act on.
        ++done_;
        settle();
        adoptNewWindows();
        check();
    }
    return failure_.empty();
}

// A window open for the first time in the run is remembered as its first build shows it.
void Monkey::adoptNewWindows() {
    // Windows are keyed by objectName, and the first snapshot is never replaced, so later reopens
    // are compared with the first build.
    for (tk::Window* w : openWindows())
        if (!firstBuild_.count(w->objectName())) firstBuild_[w->objectName()] = snapshot(w);
}

void Monkey::check() {
    for (const QString& w : takeWarnings()) fail("Qt warning: " + w);
    // A window without a screen is skipped. geometry() leaves out the frame, so only the client
    // area has to fit.
    for (tk::Window* w : openWindows()) {
        const QScreen* screen = w->screen();
        if (screen && !screen->geometry().contains(w->geometry()))
            fail(QString("%1 does not fit on its screen").arg(w->objectName()));
    }
}

// The odds per step are: 1 in 60 for a menu action, if any exist; 1 in 80 to show a registered
// window; 1 in 40 for a window action; otherwise a control. Every pick draws from rng_ even when
// its branch is not taken, so adding or moving a branch changes the run for every seed.
void Monkey::step() {
    const std::vector<tk::Window*> windows = openWindows();
    if (windows.empty()) {
        note("show Swod");
        tk::show("Swod");
        return;
    }
    tk::Window* window = windows[static_cast<std::size_t>(pick(static_cast<int>(windows.size())))];
    if (pick(60) == 0) {
        // A menu item, but never the one that ends the program.
        std::vector<QAction*> actions;
        // Only named actions are collected, and "Exit_" is left out.
        for (QAction* a : window->findChildren<QAction*>())
            if (!a->objectName().isEmpty() && a->objectName() != "Exit_") actions.push_back(a);
        if (!actions.empty()) {
            QAction* a = actions[static_cast<std::size_t>(pick(static_cast<int>(actions.size())))];
            note("menu " + a->objectName() + " of " + window->objectName());
            a->trigger();
            return;
        }
    }
    if (pick(80) == 0) {
        // A window as its opener shows it, so the run reaches windows deep in the program too.
        QStringList names = tk::Registry::instance().names();
        names.sort();
        // Any registered name may be drawn, whether its window is open or not.
        const QString name = names[pick(static_cast<int>(names.size()))];
        note("show " + name);
        tk::show(name);
        return;
    }
    if (pick(40) == 0) {
        windowAction(window);
        return;
    }
    std::vector<QWidget*> controls;
    for (const auto& [key, w] : namedControls(window))
        if (w->isVisibleTo(window) && w->isEnabled() && !qobject_cast<QMenuBar*>(w)) controls.push_back(w);
    // When nothing can be acted on, the step returns without a note.
    if (controls.empty()) return;
    act(controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))], window);
}

// Closing and opening again, or raising an open window: both must show what they should.
void Monkey::windowAction(tk::Window* window) {
    const QString name = window->objectName();
    // Swod is only ever raised, never closed, but pick(2) is still drawn first so the sequence of
    // draws does not depend on the window.
    if (pick(2) == 0 || name == "Swod") {
        const auto before = snapshot(window);
        note("raise " + name);
        tk::show(name);
        settle();
        const auto after = snapshot(window);
        // Keys that appear only after raising are not compared; only values that changed are
        // failed.
        for (const auto& [key, value] : before)
            if (after.count(key) && after.at(key) != value)
                return fail("raising " + name + " changed " + key + ": \"" + value + "\" became \"" + after.at(key) + "\"");
        return;
    }
    note("close and reopen " + name);
    window->close();
    // settle between the close and the show lets the old window be deleted, so show builds a new
    // one.
    settle();
    tk::Window* again = tk::show(name);
    settle();
    if (!again) return fail("reopening " + name + " gave nothing");
    const auto now = snapshot(again);
    // The window was open when adoptNewWindows ran, so its first snapshot is present in
    // firstBuild_.
    const auto& first = firstBuild_[name];
    for (const auto& [key, value] : first) {
        auto it = now.find(key);
        if (it == now.end()) return fail(name + " reopened without " + key);
        if (it->second != value) return fail(name + " reopened: " + key + " is \"" + it->second + "\", first \"" + value + "\"");
    }
    // The size check comes last and, unlike the checks above, does not return.
    if (now.size() != first.size()) fail(name + " reopened with other controls");
}

void Monkey::act(QWidget* control, tk::Window* window) {
    // There are ten strings, matching pick(10).
    static const QString typed[] = {"a", "Z", "ф", "Ж", "5", "0", ",", ".", " ", "-"};
    const QString where = window->objectName() + "/" + control->objectName();
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        note(QString("key %1 mod %2 on %3").arg(k).arg(int(m)).arg(where));
        QTest::keyClick(control, k, m);
    };
    auto typeOne = [&] {
        const QString t = typed[pick(10)];
        note("type \"" + t + "\" on " + where);
        // Any alphabet: a key event carrying the character, as a keyboard layout sends it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, t);
        QApplication::sendEvent(control, &release);
    };
    auto editingKey = [&] {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab,
                                       Qt::Key_Home,      Qt::Key_End,    Qt::Key_Up,     Qt::Key_Down};
        const Qt::Key k = keys[pick(8)];
        key(k);
    };
    auto paste = [&] {
        static const QString clips[] = {"12,5", "abc", "3.5", "ГОСТ", "  10", ""};
        // The six clips match pick(6); Ctrl+V then pastes the chosen clip into the focused
        // control.
        QGuiApplication::clipboard()->setText(clips[pick(6)]);
        key(Qt::Key_V, Qt::ControlModifier);
    };

    if (auto* list = qobject_cast<tk::ListBox*>(control)) {
        // The odds are 1 in 4 for a row click, 1 in 4 for a typed character and 2 in 4 for an
        // editing key. An empty list turns r == 0 into an editing key.
        const int r = pick(4);
        if (r == 0 && list->count() > 0) {
            const int row = pick(list->count());
            note(QString("click row %1 of %2").arg(row).arg(where));
            // The list is scrolled first, so the entry's rectangle lies inside the viewport where
            // the click lands.
            list->scrollToEntry(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->entryRect(row).center());
        } else if (r == 1) {
            typeOne();
        } else {
            editingKey();
        }
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The odds are 1 in 5 for a mouse choice, 1 in 5 for typing, 1 in 5 for a paste and 2 in 5
        // for an editing key.
        const int r = pick(5);
        if (r == 0 && combo->count() > 0) {
            const int i = pick(combo->count());
            note(QString("choose entry %1 of %2").arg(i).arg(where));
            combo->showPopup();
            QAbstractItemView* view = combo->view();
            const QModelIndex index = view->model()->index(i, 0);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            // The popup is hidden if it is still open after the click, so it cannot take the next
            // event.
            if (combo->view()->isVisible()) combo->hidePopup();
        } else if (r == 1) {
            typeOne();
        } else if (r == 2) {
            paste();
        } else {
            editingKey();
        }
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Typing, pasting and an editing key each have a chance of 1 in 3.
        const int r = pick(3);
        if (r == 0) typeOne();
        else if (r == 1) paste();
        else editingKey();
        (void)edit;
        return;
    }
    if (auto* bar = qobject_cast<QScrollBar*>(control)) {
        const int r = pick(3);
        if (r == 0) {
            note("wheel on " + where);
            const QPoint at = bar->rect().center();
            // 120 is one wheel notch in Qt's angle-delta units, and its sign picks the direction.
            QWheelEvent wheel(at, bar->mapToGlobal(at), {}, QPoint(0, pick(2) ? 120 : -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
        } else if (r == 1) {
            note("drag the thumb of " + where);
            // The option mirrors the bar's state, so the style reports the thumb where it is
            // drawn.
            QStyleOptionSlider opt;
            opt.initFrom(bar);
            opt.orientation = bar->orientation();
            opt.minimum = bar->minimum();
            opt.maximum = bar->maximum();
            opt.sliderPosition = bar->sliderPosition();
            opt.sliderValue = bar->value();
            opt.singleStep = bar->singleStep();
            opt.pageStep = bar->pageStep();
            const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
            const QPoint from = thumb.center();
            // The move is along y only, by pick(h) - h/2 from the thumb's centre. For a height of
            // 100, that is -50 to 49.
            const QPoint to(from.x(), from.y() + pick(bar->height()) - bar->height() / 2);
            QTest::mousePress(bar, Qt::LeftButton, {}, from);
            QTest::mouseMove(bar, to);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
        } else {
            // std::max keeps the range positive; a zero-height bar gets clicked at y 0.
            const QPoint at(bar->width() / 2, pick(std::max(1, bar->height())));
            note(QString("click %1 at %2").arg(where).arg(at.y()));
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        }
        return;
    }
    // tk::Picture is matched by class name with inherits, and every kind in this branch gets one
    // click at its centre.
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) || control->inherits("tk::Picture")) {
        note("click " + where);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        return;
    }
    note("Tab on " + where);
    // Any other named control receives a Tab.
    QTest::keyClick(control, Qt::Key_Tab);
}

}  // namespace ui
