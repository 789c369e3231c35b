// The structure window: grain share and application by structure number.
#include <QLabel>

#include "data/structure.h"
#include "tests/ui/list_window.h"

namespace {

class StrukturaTest : public ui::ListWindowTest {
protected:
    StrukturaTest() : ListWindowTest("Struktura") {}
    // Reads application text i from data::structureApplications, so the tests compare against the
    // table instead of repeating its texts.
    static QString application(int i) { return tk::qs(data::structureApplications[i]); }
};

TEST_F(StrukturaTest, OpensOnSevenAndExplainsStructure) {
    EXPECT_EQ(combo->count(), 13);
    EXPECT_EQ(combo->itemText(0), "  0");
    EXPECT_EQ(combo->itemText(12), "12");
    // Load picks "  7"; its share is 46 and its application is entry 4 of the table.
    EXPECT_EQ(combo->text(), "  7");
    EXPECT_EQ(text("Метка2"), "46");
    EXPECT_EQ(text("Метка3"), application(4));
    EXPECT_EQ(text("Метка1"), "№ структуры абразивного инструмента");
    EXPECT_EQ(text("Метка5"), "Объемное содержание абразивного зерна в круге, % ");
    EXPECT_EQ(text("Метка6"), "Применение");
    const QStringList paragraphs = text("Метка4").split("\r\n");
    // Splitting on CR LF gives four parts, because the third paragraph also ends in CR LF and
    // leaves an empty last part.
    ASSERT_EQ(paragraphs.size(), 4) << "three paragraphs, each closed by CR LF";
    EXPECT_TRUE(paragraphs[0].startsWith("     Структура представляет собой отношение объема абразивного зерна"));
    EXPECT_TRUE(paragraphs[1].startsWith("     Структуры 3-4 называются закрытыми"));
    EXPECT_TRUE(paragraphs[2].endsWith("таких как резина или дерево."));
    EXPECT_EQ(paragraphs[3], "");
    EXPECT_EQ(get<QLabel>("Метка4")->frameShape(), QFrame::Box);
}

TEST_F(StrukturaTest, NumberShowsShareAndApplication) {
    const struct {
        int n;
        const char* share;
        int application;
    } cases[] = {{0, "60", 0}, {3, "54", 1}, {4, "52", 2}, {5, "50", 3}, {6, "48", 3}, {9, "42", 5}, {12, "36", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        ui::choose(combo, c.n);
        EXPECT_EQ(text("Метка2"), c.share);
        EXPECT_EQ(text("Метка3"), application(c.application));
    }
    // After the loop the list shows "12". Typing "5" must leave it there, so typing does not
    // change the pick.
    ui::type(combo, "5");
    EXPECT_EQ(combo->text(), "12");
}

}  // namespace
