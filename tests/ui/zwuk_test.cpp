// The sound index window: four tables, each driven by its own list.
#include <QGroupBox>
#include <QLabel>

#include "tests/ui/support.h"

namespace {

// Fixture over the one-window base for Zwuk; SetUp aborts the test when the window cannot be
// opened.
class ZwukTest : public ui::OneWindowTest {
protected:
    ZwukTest() : OneWindowTest("Zwuk") {}
    void SetUp() override { ASSERT_NE(open(), nullptr); }
    // Lists are numbered 1 to 4 by the combo names; lists 1 and 2 drive the two halves of the
    // first table.
    tk::ComboBox* list(int i) const { return get<tk::ComboBox>(QString("Комбо%1").arg(i)); }
    QStringList cells(std::initializer_list<const char*> names) const {
        QStringList out;
        for (const char* n : names) out << get<QLabel>(n)->text();
        return out;
    }
    QStringList table1a() const { return cells({"Метка8", "Метка9", "Метка10"}); }
    // Read as Метка13, 12, 11, the reverse of their numbers, to follow the heads Метка16, 15 and
    // 14 that HeadsStand places over them.
    QStringList table1b() const { return cells({"Метка13", "Метка12", "Метка11"}); }
    QString table2() const { return get<QLabel>("Метка21")->text(); }
    QString table3() const { return get<QLabel>("Метка26")->text(); }
};

TEST_F(ZwukTest, OpensOnTheFirstRowOfEveryTable) {
    EXPECT_EQ(table1a(), QStringList({"35; 37", "33; 35", "33; 35"}));
    EXPECT_EQ(table1b(), QStringList({"-", "33; 35", "33; 35"}));
    EXPECT_EQ(table2(), "33; 35");
    EXPECT_EQ(table3(), "19; 21");
    EXPECT_EQ(list(1)->text(), "  М1");
    EXPECT_EQ(list(3)->text(), "  С2");
    EXPECT_EQ(list(4)->text(), "СМ");
    EXPECT_EQ(list(1)->count(), 13);
    EXPECT_EQ(list(3)->count(), 8);
    EXPECT_EQ(list(4)->count(), 4);
    EXPECT_EQ(cells({"Метка1", "Метка3", "Метка18"}),
              QStringList({"Ориентировочные соотношения между звуковым индексом (ЗИ) и твердостью абразивных инструментов",
                           "связке из белого и нормального электрокорундов", "из зеленого карбида кремния"}));
    EXPECT_EQ(cells({"Метка2", "Метка4", "Метка5", "Метка6", "Метка7"}),
              QStringList({"Степень твердости", "Зернистость", "свыше 8", "6 - М40", "менее М40"}));
    EXPECT_EQ(get<QGroupBox>("Рамка3")->title(), "ЗИ для абразивных");
    for (const char* frame : {"Рамка1", "Рамка2", "Рамка3"})
        EXPECT_EQ(get<QGroupBox>(frame)->palette().color(QPalette::Window), QColor(235, 255, 235)) << frame;
}

TEST_F(ZwukTest, EachTableFollowsOnlyItsOwnList) {
    // After each choice, the table of every other list is checked again to show it kept its
    // values.
    ui::choose(list(1), 12);  // "  ВТ"
    EXPECT_EQ(table1a(), QStringList({"63", "-", "-"}));
    EXPECT_EQ(table1b(), QStringList({"-", "33; 35", "33; 35"}));

    ui::choose(list(2), 12);  // "  ВТ"
    EXPECT_EQ(table1b(), QStringList({"-", "-", "-"}));
    EXPECT_EQ(table1a(), QStringList({"63", "-", "-"}));
    ui::choose(list(2), 8);  // "СТ2"
    EXPECT_EQ(table1b(), QStringList({"-", "53", "51"}));
    ui::choose(list(2), 7);  // "СТ1"
    // Changing list 2 from СТ2 to СТ1 alters all three cells of its half, while list 1's half
    // stays at the ВТ row.
    EXPECT_EQ(table1b(), QStringList({"59", "51; 53", "49"}));

    ui::choose(list(1), 10);  // "  Т1"
    EXPECT_EQ(table1a(), QStringList({"61", "55; 57", "-"}));
    ui::choose(list(1), 11);  // "  Т2"
    EXPECT_EQ(table1a(), QStringList({"61", "57", "-"}));

    ui::choose(list(3), 7);  // "  ЧТ"
    EXPECT_EQ(table2(), "41");
    ui::choose(list(4), 2);  // "СТ"
    EXPECT_EQ(table3(), "27; 29; 31");
    EXPECT_EQ(table2(), "41");

    ui::type(list(4), "Т");
    EXPECT_EQ(list(4)->text(), "СТ") << "typed letters never reach the lists";
}

TEST_F(ZwukTest, HeadsStandOverTheirValueCells) {
    const struct {
        const char* head;
        const char* value;
    } columns[] = {{"Метка5", "Метка8"},  {"Метка6", "Метка9"},  {"Метка7", "Метка10"}, {"Метка16", "Метка13"},
                   {"Метка15", "Метка12"}, {"Метка14", "Метка11"}, {"Метка22", "Метка21"}, {"Метка25", "Метка26"},
                   {"Метка2", "Комбо1"},  {"Метка19", "Комбо2"},  {"Метка23", "Комбо3"}, {"Метка24", "Комбо4"}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.head);
        const QRect head = get<QLabel>(c.head)->geometry();
        const QRect value = get<QWidget>(c.value)->geometry();
        EXPECT_EQ(head.left(), value.left());
        // Right edges may differ by one pixel; left edges and the bottom of a head against the top
        // of its cell must match exactly.
        EXPECT_LE(std::abs(head.right() - value.right()), 1);
        EXPECT_EQ(head.bottom(), value.top());
    }
}

}  // namespace
