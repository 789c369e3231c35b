// The keyboard alone, in every registered window: Tab reaches each control once per round and
// in reading order, Escape closes every window but the main one, and the arrows and Return work
// in a focused list or drop-down.
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/ui/support.h"
#include "toolkit/accessibility.h"

namespace {

class Keyboard : public ui::WindowTest {};

bool insideDropDown(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

// The control a focused widget belongs to: a drop-down for its edit line.
QWidget* controlOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p)) return p;
    return w;
}

// The controls Tab must reach: enabled, shown, taking the focus from Tab. Of a group of
// option buttons Tab reaches the chosen one; the arrows choose among them.
QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (insideDropDown(w) || !w->isEnabled() || !w->isVisibleTo(window)) continue;
        if (auto* option = qobject_cast<QRadioButton*>(w); option && option->autoExclusive() && !option->isChecked()) continue;
        if (qobject_cast<QComboBox*>(w) || ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())) out << w;
    }
    return out;
}

// One round of Tab from the first control the window's focus chain gives: the controls in the
// order they took the focus, until the first comes back (or twice as many presses as controls).
QList<QWidget*> tabRound(QWidget* window, const QList<QWidget*>& tabStops) {
    const qsizetype stops = tabStops.size();
    QWidget* first = window->nextInFocusChain();
    while (first != window && !tabStops.contains(first)) first = first->nextInFocusChain();
    if (first == window) return {};
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> round;
    for (int i = 0; i < 2 * stops + 2; ++i) {
        QWidget* focused = window->focusWidget();
        if (!focused) break;
        QWidget* control = controlOf(focused);
        if (!round.isEmpty() && control == round.first()) break;
        round << control;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return round;
}

QGroupBox* frameOf(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p)) return g;
    return nullptr;
}

QString describe(const QWidget* w) {
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return QString("%1 (%2,%3)").arg(w->objectName()).arg(r.x()).arg(r.y());
}

// Reading order of two controls of one frame, `b` reached right after `a`: on one line (see
// tk::oneLine: top edges no further apart than half the lower height) b stands to the right
// of a; otherwise b's top is lower than a's.
bool readsAfter(const QWidget* a, const QWidget* b) {
    const QRect ra(a->mapTo(a->window(), QPoint(0, 0)), a->size());
    const QRect rb(b->mapTo(b->window(), QPoint(0, 0)), b->size());
    if (tk::oneLine(ra, rb)) return rb.left() >= ra.left();
    return rb.top() > ra.top();
}

// A button explaining an element of a designation: such buttons follow the elements' order
// and are read together, where the first of them stands.
bool explains(const QWidget* w) { return w && w->property("explains").toBool(); }

// What is wrong with the Tab round of a window, one line a fault; empty when none.
QStringList tabFaults(QWidget* window) {
    const QList<QWidget*> stops = tabStops(window);
    const QList<QWidget*> round = tabRound(window, stops);
    if (qEnvironmentVariableIsSet("SHL_PRINT_TABS")) {  // SHL_PRINT_TABS=1 lists each round, for reading them through
        QStringList order;
        for (QWidget* r : round) order << describe(r);
        qInfo().noquote() << window->objectName() << order.join(" > ");
    }
    QStringList faults;
    for (QWidget* s : stops)
        if (round.count(s) != 1) faults << "not reached once: " + describe(s);
    for (QWidget* r : round)
        if (!stops.contains(r)) faults << "reached, not a control: " + describe(r);
    // A frame's controls are reached together, then each frame (the window counting as one for
    // the controls outside frames) in reading order.
    QMap<QGroupBox*, int> entries;
    for (qsizetype i = 0; i < round.size(); ++i) {
        QGroupBox* f = frameOf(round[i]);
        if (f && (i == 0 || frameOf(round[i - 1]) != f)) ++entries[f];
    }
    for (auto [frame, n] : entries.asKeyValueRange())
        if (n > 1) faults << "frame " + frame->objectName() + " entered " + QString::number(n) + " times";
    QMap<QGroupBox*, QWidget*> previous;
    const QWidget* last = nullptr;
    for (QWidget* w : round) {
        QGroupBox* f = frameOf(w);
        const bool sameRun = explains(w) && explains(last) && frameOf(last) == f;
        last = w;
        if (sameRun) continue;
        if (QWidget* p = previous.value(f); p && !readsAfter(p, w)) faults << describe(p) + " -> " + describe(w);
        previous[f] = w;
    }
    return faults;
}

TEST_F(Keyboard, TabReachesEveryControlOnceInReadingOrder) {
    QStringList names = tk::Registry::instance().names();
    names.sort();
    for (const QString& name : names) {
        tk::Window* w = tk::show(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        ui::settle();
        const QStringList faults = tabFaults(w);
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ": " << faults.join("; ").toStdString();
        w->close();
        ui::settle();
    }
}

TEST_F(Keyboard, EscapeClosesEveryWindowButTheMainOne) {
    QStringList names = tk::Registry::instance().names();
    names.sort();
    tk::Window* swod = tk::show("Swod");
    for (const QString& name : names) {
        if (name == "Swod") continue;
        tk::Window* w = tk::show(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::keyClick(w, Qt::Key_Tab);  // Escape reaches the window from the focused control
        QWidget* focused = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(focused, Qt::Key_Escape);
        ui::settle();
        EXPECT_EQ(tk::Registry::instance().find(name), nullptr) << name.toStdString();
    }
    QTest::keyClick(swod, Qt::Key_Escape);
    ui::settle();
    EXPECT_NE(tk::Registry::instance().find("Swod"), nullptr);
}

// A focused list: Down picks the next entry and the lists that depend on it follow.
TEST_F(Keyboard, ArrowsPickInAFocusedList) {
    tk::show("Tip1");
    auto* d = ui::find<tk::ListBox>("Tip1", "D");
    auto* h = ui::find<tk::ListBox>("Tip1", "H");
    ASSERT_TRUE(d && h);
    d->setFocus(Qt::TabFocusReason);
    d->setListIndex(0);
    const QStringList before = ui::entries(h);
    QTest::keyClick(d, Qt::Key_End);
    EXPECT_EQ(d->listIndex(), d->count() - 1);
    EXPECT_NE(ui::entries(h), before);  // the largest diameter has other bores than the smallest
    QTest::keyClick(d, Qt::Key_Up);
    EXPECT_EQ(d->listIndex(), d->count() - 2);
}

// A focused drop-down: Down shows the next entry and its row, as picking it with the mouse
// would; Alt+Down opens the list, where the arrows and Return pick an entry.
TEST_F(Keyboard, ArrowsAndReturnPickInAFocusedDropDown) {
    tk::show("Zerno");
    auto* grits = ui::find<tk::ComboBox>("Zerno", "Комбо1");
    ASSERT_NE(grits, nullptr);
    grits->setFocus(Qt::TabFocusReason);
    grits->setListIndex(0);
    int clicks = 0;
    QObject::connect(grits, &tk::ComboBox::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(grits, Qt::Key_Down);
    EXPECT_EQ(grits->listIndex(), 1);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(grits, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(grits->view()->isVisible());
    QTest::keyClick(grits->view(), Qt::Key_Down);
    QTest::keyClick(grits->view(), Qt::Key_Return);
    ui::settle();
    EXPECT_FALSE(grits->view()->isVisible());
    EXPECT_EQ(grits->listIndex(), 2);
    EXPECT_EQ(grits->text(), grits->itemText(2));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
