// The class window: limit deviations for the accuracy classes and the unbalance panel.
#include <QGroupBox>
#include <QLabel>

#include "data/accuracy_classes.h"
#include "tests/ui/support.h"

namespace {

// Fixture that opens the "Klass" window through OneWindowTest before each test. Its helpers read
// label texts by object name, so each panel's cells can be compared as a single list.
class KlassTest : public ui::OneWindowTest {
protected:
    KlassTest() : OneWindowTest("Klass") {}
    // The ASSERT stops the test in SetUp, so no helper ever runs against a window that did not
    // open.
    void SetUp() override { ASSERT_NE(open(), nullptr); }
    // The labels are read in the order the names are given, not in name order. Each name must
    // exist on the window, because the looked-up label is used directly.
    QStringList cells(std::initializer_list<const char*> names) const {
        QStringList out;
        for (const char* n : names) out << get<QLabel>(n)->text();
        return out;
    }
    // The three cells of each panel follow the column order АА, А, Б, as headed by Метка11,
    // Метка13 and Метка12 in the first test.
    QStringList diameter() const { return cells({"Метка5", "Метка9", "Метка10"}); }
    QStringList height() const { return cells({"Метка1", "Метка2", "Метка3"}); }
    QStringList bore() const { return cells({"Метка14", "Метка15", "Метка16"}); }
    QStringList hole() const { return cells({"Метка20", "Метка21", "Метка22"}); }
    // The object name is built from the number, so list(3) looks up "Комбо3".
    tk::ComboBox* list(int i) const { return get<tk::ComboBox>(QString("Комбо%1").arg(i)); }
};

// Every list starts on its first range, so each panel shows the values of that range.
TEST_F(KlassTest, OpensOnTheFirstRangeOfEachTable) {
    EXPECT_EQ(diameter(), QStringList({"±0,3", "±0,4", "±0,4"}));
    EXPECT_EQ(height(), QStringList({"±0,10", "±0,3", "±0,3"}));
    EXPECT_EQ(bore(), QStringList({"+0,1", "+0,2", "+0,2"}));
    EXPECT_EQ(hole(), QStringList({"±1,0", "±1,5", "±1,5"}));
    EXPECT_EQ(list(3)->itemText(1), "Св. 10 до 16");
    EXPECT_EQ(list(3)->itemText(2), "Св. 18 до 50");
    EXPECT_EQ(get<QGroupBox>("Рамка2")->title(), "Наружный диаметр (D)");
    EXPECT_EQ(get<QGroupBox>("Рамка1")->title(), "Высота (Т)");
    EXPECT_EQ(cells({"Метка11", "Метка13", "Метка12"}), QStringList({"АА", "А", "Б"}));
    EXPECT_EQ(get<QLabel>("Метка11")->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(cells({"Метка35", "Метка30", "Метка28", "Метка29"}), QStringList({"Класс точности", "АА", "А", "Б"}));
    EXPECT_EQ(cells({"Метка34", "Метка33", "Метка32", "Метка31"}),
              QStringList({"Класс неуравновешенности", "1", "1 - 2", "1 - 3"}));
    // The text is split on CRLF, so the check needs exactly one CRLF between the two paragraphs
    // and none elsewhere.
    const QStringList paragraphs = get<QLabel>("Метка27")->text().split("\r\n");
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_TRUE(paragraphs[0].startsWith("    Как любое тело вращения,"));
    EXPECT_TRUE(paragraphs[0].contains("(ГОСТ 3060–86)"));  // en dash
    EXPECT_TRUE(paragraphs[1].endsWith("классу его неуравновешенности. "));
    EXPECT_EQ(get<QLabel>("Метка26")->text(), "*  кроме кругов типов 2 и 36 ** для кругов типов 2 и 36");
}

// The diameter list is Комбо2, height is Комбо1, bore is Комбо3 and hole is Комбо4. Each choice
// must leave the other panels as they were.
TEST_F(KlassTest, ChoosingARangeChangesOnlyItsPanel) {
    // Index 8 of the diameter list selects the range with the widest limits checked here.
    ui::choose(list(2), 8);  // "Св. 800"
    EXPECT_EQ(diameter(), QStringList({"±3,0", "±6,0", "±6,0"}));
    EXPECT_EQ(height(), QStringList({"±0,10", "±0,3", "±0,3"}));
    EXPECT_EQ(bore(), QStringList({"+0,1", "+0,2", "+0,2"}));

    ui::choose(list(1), 3);  // "Св. 10 до 16"
    EXPECT_EQ(height(), QStringList({"±0,20", "±0,9", "±0,9"}));
    ui::choose(list(1), 4);  // "Св. 16 до 40"
    EXPECT_EQ(height(), QStringList({"±0,20", "±1,2", "±1,2"}));
    ui::choose(list(3), 4);  // "Св. 80 до 120": Б differs from А
    EXPECT_EQ(bore(), QStringList({"+0,2", "+0,2", "+0,5"}));
    // After the hole range is chosen, diameter is checked again to show it still holds its earlier
    // choice.
    ui::choose(list(4), 2);
    EXPECT_EQ(hole(), QStringList({"±2,0", "±3,0", "±3,0"}));
    EXPECT_EQ(diameter(), QStringList({"±3,0", "±6,0", "±6,0"}));
}

}  // namespace
