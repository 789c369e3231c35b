// The speed window: wheel, head and stripe speeds, and the calculator driven by typing.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/ui/support.h"

namespace {

class SkorostTest : public ui::OneWindowTest {
protected:
    SkorostTest() : OneWindowTest("Skorost") {}
    void SetUp() override {
        ASSERT_NE(open(), nullptr);
        d = get<QLineEdit>("Текст3");
        input = get<QLineEdit>("Текст1");
        result = get<QLineEdit>("Текст2");
        ASSERT_TRUE(d && input && result);
    }
    QString text(const char* label) const { return get<QLabel>(label)->text(); }
    tk::ComboBox* list(int i) const { return get<tk::ComboBox>(QString("Комбо%1").arg(i)); }
    static QStringList entries(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // Replaces a box's text in one edit, as selecting it all and typing over it does.
    static void typeOver(QLineEdit* box, const QString& text) {
        box->selectAll();
        ui::type(box, text);
    }
    QLineEdit* d = nullptr;
    QLineEdit* input = nullptr;
    QLineEdit* result = nullptr;
};

TEST_F(SkorostTest, OpensOnTheFirstEntriesAndAnEmptyCalculator) {
    EXPECT_EQ(list(1)->text(), "1");
    EXPECT_EQ(text("Метка2"), "30; 35; 40; 50; 60; 80");
    EXPECT_EQ(list(2)->text(), "AW");
    EXPECT_EQ(entries(list(3)), QStringList({"3 - 6", "8 - 18", "20 - 40"}));
    EXPECT_EQ(list(3)->text(), "3 - 6");
    EXPECT_EQ(text("Метка10"), "10 - 15");
    EXPECT_EQ(list(4)->text(), "без полосы");
    EXPECT_EQ(text("Метка12"), "40");
    EXPECT_TRUE(get<QRadioButton>("Опция1")->isChecked());
    EXPECT_EQ(text("Метка4"), "V (м/с)");
    EXPECT_EQ(text("Метка5"), "N (об/мин) ");
    EXPECT_EQ(d->text(), "");
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(result->text(), "");
    EXPECT_EQ(text("Метка13"), "Maксимальн. рабочая скорость, м/с");
    EXPECT_EQ(get<QGroupBox>("Рамка1")->title(), "Расчет ...");
    EXPECT_EQ(get<QGroupBox>("Рамка4")->palette().color(QPalette::Window), QColor(255, 230, 230));
}

TEST_F(SkorostTest, HeadRangesAndSpeedsFollowTheHeadType) {
    ui::choose(list(2), 2);  // "EW"
    EXPECT_EQ(entries(list(3)), QStringList({"10", "16 - 20", "32 - 45"}));
    EXPECT_EQ(text("Метка10"), "15 - 20");
    ui::choose(list(3), 2);
    EXPECT_EQ(text("Метка10"), "35");
    ui::choose(list(3), 1);  // "16 - 20" under EW
    EXPECT_EQ(text("Метка10"), "25");
    ui::choose(list(2), 4);  // "KW"
    ui::choose(list(3), 0);  // "16 - 20" under KW
    EXPECT_EQ(text("Метка10"), "25 - 30");

    ui::choose(list(3), 1);
    ui::choose(list(1), 3);  // another wheel type resets the head range
    EXPECT_EQ(text("Метка2"), "20; 25; 30");
    EXPECT_EQ(list(3)->text(), "16 - 20");
    EXPECT_EQ(text("Метка10"), "25 - 30");

    ui::choose(list(4), 5);
    EXPECT_EQ(text("Метка12"), "120");
}

// What is typed into the head list looks nothing up until an entry is chosen; a head type
// that matches nothing leaves neither ranges nor the speed of the head chosen before.
TEST_F(SkorostTest, AHeadTypeOfNoRowEmptiesRangesAndSpeed) {
    ui::type(list(2), "X");
    EXPECT_EQ(text("Метка10"), "10 - 15");
    EXPECT_EQ(list(3)->count(), 3);
    ui::choose(list(1), 1);  // runs the refill with the typed head type
    EXPECT_EQ(text("Метка2"), "30; 35; 40; 50; 60");
    EXPECT_EQ(list(3)->count(), 0);
    EXPECT_EQ(text("Метка10"), "");
}

TEST_F(SkorostTest, CalculatorAnswersAsTheUserTypes) {
    ui::type(d, "400");
    ui::type(input, "3");
    EXPECT_EQ(result->text(), "143");
    ui::type(input, "5");
    EXPECT_EQ(result->text(), "1671");
    typeOver(d, "0");  // D of 0 cannot be divided by: the old answer goes
    EXPECT_EQ(result->text(), "");
    typeOver(d, "400");
    typeOver(input, "35.5");
    EXPECT_EQ(result->text(), "1695");
    ui::type(input, ".");
    EXPECT_EQ(result->text(), "") << "two separators make no number";
    ui::type(input, "x-");
    EXPECT_EQ(input->text(), "35.5.") << "only digits and separators reach the input";
    ui::type(result, "7");
    EXPECT_EQ(result->text(), "");

    // Switching the mode empties input and result and keeps D.
    QTest::mouseClick(get<QRadioButton>("Опция2"), Qt::LeftButton);
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(result->text(), "");
    EXPECT_EQ(d->text(), "400");
    EXPECT_EQ(text("Метка4"), "N (об/мин) ");
    EXPECT_EQ(text("Метка5"), "V (м/с)");
    typeOver(d, "500");
    ui::type(input, "1910");
    EXPECT_EQ(result->text(), "50");
    typeOver(d, "0");
    ui::type(input, "3000");
    EXPECT_EQ(result->text(), "0");
    input->clear();
    EXPECT_EQ(result->text(), "");
}

}  // namespace
