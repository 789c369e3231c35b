// Correspondence of standards: the four tables, the two scrolled viewports, the list of
// Russian standards and the list of international bodies.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/widgets.h"
#include "data/correspondence.h"
#include "tests/ui/support.h"

namespace {

// Fixture for the standards correspondence window: open() reaches it through the main window's
// button, and get() finds a child of the "sootwet" window by its object name.
class SootwetTest : public ui::WindowTest {
protected:
    // Opened as the user does: the main window's button with the conformity mark.
    tk::Window* open() {
        // The main window is shown first so that its button exists to be clicked; the lookup
        // afterwards returns null if the click opened nothing.
        tk::show("Swod");
        QTest::mouseClick(ui::find<tk::PictureButton>("Swod", "Комманда2"), Qt::LeftButton);
        return tk::Registry::instance().find("sootwet");
    }
    template <class T>
    T* get(const char* name) {
        return ui::find<T>("sootwet", name);
    }
};

// The full name of the first body in the second list, expected both when the window opens and
// after the list is set back to entry 0.
const QString kAnsi = "American National Standard Institute.  (Американский Национальный Институт Стандартов)";

}  // namespace

TEST_F(SootwetTest, OpensWithTheFirstStandardAnsiAndBothTablesAtTheirTop) {
    tk::Window* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Соответствие стандартов");
    // The window keeps its fixed size in pixels.
    EXPECT_EQ(w->size(), QSize(557, 404));
    EXPECT_EQ(get<tk::ComboBox>("Комбо1")->text(), "ГОСТ 4.348-85 ");
    // The first list holds 85 standards, the same ones that the arrow-key test walks through.
    EXPECT_EQ(get<tk::ComboBox>("Комбо1")->count(), 85);
    EXPECT_EQ(get<QLabel>("Метка1")->text(), "СПКП. Инструмент алмазный. Номенклатура показателей ");
    EXPECT_EQ(get<tk::ComboBox>("Комбо2")->text(), "ANSI");
    EXPECT_EQ(get<QLabel>("Метка4")->text(), kAnsi);
    EXPECT_EQ(get<QLabel>("Метка2")->text(), "для кругов, брусков");
    EXPECT_EQ(get<QLabel>("Метка3")->text(), "для шлиф- шкурки");

    // Window and frame colours are compared as exact RGB values, so any change to the palette
    // shows up here.
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 250, 215));
    const struct {
        const char* frame;
        const char* title;
        QColor colour;
    } frames[] = {
        {"Рамка1", "Зернистость", {220, 250, 235}},
        {"Рамка2", "Марка абразива", {220, 250, 235}},
        {"Рамка3", "Твердость", {220, 250, 235}},
        {"Рамка4", "Связка", {220, 250, 235}},
        {"Рамка5", "Перечень российских стандартов", {245, 235, 240}},
        {"Рамка6", "Международные организации стандартов", {220, 250, 235}},
    };
    for (const auto& f : frames) {
        auto* frame = get<QGroupBox>(f.frame);
        ASSERT_NE(frame, nullptr) << f.frame;
        EXPECT_EQ(frame->title(), f.title);
        EXPECT_EQ(frame->palette().color(QPalette::Window), f.colour) << f.frame;
    }

    // Each table sits in its frame with the rows of the data, first and last.
    const struct {
        const char* picture;
        int rows;
        QString first;
        int lastColumn;
        QString last;
        QSize size;
    } tables[] = {
        {"Изображение1", 41, "-", 1, "F1200", {183, 638}},
        {"Изображение2", 5, "14А", 1, "GC", {138, 86}},
        {"Изображение3", 21, "-", 1, "Z", {119, 350}},
        {"Изображение4", 5, "К", 1, "RF", {135, 86}},
    };
    for (const auto& t : tables) {
        auto* grid = get<tk::Grid>(t.picture);
        ASSERT_NE(grid, nullptr) << t.picture;
        EXPECT_EQ(grid->rowCount(), t.rows);
        EXPECT_EQ(grid->cellText(0, 0), t.first);
        EXPECT_EQ(grid->cellText(t.rows - 1, t.lastColumn), t.last);
        EXPECT_EQ(grid->size(), t.size) << t.picture;
    }
    // The two tall tables start at the origin of their viewports "Рисунок1" and "Рисунок2", which
    // the scroll bars later move.
    EXPECT_EQ(get<tk::Grid>("Изображение1")->pos(), QPoint(0, 0));
    EXPECT_EQ(get<tk::Grid>("Изображение1")->parentWidget()->objectName(), "Рисунок1");
    EXPECT_EQ(get<tk::Grid>("Изображение3")->pos(), QPoint(0, 0));
    EXPECT_EQ(get<tk::Grid>("Изображение3")->parentWidget()->objectName(), "Рисунок2");

    // The column heads stand over the second and third columns of the grit table.
    auto* grit = get<tk::Grid>("Изображение1");
    // The column's left edge is mapped from grid coordinates into the head label's parent, so the
    // centres can be compared in one system to within 1 px, and the head must end above the
    // viewport.
    for (int column : {1, 2}) {
        QLabel* head = get<QLabel>(column == 1 ? "Метка2" : "Метка3");
        const QPoint cell = grit->mapTo(head->parentWidget(), QPoint(grit->columnLeft(column), 0));
        EXPECT_NEAR(head->geometry().center().x(), cell.x() + grit->columnWidth(column) / 2, 1);
        EXPECT_LE(head->geometry().bottom(), grit->parentWidget()->geometry().top());
    }
}

