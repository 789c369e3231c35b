// The road a user takes from the main window down to the dimensions of a type 1 wheel:
// Swod -> grinding wheel designation -> wheel types -> type 1 dimensions.
#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>

#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "art/section_drawing.h"
#include "tests/ui/support.h"

using RoadTest = ui::WindowTest;

// The road is followed by clicks alone, and each window is looked up before anything in it is
// used; a failed ASSERT stops the test with its message before a click can reach a null pointer.
TEST_F(RoadTest, FromTheMainWindowToTheDimensionsOfAType1Wheel) {
    ASSERT_NE(tk::show("Swod"), nullptr);
    // This click is not checked by itself: finding Комманда1 in Primer on the next line is what
    // shows that it opened the grinding wheel designation.
    QTest::mouseClick(ui::find<QAbstractButton>("Swod", "Комманда1"), Qt::LeftButton);

    auto* typeAndSize = ui::find<QAbstractButton>("Primer", "Комманда1");
    ASSERT_NE(typeAndSize, nullptr) << "the grinding wheel designation is open";
    QTest::mouseClick(typeAndSize, Qt::LeftButton);

    auto* dimensions = ui::find<QAbstractButton>("Obozn", "Комманда2");
    ASSERT_NE(dimensions, nullptr) << "the wheel types are open";
    // Obozn opens on type 1 before any choice, with both the section drawing and Метка1 showing
    // it, and that is why Комманда2 leads to Tip1 below.
    EXPECT_EQ(ui::find<art::SectionDrawing>("Obozn", "Рисунок1")->type(), 1);
    EXPECT_EQ(ui::find<QLabel>("Obozn", "Метка1")->text(), "1 - D x T x H");
    QTest::mouseClick(dimensions, Qt::LeftButton);

    auto* d = ui::find<tk::ListBox>("Tip1", "D");
    auto* h = ui::find<tk::ListBox>("Tip1", "H");
    auto* t = ui::find<tk::ListBox>("Tip1", "T");
    ASSERT_TRUE(d && h && t) << "the type 1 dimensions are open";
    // The lists keep their entries padded with leading spaces, and the checks compare that padded
    // text exactly.
    EXPECT_EQ(d->text(), "      3");

    // Picking D 500 refills H with the bores that go with it and selects the first. Traced: H
    // holds 203 and 305, H shows 203, T shows 10, and Метка4, Метка5 and Метка6 show T, then H and
    // D with "ф" in front.
    ui::clickEntry(d, "  500");

    ASSERT_EQ(h->count(), 2);
    EXPECT_EQ(h->entry(0), "203");
    EXPECT_EQ(h->entry(1), "305");
    EXPECT_EQ(h->text(), "203");
    EXPECT_EQ(t->text(), "  10");
    EXPECT_EQ(ui::find<QLabel>("Tip1", "Метка4")->text(), "10");
    EXPECT_EQ(ui::find<QLabel>("Tip1", "Метка5")->text(), "ф203");
    EXPECT_EQ(ui::find<QLabel>("Tip1", "Метка6")->text(), "ф500");
}

