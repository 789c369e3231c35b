// The dimension windows of wheel types 2, 36, 4 and 6: a drop-down of outer diameters D and
// list boxes that the choice of D refills in a cascade, with the values on the drawing.
#include <QLabel>
#include <QLineEdit>

#include "art/section_drawing.h"
#include "tests/ui/support.h"
#include "toolkit/lists.h"

namespace {

// Fixture for the four dimension windows. open() must run first in each test, because list(),
// label() and state() look widgets up in the window whose name it stores in window_.
class WheelSizeWindow : public ui::WindowTest {
protected:
    void open(const QString& name) {
        window_ = name;
        ASSERT_NE(tk::show(name), nullptr);
        d = ui::find<tk::ComboBox>(name, "D");
        ASSERT_NE(d, nullptr);
    }
    // Uses EXPECT so it can still return a value. A missing list reports its name and hands back
    // null.
    tk::ListBox* list(const QString& name) const {
        auto* l = ui::find<tk::ListBox>(window_, name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }
    // Chooses a diameter from the open drop-down with the mouse.
    void chooseD(const QString& entry) {
        // findText gives -1 for an entry that is not in the drop-down. Entries must match exactly,
        // leading spaces included, e.g. "  40" on type 6.
        const int i = d->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        ui::choose(d, i);
        // Confirms the choice took, so the state checks that follow refer to the new D.
        ASSERT_EQ(d->text(), entry);
    }
    void click(const QString& listName, const QString& entry) { ui::clickEntry(list(listName), entry); }
    // Entries of the list and its chosen one, "entry, entry | chosen".
    QString state(const QString& listName) const {
        tk::ListBox* l = list(listName);
        // For type 2 at D 200 this yields "  76,  125,  150,  160 |   76": the entries joined by
        // ", ", then " | " and the chosen text, padding kept as the list shows it.
        return ui::entries(l).join(", ") + " | " + l->text();
    }
    // Uses find's result without a check, so each name passed must exist in the current window.
    QString label(const QString& name) const { return ui::find<QLabel>(window_, name)->text(); }
    QStringList labels(const QStringList& names) const {
        QStringList out;
        for (const QString& n : names) out << label(n);
        return out;
    }

    // Name of the window last opened; every lookup helper searches only in it.
    QString window_;
    tk::ComboBox* d = nullptr;
};

}  // namespace

TEST_F(WheelSizeWindow, Type2OpensWithD200) {
    open("Tip2");
    EXPECT_EQ(ui::find<art::SectionDrawing>("Tip2", "Рисунок1")->type(), 2);
    EXPECT_EQ(d->count(), 6);
    EXPECT_EQ(d->text(), "200");
    // D 200 fills H with four diameters and selects the first one, which then fills T with its
    // single thickness.
    EXPECT_EQ(state("H"), "  76,  125,  150,  160 |   76");
    EXPECT_EQ(state("T"), "  80 |   80");
    EXPECT_EQ(labels({"Метка1", "Метка2", "Метка3", "A"}), QStringList({"ф200", "ф76", "62", "80"}));
    EXPECT_EQ(labels({"Метка5", "Метка8", "Метка7"}), QStringList({"D", "H", "T"}));
}

// The wall is rounded half up for D 200 and 400 and cut off for the rest.
TEST_F(WheelSizeWindow, Type2Cascades) {
    open("Tip2");
    const struct {
        const char* d;
        const char* h;  // clicked after D; empty: the first stays
        const char* hs;
        const char* ts;
        QStringList labels;  // Метка1, Метка2, Метка3 (W), A
    } cases[] = {
        {"200", " 125", "  76,  125,  150,  160 |  125", "  80 |   80", {"ф200", "ф125", "38", "80"}},
        {"200", " 160", "  76,  125,  150,  160 |  160", "100 | 100", {"ф200", "ф160", "20", "100"}},
        {"300", "", "203, 250 | 203", "  80, 160 |   80", {"ф300", "ф203", "48", "80"}},
        {"400", "", "305 | 305", "  63, 125 |   63", {"ф400", "ф305", "48", "63"}},
        {"450", "380", "250, 305, 380 | 380", "125, 150 | 125", {"ф450", "ф380", "35", "125"}},
        {"450", "250", "250, 305, 380 | 250", "125, 150 | 125", {"ф450", "ф250", "100", "125"}},
        {"600", "480", "380, 480 | 480", "100, 150 | 100", {"ф600", "ф480", "60", "100"}},
    };
    // The cases run in order on one open window, so each chooseD starts from whatever the case
    // before left chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.d) + " / " + c.h);
        chooseD(c.d);
        // The test only checks the first character, so an empty string skips the click. An H click
        // refills T: at D 200, H 160 moves T from 80 to 100.
        if (*c.h) click("H", c.h);
        EXPECT_EQ(state("H"), c.hs);
        EXPECT_EQ(state("T"), c.ts);
        // Метка3 is half of D minus H. For 200 and 125, 75 / 2 = 37,5 shows 38; for 300 and 203,
        // 97 / 2 = 48,5 shows 48; for 400 and 305, 47,5 shows 48.
        EXPECT_EQ(labels({"Метка1", "Метка2", "Метка3", "A"}), c.labels);
    }
    chooseD("300");
    // Clicking T alters only A; diameters and wall keep the values of D 300 and H 203.
    click("T", "160");
    EXPECT_EQ(labels({"Метка1", "Метка2", "Метка3", "A"}), QStringList({"ф300", "ф203", "48", "160"}));
}