TEST_F(SootwetTest, EveryStandardChosenWithTheArrowKeysShowsItsTitle) {
    open();
    auto* combo = get<tk::ComboBox>("Комбо1");
    auto* title = get<QLabel>("Метка1");
    combo->setFocus();
    // The walk starts at index 1 because the window opens on entry 0, and each Down press moves
    // exactly one entry; ASSERT stops at the first mismatch instead of failing on every later
    // entry.
    for (std::size_t i = 1; i < data::kRussianStandards.size(); ++i) {
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->text(), tk::qs(data::kRussianStandards[i].entry));
        ASSERT_EQ(title->text(), tk::qs(data::kRussianStandards[i].title));
        // The two entries whose spaces differ from the rest.
        if (combo->text() == "ГОСТ 30513-97") {
            EXPECT_EQ(title->text(), "Инструмент абразивный и алмазный. Методы испытаний на безопасность. ");
        }
        if (combo->text() == "ГОСТ 24747-90 ") {
            EXPECT_EQ(title->text(), " Инструмент алмазный и эльборовый. Обозначения форм и размеров ");
        }
    }
    // After the loop the list ends on the last entry of the data.
    EXPECT_EQ(combo->text(), "ОСТ 1.80031-71 ");
    EXPECT_EQ(title->text(), "Пасты абразивные НИТИ ВЛ. Технические условия");
}

TEST_F(SootwetTest, EveryBodyShowsItsFullName) {
    open();
    auto* combo = get<tk::ComboBox>("Комбо2");
    auto* name = get<QLabel>("Метка4");
    const struct {
        const char* entry;
        const char* fullName;
    } bodies[] = {
        {"DIN", "Deutsche Institut fur Normung. (Немецкий институт стандартов.)"},
        {"FEPA", "Federation of European Producers of Abrasives. (Федерация европейских производителей абразивов.)"},
        {"ISO", "International Organization for Standardization. (Международная организация по стандартизации.)"},
    };
    // Starting from ANSI at entry 0, three Down presses give DIN, FEPA and ISO in turn.
    combo->setFocus();
    for (const auto& b : bodies) {
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(combo->text(), b.entry);
        EXPECT_EQ(name->text(), b.fullName);
    }
    // Home only moves the cursor in the edit field, so the label keeps ISO's name; setListIndex
    // then changes the label the same way a choice does.
    QTest::keyClick(combo, Qt::Key_Home);  // the edit field's start, not an entry
    EXPECT_EQ(name->text(), bodies[2].fullName);
    combo->setListIndex(0);
    EXPECT_EQ(name->text(), kAnsi);
}

