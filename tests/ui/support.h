#pragma once
// Helpers of the window tests: find controls by name, open windows through the registry,
// and close everything between tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <map>
#include <ostream>
#include <QTest>

#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/window.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ui {

template <class T>
T* find(const QString& window, const QString& name) {
    return tk::control<T>(tk::Registry::instance().find(window), name);
}

// Lets deferred deletions and queued events run.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Types text as a user would, character by character (any alphabet).
inline void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Chooses entry i of a drop-down from its open list with the mouse, as a user would.
inline void choose(QComboBox* combo, int i) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex index = view->model()->index(i, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    settle();
}

// Closes every window after each test, so each starts from a fresh program state.
class WindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) w->close();
        settle();
        tk::Registry::instance().reset();
    }
};

// Entries of a list box, in order.
inline QStringList entries(const tk::ListBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->entry(i);
    return out;
}

// Clicks the entry of a list box with that exact text with the mouse, as a user picks it.
// The entry must be there once.
inline void clickEntry(tk::ListBox* list, const QString& entry) {
    const int row = list->find(entry);
    ASSERT_GE(row, 0) << entry.toStdString();
    ASSERT_EQ(entries(list).count(entry), 1) << entry.toStdString();
    list->scrollToEntry(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->entryRect(row).center());
    ASSERT_EQ(list->text(), entry);
}

// Clicks row `row` of a list box with the mouse.
inline void clickEntry(tk::ListBox* list, int row) {
    ASSERT_TRUE(row >= 0 && row < list->count());
    list->scrollToEntry(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->entryRect(row).center());
}

// A window test about one window: `open()` shows it through the registry (its Load runs),
// `get<T>(name)` finds its controls.
class OneWindowTest : public WindowTest {
protected:
    explicit OneWindowTest(QString window) : window_(std::move(window)) {}
    tk::Window* open() { return tk::show(window_); }
    template <class T>
    T* get(const QString& name) const {
        T* found = find<T>(window_, name);
        EXPECT_NE(found, nullptr) << window_.toStdString() << ": no " << name.toStdString();
        return found;
    }
    tk::Window* window() const { return tk::Registry::instance().find(window_); }

private:
    QString window_;
};

// Stands in for the window table while it lives: windows a test registers (probes, chains
// of its own) are gone again, and the program's table is back, when it goes.
class ScopedRegistry {
public:
    ScopedRegistry() : saved_(tk::Registry::instance().factories()) {}
    ~ScopedRegistry() { tk::Registry::instance().setFactories(std::move(saved_)); }
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;

private:
    std::map<QString, tk::WindowFactory> saved_;
};

}  // namespace ui
