// The nine wheel types shown as a drawing and a table of sizes: what each window holds, how
// the four tall tables scroll under their headings, and that Obozn opens each of them.
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "art/section_drawing.h"
#include "tests/ui/support.h"
#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/toolkit.h"

namespace {

const QString kNote = "Примечание. Размеры, заключенные в скобки, применять не рекомендуется.";

struct Cell {
    int row, col;
    const char* text;
};

struct WindowCase {
    const char* name;
    const char* drawing;  // picture with the section
    int type;
    const char* table;    // grid; nullptr: none
    bool note;
    std::vector<Cell> cells;  // spot checks of the grid (a scrolled body has no heading row)
};

const WindowCase kWindows[] = {
    {"Tip3", "Изображение2", 3, "Изображение1", true, {{0, 0, "63"}, {0, 6, "20°"}, {51, 0, "500"}, {51, 7, "407"}}},
    {"Tip5", "Изображение2", 5, "Изображение1", true, {{0, 4, "6"}, {84, 1, "80"}, {84, 2, "305"}, {84, 3, ""}}},
    {"Tip7", "Изображение1", 7, "Изображение2", true, {{1, 3, "109"}, {31, 1, "100"}, {31, 5, "25"}}},
    {"Tip10", "Изображение1", 10, "Изображение2", false, {{0, 5, "W"}, {3, 0, "150"}, {1, 1, "8"}, {3, 2, "51"}}},
    {"Tip11", "Изображение2", 11, "Изображение1", true, {{0, 5, "70°"}, {25, 0, "300"}, {25, 10, "247"}}},
    {"Tip12", "Изображение2", 12, "Изображение1", true, {{0, 8, "E"}, {2, 1, "10; (13)"}, {5, 0, "(175)"}}},
    {"Tip14", "Изображение1", 14, "Изображение2", true, {{0, 8, "A₁"}, {2, 4, "–"}, {6, 0, "(280)"}, {7, 10, "238; 220"}}},
    {"Tip23", "Изображение2", 23, "Изображение1", false, {{0, 7, "F"}, {3, 5, "15°"}, {5, 6, "22"}}},
    {"Tip26", "Изображение1", 26, nullptr, false, {}},
};

class SizeTableWindows : public ui::WindowTest {};

TEST_F(SizeTableWindows, DrawingNoteAndTable) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        tk::Window* w = tk::show(c.name);
        ASSERT_NE(w, nullptr);
        auto* drawing = w->findChild<art::SectionDrawing*>(c.drawing);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->type(), c.type);
        // The section's dimension lines carry the letters of the table's columns.
        ASSERT_NE(drawing->label("D"), nullptr);
        EXPECT_EQ(drawing->label("D")->text(), "D");
        EXPECT_EQ(drawing->label("T")->text(), "T");

        auto* note = w->findChild<QLabel*>("Метка1");
        EXPECT_EQ(note != nullptr, c.note);
        if (note) {
            EXPECT_EQ(note->text(), kNote);
            EXPECT_TRUE(note->isVisible());
            EXPECT_GE(note->geometry().left(), drawing->parentWidget()->geometry().right());
        }

        auto* grid = c.table ? w->findChild<tk::Grid*>(c.table) : nullptr;
        EXPECT_EQ(grid != nullptr, c.table != nullptr);
        EXPECT_EQ(w->findChildren<tk::Grid*>().isEmpty(), c.table == nullptr);
        for (const Cell& cell : c.cells) EXPECT_EQ(grid->cellText(cell.row, cell.col), cell.text) << cell.row;
        // Every table lies inside the window, under the drawing (type 23: the drawing is over its middle).
        if (grid && !w->findChild<QScrollBar*>("ВСкролинг1")) {
            EXPECT_TRUE(w->rect().contains(grid->geometry()));
            EXPECT_GT(grid->y(), drawing->parentWidget()->geometry().bottom());
        }
    }
}

struct ScrollCase {
    const char* name;
    const char* body;
    int max, stepTw;
    const char* strip;     // heading strip
    int stripTopTw;        // at value 0
    int stripMovedTw;      // at any other value
};

const ScrollCase kScrolled[] = {
    {"Tip3", "Изображение1", 10, 1060, "Изображение3", 2160, 2160},
    {"Tip5", "Изображение1", 10, 1970, "Изображение3", 1815, 1815},
    {"Tip7", "Изображение2", 20, 245, "Изображение3", 1770, 1760},
    {"Tip11", "Изображение1", 10, 320, "Изображение3", 2580, 2580},
};

