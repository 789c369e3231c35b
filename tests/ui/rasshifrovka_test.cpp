// The marking decoder as a user reaches and uses it: opened from the main window's menu,
// a typed marking split into coloured element boxes with their meanings, the size check,
// the verdict for the spindle speed, and a click on an element opening its window.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "families/designation_window.h"
#include "tests/ui/support.h"
#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/toolkit.h"

namespace {

class RasshifrovkaTest : public ui::OneWindowTest {
protected:
    RasshifrovkaTest() : ui::OneWindowTest("Rasshifrovka") {}

    // Opens the window through the menu of the main window, as a user would.
    void openFromMenu() {
        tk::show("Swod")->findChild<QAction*>("Rasshifr_")->trigger();
        ui::settle();
        ASSERT_NE(window(), nullptr);
    }
    QStringList elements() {
        QStringList out;
        for (int i = 0;; ++i) {
            auto* box = window()->findChild<QLabel*>(tk::arrayName("Element", i));
            if (!box) return out;
            out << box->text();
        }
    }
    QString meaning(int i) { return get<QLabel>(tk::arrayName("Znachenie", i))->text(); }
    // What a list of another window shows (a drop-down or a list box).
    static QString chosen(const char* window, const char* list) {
        if (auto* combo = ui::find<tk::ComboBox>(window, QString::fromUtf8(list))) return combo->text().trimmed();
        if (auto* box = ui::find<tk::ListBox>(window, QString::fromUtf8(list))) return box->text().trimmed();
        return "(no list)";
    }
};

TEST_F(RasshifrovkaTest, DecodesATypedMarkingIntoColouredElements) {
    openFromMenu();
    ui::type(get<QLineEdit>("Vvod"), "1 500x50x305 24A 10-П С2 7 К5 35 м/с А 1 кл. ГОСТ 2424-83");
    EXPECT_EQ(elements(), QStringList({"1 500x50x305", "24A", "10-П", "С2", "7", "К5", "35 м/с", "А", "1 кл.",
                                       "ГОСТ 2424-83"}));
    EXPECT_TRUE(meaning(1).contains("Электрокорунд белый"));
    EXPECT_TRUE(meaning(6).contains("1336 об/мин"));
    const auto colour = [&](int i) {
        return get<QLabel>(tk::arrayName("Element", i))->palette().color(QPalette::Window);
    };
    EXPECT_EQ(colour(1), designation::palette::kGreen);
    EXPECT_EQ(colour(9), designation::palette::kStandard);
    EXPECT_EQ(get<QLabel>("Ryad")->text(), "есть в ряду ГОСТ");
    EXPECT_EQ(get<QLabel>("Perevod")->text(), "1-500x50x305-120N7V-35 (без международного соответствия: 24А)");

    // A shorter marking leaves no box or meaning of the longer one behind.
    get<QLineEdit>("Vvod")->setText("ПП 480х25х76 Q7");
    EXPECT_EQ(elements(), QStringList({"ПП 480х25х76", "Q7"}));
    EXPECT_EQ(window()->findChild<QLabel*>(tk::arrayName("Znachenie", 2)), nullptr);
    EXPECT_TRUE(meaning(1).contains("не распознано: «Q7»"));
    EXPECT_EQ(get<QLabel>("Ryad")->text(), "нет в ряду ГОСТ: нет диаметра D 480; ближайшие D: 450 или 500");

    // An international marking is shown as typed and translated into the national one.
    get<QLineEdit>("Vvod")->setText("1-400x50x127-A60K5V-35");
    EXPECT_EQ(elements(), QStringList({"1-400x50x127", "A", "60", "K", "5", "V", "35"}));
    EXPECT_EQ(get<QLabel>("Perevod")->text(), "1 400x50x127 14А 25 СМ1 5 К 35 м/с");
}

TEST_F(RasshifrovkaTest, CtrlDInTheMainWindowOpensIt) {
    tk::Window* swod = tk::show("Swod");
    EXPECT_EQ(swod->findChild<QAction*>("Rasshifr_")->text(), "Расшифровка");
    swod->activateWindow();
    ui::settle();
    QTest::keyClick(swod, Qt::Key_D, Qt::ControlModifier);
    ui::settle();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(RasshifrovkaTest, JudgesTheSpindleSpeedAndFollowsTheMarking) {
    open();
    get<QLineEdit>("Vvod")->setText("1 500x50x305 24А 40 С2 К5 35 м/с");
    auto* verdict = get<QLabel>("Bezopasnost");
    EXPECT_EQ(verdict->text(), "");
    ui::type(get<QLineEdit>("Oboroty"), "1500");
    EXPECT_TRUE(verdict->text().startsWith("НЕЛЬЗЯ")) << verdict->text().toStdString();
    // The verdict follows a changed marking with the speed field left as it is.
    get<QLineEdit>("Vvod")->setText("1 500x50x305 24А 40 С2 К5 50 м/с");
    EXPECT_TRUE(verdict->text().startsWith("Можно")) << verdict->text().toStdString();
    get<QLineEdit>("Vvod")->clear();
    EXPECT_EQ(verdict->text(), "Нельзя судить: в обозначении нет наружного диаметра D");
}

TEST_F(RasshifrovkaTest, ClickingAnElementOpensItsWindowOnThatEntry) {
    open();
    get<QLineEdit>("Vvod")->setText("1 500x50x305 14а 10-П сТ2 9 К3 ГОСТ 2424-83");
    const struct {
        int element;
        const char* window;
        const char* list;
        const char* entry;
    } rows[] = {
        {1, "Marka", "Комбо1", "14А"},
        {2, "Zerno", "Комбо1", "  10"},
        {3, "Tverdost", "Комбо1", "СТ2"},
        {4, "Struktura", "Комбо1", "  9"},
        {5, "Swjazka", "Комбо1", "К3"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window);
        QTest::mouseClick(get<QLabel>(tk::arrayName("Element", r.element)), Qt::LeftButton);
        ui::settle();
        tk::Window* w = tk::Registry::instance().find(r.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        if (!r.list) continue;
        QWidget* list = w->findChild<QWidget*>(r.list);
        ASSERT_NE(list, nullptr);
        const QString shown = qobject_cast<tk::ComboBox*>(list) ? qobject_cast<tk::ComboBox*>(list)->text()
                                                              : qobject_cast<tk::ListBox*>(list)->text();
        EXPECT_EQ(shown, r.entry);
    }
    // Type and sizes open the type's window on D, then H, then T.
    QTest::mouseClick(get<QLabel>(tk::arrayName("Element", 0)), Qt::LeftButton);
    ui::settle();
    tk::Window* tip1 = tk::Registry::instance().find("Tip1");
    ASSERT_NE(tip1, nullptr);
    QStringList chosen;
    for (auto* list : tip1->findChildren<tk::ListBox*>()) chosen << list->text().trimmed();
    EXPECT_EQ(chosen, QStringList({"500", "305", "50"}));
}

TEST_F(RasshifrovkaTest, WindowsWithoutAListOfTheEntryOpenOnWhatTheyCanShow) {
    open();
    get<QLineEdit>("Vvod")->setText("6 125x63x32 24А 40 С2 К5 40 м/с А 2 кл. ГОСТ 2424-83");
    EXPECT_EQ(get<QLabel>("Ryad")->text(), "есть в ряду ГОСТ");
    const auto click = [&](int element, const char* window) {
        QTest::mouseClick(get<QLabel>(tk::arrayName("Element", element)), Qt::LeftButton);
        ui::settle();
        return tk::Registry::instance().find(window);
    };
    // The type 6 window on D, H and T.
    ASSERT_NE(click(0, "Tip6"), nullptr);
    for (const auto& [list, entry] : {std::pair{"D", "125"}, {"H", "32"}, {"T", "63"}})
        EXPECT_EQ(chosen("Tip6", list), entry) << list;
    // The speed window: the type's speeds, the stripe, and the calculator with D and the speed.
    ASSERT_NE(click(5, "Skorost"), nullptr);
    EXPECT_EQ(chosen("Skorost", "Комбо4"), "без полосы");
    EXPECT_EQ(ui::find<QLineEdit>("Skorost", "Текст3")->text(), "125");
    EXPECT_EQ(ui::find<QLineEdit>("Skorost", "Текст1")->text(), "40");
    EXPECT_FALSE(ui::find<QLineEdit>("Skorost", "Текст2")->text().isEmpty());  // the rpm worked out
    // The classes window on the ranges of D, T and H; the standards on the standard.
    ASSERT_NE(click(6, "Klass"), nullptr);
    EXPECT_EQ(chosen("Klass", "Комбо2"), "Св. 80 до 180");
    ASSERT_NE(click(8, "sootwet"), nullptr);
    EXPECT_EQ(chosen("sootwet", "Комбо1"), "ГОСТ 2424-83");

    // A size out of the series names the nearest; a sandpaper product opens on its type.
    get<QLineEdit>("Vvod")->setText("ЧЦ 125x50x32");
    EXPECT_EQ(get<QLabel>("Ryad")->text(), "нет в ряду ГОСТ: для D 125 и H 32 высота T 63");
    get<QLineEdit>("Vvod")->setText("КЛО 80х20х6 15А 5-П А2 С2Г А ГОСТ 22775-77");
    ASSERT_NE(click(0, "F_krug_l"), nullptr);
    EXPECT_EQ(chosen("F_krug_l", "Комбо2"), "КЛО");
}

}  // namespace
