// The grade window: opens on 24А, a chosen grade shows its material, description and wheel.
#include <QLabel>

#include "toolkit/lists.h"
#include "toolkit/widgets.h"
#include "data/abrasive_grades.h"
#include "tests/ui/support.h"

namespace {

// Fixture that opens "Marka" with tk::show rather than OneWindowTest. Every reader looks its
// widget up by window and object name on each call, so after a close and a reopen they read the
// new window's widgets.
class MarkaTest : public ui::WindowTest {
protected:
    void SetUp() override {
        // The returned pointer is kept so a later show can be compared with it.
        window = tk::show("Marka");
        ASSERT_NE(window, nullptr);
        combo = ui::find<tk::ComboBox>("Marka", "Комбо1");
        ASSERT_NE(combo, nullptr);
    }
    QString material() const { return ui::find<QLabel>("Marka", "Метка1")->text(); }
    QString description() const { return ui::find<QLabel>("Marka", "Метка3")->text(); }
    QString picture() const { return ui::find<tk::Picture>("Marka", "Рисунок1")->path(); }

    // Chooses an entry from the open list with the mouse, as a user would.
    void choose(const QString& grade) {
        // The ASSERT only leaves this helper, and its message names the grade that was not found
        // in the list.
        const int i = combo->findText(grade);
        ASSERT_GE(i, 0) << grade.toStdString();
        ui::choose(combo, i);
    }

    tk::Window* window = nullptr;
    tk::ComboBox* combo = nullptr;
};

// These resource paths are compared with Picture::path(), so a grade's picture is checked by its
// path alone.
const QString kNormal = ":/grades/normal_corundum.svg";
const QString kWhite = ":/grades/white_corundum.svg";
const QString kZirconium = ":/grades/zirconium_corundum.svg";
const QString kBlack = ":/grades/black_silicon_carbide.svg";
const QString kGreen = ":/grades/green_silicon_carbide.svg";
const QString kPink = ":/grades/pink_chromium_corundum.svg";

TEST_F(MarkaTest, OpensOnWhiteCorundumWithItsTexts) {
    EXPECT_EQ(window->windowTitle(), "Марка абразива");
    EXPECT_EQ(window->size(), QSize(424, 318));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(245, 245, 255));

    // The list holds 25 grades, from 12А first to 95А last.
    EXPECT_EQ(combo->count(), 25);
    EXPECT_EQ(combo->itemText(0), "12А");
    EXPECT_EQ(combo->itemText(24), "95А");
    EXPECT_EQ(combo->text(), "24А");
    EXPECT_EQ(material(), "Электрокорунд белый");
    EXPECT_TRUE(description().startsWith("Более твердый, имеет повышенную абразивную способность"));
    EXPECT_EQ(picture(), kWhite);
    EXPECT_EQ(ui::find<QLabel>("Marka", "Метка4")->text(), "*");
    EXPECT_EQ(ui::find<QLabel>("Marka", "Метка2")->text(), "* Чем выше число в префиксе маркировки, тем выше качество материала, т.е. выше твердость за счет "
              "меньшего количества ненужных примесей и выше режущая способность материала.");
    EXPECT_TRUE(ui::find<QLabel>("Marka", "Метка1")->font().underline());
}

TEST_F(MarkaTest, ChosenGradeShowsItsGroup) {
    // picture binds to the namespace-level constants, which outlive the table.
    struct Case {
        const char* grade;
        const char* material;
        const char* descriptionStart;
        const QString& picture;
    } cases[] = {
        {"16А", "Электрокорунд нормальный", "Обработка углеродистой", kNormal},
        {"33А", "Электрокорунд хромистый", "По прочности приближается", kPink},
        {"37А", "Электрокорунд титанистый", "Имеет повышенную прочность", kPink},
        // 38 also satisfies the rule "37 or more", yet the zirconium wheel wins.
        {"38А", "Электрокорунд циркониевый", "Имеет высокую прочность", kZirconium},
        {"43А", "Монокорунд", "Обладает повышенной прочностью", kPink},
        {"54С", "Карбид кремния черный", "Обработка твердых, хрупких", kBlack},
        {"65С", "Карбид кремния зеленый", "Отличается от карбида кремния черного", kGreen},
        {"95А", "Электрокорунд хром-титанистый", "Используется в шлифшкурках", kPink},
        {"12А", "Электрокорунд нормальный", "Обработка углеродистой", kNormal},
    };
    // The cases run one after another in the same window, so each choice replaces the previous
    // one. The closing 12А case checks that the normal-corundum picture comes back after the pink
    // one.
    for (const Case& c : cases) {
        choose(c.grade);
        EXPECT_EQ(combo->text(), c.grade);
        EXPECT_EQ(material(), c.material) << c.grade;
        EXPECT_TRUE(description().startsWith(c.descriptionStart)) << c.grade;
        EXPECT_EQ(picture(), c.picture) << c.grade;
    }
    // The irregular texts arrive untouched: D4 lacks its full stop, D9 keeps its trailing space.
    choose("37А");
    // 37А's text is checked for its end without a full stop, and 95А's for its trailing space.
    EXPECT_TRUE(description().endsWith("съемом металла"));
    choose("95А");
    EXPECT_TRUE(description().endsWith("сталей. "));
}

// From 24А, two Down keys step through the list order to 25А and then 32А. Each step must also
// update the labels.
TEST_F(MarkaTest, ArrowKeysAndTheSameEntryRunTheLookupsAgain) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->text(), "25А");
    EXPECT_EQ(material(), "Электрокорунд белый");
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->text(), "32А");
    EXPECT_EQ(material(), "Электрокорунд хромистый");
    EXPECT_EQ(picture(), kPink);

    // Choosing the entry already shown rewrites the same result (a stale label would show otherwise).
    ui::find<QLabel>("Marka", "Метка1")->setText("x");
    ui::find<QLabel>("Marka", "Метка3")->setText("x");
    choose("32А");
    EXPECT_EQ(material(), "Электрокорунд хромистый");
    EXPECT_TRUE(description().startsWith("По прочности"));
}

// Typed characters are swallowed, so "6" and A leave 54С. Backspace, however, does edit the field.
TEST_F(MarkaTest, TypingNeitherChangesTheGradeNorTheDisplay) {
    choose("54С");
    combo->setFocus();
    ui::type(combo, "6");
    QTest::keyClick(combo, Qt::Key_A);
    EXPECT_EQ(combo->text(), "54С");
    // Backspace reaches the edit field, but only choosing an entry runs a lookup.
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_Backspace);
    // The field now reads "54", but the material and picture stay those of 54С.
    EXPECT_EQ(combo->text(), "54");
    EXPECT_EQ(material(), "Карбид кремния черный");
    EXPECT_EQ(picture(), kBlack);
}

// A second show returns the same window with its choice intact. After a close, show builds a new
// window on the default 24А.
TEST_F(MarkaTest, ShownAgainKeepsTheGradeAndClosedComesBackOnTheDefault) {
    choose("63С");
    EXPECT_EQ(tk::show("Marka"), window);
    EXPECT_EQ(combo->text(), "63С");
    window->close();
    // settle runs the deferred deletion of the closed window before show is called again.
    ui::settle();
    tk::show("Marka");
    // The fixture's combo still points at the widget of the closed window, so the new list is
    // looked up by name.
    EXPECT_EQ(ui::find<tk::ComboBox>("Marka", "Комбо1")->text(), "24А");
    EXPECT_EQ(picture(), kWhite);
}

}  // namespace
