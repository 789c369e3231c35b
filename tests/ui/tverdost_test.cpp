// The hardness window: degree and application of the chosen grade, and the rules text.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "data/hardness.h"
#include "tests/ui/list_window.h"

namespace {

// Fixture on the "Tverdost" window through the shared list-window base, which supplies the combo,
// text() and get<>() used by every test here.
class TverdostTest : public ui::ListWindowTest {
protected:
    TverdostTest() : ListWindowTest("Tverdost") {}
    // Reads the expected text from data::hardnessApplications itself, so the tests follow the
    // table's wording. The index counts from zero: group 0 is the soft group and С2 shows group 1.
    static QString application(int group) { return tk::qs(data::hardnessApplications[group]); }
};

TEST_F(TverdostTest, OpensOnC2WithItsRowAndTheRulesAtTheirTop) {
    EXPECT_EQ(combo->count(), 18);
    EXPECT_EQ(combo->itemText(0), "ВМ1");
    EXPECT_EQ(combo->itemText(17), "ЧТ2");
    EXPECT_EQ(combo->text(), "С2");
    EXPECT_EQ(text("Метка1"), "средний");
    EXPECT_EQ(text("Метка4"), application(1));
    EXPECT_EQ(text("Метка2"), "Обозначение*");
    EXPECT_EQ(text("Метка3"), "Степень твердости");
    EXPECT_EQ(text("Метка5"), "Применение");
    EXPECT_EQ(text("Метка6"), "* Чем больше значение цифры в группе, тем тверже ");
    EXPECT_EQ(get<QGroupBox>("Рамка1")->title(), "При выборе твердости круга следует руководствоваться положениями:");

    auto* rules = get<QPlainTextEdit>("Текст1");
    // Eleven rules in 35 hand-broken lines, the first as the rules always open.
    const QStringList lines = rules->toPlainText().split('\n');
    // ASSERT rather than EXPECT, so a different line count stops the test before the per-line and
    // per-rule checks below.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], "      1. Твердые материалы скорее истирают абразивные зерна, затупляют их. Удаление ");
    int rule = 0;
    // Only lines that open with six spaces start a rule; wrapped lines do not. Each rule must
    // carry the next number in turn, so a missing, doubled or reordered rule fails here or in the
    // final count of 11.
    for (const QString& line : lines)
        if (line.startsWith("      ")) EXPECT_TRUE(line.startsWith(QString("      %1. ").arg(++rule))) << line.toStdString();
    EXPECT_EQ(rule, 11);
    EXPECT_EQ(rules->verticalScrollBar()->value(), 0);
    // A maximum above zero shows the text overflows its box, so the value of 0 above really means
    // scrolled to the top.
    EXPECT_GT(rules->verticalScrollBar()->maximum(), 0) << "the rules are longer than their box and scroll";
}

TEST_F(TverdostTest, ChosenGradeShowsItsDegreeAndItsGroupsApplication) {
    const struct {
        int index;
        const char* degree;
        int group;
    } cases[] = {
        {6, "средне-мягкий", 0},  // СМ2: still the soft group
        {7, "средний", 1},        // С1
        {11, "средне-твердый", 2},
        {13, "твердый", 3},
        {15, "весьма твердый", 4},       // ВТ2
        {16, "чрезвычайно твердый", 4},  // ЧТ1: another degree, the same application
        {0, "весьма мягкий", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ui::choose(combo, c.index);
        EXPECT_EQ(text("Метка1"), c.degree);
        EXPECT_EQ(text("Метка4"), application(c.group));
    }
}

TEST_F(TverdostTest, OnlyBackspaceReachesTheListAndTheRules) {
    // Typed letters must change neither the grade nor its labels, so С2's degree and application
    // are checked again at the end.
    ui::type(combo, "СТ1");
    EXPECT_EQ(combo->text(), "С2");
    auto* rules = get<QPlainTextEdit>("Текст1");
    const QString before = rules->toPlainText();
    rules->setFocus();
    rules->moveCursor(QTextCursor::End);
    ui::type(rules, "абв");
    EXPECT_EQ(rules->toPlainText(), before);
    QTest::keyClick(rules, Qt::Key_Backspace);
    // Backspace at the end removes exactly one character, e.g. the last character of the rules,
    // and still runs no lookup for the grade.
    EXPECT_EQ(rules->toPlainText(), before.chopped(1));
    EXPECT_EQ(text("Метка1"), "средний");
    EXPECT_EQ(text("Метка4"), application(1));
}

}  // namespace
