#include "startup.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <memory>

#include "app/avtor.h"
#include "app/swod.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"
#include "characteristics/marka.h"
#include "characteristics/zerno.h"
#include "coated/swod_shkurka.h"
#include "standards/sootwet.h"
#include "wheels/designation_examples.h"
#include "wheels/obozn.h"
#include "wheels/tip1.h"

namespace {

template <class W>
tk::WindowFactory make() {
    return [] { return new W; };
}

}  // namespace

void registerWindows() {
    auto& r = tk::Registry::instance();
    r.add("Swod", make<Swod>());
    r.add("Avtor", make<Avtor>());
    r.add("Primer", make<Primer>());
    r.add("Primer_otr", make<Primer_otr>());
    r.add("Primer_gol", make<Primer_gol>());
    r.add("Primer_seg", make<Primer_seg>());
    r.add("Primer_brus", make<Primer_brus>());
    r.add("Obozn", make<Obozn>());
    r.add("Tip1", make<Tip1>());
    r.add("Marka", make<Marka>());
    r.add("Zerno", make<Zerno>());
    r.add("Swod_shkurka", make<Swod_shkurka>());
    r.add("sootwet", make<sootwet>());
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
