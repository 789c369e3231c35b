// The sandpaper overview: the six standards with name and purpose, the roll button that
// opens the chosen standard's window, and the six product buttons.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "toolkit/lists.h"
#include "toolkit/widgets.h"
#include "tests/ui/support.h"

namespace {

// Counts Probe constructions per window name. probe() clears it, and the tests read a count of 1
// as "built once" and the map's size as "how many distinct windows were built".
std::map<QString, int> built;

// Stands in for the windows this one opens, so what is asked for can be seen.
class Probe : public tk::Window {
public:
    // Each construction bumps the count for its own name. Name and title are both the registered
    // name, so a probe can be told apart by objectName.
    explicit Probe(const char* name) : tk::Window({name, name, 1500, 1500}) { ++built[name]; }
};

// The roll button's windows, in the order of the combo's six entries (344, 5009, 6456, 10054,
// 13344, 27181): entry i opens kStandardWindows[i].
const char* const kStandardWindows[] = {"F344", "F5009", "F6456", "F10054", "F13344", "F27181"};
// The product buttons' windows, in the same order as the rows of the products table in
// ProductButtonsOpenTheirWindows.
const char* const kProductWindows[] = {"F_disk", "F_list", "F_lenta", "F_bobina", "F_krug_l", "F_konus"};

// Purpose of 27181-86, with two "\n\r" pairs splitting it into three lines. The label holds it
// verbatim, and one test checks how those pairs are drawn.
const QString kPurpose4 =
    "Для абразивной обработки труднообрабатываемых и различных других материалов без охлаждения или с применением "
    "смазочно-охлаждающих жидкостей для:\n\r"
    "- неводостойкой – на основе масла, керосина, уайт-спирита;\n\r"
    "- водостойких – на основе масла, керосина, уайт-спирита и воды.";

class SwodShkurkaTest : public ui::WindowTest {
protected:
    // Opened as the user does: the main window's sandpaper button.
    tk::Window* open() {
        // The main window must exist before its button can be clicked, so it is shown first.
        tk::show("Swod");
        QTest::mouseClick(ui::find<tk::PictureButton>("Swod", "Комманда7"), Qt::LeftButton);
        // Returns nullptr when the click opened nothing, which the first test asserts against.
        return tk::Registry::instance().find("Swod_shkurka");
    }
    template <class T>
    T* get(const char* name) {
        // Looks the control up by object name inside the Swod_shkurka window only.
        return ui::find<T>("Swod_shkurka", name);
    }
    void probe(const char* const (&names)[6]) {
        // Counts are cleared here, so probe() must run before open() for the counts to cover only
        // what this test opens.
        built.clear();
        // Each name's factory now builds a Probe instead of the real window. The lambda keeps the
        // name pointer, which stays valid because both name arrays are static.
        for (const char* name : names) tk::Registry::instance().add(name, [name] { return new Probe(name); });
    }
    ui::ScopedRegistry registry_;  // the program's own windows take their names back, and only they
};

}  // namespace

TEST_F(SwodShkurkaTest, OpensWith27181AndItsThreeLinePurpose) {
    tk::Window* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Шкурка шлифовальная");
    EXPECT_EQ(w->size(), QSize(498, 348));
    auto* combo = get<tk::ComboBox>("Комбо1");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 6);
    EXPECT_EQ(combo->text(), "27181-86");
    EXPECT_EQ(get<QLabel>("Метка2")->text(), "Шкурка шлифовальная для обработки труднообрабатываемых материалов");
    // The label text keeps the "\n\r" pairs as they are; what is drawn is checked separately.
    EXPECT_EQ(get<QLabel>("Метка1")->text(), kPurpose4);
    EXPECT_EQ(get<QLabel>("Метка5")->text(), "ГОСТ");
    EXPECT_EQ(get<QLabel>("Метка3")->text(), "Наименование");
    EXPECT_EQ(get<QLabel>("Метка4")->text(), "Назначение");
    EXPECT_EQ(get<QGroupBox>("Рамка1")->title(), "Шкурка шлифовальная");
    EXPECT_EQ(get<QGroupBox>("Рамка2")->title(), "Изделия из шкурки шлифовальной");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 180, 245));
    for (const char* frame : {"Рамка1", "Рамка2"})
        EXPECT_EQ(get<QGroupBox>(frame)->palette().color(QPalette::Window), QColor(220, 235, 250)) << frame;
    // The name and purpose sit on the white rectangles.
    for (const char* label : {"Метка2", "Метка1"}) {
        // The label's direct parent is the white rectangle. Checking that the label's geometry
        // lies within the parent's rect shows the whole text sits on white.
        QWidget* box = get<QLabel>(label)->parentWidget();
        EXPECT_TRUE(box->objectName().startsWith("Форма"));
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(255, 255, 255));
        EXPECT_TRUE(box->rect().contains(get<QLabel>(label)->geometry()));
    }
    EXPECT_EQ(get<tk::PictureButton>("Комманда1")->size(), QSize(89, 89));
    EXPECT_EQ(get<tk::PictureButton>("Комманда1")->picturePath(), ":/coated/roll.svg");
}

