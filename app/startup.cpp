#include "startup.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <memory>

#include "app/avtor.h"
#include "app/swod.h"
#include "app/toolkit/instance_guard.h"
#include "app/toolkit/registry.h"
#include "app/toolkit/toolkit.h"

namespace {

QString& instanceKey() {
    static QString key = tk::programKey();
    return key;
}

std::unique_ptr<tk::InstanceGuard>& guard() {
    static std::unique_ptr<tk::InstanceGuard> g;
    return g;
}

template <class W>
tk::WindowFactory make() {
    return [] { return new W; };
}

}  // namespace

void registerWindows() {
    auto& r = tk::Registry::instance();
    r.add("Swod", make<Swod>());
    r.add("Avtor", make<Avtor>());
}

void setInstanceKey(const QString& key) { instanceKey() = key; }

void releaseInstance() { guard().reset(); }

bool checkSingleInstance() {
    if (guard() && guard()->state() == tk::InstanceGuard::State::First) return true;
    auto g = std::make_unique<tk::InstanceGuard>(instanceKey());
    if (g->state() == tk::InstanceGuard::State::AlreadyRunning) {
        tk::msgBox("программа уже загружена!", "Извините, но ...");
        tk::Registry::instance().end();
        return false;
    }
    guard() = std::move(g);
    return true;
}

void prepareApplication() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setDesktopFileName("ru.shlifariy.Shlifariy");
    tk::installFontSubstitutes();
    registerWindows();
}

void deleteWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) windows << w;
    for (const auto& w : windows) delete w.data();
}
