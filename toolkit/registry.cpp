/*
 * Holds window factories by class name and the open window of each, so that show builds a window
 * once and only raises it while it stays open. open_ holds QPointer entries, so a window deleted
 * on close reads as absent and the next show builds it anew. caption asks the open window, then
 * the cache, then the registered caption function, and only then builds a window. end sets a flag
 * that show checks and deletes the top-level windows.
 */
#include "registry.h"

#include "toolkit/accessibility.h"

#include <QApplication>
#include <QThread>
#include <memory>

namespace tk {

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

void Registry::add(const QString& name, WindowFactory factory, std::function<QString()> caption) {
    factories_[name] = std::move(factory);
    designCaptions_[name] = std::move(caption);
    captions_.erase(name);
}

bool Registry::knows(const QString& name) const { return factories_.count(name) != 0; }

QStringList Registry::names() const {
    QStringList list;
    for (const auto& [name, factory] : factories_) list << name;
    return list;
}

Window* Registry::find(const QString& name) const {
    auto it = open_.find(name);
    return it == open_.end() ? nullptr : it->second.data();
}

QString Registry::caption(const QString& name) {
    if (const Window* w = find(name)) return w->windowTitle();
    if (const auto known = captions_.find(name); known != captions_.end()) return known->second;
    const auto it = factories_.find(name);
    if (it == factories_.end()) return {};
    if (const auto told = designCaptions_.find(name); told != designCaptions_.end() && told->second)
        if (QString caption = told->second(); !caption.isEmpty()) return captions_[name] = caption;
    // Built only to read its title: the unique_ptr deletes it at once, and neither load nor show
    // runs on it.
    const std::unique_ptr<Window> built(it->second());
    return captions_[name] = built->windowTitle();
}

Window* Registry::show(const QString& name) {
    if (ending_) return nullptr;
    if (Window* w = find(name)) {
        if (w->isMinimized()) w->showNormal();
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    Window* w = it->second();
    // Closing deletes the window, which nulls its QPointer in open_, so find then gives nullptr.
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    // Entered before load runs, so a show of the same name from inside load raises this window
    // rather than building a second.
    open_[name] = w;
    w->load();
    nameForScreenReader(w);
    // end may have run during load; the window is then left unshown.
    if (ending_) return nullptr;
    w->place();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void Registry::end() {
    ending_ = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only parentless windows are deleted here; child windows go with their parents.
        if (w->parentWidget()) continue;
        w->hide();
        w->deleteLater();
    }
    open_.clear();
    // Only a running event loop is stopped: with none running, an exit request would linger and
    // end the next loop at once (a message box, say) before it showed anything.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace tk
