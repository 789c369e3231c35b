#include "startup.h"

#include <QApplication>
#include <QPixmapCache>
#include <QPointer>
#include <malloc.h>
#include <memory>

#include "app/avtor.h"
#include "app/swod.h"
#include "toolkit/baked_pictures.h"
#include "toolkit/registry.h"
#include "toolkit/style.h"
#include "toolkit/toolkit.h"
#include "characteristics/marka.h"
#include "characteristics/klass.h"
#include "characteristics/skorost.h"
#include "characteristics/struktura.h"
#include "characteristics/swjazka.h"
#include "characteristics/tverdost.h"
#include "characteristics/zerno.h"
#include "characteristics/zwuk.h"
#include "coated/product_windows.h"
#include "coated/standard_windows.h"
#include "coated/swod_shkurka.h"
#include "standards/poisk.h"
#include "standards/sootwet.h"
#include "tools/bars.h"
#include "tools/heads.h"
#include "tools/segments.h"
#include "wheels/designation_examples.h"
#include "wheels/obozn.h"
#include "wheels/rasshifrovka.h"
#include "wheels/size_table_windows.h"
#include "wheels/tip1.h"
#include "wheels/tip2.h"
#include "wheels/tip4.h"
#include "wheels/tip6.h"
#include "tools/tip41.h"

namespace {

// A window class registers under its own class name, which is also its objectName.
template <class W>
void add(tk::Registry& r) {
    const QString name = QString::fromLatin1(W::staticMetaObject.className());
    r.add(name, [] { return new W; }, [name] { return tk::bakedCaption(name); });
}

}  // namespace

// The table of every window of the program, by section.
void registerWindows() {
    auto& r = tk::Registry::instance();
    // The main window and the About window.
    add<Swod>(r);
    add<Avtor>(r);
    // Grinding wheels: designation examples, types, dimension windows.
    add<Primer>(r);
    add<Primer_otr>(r);
    add<Primer_gol>(r);
    add<Primer_seg>(r);
    add<Primer_brus>(r);
    add<Obozn>(r);
    add<Tip1>(r);
    add<Tip2>(r);
    add<Tip36>(r);
    add<Tip4>(r);
    add<Tip6>(r);
    add<Tip3>(r);
    add<Tip5>(r);
    add<Tip7>(r);
    add<Tip10>(r);
    add<Tip11>(r);
    add<Tip12>(r);
    add<Tip14>(r);
    add<Tip23>(r);
    add<Tip26>(r);
    // Abrasive characteristics.
    add<Marka>(r);
    add<Zerno>(r);
    add<Tverdost>(r);
    add<Zwuk>(r);
    add<Struktura>(r);
    add<Swjazka>(r);
    add<Klass>(r);
    add<Skorost>(r);
    // Other bonded tools.
    add<Tip41>(r);
    add<Tip_AW>(r);
    add<Tochn_gol>(r);
    add<Tip_seg>(r);
    add<Tip_brus>(r);
    add<Rasshifrovka>(r);
    add<Klass_brus>(r);
    // Coated abrasives.
    add<Swod_shkurka>(r);
    add<F344>(r);
    add<F5009>(r);
    add<F5009a>(r);
    add<F6456>(r);
    add<F6456a>(r);
    add<F10054>(r);
    add<F13344>(r);
    add<F27181>(r);
    add<F27181a>(r);
    add<F_list>(r);
    add<F_disk>(r);
    add<F_lenta>(r);
    add<F_bobina>(r);
    add<F_krug_l>(r);
    add<F_konus>(r);
    // Correspondence of standards.
    add<sootwet>(r);
    // Search over everything above.
    add<Poisk>(r);
}

void prepareApplication() {
#ifdef __GLIBC__
    // Blocks of a quarter megabyte and more (the windows' pixel buffers) are taken from the system
    // and given back to it when freed. The allocator would otherwise raise that bound to the
    // largest block freed so far and keep later buffers in its heap, where a buffer given back
    // leaves a hole that stays resident.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    QApplication::setStyle(tk::createStyle());
    // The base style caches the faces it draws under the identity of each control's palette,
    // which is new for every control of every window built afresh: it would fill up with faces
    // never drawn again and never find one for the next control. Off; the program's style keeps
    // the faces worth keeping by their colours instead (toolkit/style), and the one image the
    // base style would decode again for every frame, the group box frame, from the build.
    QPixmapCache::setCacheLimit(0);
    QApplication::setDesktopFileName("ru.shlifariy.Shlifariy");
    tk::installFontSubstitutes();
    QApplication::setFont(tk::sansSerif(8.25));
    registerWindows();
}

void deleteWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) windows << w;
    for (const auto& w : windows) delete w.data();
}
