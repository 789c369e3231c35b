#pragma once
// The window registry: one instance per window class, built on first Show,
// raised unchanged while open, built afresh after it was closed.
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "toolkit/window.h"

namespace tk {

using WindowFactory = std::function<Window*()>;

class Registry {
public:
    static Registry& instance();

    // Makes a window known by its class name. A name registered twice keeps the last factory.
    // `caption`, when given, tells the caption the window's design gives without building it
    // (asked when a caption is first wanted; empty: not known that way).
    void add(const QString& name, WindowFactory factory, std::function<QString()> caption = {});
    bool knows(const QString& name) const;
    QStringList names() const;

    // Show: an open window comes to the front unchanged; otherwise the window is built,
    // its Load runs and it is shown. An unknown name does nothing and gives nullptr.
    Window* show(const QString& name);

    // The open window of that class, or nullptr.
    Window* find(const QString& name) const;

    // The caption of a registered window, for a search over the captions: the open window's
    // own, else the one its design gives — as registered, or read once from a window built
    // hidden and dropped at once (its Load does not run, nothing is shown). Empty for an
    // unknown name.
    QString caption(const QString& name);

    // End: every open window goes at once, without further events, and the event loop stops.
    void end();
    bool ending() const { return ending_; }
    // Forgets an End (tests run several starts in one process).
    void reset() { ending_ = false; }

    // The whole table of factories, for tests that stand in for it and put it back.
    std::map<QString, WindowFactory> factories() const { return factories_; }
    void setFactories(std::map<QString, WindowFactory> f) {
        factories_ = std::move(f);
        designCaptions_.clear();
        captions_.clear();
    }

private:
    bool ending_ = false;
    std::map<QString, WindowFactory> factories_;
    std::map<QString, std::function<QString()>> designCaptions_;
    std::map<QString, QString> captions_;  // told, or read from windows built for it
    std::map<QString, QPointer<Window>> open_;
};

inline Window* show(const QString& name) { return Registry::instance().show(name); }

}  // namespace tk
