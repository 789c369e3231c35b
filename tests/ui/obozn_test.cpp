// The wheel types window: type list, old designations, the dimension button.
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "toolkit/lists.h"
#include "toolkit/toolkit.h"
#include "art/section_drawing.h"
#include "tests/ui/support.h"

namespace {

// Fixture that opens "Obozn" and requires both lists and the dimension button to be found before
// any test runs.
class OboznTest : public ui::WindowTest {
protected:
    void SetUp() override {
        window = tk::show("Obozn");
        ASSERT_NE(window, nullptr);
        types = ui::find<tk::ComboBox>("Obozn", "Комбо1");
        olds = ui::find<tk::ComboBox>("Obozn", "Комбо2");
        button = ui::find<QPushButton>("Obozn", "Комманда2");
        ASSERT_TRUE(types && olds && button);
    }
    QString text(const char* name) { return ui::find<QLabel>("Obozn", name)->text(); }
    // Returns the type number the section drawing currently shows.
    int drawn() { return ui::find<art::SectionDrawing>("Obozn", "Рисунок1")->type(); }
    // Chooses a type as a user does: opens the list and clicks the entry.
    void chooseType(const QString& entry) {
        // The ASSERTs leave only this helper, and the message names the entry that was missing.
        const int i = types->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        types->showPopup();
        QAbstractItemView* view = types->view();
        const QModelIndex index = view->model()->index(i, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // This confirms the click on the popup entry actually chose it.
        ASSERT_EQ(types->text(), entry);
    }
    // Presses Up until the first entry, then Down until the text matches or the last entry is
    // reached. An absent entry therefore fails at the ASSERT.
    void chooseOld(const QString& entry) {
        olds->setFocus();
        while (olds->currentIndex() > 0) QTest::keyClick(olds, Qt::Key_Up);
        while (olds->currentText() != entry && olds->currentIndex() + 1 < olds->count())
            QTest::keyClick(olds, Qt::Key_Down);
        ASSERT_EQ(olds->text(), entry);
    }
    // True when the registry holds a window of that name.
    bool opened(const char* name) { return tk::Registry::instance().find(name) != nullptr; }

    tk::Window* window = nullptr;
    tk::ComboBox* types = nullptr;
    tk::ComboBox* olds = nullptr;
    QPushButton* button = nullptr;
};

}  // namespace

TEST_F(OboznTest, OpensWithType1AndPP) {
    EXPECT_EQ(window->windowTitle(), "Типоразмеры кругов");
    EXPECT_EQ(window->size(), QSize(419, 262));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(250, 250, 230));
    EXPECT_EQ(ui::find<QGroupBox>("Obozn", "Рамка1")->title(), "Обозначение типов кругов");
    EXPECT_EQ(ui::find<QGroupBox>("Obozn", "Рамка1")->palette().color(QPalette::Window), QColor(235, 250, 230));
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(235, 250, 230));
    EXPECT_EQ(types->count(), 27);
    EXPECT_EQ(olds->count(), 14);
    // One-digit types are padded with two spaces, as in "  1", while two-digit types such as "12"
    // are not.
    EXPECT_EQ(types->text(), "  1");
    EXPECT_EQ(drawn(), 1);
    EXPECT_EQ(text("Метка1"), "1 - D x T x H");
    EXPECT_EQ(text("Метка2"), "Круг прямого профиля");
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "Размеры кругов 1 типа");
    EXPECT_EQ(olds->text(), "ПП");
    EXPECT_EQ(text("Метка3"), "1");
    EXPECT_EQ(text("Метка8"), "Обозначение типоразмера круга: ");
    EXPECT_EQ(text("Метка4"), "до 01.01.90г.");
    EXPECT_EQ(text("Метка5"), "с 01.01.90г.");
    EXPECT_EQ(ui::find<QLabel>("Obozn", "Метка9")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

// Each case gives the drawn type, the two texts, the button caption and whether the button shows.
// Types 9, 13 and 39 keep the caption but hide the button.
TEST_F(OboznTest, ChosenTypeShowsItsDrawingPatternNameAndButton) {
    const struct {
        const char* entry;
        int type;
        const char* pattern;
        const char* name;
        const char* caption;
        bool button;
    } cases[] = {
        {"  2", 2, "2 - D x T - W", "Круг кольцевой (W <= 0,17D)", "Размеры кругов 2 типа", true},
        {"  9", 9, "9 - D x T x H - W ... , E ...", "Круг с двусторонней выточкой", "Размеры кругов 9 типа", false},
        {"12", 12, "12 - D/J ... x T/U ... x H - W ... , E ... , K ...", "Круг тарельчатый", "Размеры кругов 12 типа",
         true},
        {"13", 13, "13 - D/J ... x T/U ... x H - K ...", "Круг тарельчатый", "Размеры кругов 13 типа", false},
        {"14", 14, "14 - D/J ... x T ... x H - E ... , U ... , K ...", "Круг тарельчатый", "Размеры кругов 14 типа",
         true},
        {"36", 36, "36 - D x T x H", "Круг с запрессоваными крепежными элементами", "Размеры кругов 36 типа", true},
        {"39", 39, "39 - D/J ...  x T/U ... X H", "Круг с двусторонней ступицей", "Размеры кругов 39 типа", false},
    };
    for (const auto& c : cases) {
        chooseType(c.entry);
        EXPECT_EQ(drawn(), c.type) << c.entry;
        EXPECT_EQ(text("Метка1"), c.pattern) << c.entry;
        EXPECT_EQ(text("Метка2"), c.name) << c.entry;
        EXPECT_EQ(button->text(), c.caption) << c.entry;
        EXPECT_EQ(button->isVisible(), c.button) << c.entry;
    }
}

// setListIndex sets each index directly, without a click, and the button's visibility must still
// follow the type.
TEST_F(OboznTest, ButtonIsShownForTheFourteenTypesWithDimensionWindows) {
    QStringList withButton;
    for (int i = 0; i < types->count(); ++i) {
        types->setListIndex(i);
        if (button->isVisible()) withButton << types->text().trimmed();
    }
    // The types are trimmed, so the expected list reads "1,2,..." without padding.
    EXPECT_EQ(withButton.join(","), "1,2,3,4,5,6,7,10,11,12,14,23,26,36");
}

// Type 20 has no dimension window, so the button stays hidden while the old designations change
// only Метка3.
TEST_F(OboznTest, OldDesignationsConvertWithoutTouchingTheType) {
    chooseType("20");
    const struct {
        const char* old;
        const char* number;
    } cases[] = {{"1Т", "14"}, {"Т", "12"}, {"К", "2"}, {"ПВДК", "26"}, {"ЧЦ", "6"}};
    for (const auto& c : cases) {
        chooseOld(c.old);
        EXPECT_EQ(text("Метка3"), c.number) << c.old;
    }
    EXPECT_EQ(types->text(), "20");
    EXPECT_EQ(drawn(), 20);
    EXPECT_FALSE(button->isVisible());

    // Choosing a type afterwards must leave the old designation and its number as they were.
    chooseType("  6");
    EXPECT_EQ(olds->text(), "ЧЦ") << "choosing a type leaves the old designation";
    EXPECT_EQ(text("Метка3"), "6");
}

// The typed "2" is swallowed. Backspace shortens the field to "1", yet the name and the caption
// stay those of type 14.
TEST_F(OboznTest, TypingIsSwallowedAndBackspaceChoosesNothing) {
    chooseType("14");
    types->setFocus();
    ui::type(types, "2");
    EXPECT_EQ(types->text(), "14");
    QTest::keyClick(types, Qt::Key_End);
    QTest::keyClick(types, Qt::Key_Backspace);
    EXPECT_EQ(types->text(), "1");
    EXPECT_EQ(text("Метка2"), "Круг тарельчатый");
    EXPECT_EQ(button->text(), "Размеры кругов 14 типа");

    // Typing into the old-designation list is swallowed as well, leaving ПП and its number 1.
    olds->setFocus();
    ui::type(olds, "ПВ");
    EXPECT_EQ(olds->text(), "ПП");
    EXPECT_EQ(text("Метка3"), "1");
}

// The second press must return the same Tip1 window with its chosen D entry (index 5, shown as "
// 10"), not a new one.
TEST_F(OboznTest, ButtonOpensTheWindowOfTheTypeOnScreen) {
    QTest::mouseClick(button, Qt::LeftButton);
    tk::Window* tip1 = tk::Registry::instance().find("Tip1");
    ASSERT_NE(tip1, nullptr);
    ui::find<tk::ListBox>("Tip1", "D")->setListIndex(5);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(tk::Registry::instance().find("Tip1"), tip1) << "the second press only raises it";
    EXPECT_EQ(ui::find<tk::ListBox>("Tip1", "D")->text(), "    10");
}

TEST_F(OboznTest, ButtonGoesByTheChosenTypeNotByTheShortenedField) {
    // "14" shortened to "1" by Backspace: the type on screen is still 14, so the window of
    // type 1 must not open.
    chooseType("14");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_End);
    QTest::keyClick(types, Qt::Key_Backspace);
    ASSERT_EQ(types->text(), "1");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(opened("Tip1"));

    // A field left with spaces only is no number: nothing opens and the window stays.
    chooseType("  1");
    QTest::keyClick(types, Qt::Key_End);
    QTest::keyClick(types, Qt::Key_Backspace);
    // Removing the "1" from "  1" leaves two spaces in the field.
    ASSERT_EQ(types->text(), "  ");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(opened("Tip1"));
    EXPECT_EQ(tk::Registry::instance().find("Obozn"), window);
    EXPECT_EQ(text("Метка2"), "Круг прямого профиля");
}