TEST_F(WheelSizeWindow, Type36OpensWithD400AndCascades) {
    open("Tip36");
    EXPECT_EQ(ui::find<art::SectionDrawing>("Tip36", "Рисунок1")->type(), 36);
    EXPECT_EQ(d->count(), 7);
    EXPECT_EQ(d->text(), "400");
    EXPECT_EQ(state("H"), "160, 301 | 160");
    EXPECT_EQ(state("T"), "50 | 50");
    const QStringList names{"Метка4", "Метка5", "Метка6"};
    EXPECT_EQ(labels(names), QStringList({"ф400", "50", "ф160"}));
    EXPECT_EQ(labels({"Метка1", "Метка2", "Метка3"}), QStringList({"D", "H", "T"}));

    chooseD("750");
    EXPECT_EQ(state("H"), "  25,   50, 350 |   25");
    EXPECT_EQ(state("T"), "70 | 70");
    // Choosing H refills T and selects its first entry, so T 40 is chosen before the click on 50
    // below.
    click("H", "  50");
    EXPECT_EQ(state("T"), "40, 50 | 40");
    click("T", "50");
    EXPECT_EQ(labels(names), QStringList({"ф750", "50", "ф50"}));
    // H 350 leaves a single T of 45, and Метка5 follows the chosen T while Метка6 shows H.
    click("H", "350");
    EXPECT_EQ(state("T"), "45 | 45");
    EXPECT_EQ(labels(names), QStringList({"ф750", "45", "ф350"}));
    chooseD("650");  // a new D starts again from its first H and T
    EXPECT_EQ(state("H"), "  50 |   50");
    EXPECT_EQ(labels(names), QStringList({"ф650", "40", "ф50"}));
}

