// The main window as a user meets it: glossary, section buttons, menu, second copy.
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "app/startup.h"
#include "app/swod.h"
#include "toolkit/instance_guard.h"
#include "toolkit/lists.h"
#include "toolkit/widgets.h"
#include "data/glossary.h"
#include "tests/ui/support.h"

namespace {

using SwodTest = ui::WindowTest;

// Definition of glossary entry i, converted with tk::qs. The cast matches the std::size_t index of
// data::kGlossary.
QString definition(int i) { return tk::qs(data::kGlossary[static_cast<std::size_t>(i)].definition); }

}  // namespace

TEST_F(SwodTest, OpensWithAbrazivAndItsDefinition) {
    tk::Window* swod = tk::show("Swod");
    ASSERT_NE(swod, nullptr);
    EXPECT_EQ(swod->windowTitle(), "Шлифарий");
    auto* combo = ui::find<tk::ComboBox>("Swod", "Комбо1");
    auto* text = ui::find<QLabel>("Swod", "Текст1");
    ASSERT_TRUE(combo && text);
    // 105 terms. The arrow-key test below walks indexes 1 to 104 and ends on the last one.
    EXPECT_EQ(combo->count(), 105);
    EXPECT_EQ(combo->text(), "Абразив");
    EXPECT_EQ(text->text(), "природный или искусственный шлифовальный материал, шлифзерно, изделия из шлифзерна");
    EXPECT_EQ(ui::find<QGroupBox>("Swod", "Рамка1")->title(), "Основные термины");
    EXPECT_EQ(swod->palette().color(QPalette::Window), QColor(215, 235, 235));
    EXPECT_EQ(ui::find<QGroupBox>("Swod", "Рамка1")->palette().color(QPalette::Window), QColor(250, 250, 245));
    // The client area is 384 pixels high below the menu bar and 443 wide. These are tk::tw(5760)
    // and tk::tw(6645) in the Twips test.
    EXPECT_EQ(swod->findChild<QMenuBar*>()->height() + 384, swod->height());
    EXPECT_EQ(swod->width(), 443);
}

TEST_F(SwodTest, EveryTermShowsItsDefinitionWhenChosenWithTheArrowKeys) {
    tk::show("Swod");
    auto* combo = ui::find<tk::ComboBox>("Swod", "Комбо1");
    auto* text = ui::find<QLabel>("Swod", "Текст1");
    combo->setFocus();
    // Each Down moves one term from the previous one, so step i must show definition(i). ASSERT
    // stops at the first mismatch and names the term shown.
    for (int i = 1; i < 105; ++i) {
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(text->text(), definition(i)) << combo->text().toStdString();
    }
    EXPECT_EQ(combo->text(), "Электрокорунд нормальный");
    combo->setListIndex(5);
    EXPECT_EQ(combo->text(), "Бакелитовая связка");
    // A cross-reference is shown as its own text and is not followed to Бакелит's definition.
    EXPECT_EQ(text->text(), "(см. Бакелит)");
    combo->setListIndex(0);
    // Going back to index 0 restores the first definition, so the label follows every choice made
    // from code.
    EXPECT_EQ(text->text(), definition(0));
}

TEST_F(SwodTest, TypingChangesNothingAndBackspaceKeepsTheDefinition) {
    tk::show("Swod");
    auto* combo = ui::find<tk::ComboBox>("Swod", "Комбо1");
    auto* text = ui::find<QLabel>("Swod", "Текст1");
    combo->setListIndex(28);  // "Испытание по Бриннелю": its "см." is a unit, not a pointer
    const QString shown = text->text();
    EXPECT_TRUE(shown.startsWith("испытание материала на твердость"));
    combo->setFocus();
    // The filter swallows all of these characters, digits and space included, so the combo text is
    // unchanged.
    ui::type(combo, "Абразив 5");
    EXPECT_EQ(combo->text(), "Испытание по Бриннелю");
    QTest::keyClick(combo, Qt::Key_End);
    // " по Бриннелю" is 12 characters, so 12 Backspaces from the end leave exactly "Испытание".
    for (int i = 0; i < 12; ++i) QTest::keyClick(combo, Qt::Key_Backspace);
    EXPECT_EQ(combo->text(), "Испытание");
    EXPECT_EQ(text->text(), shown);
    // AA() is called straight on the Swod window, with the edited text standing in the combo.
    qobject_cast<Swod*>(tk::Registry::instance().find("Swod"))->AA();
    EXPECT_EQ(text->text(), shown) << "a text that is no term leaves the definition as it was";
}

