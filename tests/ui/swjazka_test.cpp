// The bond window: name and application of the chosen marking, and the kinds of bonds.
#include <QLabel>
#include <QPlainTextEdit>

#include "data/bonds.h"
#include "tests/ui/list_window.h"

namespace {

// Fixture over the list window named "Swjazka". `combo` and `get` come from ListWindowTest, and
// the helpers read what the window shows for the chosen marking.
class SwjazkaTest : public ui::ListWindowTest {
protected:
    SwjazkaTest() : ListWindowTest("Swjazka") {}
    QString name() const { return get<QLabel>("Метка1")->text(); }
    QString application() const { return get<QPlainTextEdit>("Текст1")->toPlainText(); }
    // The expected application is read from data::bondApplications by index through tk::qs. The
    // tests therefore compare against the data table, not against a copied string.
    static QString applicationText(int i) { return tk::qs(data::bondApplications[i]); }
};

TEST_F(SwjazkaTest, OpensOnK5WithTheKindsOfBonds) {
    EXPECT_EQ(combo->count(), 19);
    EXPECT_EQ(combo->text(), "К5");
    EXPECT_EQ(name(), "Керамическая");
    EXPECT_EQ(application(), applicationText(3));
    const QStringList kinds = get<QPlainTextEdit>("Текст2")->toPlainText().split('\n');
    ASSERT_EQ(kinds.size(), 4);
    // Each paragraph must start with exactly six spaces: the first six characters are spaces and
    // the seventh is not.
    for (const QString& paragraph : kinds) EXPECT_TRUE(paragraph.startsWith("      ") && paragraph[6] != ' ');
    EXPECT_TRUE(kinds[3].contains("(обозначаются \"КПГ\" и \"КМ\")"));
    for (const auto& [label, text] : {std::pair{"Метка3", "Маркировка"}, {"Метка4", "Наименование"},
                                      {"Метка5", "Применение"}, {"Метка2", "Виды связок"}})
        EXPECT_EQ(get<QLabel>(label)->text(), text);
}

TEST_F(SwjazkaTest, MarkingShowsItsBond) {
    const struct {
        int index;
        const char* name;
        int application;
    } cases[] = {
        {6, "Бакелитовая", 4},   // Б
        {7, "Бакелитовая", 5},   // Б1
        {5, "Керамическая", 1},  // К8, as К1
        {12, "Вулканитовая", 9},
        {16, "Поливинилформалевая (поропластовая)", 13},
        {18, "Магнезиальная", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ui::choose(combo, c.index);
        EXPECT_EQ(name(), c.name);
        EXPECT_EQ(application(), applicationText(c.application));
    }
    auto* box = get<QPlainTextEdit>("Текст1");
    ui::type(box, "х");
    // Index 15 is the application of the last case checked (index 18, Магнезиальная). The typed
    // "х" must leave the box with the text that choice wrote.
    EXPECT_EQ(application(), applicationText(15)) << "typed letters never reach the application box";
}

}  // namespace