TEST_F(SootwetTest, TypingIntoEitherEditFieldKeepsTheLastChosenText) {
    open();
    const struct {
        const char* combo;
        const char* label;
        const char* typed;
    } cases[] = {
        {"Комбо1", "Метка1", "ГОСТ 2424-83 "},  // a whole entry typed, not chosen
        {"Комбо2", "Метка4", "ISO"},
    };
    for (const auto& c : cases) {
        auto* combo = get<tk::ComboBox>(c.combo);
        auto* label = get<QLabel>(c.label);
        // Entry 1 is chosen first so the label holds a known text that typing must not change.
        combo->setListIndex(1);
        const QString shown = label->text();
        combo->setFocus();
        combo->lineEdit()->selectAll();
        ui::type(combo->lineEdit(), c.typed);
        EXPECT_EQ(combo->text(), c.typed);
        EXPECT_EQ(label->text(), shown) << c.combo;
        // Leaving the field does not choose the entry that was typed either.
        QTest::keyClick(combo, Qt::Key_Return);
        QTest::keyClick(combo, Qt::Key_Tab);
        EXPECT_FALSE(combo->hasFocus());
        EXPECT_EQ(combo->listIndex(), 1) << c.combo;
        EXPECT_EQ(label->text(), shown) << c.combo;
    }
}

TEST_F(SootwetTest, ScrollBarsMoveTheirTablesOnChangeAndWhileDragged) {
    open();
    const struct {
        const char* bar;
        const char* picture;
        // stepPx is negative because the table moves up as the value grows; at 15 twips a pixel,
        // 390 twips give -26 px and 225 give -15, while 45 and 15 twips give 3 and 1 px.
        int max, stepPx, bottomStripPx;
    } scrolled[] = {
        {"ВСкролинг1", "Изображение1", 12, -26, 3},  // 390 twips a step; 45 twips left under F1200
        {"ВСкролинг2", "Изображение3", 10, -15, 1},  // 225 twips a step; 15 twips left under "- Z"
    };
    for (const auto& s : scrolled) {
        auto* bar = get<QScrollBar>(s.bar);
        auto* grid = get<tk::Grid>(s.picture);
        ASSERT_TRUE(bar && grid) << s.bar;
        QWidget* viewport = grid->parentWidget();
        EXPECT_EQ((std::pair{bar->minimum(), bar->maximum()}), (std::pair{0, s.max}));
        EXPECT_EQ(bar->height(), viewport->height());

        // An arrow click and a click in the track each move the table by one step, so after both
        // the value is 2.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // arrow click
        EXPECT_EQ(grid->y(), s.stepPx) << s.bar;
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // click in the track
        EXPECT_EQ(grid->y(), 2 * s.stepPx) << s.bar;

        // Dragging the thumb: the table follows before the value is set.
        bar->setTracking(false);
        bar->setSliderDown(true);
        bar->setSliderPosition(5);
        EXPECT_EQ(bar->value(), 2);
        EXPECT_EQ(grid->y(), 5 * s.stepPx) << s.bar;
        bar->setSliderDown(false);
        bar->setTracking(true);

        // The bottom end: the last row is in view with a thin white strip below it.
        bar->setValue(99);
        EXPECT_EQ(bar->value(), s.max);
        EXPECT_EQ(grid->y(), s.max * s.stepPx);
        // The gap under the grid's bottom edge is the white strip: 3 px for the grit table and 1
        // px for the hardness table.
        EXPECT_EQ(viewport->height() - (grid->y() + grid->height()), s.bottomStripPx) << s.bar;
        const int last = grid->rowCount() - 1;
        const int lastTop = grid->y() + grid->rowTop(last);
        EXPECT_GE(lastTop, 0);
        EXPECT_LE(lastTop + grid->rowHeight(last), viewport->height()) << s.bar;

        // The wheel over the table turns the bar.
        QWheelEvent wheel(QPointF(5, 5), grid->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &wheel);
        EXPECT_LT(bar->value(), s.max) << s.bar;

        // The top end.
        bar->setValue(-3);
        EXPECT_EQ(grid->y(), 0) << s.bar;
    }
}
