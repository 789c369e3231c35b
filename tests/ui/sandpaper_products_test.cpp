// The windows of the products made of sandpaper, reached as a user reaches them and driven by
// their named controls: the standard of the code, the standard buttons, the type lists and what
// they switch, the size lists, the bobbin type lists that mirror each other, the flap wheel
// window's height, and the labels that explain the example designations.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "coated/product_windows.h"
#include "data/sandpaper_products.h"
#include "tests/ui/support.h"
#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/widgets.h"

namespace {

using ui::find;

// q is a short form of tk::qs, for comparing the std::string_view texts of the data tables with Qt
// strings.
QString q(std::string_view s) { return tk::qs(s); }

// Probe windows standing in for the standards windows, so that their buttons can be seen to open them.
class StandardProbe : public tk::Window {
public:
    // A probe is an empty window under the given name; the test only needs the registry to find it
    // after a button's click.
    explicit StandardProbe(const char* name) : tk::Window({name, name, 1500, 1500}) {}
};

class SandpaperProducts : public ui::WindowTest {
protected:
    // EXPECT rather than ASSERT, so a window that fails to open is reported under its name and the
    // test goes on with a null result.
    tk::Window* open(const char* window) {
        tk::Window* w = tk::show(window);
        EXPECT_NE(w, nullptr) << window;
        return w;
    }
    template <class T>
    T* get(const char* window, const QString& name) {
        T* found = find<T>(window, name);
        EXPECT_NE(found, nullptr) << window << ": no " << name.toStdString();
        return found;
    }
    // Whether a control would show in its window (its window itself is shown offscreen).
    bool shown(const char* window, const QString& name) {
        // isVisibleTo asks about the control inside its registered window, so the answer holds
        // even though that window is shown offscreen; a missing control counts as not shown, once
        // get has reported it.
        QWidget* w = get<QWidget>(window, name);
        return w && w->isVisibleTo(tk::Registry::instance().find(window));
    }
};

TEST_F(SandpaperProducts, CodeShowsItsStandardAfterTwoSpacesAndEveryButtonStays) {
    // Each case gives a window, the text of Метка18 on opening, the index then chosen in Комбо1,
    // the text that must follow, and how many Комманда buttons must stay shown. F_list, for
    // example, goes from "  ГОСТ 6456-82" to "  ГОСТ 13344-79" on entry 2.
    struct Case {
        const char* window;
        const char* opened;  // the standard shown on opening
        int entry;           // the code then chosen
        const char* chosen;
        int buttons;
    };
    const Case cases[] = {
        {"F_list", "  ГОСТ 6456-82", 2, "  ГОСТ 13344-79", 3},
        {"F_disk", "  ГОСТ 6456-82", 1, "  ГОСТ 5009-82", 3},
        {"F_lenta", "  ГОСТ 5009-82", 3, "  ГОСТ 27181-86", 4},
        {"F_bobina", "  ГОСТ 5009-82", 1, "  ГОСТ 10054-82", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        open(c.window);
        auto* code = get<tk::ComboBox>(c.window, "Комбо1");
        auto* label = get<QLabel>(c.window, "Метка18");
        ASSERT_TRUE(code && label);
        EXPECT_EQ(label->text(), c.opened);
        ui::choose(code, c.entry);
        EXPECT_EQ(label->text(), c.chosen);
        // the same code again: the label does not grow
        ui::choose(code, c.entry);
        // Choosing the same entry twice more shows that a choice replaces the label rather than
        // adding to it.
        ui::choose(code, c.entry);
        EXPECT_EQ(label->text(), c.chosen);
        // typing a code runs nothing
        ui::type(code->lineEdit(), "1");
        EXPECT_EQ(label->text(), c.chosen);
        // Buttons are counted from Комманда1 up to the case's count, and each must still show
        // after the choices and the typing.
        for (int i = 1; i <= c.buttons; ++i) EXPECT_TRUE(shown(c.window, QString("Комманда%1").arg(i))) << i;
    }
}

TEST_F(SandpaperProducts, StandardButtonsOpenTheStandardsWindows) {
    ui::ScopedRegistry scoped;
    // The probes are registered under the standards' window names, so a button's click creates a
    // probe the registry can then find.
    for (const char* name : {"F5009", "F6456", "F10054", "F13344", "F27181"})
        tk::Registry::instance().add(name, [name] { return new StandardProbe(name); });
    struct Case {
        const char* window;
        int code;  // the entry of Комбо1 that shows the button (one-button windows)
        const char* button;
        const char* opens;
    };
    // On F_konus only the button of the chosen code shows, which is why its rows pick different
    // entries of Комбо1, one for each K button.
    const Case cases[] = {
        {"F_list", 0, "Комманда1", "F5009"},   {"F_list", 0, "Комманда2", "F6456"},
        {"F_list", 0, "Комманда3", "F13344"},  {"F_disk", 0, "Комманда2", "F6456"},
        {"F_lenta", 0, "Комманда2", "F10054"}, {"F_bobina", 0, "Комманда4", "F27181"},
        {"F_krug_l", 0, "Комманда1", "F5009"}, {"F_krug_l", 1, "Комманда3", "F13344"},
        {"F_konus", 0, "K6456", "F6456"},      {"F_konus", 2, "K10054", "F10054"},
        {"F_konus", 4, "K27181", "F27181"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button);
        open(c.window);
        ui::choose(get<tk::ComboBox>(c.window, "Комбо1"), c.code);
        auto* button = get<QPushButton>(c.window, c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(shown(c.window, c.button));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_NE(tk::Registry::instance().find(c.opens), nullptr);
        // The probe is closed and events are let run before the next case opens its window.
        tk::Registry::instance().find(c.opens)->close();
        ui::settle();
    }
}

TEST_F(SandpaperProducts, ConeCodeShowsExactlyItsButtonAndAnUnknownCodeNone) {
    // The cast reaches F_konus's own AA, which is called below after setText, since setText by
    // itself is not a choice.
    auto* w = static_cast<F_konus*>(open("F_konus"));
    auto* code = get<tk::ComboBox>("F_konus", "Комбо1");
    const char* const buttons[] = {"K6456", "K5009", "K10054", "K13344", "K27181"};
    const char* const captions[] = {"6456-82", "5009-82", "10054-82", "13344-79", "27181-86"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        ui::choose(code, i);
        // For entry i exactly button i of the five shows; entry 2, for example, shows only K10054,
        // and its caption is "10054-82".
        for (int b = 0; b < 5; ++b) EXPECT_EQ(shown("F_konus", buttons[b]), b == i) << buttons[b];
        EXPECT_EQ(get<QPushButton>("F_konus", buttons[i])->text(), captions[i]);
    }
    // A code that names no standard (typed, then run) hides all five; one that is no number changes nothing.
    code->setText("7");
    w->AA();
    for (const char* b : buttons) EXPECT_FALSE(shown("F_konus", b)) << b;
    // Entry 1 shows K5009 first, so the check after "x" shows that the non-number left that state
    // as it was.
    ui::choose(code, 1);
    code->setText("x");
    w->AA();
    EXPECT_TRUE(shown("F_konus", "K5009"));
}

TEST_F(SandpaperProducts, FlapWheelCodeSwapsItsTwoButtons) {
    open("F_krug_l");
    auto* code = get<tk::ComboBox>("F_krug_l", "Комбо1");
    EXPECT_TRUE(shown("F_krug_l", "Комманда1"));
    EXPECT_FALSE(shown("F_krug_l", "Комманда3"));
    ui::choose(code, 1);  // "4"
    EXPECT_FALSE(shown("F_krug_l", "Комманда1"));
    EXPECT_TRUE(shown("F_krug_l", "Комманда3"));
    // The same geometry means the button swapped in takes the very place of the one it hides.
    EXPECT_EQ(get<QPushButton>("F_krug_l", "Комманда3")->geometry(), get<QPushButton>("F_krug_l", "Комманда1")->geometry());
    ui::choose(code, 0);  // "2"
    EXPECT_TRUE(shown("F_krug_l", "Комманда1"));
    EXPECT_FALSE(shown("F_krug_l", "Комманда3"));
}

// Every control the window shows lies inside it.
void expectNothingClipped(QWidget* window) {
    // Only direct children are checked, in the window's own coordinates, and hidden ones are
    // skipped.
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(window)) continue;
        EXPECT_TRUE(window->rect().contains(child->geometry())) << child->objectName().toStdString();
    }
}

TEST_F(SandpaperProducts, TypeSwitchesDrawingTableNotesAndHeight) {
    struct Case {
        // Each case gives the Комбо2 entry, the name Метка20 must show, the drawing and size table
        // shown and hidden, and the window height.
        const char* window;
        int entry;
        const char* name;
        const char* shownDrawing;
        const char* hiddenDrawing;
        const char* shownTable;
        const char* hiddenTable;
        int heightTw;  // 0: the window keeps its height
    };
    const Case cases[] = {
        {"F_krug_l", 1, "с оправкой", "Picture2", "Picture1", "И_КЛО", "И_КЛ", 5200},
        {"F_krug_l", 0, "без оправки", "Picture1", "Picture2", "И_КЛ", "И_КЛО", 7665},
        {"F_konus", 1, "усеченный", "Picture2", "Picture1", "И_КУ", "И_К", 0},
        {"F_konus", 0, "полный", "Picture1", "Picture2", "И_К", "И_КУ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.name);
        tk::Window* w = open(c.window);
        // Height is read before the choice, so a zero row checks that the choice left it
        // unchanged.
        const int height = w->height();
        ui::choose(get<tk::ComboBox>(c.window, "Комбо2"), c.entry);
        EXPECT_EQ(get<QLabel>(c.window, "Метка20")->text(), c.name);
        EXPECT_TRUE(shown(c.window, c.shownDrawing));
        EXPECT_FALSE(shown(c.window, c.hiddenDrawing));
        EXPECT_TRUE(shown(c.window, c.shownTable));
        EXPECT_FALSE(shown(c.window, c.hiddenTable));
        // A non-zero heightTw goes through tk::tw before it is compared with the window's height.
        EXPECT_EQ(w->height(), c.heightTw ? tk::tw(c.heightTw) : height);
        // Run after the height has changed, so a shorter window must still hold every control it
        // shows.
        expectNothingClipped(w);
    }
    // the truncated cone's sizes have a column d
    EXPECT_EQ(get<tk::Grid>("F_konus", "И_КУ")->cellText(0, 2), "d");
    // The full cone's table has only two columns, so it has no column d.
    EXPECT_EQ(get<tk::Grid>("F_konus", "И_К")->columnCount(), 2);
}

TEST_F(SandpaperProducts, FlapWheelNotesFollowTheTypeJoinedByLineFeedAndCarriageReturn) {
    open("F_krug_l");
    auto* notes = get<QLabel>("F_krug_l", "Метка16");
    // The notes are joined by "\n\r" in that order, and the compared text keeps every space, the
    // trailing ones and the doubled one included.
    EXPECT_EQ(notes->text(),
              "Примечания:\n\r1. Размеры, указанные в скобках, применять не рекомендуется. \n\r"
              "2 Для лепесткового круга высотой \u041d = 250 мм  размер d должен быть 127 мм.\n\r"
              "3. По заказу потребителя допускается изготовлять лепестковые круги других размеров.");
    // Type 1 gives two notes in place of three, and they are joined the same way.
    ui::choose(get<tk::ComboBox>("F_krug_l", "Комбо2"), 1);
    EXPECT_EQ(notes->text(),
              "Примечания:\n\r1. Размер, указанный в скобках, применять не рекомендуется. \n\r"
              "2. По заказу потребителя допускается изготовлять лепестковые круги других размеров.");
}

TEST_F(SandpaperProducts, DiscTypeDescription) {
    open("F_disk");
    auto* label = get<QLabel>("F_disk", "Метка20");
    EXPECT_EQ(label->text(), " - диски сплошные");
    ui::choose(get<tk::ComboBox>("F_disk", "Комбо2"), 2);
    // The dash and the leading space belong to the label's text for every type.
    EXPECT_EQ(label->text(), " - диски с прорезями");
}

TEST_F(SandpaperProducts, BeltSizeListsOnlyDisplayTheirSizes) {
    open("F_lenta");
    auto* widths = get<tk::ListBox>("F_lenta", "Список1");
    auto* lengths = get<tk::ListBox>("F_lenta", "Список2");
    QStringList expectedWidths, expectedLengths;
    // The lists must hold exactly the data tables' entries, in their order.
    for (auto e : data::kBeltWidths) expectedWidths << q(e);
    for (auto e : data::kBeltLengths) expectedLengths << q(e);
    EXPECT_EQ(ui::entries(widths), expectedWidths);
    EXPECT_EQ(ui::entries(lengths), expectedLengths);

    ui::clickEntry(widths, "(24,5)");
    // The typed key selects nothing, so the width chosen by the click stays.
    ui::type(widths, "1");  // typing moves no selection
    EXPECT_EQ(widths->text(), "(24,5)");
    // Changing the code in Комбо1 leaves both size lists as they were.
    ui::choose(get<tk::ComboBox>("F_lenta", "Комбо1"), 3);
    EXPECT_EQ(ui::entries(widths), expectedWidths);
    EXPECT_EQ(ui::entries(lengths), expectedLengths);
}

class Bobbins : public SandpaperProducts {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running with null members.
        open("F_bobina");
        under = get<tk::ComboBox>("F_bobina", "Комбо2");
        beside = get<tk::ComboBox>("F_bobina", "Комбо3");
        widths = get<tk::ListBox>("F_bobina", "Список1");
        lengths = get<tk::ListBox>("F_bobina", "Список2");
        description = get<QLabel>("F_bobina", "Метка16");
        ASSERT_TRUE(under && beside && widths && lengths && description);
    }
    // The state both lists and the size lists show.
    void expectType(const QString& type, const char* text, int widthCount, const QStringList& lengthEntries) {
        EXPECT_EQ(under->text(), type);
        EXPECT_EQ(beside->text(), type);
        // The current item is checked beside the text, so the mirrored list must have moved its
        // index and not only its shown text.
        EXPECT_EQ(under->itemText(under->currentIndex()), type);
        EXPECT_EQ(beside->itemText(beside->currentIndex()), type);
        EXPECT_EQ(description->text(), text);
        const QStringList w = ui::entries(widths);
        // The ASSERT leaves only this helper, before w.back() reads the list.
        ASSERT_EQ(w.size(), widthCount);
        // The long list of 85 widths ends at 1500, the short one of 37 at 100.
        EXPECT_EQ(w.back(), widthCount == 85 ? "1500" : "100");
        // A set of the widths that comes out smaller than the list shows an entry repeated.
        EXPECT_EQ(QSet<QString>(w.begin(), w.end()).size(), widthCount) << "no duplicates";
        EXPECT_EQ(ui::entries(lengths), lengthEntries);
    }
    tk::ComboBox *under = nullptr, *beside = nullptr;
    tk::ListBox *widths = nullptr, *lengths = nullptr;
    QLabel* description = nullptr;
};

// Type Б has these lengths; БМ and БМП share the machine list, as the steps below pair them.
const QStringList kLengthsB{"25", "30", "35", "40", "50", "100"};
const QStringList kLengthsMachine{"25", "30", "40", "50"};

TEST_F(Bobbins, EitherTypeListShowsTheChoiceInBothAndRefillsTheSizesOnce) {
    expectType("Б", "для ручной обработки и для изготовления бесконечных лент", 85, kLengthsB);

    struct Step {
        bool underExample;  // Комбо2, else Комбо3
        int entry;
        const char* type;
        const char* text;
        int widths;
        QStringList lengths;
    };
    // The steps alternate the two lists and repeat the entry both already show; each must still
    // clear the widths exactly once and count one click.
    const Step steps[] = {
        {true, 2, "БМП", "с прорезями кромок для машинной обработки", 37, kLengthsMachine},
        {false, 0, "Б", "для ручной обработки и для изготовления бесконечных лент", 85, kLengthsB},
        {false, 1, "БМ", "для машинной обработки", 37, kLengthsMachine},
        {true, 1, "БМ", "для машинной обработки", 37, kLengthsMachine},  // the entry both already show
        {true, 1, "БМ", "для машинной обработки", 37, kLengthsMachine},
        {false, 1, "БМ", "для машинной обработки", 37, kLengthsMachine},  // the mirrored entry still works
        {true, 0, "Б", "для ручной обработки и для изготовления бесконечных лент", 85, kLengthsB},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.underExample ? "Комбо2 " : "Комбо3 ") + s.type);
        // The spies are made anew for each step, so their counts cover only this choice.
        QSignalSpy refills(widths, &tk::ListBox::cleared);
        QSignalSpy underClicks(under, &tk::ComboBox::clicked);
        QSignalSpy besideClicks(beside, &tk::ComboBox::clicked);
        ui::choose(s.underExample ? under : beside, s.entry);
        EXPECT_EQ(refills.count(), 1);
        // One click in all: mirroring the choice into the other list must not count as choosing in
        // it.
        EXPECT_EQ(underClicks.count() + besideClicks.count(), 1) << "the mirrored list is not chosen";
        expectType(s.type, s.text, s.widths, s.lengths);
    }
}

