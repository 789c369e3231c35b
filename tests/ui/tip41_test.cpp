// The cutting-off wheel sizes: two independent halves, type 41 and type 42, each a list of
// diameters refilling the lists of the other dimensions, with the values on its drawing.
#include <QGroupBox>
#include <QLabel>

#include "art/section_drawing.h"
#include "tests/ui/support.h"
#include "toolkit/lists.h"

namespace {

// Fixture over the single window named "Tip41". SetUp fails the test at once if it does not open.
class Tip41Test : public ui::OneWindowTest {
protected:
    Tip41Test() : ui::OneWindowTest("Tip41") {}
    void SetUp() override { ASSERT_NE(open(), nullptr); }

    // Lists 1–3 are type 41's D, T and H. Lists 4–7 are type 42's D, U=E, H and K, in the order of
    // their column labels.
    tk::ListBox* list(int i) { return get<tk::ListBox>(QString("Список%1").arg(i)); }
    // Entries joined by ", " then " | " and the selected text. For example, "  10 |   10" is the
    // single entry "  10", selected.
    QString state(int i) { return ui::entries(list(i)).join(", ") + " | " + list(i)->text(); }
    QStringList labels(std::initializer_list<int> numbers) {
        QStringList out;
        for (int n : numbers) out << get<QLabel>(QString("Метка%1").arg(n))->text();
        return out;
    }
    // Type 41's drawing labels in the order D, H, T, e.g. {"ф50", "ф10", "0,3"}.
    QStringList type41() { return labels({4, 5, 6}); }
    // Type 42's drawing labels in the order D, U, E, H, K, Rmin, min. The label numbers are listed
    // so that they match that order.
    QStringList type42() { return labels({11, 13, 14, 16, 12, 15, 17}); }
};

}  // namespace

TEST_F(Tip41Test, OpensWithTheFirstDiameterOfEachType) {
    EXPECT_EQ(get<QGroupBox>("Рамка1")->title(), "Тип 41");
    EXPECT_EQ(get<QGroupBox>("Рамка2")->title(), "Тип 42");
    EXPECT_EQ(get<QGroupBox>("Рамка1")->palette().color(QPalette::Window), QColor(230, 220, 220));
    EXPECT_EQ(get<art::SectionDrawing>("Рисунок1")->type(), 41);
    EXPECT_EQ(get<art::SectionDrawing>("Рисунок2")->type(), 42);
    EXPECT_EQ(labels({1, 2, 3, 7, 8, 9, 10}), QStringList({"D", "T", "H", "D", "U=E", "H", "K"}));
    EXPECT_EQ(get<QLabel>("Метка18")->text(), "Размеры, заключенные в скобках, применять не рекомендуется.");

    EXPECT_EQ(list(1)->count(), 31);
    EXPECT_EQ(list(1)->text(), "    50");
    // The first of six thicknesses, "  0,3", is selected and written as "0,3" on the drawing.
    EXPECT_EQ(state(2), "  0,3,   0,6,   1,0,   2,0,   2,5,   3,2 |   0,3");
    EXPECT_EQ(state(3), "  10 |   10");
    EXPECT_EQ(type41(), QStringList({"ф50", "ф10", "0,3"}));

    EXPECT_EQ(list(4)->count(), 18);
    EXPECT_EQ(list(4)->text(), "    80");
    EXPECT_EQ(state(5), "  2,0,   2,5,   3,2 |   2,0");
    EXPECT_EQ(state(6), "  10 |   10");
    EXPECT_EQ(state(7), "  23 |   23");
    // U and E both come from the list-5 entry "  2,0", written as "2" without the trailing ",0".
    EXPECT_EQ(type42(), QStringList({"ф80", "2", "2", "ф10", "ф23", "Rmin6", "4min"}));
}

TEST_F(Tip41Test, Type41Diameters) {
    // Parenthesised diameters are entries in their own right. The note in Метка18 marks them as
    // not recommended.
    ui::clickEntry(list(1), " (356)");
    EXPECT_EQ(state(2), "  2,5,   3,2,   4,0 |   2,5");
    EXPECT_EQ(state(3), "  20,   23,   25,4,   32,   40 |   20");
    EXPECT_EQ(type41(), QStringList({"ф356", "ф20", "2,5"}));
    ui::clickEntry(list(3), "  25,4");
    EXPECT_EQ(type41(), QStringList({"ф356", "ф25,4", "2,5"}));

    ui::clickEntry(list(1), "1800");
    // For 1800 the entries carry no padding: two entries, the first selected.
    EXPECT_EQ(state(2), "16,0, 20,0 | 16,0");
    EXPECT_EQ(state(3), "203,2, 304,8 | 203,2");
    ui::clickEntry(list(2), "20,0");
    // The entry "20,0" is written as "20" on the drawing, as "  2,0" becomes "2".
    EXPECT_EQ(type41(), QStringList({"ф1800", "ф203,2", "20"}));
}