TEST_F(WheelSizeWindow, Type4OpensWithD250AndCascades) {
    open("Tip4");
    EXPECT_EQ(ui::find<art::SectionDrawing>("Tip4", "Рисунок1")->type(), 4);
    EXPECT_EQ(d->text(), "250");
    EXPECT_EQ(state("H"), "  76 |   76");
    EXPECT_EQ(state("T"), "  10,   13,   16,   20,   25 |   10");
    EXPECT_EQ(state("F"), "    4 |     4");
    const QStringList names{"A", "Метка1", "Метка2", "Метка3", "Метка4"};
    EXPECT_EQ(labels(names), QStringList({"40°", "ф250", "ф76", "4", "10"}));
    EXPECT_EQ(labels({"Метка5", "Метка8", "Метка7", "Метка6"}), QStringList({"D", "H", "T", "U"}));

    // On type 4, F depends on T: T 25 offers two F values where T 10 offered one.
    click("T", "  25");
    EXPECT_EQ(state("F"), "    5,     9 |     5");
    click("F", "    9");
    EXPECT_EQ(labels(names), QStringList({"40°", "ф250", "ф76", "9", "25"}));

    chooseD("300");
    EXPECT_EQ(label("A"), "40°");  // T 20
    // At D 300, T 25 turns the angle in A to 60° and comes with H 127, unlike T 20, which showed
    // 40°.
    click("T", "  25");
    EXPECT_EQ(labels(names), QStringList({"60°", "ф300", "ф127", "6", "25"}));

    chooseD("350");
    // H 160 leaves T with a single entry, 8, and the angle stays 60°; going back to H 127 gives
    // 40° with T 13 and F 5.
    click("H", "160");
    EXPECT_EQ(state("T"), "    8 |     8");
    EXPECT_EQ(labels(names), QStringList({"60°", "ф350", "ф160", "3", "8"}));
    click("H", "127");
    EXPECT_EQ(labels(names), QStringList({"40°", "ф350", "ф127", "5", "13"}));

    chooseD("400");
    click("H", "203");
    // At D 400 with H 203, each of the three T values gives the same angle and the single F value
    // 3.
    for (const char* t : {"    8", "  10", "  13"}) {
        click("T", t);
        EXPECT_EQ(label("A"), "60°") << t;
        EXPECT_EQ(state("F"), "    3 |     3");
    }
}

TEST_F(WheelSizeWindow, Type6OpensWithD40AndCascades) {
    open("Tip6");
    EXPECT_EQ(ui::find<art::SectionDrawing>("Tip6", "Рисунок1")->type(), 6);
    EXPECT_EQ(d->count(), 10);
    EXPECT_EQ(d->text(), "  40");
    // Each of the four lists starts with one entry, already chosen, for D 40.
    for (auto [l, s] : {std::pair{"H", "  13 |   13"}, std::pair{"T", "  25 |   25"}, std::pair{"P", "  32 |   32"},
                        std::pair{"F", "  20 |   20"}})
        EXPECT_EQ(state(l), s) << l;
    const QStringList names{"Метка9", "Метка11", "Метка1", "Метка2", "Метка3", "Метка4", "Метка10", "Метка12"};
    EXPECT_EQ(labels(names), QStringList({"4*", "5*", "ф40", "ф32", "ф13", "25", "20", "R5*"}));
    EXPECT_EQ(labels({"Метка5", "Метка8", "Метка7", "Метка6", "Метка13"}), QStringList({"D", "H", "T", "P", "F"}));

    chooseD("  80");
    click("P", "  65");  // 7,5 cut off
    EXPECT_EQ(labels(names), QStringList({"7*", "8*", "ф80", "ф65", "ф20", "40", "32", "R5*"}));
    chooseD("125");  // 12,5 rounded up
    EXPECT_EQ(state("P"), "100, 109 | 100");
    EXPECT_EQ(labels(names), QStringList({"13*", "13*", "ф125", "ф100", "ф22", "63", "50", "R5*"}));

    chooseD("200");
    click("H", "  51");
    EXPECT_EQ(state("T"), "  40,   63 |   40");
    EXPECT_EQ(state("F"), "  27 |   27");
    // Метка9 halves D minus P: (200 − 165) / 2 = 17,5 shows as 18* here, while (250 − 195) / 2 =
    // 27,5 shows as 27* at the end.
    EXPECT_EQ(labels(names), QStringList({"18*", "13*", "ф200", "ф165", "ф51", "40", "27", "R5*"}));
    click("T", "  63");
    EXPECT_EQ(state("F"), "  50 |   50");
    click("H", "  76");
    EXPECT_EQ(state("P"), "170 | 170");
    EXPECT_EQ(labels(names), QStringList({"15*", "15*", "ф200", "ф170", "ф76", "80", "65", "R5*"}));

    chooseD("250");
    EXPECT_EQ(state("F"), "  48,   75 |   48");
    // H 150 narrows F to one entry; going back to H 127 restores both F values, with the first one
    // chosen.
    click("H", "150");
    EXPECT_EQ(state("F"), "  75 |   75");
    click("H", "127");
    EXPECT_EQ(state("F"), "  48,   75 |   48");
    click("F", "  75");
    EXPECT_EQ(labels(names), QStringList({"27*", "25*", "ф250", "ф195", "ф127", "100", "75", "R5*"}));
}