TEST_F(Bobbins, SizeListsOnlyDisplay) {
    // Clicking selects 50, and the typed "2" must leave it selected and the type unchanged.
    ui::clickEntry(widths, "50");
    ui::type(widths, "2");
    EXPECT_EQ(widths->text(), "50");
    expectType("Б", "для ручной обработки и для изготовления бесконечных лент", 85, kLengthsB);
}

// The labels that explain an example hang under their elements: none touches another, none lies
// in the way of a leader, and all lie inside their frame.
TEST_F(SandpaperProducts, ExampleLabelsNeitherOverlapNorCrossLeaders) {
    // Labels are the frame's direct children named "Пояснение…", leaders those named "Строка…";
    // their count must equal the labels of the example described in the data.
    for (const char* window : {"F_list", "F_disk", "F_lenta", "F_bobina", "F_krug_l", "F_konus"}) {
        tk::Window* w = open(window);
        const auto frames = w->findChildren<QGroupBox*>();
        ASSERT_FALSE(frames.isEmpty());
        for (QGroupBox* frame : frames) {
            SCOPED_TRACE(std::string(window) + " " + frame->title().toStdString());
            std::vector<QLabel*> labels;
            std::vector<QWidget*> leaders;
            for (QWidget* c : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (c->objectName().startsWith("Пояснение")) labels.push_back(static_cast<QLabel*>(c));
                if (c->objectName().startsWith("Строка")) leaders.push_back(c);
            }
            const data::SandpaperProduct* p = data::sandpaperProduct(window);
            // The frame titled with the second example's title is checked against that example's
            // labels, any other frame against the first.
            const bool tube = frame->title() == q(p->secondExample.title);
            EXPECT_EQ(labels.size(), (tube ? p->secondExample : p->example).labels.size());
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const QRect r = labels[i]->geometry();
                EXPECT_TRUE(frame->rect().contains(r)) << labels[i]->text().toStdString();
                // Starting j at i + 1 tests each pair of labels once.
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(r.intersects(labels[j]->geometry()))
                        << labels[i]->text().toStdString() << " / " << labels[j]->text().toStdString();
                for (QWidget* leader : leaders)
                    EXPECT_FALSE(r.intersects(leader->geometry())) << labels[i]->text().toStdString();
                // its own leader ends on its top edge
                bool hung = false;
                // A label hangs when a leader's bottom plus one is its top and the leader's x lies
                // within its width: a leader whose bottom() is 99 holds a label whose top is 100.
                for (QWidget* leader : leaders)
                    hung = hung || (leader->geometry().bottom() + 1 == r.top() && r.left() <= leader->x() &&
                                    leader->x() <= r.right());
                EXPECT_TRUE(hung) << labels[i]->text().toStdString();
            }
        }
    }
}

TEST_F(SandpaperProducts, ReachedFromTheMainWindowThroughTheSandpaperOverview) {
    open("Swod");
    // Комманда7 opens Swod_shkurka; each button listed in the data must then open its window, and
    // qobject_cast returns null for a window that is not a families::ProductWindow.
    QTest::mouseClick(get<QPushButton>("Swod", "Комманда7"), Qt::LeftButton);
    ASSERT_NE(tk::Registry::instance().find("Swod_shkurka"), nullptr);
    for (const auto& b : data::kSandpaperProductButtons) {
        SCOPED_TRACE(std::string(b.window));
        QTest::mouseClick(get<QPushButton>("Swod_shkurka", q(b.button)), Qt::LeftButton);
        tk::Window* w = tk::Registry::instance().find(q(b.window));
        ASSERT_NE(w, nullptr);
        EXPECT_NE(qobject_cast<families::ProductWindow*>(w), nullptr);
    }
}

}  // namespace
