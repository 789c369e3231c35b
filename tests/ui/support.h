#pragma once
// Helpers of the window tests: find controls by name, open windows through the registry,
// and close everything between tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <ostream>
#include <QTest>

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

}  // namespace ui