TEST_F(SwodTest, SectionButtonsAndCaptions) {
    tk::show("Swod");
    const struct {
        const char* button;
        const char* label;
        const char* caption;
        const char* opens;
    } sections[] = {
        {"Комманда1", "Метка3", "Круги шлифовальные", "Primer"},
        {"Комманда3", "Метка4", "Круги отрезные", "Primer_otr"},
        {"Комманда4", "Метка2", "Головки шлифовальные", "Primer_gol"},
        {"Комманда5", "Метка1", "Сегменты шлифовальные", "Primer_seg"},
        {"Комманда6", "Метка6", "Бруски шлифовальные", "Primer_brus"},
        {"Комманда7", "Метка7", "Шкурка шлифовальная и изделия из нее", "Swod_shkurka"},
        {"Комманда2", "Метка5", "Соответствие стандартов", "sootwet"},
    };
    for (const auto& s : sections) {
        auto* button = ui::find<tk::PictureButton>("Swod", s.button);
        auto* label = ui::find<QLabel>("Swod", s.label);
        ASSERT_TRUE(button && label) << s.button;
        EXPECT_EQ(label->text(), s.caption);
        EXPECT_FALSE(button->picturePath().isEmpty());
        EXPECT_LT(button->geometry().bottom(), label->geometry().top()) << "caption under its button";
        QTest::mouseClick(button, Qt::LeftButton);
        // Sections whose window is not registered in this build are only clicked. The rest are
        // also checked for being opened and raised.
        if (!tk::Registry::instance().knows(s.opens)) continue;
        tk::Window* opened = tk::Registry::instance().find(s.opens);
        ASSERT_NE(opened, nullptr) << s.opens;
        QTest::mouseClick(button, Qt::LeftButton);
        // The registry must return the same window pointer, so the second click built nothing new.
        EXPECT_EQ(tk::Registry::instance().find(s.opens), opened) << "a second click only raises it";
    }
}

TEST_F(SwodTest, ClosingTheMainWindowLeavesTheOthersOpen) {
    tk::show("Swod");
    tk::show("Avtor");
    // Only Swod is closed. Avtor must outlive it, so closing the main window does not end the
    // program.
    tk::Registry::instance().find("Swod")->close();
    ui::settle();
    EXPECT_EQ(tk::Registry::instance().find("Swod"), nullptr);
    ASSERT_NE(tk::Registry::instance().find("Avtor"), nullptr);
    EXPECT_TRUE(tk::Registry::instance().find("Avtor")->isVisible());
}

TEST_F(SwodTest, ExitEndsWithEveryWindow) {
    tk::Window* swod = tk::show("Swod");
    // Opens Avtor through the menu, so Exit has a second window to close.
    swod->findChild<QAction*>("O_prog")->trigger();
    ASSERT_NE(tk::Registry::instance().find("Avtor"), nullptr);
    QAction* exit = swod->findChild<QAction*>("Exit_");
    EXPECT_EQ(exit->text(), "Выход");
    EXPECT_EQ(swod->findChild<QAction*>("O_prog")->text(), "О программе");
    exit->trigger();
    ui::settle();
    EXPECT_EQ(tk::Registry::instance().find("Swod"), nullptr);
    EXPECT_EQ(tk::Registry::instance().find("Avtor"), nullptr);
    // Every top-level widget is checked, including ones the registry does not list.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(SwodTest, SecondCopyShowsTheNoticeAndEnds) {
    // Drops the fixture's own guard, so the guard made below is the first holder of the new key.
    releaseInstance();
    // The process id in the key keeps parallel test runs from meeting each other's guards.
    const QString key = QString("shlifariy-test-second-%1").arg(QCoreApplication::applicationPid());
    setInstanceKey(key);
    // This guard holds the key as the first copy, so starting Swod behaves as a second copy.
    tk::InstanceGuard running(key);
    ASSERT_EQ(running.state(), tk::InstanceGuard::State::First);

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // show() blocks in the notice's modal loop. This zero-delay timer runs inside that loop,
    // records the notice and presses Ok so show() can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    // A second copy gets no main window.
    EXPECT_EQ(tk::show("Swod"), nullptr);
    EXPECT_EQ(text, "программа уже загружена!");
    EXPECT_EQ(title, "Извините, но ...");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, 1);
    // After the notice the registry is set to end, so nothing more opens.
    EXPECT_TRUE(tk::Registry::instance().ending());
    ui::settle();
    EXPECT_EQ(tk::Registry::instance().find("Swod"), nullptr);
    // Puts back the key pattern the fixture uses, so later tests get their own key again.
    setInstanceKey(QString("shlifariy-test-%1").arg(QCoreApplication::applicationPid()));
}

TEST_F(SwodTest, WhenTheCheckCannotRunTheProgramStartsNormally) {
    releaseInstance();
    // A name longer than a local socket address can hold: the check cannot be made at all.
    const QString key = QString("shlifariy-test-unchecked-%1-").arg(QCoreApplication::applicationPid()) +
                        QString(120, QChar('x'));
    // A guard on this key reports Unknown before the program tries it.
    ASSERT_EQ(tk::InstanceGuard(key).state(), tk::InstanceGuard::State::Unknown);
    setInstanceKey(key);
    tk::Window* swod = tk::show("Swod");
    ASSERT_NE(swod, nullptr);
    EXPECT_TRUE(swod->isVisible());
    // No notice is shown when the check cannot be made.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Releases again before the fixture's key is restored, so the next test starts with no
    // instance held.
    releaseInstance();
    setInstanceKey(QString("shlifariy-test-%1").arg(QCoreApplication::applicationPid()));
}