// D takes no typed text: typing changes neither its choice nor a list nor a label. Backspace
// passes and edits the field, but the lookups go on reading the chosen diameter.
TEST_F(WheelSizeWindow, TypedDiametersChangeNothing) {
    const struct {
        const char* window;
        const char* d;  // chosen first; empty: the one Load chose
        const char* list;
        const char* entry;  // clicked after Backspace
        QStringList labels;
        QStringList after;  // once that entry is clicked
    } cases[] = {
        {"Tip2", "", "H", " 125", {"Метка1", "Метка2", "Метка3", "A"}, {"ф200", "ф125", "38", "80"}},
        {"Tip36", "", "H", "301", {"Метка4", "Метка5", "Метка6"}, {"ф400", "50", "ф301"}},
        {"Tip4", "", "T", "  25", {"A", "Метка1", "Метка2", "Метка3", "Метка4"}, {"40°", "ф250", "ф76", "5", "25"}},
        {"Tip6", "125", "H", "  51", {"Метка9", "Метка11", "Метка1", "Метка2", "Метка3"},
         {"13*", "13*", "ф125", "ф100", "ф51"}},
    };
    // Each case opens its own window inside one test, so the fixture state moves from window to
    // window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        open(c.window);
        if (*c.d) chooseD(c.d);
        // Captured before typing, so the checks below can compare the field, the lists and the
        // labels with the choice made by the mouse or by Load.
        const QString chosen = d->text();
        const QStringList before = labels(c.labels);
        const QString h = state("H"), t = state("T");
        d->setFocus();
        ui::type(d->lineEdit(), "400");
        ui::type(d->lineEdit(), "Дж");
        // Digits, letters and Return together must leave the chosen D and both lists exactly as
        // they were.
        QTest::keyClick(d->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(d->text(), chosen);
        EXPECT_EQ(state("H"), h);
        EXPECT_EQ(state("T"), t);
        EXPECT_EQ(labels(c.labels), before);

        QTest::keyClick(d->lineEdit(), Qt::Key_End);
        QTest::keyClick(d->lineEdit(), Qt::Key_Backspace);
        // Backspace edits only the visible field. The later click still computes from the chosen
        // D, e.g. type 6 keeps ф125 after H 51.
        EXPECT_NE(d->lineEdit()->text(), chosen) << "Backspace reaches the field";
        QTest::keyClick(d->lineEdit(), Qt::Key_Return);
        click(c.list, c.entry);
        EXPECT_EQ(labels(c.labels), c.after);
        // T must still hold a chosen entry after the click, so the cascade did not empty it on the
        // edited text.
        EXPECT_FALSE(list("T")->text().isEmpty());
        // Runs the base TearDown between cases; gtest calls the fixture's own TearDown only once,
        // after the whole test.
        ui::WindowTest::TearDown();
    }
}

TEST_F(WheelSizeWindow, ArrowKeysInDRunTheCascade) {
    open("Tip2");
    d->setFocus();
    // Down moves to the next diameter, 300, and runs the same cascade as a mouse choice.
    QTest::keyClick(d, Qt::Key_Down);
    EXPECT_EQ(d->text(), "300");
    EXPECT_EQ(state("H"), "203, 250 | 203");
    EXPECT_EQ(labels({"Метка1", "Метка2", "Метка3", "A"}), QStringList({"ф300", "ф203", "48", "80"}));
}