TEST_F(Tip41Test, Type42Diameters) {
    ui::clickEntry(list(4), "1000");
    EXPECT_EQ(type42(), QStringList({"ф1000", "10", "10", "ф127", "ф325", "Rmin12", "18min"}));

    ui::clickEntry(list(4), "  150");
    // The lists for 150 are kept. Each diameter below must refill lists 5–7 with exactly the same
    // entries and selections.
    const QStringList lists{state(5), state(6), state(7)};
    EXPECT_EQ(type42(), QStringList({"ф150", "2", "2", "ф22", "ф42", "Rmin10", "4,6min"}));
    for (const char* d : {"  115", "  125", "  180", "  230"}) {
        ui::clickEntry(list(4), d);
        EXPECT_EQ(QStringList({state(5), state(6), state(7)}), lists) << d;
    }
    // U and E are the same thickness.
    ui::clickEntry(list(5), "  3,2");
    ui::clickEntry(list(6), "  23");
    ui::clickEntry(list(7), "  45");
    // D is now 230, the last diameter clicked. Rmin10 and 4,6min match what 150 gave.
    EXPECT_EQ(type42(), QStringList({"ф230", "3,2", "3,2", "ф23", "ф45", "Rmin10", "4,6min"}));

    ui::clickEntry(list(4), " (610)");
    EXPECT_EQ(type42(), QStringList({"ф610", "6", "6", "ф60", "ф210", "Rmin10", "13min"}));
}

TEST_F(Tip41Test, EachHalfLeavesTheOtherAlone) {
    ui::clickEntry(list(1), "  600");
    ui::clickEntry(list(3), "  76,2");
    // Snapshot of all of type 41's lists and labels, taken before type 42 is changed.
    const QStringList half41{state(1), state(2), state(3)};
    const QStringList labels41 = type41();
    ui::clickEntry(list(4), "  800");
    ui::clickEntry(list(6), "100");
    EXPECT_EQ(QStringList({state(1), state(2), state(3)}), half41);
    EXPECT_EQ(type41(), labels41);

    // The reverse check: type 42's state must survive changes in type 41.
    const QStringList half42{state(4), state(5), state(6), state(7)};
    const QStringList labels42 = type42();
    ui::clickEntry(list(1), "    63");
    ui::clickEntry(list(2), "  1,25");
    EXPECT_EQ(QStringList({state(4), state(5), state(6), state(7)}), half42);
    EXPECT_EQ(type42(), labels42);
}

// The labels are written in order up to the first whose list has no selection; that one
// and the later ones keep what they showed.
TEST_F(Tip41Test, LabelsStopAtTheFirstListWithoutSelection) {
    // Leaves H of type 41 with no selection before T is clicked.
    list(3)->setCurrentRow(-1);
    ui::clickEntry(list(2), "  2,0");
    EXPECT_EQ(type41(), QStringList({"ф50", "ф10", "0,3"})) << "T is not written while H has no selection";
    ui::clickEntry(list(3), "  10");
    EXPECT_EQ(type41(), QStringList({"ф50", "ф10", "2"}));

    ui::clickEntry(list(4), "1250");
    // Leaves H of type 42 with no selection, so a click on U=E writes U and E and stops there.
    list(6)->setCurrentRow(-1);
    ui::clickEntry(list(5), "16,0");
    EXPECT_EQ(type42(), QStringList({"ф1250", "16", "16", "ф127", "ф325", "Rmin12", "18min"}))
        << "U and E are written, H and the rest keep the texts of the full run before";
    ui::clickEntry(list(4), "  100");
    // This time K loses its selection, so D, U, E and H are written and K onward keep the previous
    // texts.
    list(7)->setCurrentRow(-1);
    ui::clickEntry(list(5), "  3,2");
    EXPECT_EQ(type42(), QStringList({"ф100", "3,2", "3,2", "ф16", "ф35,5", "Rmin6", "4min"}))
        << "K, Rmin and min keep the texts of the full run before";
}

TEST_F(Tip41Test, TypingSelectsNothing) {
    for (int i : {1, 2, 3, 4, 5, 6, 7}) {
        list(i)->setFocus();
        // "1(3" mixes a digit, a parenthesis and another digit: characters that begin entries such
        // as " (356)". None of them moves a selection.
        ui::type(list(i), "1(3");
    }
    EXPECT_EQ(list(1)->text(), "    50");
    EXPECT_EQ(list(2)->text(), "  0,3");
    EXPECT_EQ(list(4)->text(), "    80");
    EXPECT_EQ(type41(), QStringList({"ф50", "ф10", "0,3"}));
    EXPECT_EQ(type42(), QStringList({"ф80", "2", "2", "ф10", "ф23", "Rmin6", "4min"}));
}