// Drives the bar as a user does: keys on the bar (a change) and dragging its thumb (a scroll).
TEST_F(SizeTableWindows, ScrolledTablesMoveUnderTheirStrip) {
    for (const ScrollCase& c : kScrolled) {
        SCOPED_TRACE(c.name);
        tk::Window* w = tk::show(c.name);
        ASSERT_NE(w, nullptr);
        auto* bar = w->findChild<QScrollBar*>("ВСкролинг1");
        auto* box = w->findChild<QWidget*>("Рисунок1");
        auto* body = w->findChild<tk::Grid*>(c.body);
        auto* strip = w->findChild<QWidget*>(c.strip);
        ASSERT_TRUE(bar && box && body && strip);
        EXPECT_EQ(body->parentWidget(), box);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), c.max);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(body->y(), 0);
        EXPECT_EQ(strip->y(), tk::tw(c.stripTopTw));
        EXPECT_EQ(strip->geometry().bottom() + 1, box->y());
        EXPECT_EQ(bar->geometry().top(), strip->y());
        EXPECT_EQ(bar->geometry().bottom(), box->geometry().bottom());
        // The headings align with the body's columns.
        auto* headings = strip->findChild<tk::Grid*>();
        ASSERT_NE(headings, nullptr);
        EXPECT_EQ(headings->cellText(0, 0), "D");
        for (int col = 0; col < body->columnCount(); ++col)
            EXPECT_EQ(headings->columnLeft(col), body->columnLeft(col)) << col;

        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
        EXPECT_EQ(bar->value(), c.max);
        EXPECT_EQ(body->y(), tk::tw(-c.stepTw * c.max));
        EXPECT_EQ(strip->y(), tk::tw(c.stripMovedTw));
        // The last row shows whole at the bottom of the viewport.
        const int last = body->rowCount() - 1;
        const int lastTop = body->y() + body->rowTop(last);
        EXPECT_GE(lastTop, 0);
        EXPECT_LE(lastTop + body->rowHeight(last), box->height());
        EXPECT_GT(lastTop + body->rowHeight(last), box->height() - body->rowHeight(last));

        // Dragging the thumb moves the table while it is dragged.
        bar->setSliderDown(true);
        bar->setSliderPosition(1);
        EXPECT_EQ(body->y(), tk::tw(-c.stepTw));
        bar->setSliderDown(false);
        QTest::keyClick(bar, Qt::Key_Home);
        EXPECT_EQ(body->y(), 0);
        EXPECT_EQ(strip->y(), tk::tw(c.stripTopTw));
    }
}

TEST_F(SizeTableWindows, AWindowBuiltAfreshStartsAtTheTop) {
    auto* bar = ui::find<QScrollBar>("Tip5", "ВСкролинг1");
    EXPECT_EQ(bar, nullptr);
    tk::show("Tip5");
    bar = ui::find<QScrollBar>("Tip5", "ВСкролинг1");
    ASSERT_NE(bar, nullptr);
    bar->setValue(10);
    EXPECT_EQ(ui::find<QWidget>("Tip5", "Изображение1")->y(), tk::tw(-19700));
    tk::show("Tip5");  // shown again while open: unchanged
    EXPECT_EQ(bar->value(), 10);
    tk::Registry::instance().find("Tip5")->close();
    ui::settle();
    tk::show("Tip5");
    EXPECT_EQ(ui::find<QScrollBar>("Tip5", "ВСкролинг1")->value(), 0);
    EXPECT_EQ(ui::find<QWidget>("Tip5", "Изображение1")->y(), 0);
}

// The wheel types window opens the window of the chosen type with its dimension button.
TEST_F(SizeTableWindows, OboznOpensEachForItsType) {
    tk::show("Obozn");
    auto* types = ui::find<tk::ComboBox>("Obozn", "Комбо1");
    auto* button = ui::find<QPushButton>("Obozn", "Комманда2");
    ASSERT_TRUE(types && button);
    const std::pair<const char*, const char*> kTypes[] = {
        {"  3", "Tip3"}, {"  5", "Tip5"}, {"  7", "Tip7"}, {"10", "Tip10"}, {"11", "Tip11"},
        {"12", "Tip12"}, {"14", "Tip14"}, {"23", "Tip23"}, {"26", "Tip26"},
    };
    for (const auto& [entry, name] : kTypes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tk::Registry::instance().find(name), nullptr);
        ui::choose(types, types->findText(entry));
        ASSERT_EQ(types->text(), entry);
        QTest::mouseClick(button, Qt::LeftButton);
        tk::Window* opened = tk::Registry::instance().find(name);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
    }
}

}  // namespace
