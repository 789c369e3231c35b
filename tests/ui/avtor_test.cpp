// The About window: on top, animation, closing by its centre picture, mail hand-off.
#include <QLabel>
#include <QLineEdit>

#include "app/avtor.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"
#include "tests/ui/support.h"

namespace {

// Each test reaches the About window the way a user does, through the main window's "O_prog"
// action. The URL handler is reset before the base tear down runs, so a handler that captured a
// test's locals is not left installed for the next test.
class AvtorTest : public ui::WindowTest {
protected:
    // Shows "Swod" first because the action lives there. The result is the registered "Avtor"
    // window cast to Avtor, and is null if no window of that type was registered.
    Avtor* open() {
        tk::Window* swod = tk::show("Swod");
        swod->findChild<QAction*>("O_prog")->trigger();
        return qobject_cast<Avtor*>(tk::Registry::instance().find("Avtor"));
    }
    void TearDown() override {
        tk::setUrlHandler({});
        ui::WindowTest::TearDown();
    }
};

// Looks at the eight pictures of the "Изображение1" array. With exactly one bordered it returns
// that index. Otherwise it returns -count-1, so none gives -1 and two give -3, and neither can be
// mistaken for an index from 0 to 7.
int bordered(QWidget* avtor) {
    int at = -1, count = 0;
    for (int i = 0; i < 8; ++i)
        if (tk::control<tk::Picture>(avtor, tk::arrayName("Изображение1", i))->border()) at = i, ++count;
    return count == 1 ? at : -count - 1;
}

}  // namespace

TEST_F(AvtorTest, OpensOnTopWithItsTexts) {
    Avtor* avtor = open();
    ASSERT_NE(avtor, nullptr);
    EXPECT_EQ(avtor->windowTitle(), "О программе");
    EXPECT_TRUE(avtor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(avtor->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The size is exact, so any change to the window's layout must update it here.
    EXPECT_EQ(avtor->size(), QSize(650, 310));
    EXPECT_EQ(tk::control<QLabel>(avtor, "Метка2")->text(), "Шлифарий");
    EXPECT_TRUE(tk::control<QLabel>(avtor, "Метка5")->text().contains("1.0.0"));
    auto* mail = tk::control<QLineEdit>(avtor, "Текст1");
    EXPECT_EQ(mail->text(), Avtor::address());
    EXPECT_TRUE(mail->isReadOnly());
    EXPECT_EQ(mail->toolTip(), "Чтобы написать письмо кликните на адрес");
    EXPECT_EQ(tk::control<tk::Picture>(avtor, "Изображение2")->toolTip(), "Выход");
}

TEST_F(AvtorTest, KeepingOnTopNeitherMovesNorResizes) {
    Avtor* avtor = open();
    const QRect before = avtor->geometry();
    avtor->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    avtor->show();
    avtor->setGeometry(before);
    tk::Naverh(avtor);
    EXPECT_TRUE(avtor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(avtor->isVisible());
    EXPECT_EQ(avtor->geometry(), before);
}

// Worked trace. Step 1 shows frame 0 with the border at 0, and steps 2 to 8 show frames 1 to 7.
// After those 8 steps the border has moved to 1. 48 more steps are six full rings, which puts the
// border at 1+6=7. Eight more steps wrap it back to 0.
TEST_F(AvtorTest, FramesTurnAndTheBorderGoesRoundClockwise) {
    Avtor* avtor = open();
    auto* centre = tk::control<tk::Picture>(avtor, "Изображение2");
    EXPECT_EQ(avtor->frameIndex(), 0);
    avtor->step();
    EXPECT_EQ(centre->angle(), 0.0) << "the first step shows frame 0";
    EXPECT_EQ(bordered(avtor), 0);
    for (int i = 1; i < 8; ++i) {
        avtor->step();
        EXPECT_EQ(centre->angle(), tk::control<tk::Picture>(avtor, tk::arrayName("Изображение3", i))->angle());
    }
    EXPECT_EQ(bordered(avtor), 1) << "the border moves once frame 7 was shown";
    for (int i = 0; i < 8 * 6; ++i) avtor->step();
    EXPECT_EQ(bordered(avtor), 7);
    for (int i = 0; i < 8; ++i) avtor->step();
    EXPECT_EQ(bordered(avtor), 0) << "after index 7 the ring starts again";
}

// Eleven steps are one full ring of eight plus three. That leaves frame 3 next and ring 1.
// Triggering the action again must reuse the same object rather than rebuild it.
TEST_F(AvtorTest, ShownAgainKeepsItsAnimationState) {
    Avtor* avtor = open();
    for (int i = 0; i < 11; ++i) avtor->step();
    tk::Registry::instance().find("Swod")->findChild<QAction*>("O_prog")->trigger();
    EXPECT_EQ(tk::Registry::instance().find("Avtor"), avtor);
    EXPECT_EQ(avtor->frameIndex(), 3);
    EXPECT_EQ(avtor->ringIndex(), 1);
}

// Closing through the centre picture removes Avtor from the registry, so the next open() builds a
// new window whose ring starts at 0.
TEST_F(AvtorTest, CentrePictureClosesOnlyTheAboutWindow) {
    Avtor* avtor = open();
    QTest::mouseClick(tk::control<QWidget>(avtor, "Изображение2"), Qt::LeftButton);
    ui::settle();
    EXPECT_EQ(tk::Registry::instance().find("Avtor"), nullptr);
    ASSERT_NE(tk::Registry::instance().find("Swod"), nullptr);
    EXPECT_TRUE(tk::Registry::instance().find("Swod")->isVisible());
    EXPECT_NE(open(), nullptr) << "built afresh";
    EXPECT_EQ(qobject_cast<Avtor*>(tk::Registry::instance().find("Avtor"))->ringIndex(), 0);
}

// The handler records each URL and reports failure. The test then checks that exactly one hand-off
// happened, that the subject is percent-encoded as QUrl::toEncoded writes it, and that the failure
// shows no dialog and changes nothing.
TEST_F(AvtorTest, ClickOnTheAddressHandsOverAnEncodedMailtoAndFailsSilently) {
    QList<QUrl> handed;
    bool succeed = false;
    tk::setUrlHandler([&](const QUrl& url) {
        handed << url;
        return succeed;
    });
    Avtor* avtor = open();
    auto* mail = tk::control<QLineEdit>(avtor, "Текст1");
    QTest::mouseClick(mail, Qt::LeftButton);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].toEncoded(),
              "mailto:" + Avtor::address().toUtf8() + "?Subject=%D0%A8%D0%BB%D0%B8%D1%84%D0%B0%D1%80%D0%B8%D0%B9");
    EXPECT_EQ(handed[0].scheme(), "mailto");
    EXPECT_EQ(mail->text(), Avtor::address()) << "a failed hand-off leaves the window as it was";
    EXPECT_TRUE(avtor->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
