// A short run of random use over every window the program can reach, a few fixed seeds.
// tests/soak.sh runs the long one.
#include "tests/ui/monkey.h"
#include "tests/ui/support.h"

namespace {

class MonkeyTest : public ui::WindowTest {};

TEST_F(MonkeyTest, RandomUseBreaksNothing) {
    for (unsigned seed : {7u, 1234u, 20261213u}) {
        ui::Monkey monkey(seed);
        EXPECT_TRUE(monkey.run(1500)) << monkey.report();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) w->close();
        ui::settle();
    }
}

// The snapshot a reopened window is compared with sees what a user sees: a changed choice
// shows in it.
TEST_F(MonkeyTest, SnapshotSeesAChangedChoice) {
    tk::Window* w = tk::show("Zerno");
    const auto before = ui::Monkey::snapshot(w);
    ui::find<tk::ComboBox>("Zerno", "Комбо1")->setListIndex(0);
    EXPECT_NE(ui::Monkey::snapshot(w), before);
}

}  // namespace
