// The roads from the designation examples to the windows that explain hardness, sound index,
// structure, bond, classes and working speed: every button opens its window, and a window
// asked for again by another button comes to the front as it was.
#include <QAbstractButton>
#include <QLabel>

#include "tests/ui/support.h"

namespace {

using CharacteristicsRoad = ui::WindowTest;

struct Opener {
    const char* example;
    const char* button;
};

const struct {
    const char* window;
    std::vector<Opener> openers;
} kRoads[] = {
    {"Tverdost", {{"Primer", "Комманда4"}, {"Primer_seg", "Комманда4"}, {"Primer_brus", "Комманда4"}}},
    {"Zwuk", {{"Primer_otr", "Комманда4"}, {"Primer_seg", "Комманда5"}, {"Primer_brus", "Комманда2"}}},
    {"Struktura",
     {{"Primer", "Комманда5"}, {"Primer_gol", "Комманда2"}, {"Primer_seg", "Комманда2"}, {"Primer_brus", "Комманда5"}}},
    {"Swjazka",
     {{"Primer", "Комманда7"}, {"Primer_gol", "Комманда3"}, {"Primer_seg", "Комманда3"}, {"Primer_brus", "Комманда7"}}},
    {"Klass", {{"Primer", "Комманда9"}, {"Primer", "Комманда6"}, {"Primer_otr", "Комманда9"}}},
    {"Skorost", {{"Primer", "Комманда10"}, {"Primer_otr", "Комманда10"}, {"Primer_gol", "Комманда4"}}},
};

TEST_F(CharacteristicsRoad, EveryButtonShowsTheOneWindow) {
    ASSERT_NE(tk::show("Swod"), nullptr);
    QTest::mouseClick(ui::find<QAbstractButton>("Swod", "Комманда1"), Qt::LeftButton);
    ASSERT_NE(tk::Registry::instance().find("Primer"), nullptr) << "the grinding wheel example is open";
    for (const char* example : {"Primer_otr", "Primer_gol", "Primer_seg", "Primer_brus"}) tk::show(example);

    for (const auto& road : kRoads) {
        SCOPED_TRACE(road.window);
        tk::Window* first = nullptr;
        for (const Opener& o : road.openers) {
            SCOPED_TRACE(std::string(o.example) + " " + o.button);
            auto* button = ui::find<QAbstractButton>(o.example, o.button);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            tk::Window* w = tk::Registry::instance().find(road.window);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            if (!first) {
                first = w;
                // A choice made in the window survives the next button.
                if (auto* list = tk::control<tk::ComboBox>(w, "Комбо1")) ui::choose(list, 1);
            }
            EXPECT_EQ(w, first) << "one instance, whichever button asks";
        }
        if (auto* list = tk::control<tk::ComboBox>(first, "Комбо1")) EXPECT_EQ(list->listIndex(), 1);
    }
}

}  // namespace