TEST_F(SwodShkurkaTest, PurposeShowsEachLineFeedCarriageReturnAsOneBreak) {
    open();
    QLabel* purpose = get<QLabel>("Метка1");
    // What a label draws of itself, on white.
    auto image = [](QWidget* label) {
        // ARGB32 pre-filled with white, so pixels compare exactly between the window's label and
        // the plain one.
        QImage drawn(label->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        // Only DrawChildren is passed, without DrawWindowBackground, so the white fill stays
        // wherever the label paints nothing.
        label->render(&drawn, {}, {}, QWidget::DrawChildren);
        return drawn;
    };
    // A plain label with the same look, given the text once with single breaks and once as it is.
    auto drawn = [purpose, image](const QString& text) {
        // Font, palette, word wrap, alignment and size are copied from the window's label, so only
        // the text can make the two images differ.
        QLabel plain(text);
        plain.setFont(purpose->font());
        plain.setPalette(purpose->palette());
        plain.setWordWrap(true);
        plain.setAlignment(purpose->alignment());
        plain.resize(purpose->size());
        return image(&plain);
    };
    const QImage shown = image(purpose);
    QString threeLines = kPurpose4;
    // Two "\n\r" pairs become two "\n", giving the three lines the label is expected to show.
    threeLines.replace("\n\r", "\n");
    EXPECT_EQ(shown, drawn(threeLines));
    // A plain QLabel given the raw text draws it differently, so equality with the single-break
    // image above is not trivial.
    EXPECT_NE(shown, drawn(kPurpose4)) << "the carriage return must not show";
}

TEST_F(SwodShkurkaTest, ChosenStandardShowsItsNameAndPurpose) {
    open();
    auto* combo = get<tk::ComboBox>("Комбо1");
    auto* name = get<QLabel>("Метка2");
    auto* purpose = get<QLabel>("Метка1");
    // Shared by 5009-82 and 6456-82.
    const QString p1 =
        "Для абразивной обработки различных материалов без охлаждения или с применением смазочно-охлаждающих "
        "жидкостей на основе масла, керосина, уайт-спирита.";
    const struct {
        const char* entry;
        const char* name;
        QString purpose;
    } rows[] = {
        {"    344-85", "Шкурка шлифовальная бумажная для контроля истираемости резины", ""},
        {"  5009-82", "Шкурка шлифовальная тканевая", p1},
        {"  6456-82", "Шкурка шлифовальная бумажная", p1},
        {"10054-82", "Шкурка шлифовальная бумажная водостойкая",
         "Для абразивной обработки различных материалов с применением и без применения смазочно-охлаждающей "
         "жидкости."},
        {"13344-79", "Шкурка шлифовальная тканевая водостойкая",
         "Для абразивной обработки различных материалов с применением и без применения смазочно-охлаждающей "
         "жидкости на основе воды, масла, керосина и т.п."},
        {"27181-86", "Шкурка шлифовальная для обработки труднообрабатываемых материалов", kPurpose4},
    };
    combo->setFocus();
    // Starting at 27181-86 (index 5), five Up presses reach index 0, "    344-85". Each Down below
    // then steps to the next row in table order.
    for (int i = 0; i < 5; ++i) QTest::keyClick(combo, Qt::Key_Up);
    for (const auto& r : rows) {
        EXPECT_EQ(combo->text(), r.entry);
        EXPECT_EQ(name->text(), r.name);
        EXPECT_EQ(purpose->text(), r.purpose) << r.entry;
        QTest::keyClick(combo, Qt::Key_Down);
    }
}

TEST_F(SwodShkurkaTest, RollOpensTheWindowOfTheListText) {
    probe(kStandardWindows);
    open();
    auto* combo = get<tk::ComboBox>("Комбо1");
    auto* roll = get<tk::PictureButton>("Комманда1");
    for (int i = 0; i < 6; ++i) {
        // setListIndex acts as a choice, so the name and purpose follow before the button is
        // pressed.
        combo->setListIndex(i);
        QTest::mouseClick(roll, Qt::LeftButton);
        QTest::mouseClick(roll, Qt::LeftButton);  // a second press only raises it
        EXPECT_NE(tk::Registry::instance().find(kStandardWindows[i]), nullptr) << kStandardWindows[i];
        // A count of 1 after two presses shows the second press reused the open window rather than
        // building another.
        EXPECT_EQ(built[kStandardWindows[i]], 1) << kStandardWindows[i];
    }
    // Six distinct names were built, one for each entry.
    EXPECT_EQ(built.size(), 6u);

    // Typed, not chosen: the labels stay and the typed text opens nothing.
    for (const char* window : kStandardWindows) tk::Registry::instance().find(window)->close();
    // Lets the six closes finish, so the windows are gone before the counts are cleared and the
    // typed text is tried.
    ui::settle();
    built.clear();
    // Index 2 is "  6456-82". Its name is the one expected to remain after typing.
    combo->setListIndex(2);
    combo->setFocus();
    // The whole text is selected, so the typed characters replace it rather than being appended.
    combo->lineEdit()->selectAll();
    // "5009-82" differs from the entry "  5009-82" only by the missing leading spaces.
    ui::type(combo->lineEdit(), "5009-82");
    EXPECT_EQ(combo->text(), "5009-82");
    EXPECT_EQ(get<QLabel>("Метка2")->text(), "Шкурка шлифовальная бумажная");
    QTest::mouseClick(roll, Qt::LeftButton);
    // Nothing is built, not even 6456's window, although index 2 was chosen before typing.
    EXPECT_TRUE(built.empty());
}

TEST_F(SwodShkurkaTest, ProductButtonsOpenTheirWindows) {
    probe(kProductWindows);
    open();
    const struct {
        const char* button;
        const char* label;
        const char* caption;
        const char* picture;
    } products[] = {
        {"Комманда2", "Метка6", "Диски", ":/coated/disk.svg"},
        {"Комманда3", "Метка7", "Листы", ":/coated/list.svg"},
        {"Комманда4", "Метка8", "Ленты бесконечные", ":/coated/lenta.svg"},
        {"Комманда7", "Метка11", "Бобины", ":/coated/bobina.svg"},
        {"Комманда5", "Метка9", "Круги лепестковые", ":/coated/krug_l.svg"},
        {"Комманда6", "Метка10", "Конусы и трубки  ", ":/coated/konus.svg"},
    };
    // Starts below any x a button can have, so the first button passes the left-to-right check.
    int left = -1;
    for (int i = 0; i < 6; ++i) {
        const auto& p = products[i];
        auto* button = get<tk::PictureButton>(p.button);
        auto* label = get<QLabel>(p.label);
        ASSERT_TRUE(button && label) << p.button;
        EXPECT_EQ(label->text(), p.caption);
        EXPECT_EQ(button->picturePath(), p.picture);
        EXPECT_EQ(button->size(), QSize(65, 57));
        EXPECT_GT(button->x(), left) << "left to right in the order given";
        left = button->x();
        // The caption is centred horizontally on its button, and the next line checks that it sits
        // below the button.
        EXPECT_EQ(label->geometry().center().x(), button->geometry().center().x());
        EXPECT_GT(label->y(), button->geometry().bottom());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_NE(tk::Registry::instance().find(kProductWindows[i]), nullptr) << kProductWindows[i];
    }
    // Six distinct probes were built, one for each product button.
    EXPECT_EQ(built.size(), 6u);
}