// The other dimension windows are reached the same way: the type chosen in Obozn decides
// which one its button opens; the cutting-off wheel example opens the type 41 and 42 sizes.
TEST_F(RoadTest, FromTheWheelTypesToTheDimensionsOfATypeAndFromTheCuttingOffWheelExample) {
    ASSERT_NE(tk::show("Swod"), nullptr);
    QTest::mouseClick(ui::find<QAbstractButton>("Swod", "Комманда1"), Qt::LeftButton);
    QTest::mouseClick(ui::find<QAbstractButton>("Primer", "Комманда1"), Qt::LeftButton);
    auto* types = ui::find<tk::ComboBox>("Obozn", "Комбо1");
    ASSERT_NE(types, nullptr);
    // Each pair is an entry of Obozn's Комбо1, written with the padding the list keeps, and the
    // registry name of the window that Комманда2 must then open.
    for (auto [entry, window] : {std::pair{"  2", "Tip2"}, std::pair{"36", "Tip36"}, std::pair{"  4", "Tip4"},
                                 std::pair{"  6", "Tip6"}}) {
        ui::choose(types, types->findText(entry));
        QTest::mouseClick(ui::find<QAbstractButton>("Obozn", "Комманда2"), Qt::LeftButton);
        // Only the opening is checked here; the loop ends on type 6, so Tip6 is open for the
        // choice below.
        EXPECT_NE(tk::Registry::instance().find(window), nullptr) << window;
    }
    // Unlike Tip1, Tip6 takes D from a drop-down.
    auto* d = ui::find<tk::ComboBox>("Tip6", "D");
    ASSERT_NE(d, nullptr);
    ui::choose(d, d->findText("200"));
    EXPECT_EQ(ui::find<QLabel>("Tip6", "Метка9")->text(), "18*");
    EXPECT_EQ(ui::find<QLabel>("Tip6", "Метка1")->text(), "ф200");

    // Swod stays open behind the road, so its Комманда3 can still be clicked to reach the
    // cutting-off wheel designation.
    QTest::mouseClick(ui::find<QAbstractButton>("Swod", "Комманда3"), Qt::LeftButton);
    auto* sizes = ui::find<QAbstractButton>("Primer_otr", "Комманда1");
    ASSERT_NE(sizes, nullptr) << "the cutting-off wheel designation is open";
    QTest::mouseClick(sizes, Qt::LeftButton);
    auto* d41 = ui::find<tk::ListBox>("Tip41", "Список1");
    ASSERT_NE(d41, nullptr);
    // The entry is written as the list holds it, with its leading space and brackets; Метка4 shows
    // the bare number after "ф".
    ui::clickEntry(d41, " (356)");
    EXPECT_EQ(ui::find<QLabel>("Tip41", "Метка4")->text(), "ф356");
}

// The same road to a type whose sizes are a table: the user scrolls to its largest wheel.
TEST_F(RoadTest, FromTheMainWindowToTheSizeTableOfAType5Wheel) {
    ASSERT_NE(tk::show("Swod"), nullptr);
    QTest::mouseClick(ui::find<QAbstractButton>("Swod", "Комманда1"), Qt::LeftButton);
    QTest::mouseClick(ui::find<QAbstractButton>("Primer", "Комманда1"), Qt::LeftButton);

    auto* types = ui::find<tk::ComboBox>("Obozn", "Комбо1");
    ASSERT_NE(types, nullptr) << "the wheel types are open";
    // Choosing type 5 must update the drawing and the caption of Комманда2 before the click, and
    // the two checks that follow confirm it.
    ui::choose(types, types->findText("  5"));
    EXPECT_EQ(ui::find<art::SectionDrawing>("Obozn", "Рисунок1")->type(), 5);
    auto* dimensions = ui::find<QAbstractButton>("Obozn", "Комманда2");
    EXPECT_EQ(dimensions->text(), "Размеры кругов 5 типа");
    QTest::mouseClick(dimensions, Qt::LeftButton);

    auto* bar = ui::find<QScrollBar>("Tip5", "ВСкролинг1");
    auto* table = ui::find<tk::Grid>("Tip5", "Изображение1");
    ASSERT_TRUE(bar && table) << "the type 5 sizes are open";
    // The table opens on its smallest wheel; End on the scroll bar must bring its last row, 600 by
    // 80, into view.
    EXPECT_EQ(table->cellText(0, 0), "10");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    const int last = table->rowCount() - 1;
    EXPECT_EQ(table->cellText(last, 0), "600");
    EXPECT_EQ(table->cellText(last, 1), "80");
    // Adding table->y() moves the row's bottom into the table's parent, where it is compared with
    // the height of Рисунок1.
    const int bottom = table->y() + table->cellRect(last, 0).bottom();
    EXPECT_LE(bottom, ui::find<QWidget>("Tip5", "Рисунок1")->height()) << "the last row is in view";
}
