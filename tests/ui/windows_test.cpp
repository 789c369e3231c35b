// Every window of the window table, checked the same way: built through the registry with its
// Load run, it carries its class name, caption, client size, border buttons and background.
// A window that joins the table adds its row here and needs no checks of its own for these.
#include <QApplication>
#include <QMenuBar>

#include "tests/ui/support.h"
#include "toolkit/toolkit.h"

namespace {

// One row per window the registry knows. Width and height go through tk::tw before they are
// compared with the widget's size.
struct WindowRow {
    const char* name;
    const char* caption;
    int widthTw, heightTw;  // client area, below the menu bar if there is one
    // Whether the minimise button is expected; the test expects the maximise button to be absent
    // on every window.
    bool minimise;
    // Checked only when valid; every row here gives three components, so every window's background
    // is checked.
    QColor background;
};

// Row order does not matter: the registry test sorts both name lists, and the size test looks each
// window up by name.
const WindowRow kWindows[] = {
    {"Swod", "Шлифарий", 6645, 5760, true, {215, 235, 235}},
    {"Avtor", "О программе", 9750, 4650, false, {255, 255, 245}},
    {"Primer", "Круги шлифовальные", 7560, 3990, true, {245, 245, 240}},
    {"Primer_otr", "Круги отрезные", 7845, 4170, true, {215, 240, 240}},
    {"Primer_gol", "Головки шлифовальные", 7635, 5895, true, {235, 255, 235}},
    {"Primer_seg", "Сегменты шлифовальные", 7830, 5835, true, {235, 235, 235}},
    {"Primer_brus", "Бруски шлифовальные", 7605, 4695, true, {245, 245, 230}},
    {"Obozn", "Типоразмеры кругов", 6285, 3930, true, {250, 250, 230}},
    {"Tip1", "Тип 1", 5325, 2715, true, {255, 250, 215}},
    {"Tip2", "Тип 2", 4470, 2790, true, {255, 250, 215}},
    {"Tip36", "Тип 36", 4455, 2070, true, {255, 250, 215}},
    {"Tip4", "Тип 4", 4710, 2895, true, {255, 250, 215}},
    {"Tip6", "Тип 6", 4680, 3000, true, {255, 250, 215}},
    {"Tip41", "Тип 41, 42", 6330, 4965, true, {255, 250, 215}},
    {"Tip3", "Тип 3", 5985, 5760, true, {255, 250, 215}},
    {"Tip5", "Тип 5", 4110, 5760, true, {255, 250, 215}},
    {"Tip7", "Тип 7", 6120, 5775, true, {255, 250, 215}},
    {"Tip10", "Тип 10", 3480, 3675, true, {255, 250, 215}},
    {"Tip11", "Тип 11", 5415, 6705, true, {255, 250, 215}},
    {"Tip12", "Тип 12", 5685, 4140, true, {255, 250, 215}},
    {"Tip14", "Тип 14", 6240, 4395, true, {255, 250, 215}},
    {"Tip23", "Тип 23", 4905, 3540, true, {255, 250, 215}},
    {"Tip26", "Тип 26", 3300, 2430, true, {255, 250, 215}},
    {"Marka", "Марка абразива", 6360, 4770, true, {245, 245, 255}},
    {"Zerno", "Зернистость", 4245, 4605, true, {245, 245, 255}},
    {"Tverdost", "Твердость", 9600, 6015, true, {245, 245, 255}},
    {"Zwuk", "Звуковой индекс", 5670, 5925, true, {255, 250, 215}},
    {"Struktura", "Структура", 7845, 4155, true, {245, 245, 255}},
    {"Swjazka", "Связка", 6990, 4620, true, {250, 250, 230}},
    {"Klass", "Класс", 9270, 5535, true, {250, 250, 230}},
    {"Skorost", "Рабочая скорость", 7440, 3825, true, {245, 245, 245}},
    {"Swod_shkurka", "Шкурка шлифовальная", 7470, 5220, true, {0, 180, 245}},
    {"F344", "Шкурка по ГОСТ 344-85", 7920, 5235, true, {0, 0, 128}},
    {"F5009", "Шкурка по ГОСТ 5009-82", 7950, 6150, true, {245, 235, 245}},
    {"F5009a", "Шкурка по ГОСТ 5009-82", 6630, 6015, true, {245, 235, 245}},
    {"F6456", "Шкурка по ГОСТ 6456-82", 7950, 4950, true, {200, 235, 250}},
    {"F6456a", "Шкурка по ГОСТ 6456-82", 6630, 6015, true, {245, 230, 235}},
    {"F10054", "Шкурка по ГОСТ 10054-82", 7785, 5805, false, {220, 235, 250}},
    {"F13344", "Шкурка по ГОСТ 13344-79", 7950, 7480, true, {250, 250, 235}},
    {"F27181", "Шкурка по ГОСТ 27181-86", 8670, 7485, true, {250, 250, 235}},
    {"F27181a", "Шкурка по ГОСТ 27181-86", 6165, 4605, true, {250, 250, 235}},
    {"Tip_AW", "Типы и размеры шлифголовок", 8310, 6000, true, {255, 250, 235}},
    {"Tochn_gol", "Точность", 4920, 5325, true, {220, 240, 250}},
    {"Tip_seg", "Типы и размеры сегментов", 6255, 6840, true, {255, 250, 215}},
    {"Tip_brus", "Типы и размеры брусков", 4245, 6275, false, {250, 250, 230}},
    {"Rasshifrovka", "Расшифровка обозначения", 9600, 7560, true, {245, 245, 240}},
    {"Klass_brus", "Классы точности", 6525, 5400, true, {235, 235, 230}},
    {"F_list", "Листы по ГОСТ 22773-77", 6060, 6600, true, {250, 250, 235}},
    {"F_disk", "Диски по ГОСТ 22773-77", 5805, 6885, true, {250, 250, 235}},
    {"F_lenta", "Ленты шлифовальные бесконечные по ГОСТ 12439-79", 8295, 7680, true, {250, 250, 235}},
    {"F_bobina", "Бобины шлифовальные по ГОСТ 12439-79", 7665, 5700, true, {250, 250, 235}},
    {"F_krug_l", "Круги лепестковые по ГОСТ 22775-77", 10350, 7665, true, {250, 250, 240}},
    {"F_konus", "Конусы и трубки шлифовальные по ГОСТ 22774-77", 8745, 7005, true, {235, 235, 240}},
    {"sootwet", "Соответствие стандартов", 8355, 6060, true, {255, 250, 215}},
    {"Poisk", "Поиск", 7560, 4680, true, {235, 245, 250}},
};

class Windows : public ui::WindowTest {};

TEST_F(Windows, EveryRegisteredWindowHasItsRowAndEveryRowIsRegistered) {
    QStringList rows;
    for (const WindowRow& w : kWindows) rows << w.name;
    QStringList registered = tk::Registry::instance().names();
    rows.sort();
    registered.sort();
    // Sorting makes the comparison independent of order but keeps duplicates, so a name listed
    // twice in kWindows fails unless the registry also lists it twice.
    EXPECT_EQ(registered, rows);
}

TEST_F(Windows, CaptionSizeBorderAndBackgroundAfterLoad) {
    for (const WindowRow& row : kWindows) {
        SCOPED_TRACE(row.name);
        tk::Window* w = tk::show(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), row.name);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(row.caption));
        // Only a menu bar that is a direct child counts. Its height is added on top of the client
        // height in the row, and without one nothing is added.
        const auto* menu = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        const int menuHeight = menu ? menu->height() : 0;
        EXPECT_EQ(w->size(), QSize(tk::tw(row.widthTw), tk::tw(row.heightTw) + menuHeight));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed border";
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), row.minimise);
        if (row.background.isValid()) EXPECT_EQ(w->palette().color(QPalette::Window), row.background);
        // Each window is closed and settled before the next one is shown, so a window is checked
        // after its own Load.
        w->close();
        ui::settle();
    }
}

}  // namespace
