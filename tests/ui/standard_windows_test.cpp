// The sandpaper standards windows: the lookups of their frames and what Load selects, the
// buttons that open the second windows, Marka and Zerno, the scrolled roll sizes, the kinds of
// the hard-material sandpaper and the cutting ability by grit.
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "tests/ui/support.h"
#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"

namespace {

// Fixture for the standards windows. Through ui::WindowTest, every window is closed and the
// registry is reset after each test, so each test starts from each window's Load state. Its
// helpers look controls up by window name in the registry, so the window must already be shown.
class StandardWindows : public ui::WindowTest {
protected:
    // Finds a control by name in a registered window. On a miss it records a non-fatal failure
    // naming the window and control, and still returns nullptr, so a caller that dereferences the
    // result must assert on it first.
    template <class T>
    static T* get(const char* window, const char* name) {
        T* found = ui::find<T>(window, name);
        EXPECT_NE(found, nullptr) << window << ": no " << name;
        return found;
    }
    static QString text(const char* window, const char* label) {
        auto* l = get<QLabel>(window, label);
        return l ? l->text() : QString("<none>");
    }
};

// One check of a frame lookup: the window and its list, an optional pick, the text the list must
// then show, and the texts expected in the named labels.
struct LookupCase {
    const char* window;
    const char* combo;
    int choose;         // entry the user picks; -1: the state Load leaves
    const char* entry;  // the list's text then
    std::vector<std::pair<const char*, const char*>> labels;
};

TEST_F(StandardWindows, FramesLookUpTheChosenEntry) {
    // Cases of one window share that window within this test. Each window's -1 cases come before
    // its picks, so they see the state Load left rather than an earlier pick.
    const LookupCase cases[] = {
        {"F344", "Комбо1", -1, "П2", {{"Метка15", "О-200"}, {"Метка17", "245,0"}, {"Метка25", "137,2"}}},
        {"F344", "Комбо1", 1, "П7", {{"Метка15", "БШ-200"}, {"Метка17", "225,4"}, {"Метка25", "117,6"}}},
        {"F5009", "Комбо1", -1, "С2", {{"Метка15", "Саржа средняя № 2 суровая"}, {"Метка17", "1375"}, {"Метка25", "375"}}},
        {"F5009", "Комбо2", -1, "Нормальный электрокорунд", {{"Метка22", "15А; 14А; Ф14А; 13А; Ф13А"}}},
        {"F5009", "Комбо1", 1, "Л2", {{"Метка15", "Саржа легкая № 2 суровая"}, {"Метка17", "1130"}, {"Метка25", "375"}}},
        {"F5009", "Комбо1", 2, "Л2Г", {{"Метка15", "Саржа легкая № 2 гладкокрашенная"}, {"Метка17", "1130"}}},
        {"F5009", "Комбо2", 3, "Циркониевый электрокорунд", {{"Метка22", "38А"}}},
        {"F6456", "Комбо1", -1, "П1", {{"Метка15", "0 - 140"}, {"Метка17", "196,0"}, {"Метка25", "107,8"}}},
        {"F6456", "Комбо1", 10, "П11", {{"Метка15", "ОВ - 200"}, {"Метка17", "225,5"}, {"Метка25", "117,6"}}},
        {"F6456", "Комбо2", 7, "Стекло", {{"Метка22", "71 СТ"}}},
        {"F6456", "Комбо2", 2, "Легированный электрокорунд", {{"Метка22", "94А; 93А; 92А; 91А; 91А-М и 92А-М"}}},
        {"F13344", "Комбо1", -1, "УГ", {{"Метка15", "Саржа утяжеленная"}, {"Метка17", "1372"}, {"Метка25", "353"}}},
        {"F13344", "Комбо2", -1, "Нормальный электрокорунд", {{"Метка22", "15А; 14А; 13А"}}},
        {"F13344", "Комбо1", 0, "П", {{"Метка15", "Полудвунитка гладкокрашенная"}, {"Метка25", "588"}}},
        {"F13344", "Комбо2", 2, "Карбид кремния черный", {{"Метка22", "55С; 54С; 53С"}}},
        {"F10054", "Комбо1", -1, "Л1", {{"Метка15", "Влагопрочная с полимерным латексным покрытием"}}},
        {"F10054", "Комбо1", 2, "М", {{"Метка15", "Влагопрочная"}}},
    };
    for (const LookupCase& c : cases) {
        // One test runs many cases, so the window and entry are added to every failure message to
        // tell them apart.
        SCOPED_TRACE(std::string(c.window) + " " + c.entry);
        tk::show(c.window);
        auto* combo = get<tk::ComboBox>(c.window, c.combo);
        // ASSERT stops the whole test on a missing list, because the next line would dereference
        // it.
        ASSERT_NE(combo, nullptr);
        // ui::choose clicks the entry in the open popup and lets queued events run, so the
        // window's handlers react as they would to a user.
        if (c.choose >= 0) ui::choose(combo, c.choose);
        EXPECT_EQ(combo->text(), QString(c.entry));
        // The trailing label name tells which label of a case differs.
        for (const auto& [label, expected] : c.labels) EXPECT_EQ(text(c.window, label), QString(expected)) << label;
    }
}

// The labels must keep the values of the first F5009 case, the state after Load (С2). Typing Л1
// and pressing Return therefore must not run the lookup that a pick from the list runs.
TEST_F(StandardWindows, TypingIntoAListLooksNothingUp) {
    tk::show("F5009");
    auto* cloth = get<tk::ComboBox>("F5009", "Комбо1");
    // Selecting all first makes the typed text replace the current entry instead of being appended
    // to it.
    cloth->lineEdit()->selectAll();
    ui::type(cloth->lineEdit(), "Л1");
    QTest::keyClick(cloth->lineEdit(), Qt::Key_Return);
    ui::settle();
    EXPECT_EQ(text("F5009", "Метка15"), "Саржа средняя № 2 суровая");
    EXPECT_EQ(text("F5009", "Метка17"), "1375");
}

TEST_F(StandardWindows, ButtonsOpenOneSecondWindowAndTheSharedGradeAndGritWindows) {
    tk::show("F5009");
    for (const char* button : {"Комманда3", "Комманда4", "Комманда5"})
        QTest::mouseClick(get<QPushButton>("F5009", button), Qt::LeftButton);
    tk::Window* second = tk::Registry::instance().find("F5009a");
    ASSERT_NE(second, nullptr);
    int count = 0;
    // Counts visible top-level widgets named F5009a. Exactly one must be visible, so the three
    // buttons reuse one second window rather than each opening a copy.
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->objectName() == "F5009a" && w->isVisible();
    EXPECT_EQ(count, 1);

    tk::show("F6456");
    QTest::mouseClick(get<QPushButton>("F6456", "Комманда5"), Qt::LeftButton);
    EXPECT_NE(tk::Registry::instance().find("F6456a"), nullptr);

    // Marka and Zerno from two standards are the same windows
    QTest::mouseClick(get<QPushButton>("F5009", "Комманда1"), Qt::LeftButton);
    tk::Window* marka = tk::Registry::instance().find("Marka");
    ASSERT_NE(marka, nullptr);
    QTest::mouseClick(get<QPushButton>("F6456", "Комманда1"), Qt::LeftButton);
    // The registry must return the very same pointer after the click in F6456, so that window was
    // reused, not built anew.
    EXPECT_EQ(tk::Registry::instance().find("Marka"), marka);
    tk::show("F10054");
    QTest::mouseClick(get<QPushButton>("F10054", "Комманда2"), Qt::LeftButton);
    tk::Window* zerno = tk::Registry::instance().find("Zerno");
    ASSERT_NE(zerno, nullptr);
    tk::show("F27181");
    QTest::mouseClick(get<QPushButton>("F27181", "Комманда1"), Qt::LeftButton);
    // Same rule for Zerno: opened from F10054, then reached from F27181, it is still the same
    // object.
    EXPECT_EQ(tk::Registry::instance().find("Zerno"), zerno);
    QTest::mouseClick(get<QPushButton>("F27181", "Комманда2"), Qt::LeftButton);
    EXPECT_NE(tk::Registry::instance().find("F27181a"), nullptr);
}

TEST_F(StandardWindows, ReachedFromTheOverviewByTheChosenStandard) {
    tk::show("Swod_shkurka");
    auto* standards = get<tk::ComboBox>("Swod_shkurka", "Комбо1");
    const char* windows[] = {"F344", "F5009", "F6456", "F10054", "F13344", "F27181"};
    // Entry i of the overview list must open windows[i], so this array follows the list's order.
    // Each pass picks the entry, then presses the button.
    for (int i = 0; i < 6; ++i) {
        ui::choose(standards, i);
        QTest::mouseClick(get<QPushButton>("Swod_shkurka", "Комманда1"), Qt::LeftButton);
        tk::Window* w = tk::Registry::instance().find(windows[i]);
        ASSERT_NE(w, nullptr) << windows[i];
        EXPECT_TRUE(w->isVisible()) << windows[i];
    }
    // and, once closed, from a product window's standard button, with its defaults again
    ui::choose(get<tk::ComboBox>("F27181", "Комбо1"), 3);
    tk::Registry::instance().find("F27181")->close();
    // settle runs the deferred deletions, after which the registry must no longer find the closed
    // window.
    ui::settle();
    ASSERT_EQ(tk::Registry::instance().find("F27181"), nullptr);
    tk::show("F_lenta");
    QTest::mouseClick(get<QPushButton>("F_lenta", "Комманда4"), Qt::LeftButton);
    ASSERT_NE(tk::Registry::instance().find("F27181"), nullptr);
    EXPECT_EQ(get<tk::ComboBox>("F27181", "Комбо1")->listIndex(), 0);
}

// The bar spans 0..15, and each step moves the table up 45 twips: value 15 gives 15 × 45 = 675, so
// y is -675; slider position 7 gives 7 × 45 = 315.
TEST_F(StandardWindows, RollSizesScrollFortyFiveTwipsAStep) {
    tk::show("F6456a");
    auto* bar = get<QScrollBar>("F6456a", "ВСкролинг1");
    auto* table = get<QWidget>("F6456a", "Изображение1");
    ASSERT_TRUE(bar && table);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 15);
    EXPECT_EQ(table->y(), 0);
    bar->setValue(15);  // Change
    EXPECT_EQ(table->y(), tk::tw(-675));
    bar->setSliderDown(true);  // dragging the thumb: Scroll, before any release
    bar->setSliderPosition(7);
    EXPECT_EQ(table->y(), tk::tw(-315));
    // After the thumb is released, value 0 must bring the table back to the top.
    bar->setSliderDown(false);
    bar->setValue(0);
    EXPECT_EQ(table->y(), 0);
}

// What each kind shows, in a sequence that returns to hidden things: paper rolls hide row 2,
// sheets bring it back, cloth brings back the footnotes and the bond.
TEST_F(StandardWindows, KindOfSandpaperDecidesWhatIsShown) {
    // Everything one kind of sandpaper decides: its list index, the one visible frame, the base
    // label text, whether the bond controls show, the length and width/length rows, the footnotes,
    // the one visible materials picture, the base heading and the x of the base connector.
    struct Kind {
        int index;
        const char* frame;
        const char* base;
        bool bond;
        const char* length;
        const char* w1;
        const char* l1;
        const char* w2;  // nullptr: row 2 hidden
        const char* l2;
        bool footnotes;
        const char* materials;
        const char* baseHeading;
        int baseX;  // twips
    };
    // The final entry repeats kind 0, so coming back from kind 1 must restore every element of
    // kind 0.
    const Kind kinds[] = {
        {0, "Рамка1", "Марка ткани", true, "Длина, м", "615; 645; 675; 705; 735; 765; 795; 825", "30*; 40**; 50***",
         "1100; 1200; 1250; 1300; 1350; 1400", "20*; 30**; 40***", true, "И1", "Артикул ткани (обозначение ткани)", 1920},
        {2, "Рамка3", "Марка бумаги", false, "Длина, м", "1200", "50; 100", nullptr, nullptr, false, "И3",
         "Марка бумаги (обозначение бумаги)", 2280},
        {3, "Рамка4", "Марка бумаги", false, "Длина, мм", "230", "280", "280; 310", "310", false, "И3",
         "Марка бумаги (обозначение бумаги)", 2280},
        {1, "Рамка2", "Марка ткани", true, "Длина, м", "615; 645; 675; 705; 735; 765; 795; 825", "30*; 40**; 50***",
         "1100; 1200; 1250; 1300; 1350; 1400", "20*; 30**; 40***", true, "И2", "Артикул ткани (обозначение ткани)", 1920},
        {0, "Рамка1", "Марка ткани", true, "Длина, м", "615; 645; 675; 705; 735; 765; 795; 825", "30*; 40**; 50***",
         "1100; 1200; 1250; 1300; 1350; 1400", "20*; 30**; 40***", true, "И1", "Артикул ткани (обозначение ткани)", 1920},
    };
    tk::Window* w = tk::show("F27181");
    auto* list = get<tk::ComboBox>("F27181", "Комбо1");
    ASSERT_NE(list, nullptr);
    // Load leaves entry 0 chosen.
    EXPECT_EQ(list->text(), "Неводостойкая тканевая (в рулонах)");
    // the row shown at first: kind 0's elements
    QStringList row;
    // Builds the names Метка111 to Метка117 and converts each to UTF-8, because text takes a const
    // char*.
    for (int k = 1; k <= 7; ++k) row << text("F27181", QString("Метка11%1").arg(k).toUtf8().constData());
    EXPECT_EQ(row, QStringList({"795х40", "У2Р", "14А", "25-П", "С", "А", "ГОСТ 27181-86"}));
    const int foot = get<QWidget>("F27181", "Строка32")->x();  // the far end of the base foot stays

    bool first = true;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.index);
        // The first kind is checked as Load left it, without a pick; each later kind is picked
        // from the list.
        if (!first) ui::choose(list, k.index);
        first = false;
        // Exactly one of the four frames may be visible, the one named by k.frame. isVisibleTo(w)
        // judges visibility within the window, whether or not the window itself is on screen.
        for (const char* f : {"Рамка1", "Рамка2", "Рамка3", "Рамка4"})
            EXPECT_EQ(get<QWidget>("F27181", f)->isVisibleTo(w), QString(f) == k.frame) << f;
        EXPECT_EQ(text("F27181", "Метка31"), k.base);
        for (const char* b : {"Метка35", "Строка37", "Строка38"})
            EXPECT_EQ(get<QWidget>("F27181", b)->isVisibleTo(w), k.bond) << b;
        // base, grade and grit connectors: vertical lines at x, x + 360, x + 840; feet start there
        const std::pair<const char*, int> verticals[] = {{"Строка31", 0}, {"Строка33", 360}, {"Строка35", 840}};
        // For kind 0, with baseX 1920, the lines must stand at 1920, 2280 and 2760 twips; for the
        // paper kinds, with baseX 2280, at 2280, 2640 and 3120.
        for (const auto& [line, dx] : verticals) EXPECT_EQ(get<QWidget>("F27181", line)->x(), tk::tw(k.baseX + dx)) << line;
        // ... and each meets its element of the row shown: base, grade, grit
        for (int e = 0; e < 3; ++e) {
            // The element names come from the kind and the element: kind index 2 and e = 0..2 give
            // Метка132, Метка133 and Метка134.
            const QString element = QString("Метка1%1%2").arg(k.index + 1).arg(e + 2);
            auto* box = get<QLabel>("F27181", element.toUtf8().constData());
            // Maps the label's top-left corner into window coordinates, so its edges can be
            // compared with the line's x.
            const QRect inWindow(box->mapTo(w, QPoint(0, 0)), box->size());
            const int x = get<QWidget>("F27181", verticals[e].first)->x();
            // The line must fall strictly between the label's left and right edges, not on them.
            EXPECT_TRUE(x > inWindow.left() && x < inWindow.right()) << element.toStdString();
            // QRect::bottom() is the label's last row, so the vertical line must begin on the
            // first row below it.
            EXPECT_EQ(get<QWidget>("F27181", verticals[e].first)->y(), inWindow.bottom() + 1);
        }
        const QRect baseFoot = get<QWidget>("F27181", "Строка32")->geometry();
        EXPECT_EQ(baseFoot.left(), foot);
        // The foot keeps the left end taken from the Load state. QRect::right() is its last
        // column, which must be the x of the base vertical line.
        EXPECT_EQ(baseFoot.right(), tk::tw(k.baseX));
        EXPECT_EQ(text("F27181", "Метка38"), k.length);
        EXPECT_EQ(text("F27181", "Метка40"), k.w1);
        EXPECT_EQ(text("F27181", "Метка39"), k.l1);
        // Both row-2 labels hide together when w2 is null. Their texts are compared only when they
        // are shown.
        EXPECT_EQ(get<QLabel>("F27181", "Метка41")->isVisibleTo(w), k.w2 != nullptr);
        EXPECT_EQ(get<QLabel>("F27181", "Метка42")->isVisibleTo(w), k.w2 != nullptr);
        if (k.w2) {
            EXPECT_EQ(text("F27181", "Метка41"), k.w2);
            EXPECT_EQ(text("F27181", "Метка42"), k.l2);
        }
        EXPECT_EQ(get<QLabel>("F27181", "Метка43")->isVisibleTo(w), k.footnotes);
        for (const char* m : {"И1", "И2", "И3"})
            EXPECT_EQ(get<QWidget>("F27181", m)->isVisibleTo(w), QString(m) == k.materials) << m;
        EXPECT_EQ(text("F27181", "Метка49"), k.baseHeading);
    }
}

TEST_F(StandardWindows, CuttingAbilityOfBackingAndGrit) {
    // Value labels end in eight spaces, so each expected number has this padding added.
    const QString pad(8, ' ');
    tk::show("F27181a");
    auto* backing = get<tk::ComboBox>("F27181a", "Комбо1");
    auto* grits = get<tk::ComboBox>("F27181a", "Комбо2");
    auto* frame = get<QGroupBox>("F27181a", "Рамка2");
    ASSERT_TRUE(backing && grits && frame);

    EXPECT_EQ(backing->text(), "Тканиевая");
    EXPECT_EQ(grits->count(), 14);
    EXPECT_EQ(grits->text(), "50");
    EXPECT_EQ(text("F27181a", "Метка7"), "540,0" + pad);
    EXPECT_EQ(text("F27181a", "Метка8"), "283,0" + pad);
    EXPECT_EQ(frame->title(), "Режущая способность шкурки в куб.мм/мин, не менее");
    // Only the horizontal bits of the alignment are compared, so the vertical alignment may be
    // anything.
    EXPECT_EQ(get<QLabel>("F27181a", "Метка8")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Backing 1 replaces the grit list with four entries, picks the first, turns the first value
    // into a dash and switches the frame title to grams per minute.
    ui::choose(backing, 1);
    QStringList entries;
    for (int i = 0; i < grits->count(); ++i) entries << grits->itemText(i);
    EXPECT_EQ(entries, QStringList({"М63", "М50", "М40", "М28"}));
    EXPECT_EQ(grits->text(), "М63");
    EXPECT_EQ(text("F27181a", "Метка7"), "-           ");
    EXPECT_EQ(text("F27181a", "Метка8"), "0,132" + pad);
    EXPECT_EQ(frame->title(), "Режущая способность шкурки в г/мин, не менее");

    // the same grit twice: the same texts, nothing accumulates
    for (int twice = 0; twice < 2; ++twice) {
        // Picking the same grit twice must give the same texts, so the handler overwrites the
        // labels rather than appending to them.
        ui::choose(grits, 3);
        EXPECT_EQ(text("F27181a", "Метка7"), "-           ");
        EXPECT_EQ(text("F27181a", "Метка8"), "0,038" + pad);
    }
    ui::choose(backing, 0);
    for (int twice = 0; twice < 2; ++twice) {
        // Index 10 is valid only because going back to backing 0 restored the long grit list; the
        // pick is repeated for the same reason as above.
        ui::choose(grits, 10);
        EXPECT_EQ(grits->text(), "5; М63");
        EXPECT_EQ(text("F27181a", "Метка7"), "60,0" + pad);
        EXPECT_EQ(text("F27181a", "Метка8"), "55,0" + pad);
    }
}

// Every text of every standards window fits its label, button or cell, no two controls overlap,
// and every control lies inside its window (the scrolled roll table apart, which its viewport clips).
TEST_F(StandardWindows, NothingIsCutOrOverlaps) {
    auto check = [](tk::Window* w, const std::string& where) {
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Skips hidden controls and Qt's internal children, whose names start with "qt_".
            if (!c->isVisibleTo(w) || c->objectName().startsWith("qt_")) continue;
            const std::string name = where + " " + c->objectName().toStdString();
            const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
            // Children of Рисунок1 may extend past the window; every other control must lie wholly
            // inside it.
            if (!c->parentWidget() || c->parentWidget()->objectName() != "Рисунок1") {
                EXPECT_TRUE(w->rect().contains(inWindow)) << name << " leaves the window";
            }
            if (auto* label = qobject_cast<QLabel*>(c)) {
                if (label->text().isEmpty()) continue;
                // A boxed label loses 2 pixels of room on each side to its border.
                const int air = label->frameShape() == QFrame::Box ? 2 : 0;
                const QRect room = label->contentsRect().adjusted(air, 0, -air, 0);
                // The text is measured in the label's own room, with wrapping when the label
                // wraps. A wrapped text then mostly grows in height, so both dimensions are
                // checked.
                const QRect needed = label->fontMetrics().boundingRect(
                    room, Qt::AlignCenter | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
                EXPECT_LE(needed.height(), room.height()) << name << " is cut";
                EXPECT_LE(needed.width(), room.width()) << name << " is cut";
            }
            if (auto* button = qobject_cast<tk::PictureButton*>(c)) {
                const QRect room = button->captionRect();
                const QRect needed =
                    button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
                EXPECT_TRUE(room.contains(needed)) << name << " is cut";
            }
            if (auto* grid = qobject_cast<tk::Grid*>(c))
                for (const tk::Grid::Cell& cell : grid->cells()) {
                    // Each cell's text gets 3 pixels of air left and right and 1 pixel above and
                    // below, and it is measured in that row's font.
                    const QRect room = grid->cellRect(cell.row, cell.col).adjusted(3, 1, -3, -1);
                    const QRect needed = QFontMetrics(grid->cellFont(cell.row))
                                             .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, cell.text);
                    EXPECT_TRUE(room.contains(needed)) << name << " cell " << cell.row << "," << cell.col << " is cut";
                }
        }
    };
    // Controls side by side never overlap; bordered cells that share an edge overlap by that edge.
    auto apart = [](tk::Window* w, const std::string& where) {
        const auto controls = w->findChildren<QWidget*>();
        for (QWidget* a : controls)
            for (QWidget* b : controls) {
                // a >= b visits each unordered pair once and skips a control paired with itself.
                // Only siblings are compared, because geometry() is relative to the parent.
                if (a >= b || a->parentWidget() != b->parentWidget() || !a->isVisibleTo(w) || !b->isVisibleTo(w)) continue;
                if (a->objectName().startsWith("qt_") || b->objectName().startsWith("qt_")) continue;
                // Only labels, buttons, lists, group boxes and item views count; other controls,
                // such as lines, may cross them.
                if (!a->inherits("QLabel") && !a->inherits("QAbstractButton") && !a->inherits("QComboBox") &&
                    !a->inherits("QGroupBox") && !a->inherits("QAbstractItemView") && !a->inherits("tk::ListBox"))
                    continue;
                if (!b->inherits("QLabel") && !b->inherits("QAbstractButton") && !b->inherits("QComboBox") &&
                    !b->inherits("QGroupBox") && !b->inherits("QAbstractItemView") && !b->inherits("tk::ListBox"))
                    continue;
                // An overlap one pixel wide or high is allowed, for bordered controls that share
                // an edge.
                const QRect both = a->geometry() & b->geometry();
                EXPECT_TRUE(both.isEmpty() || both.width() <= 1 || both.height() <= 1)
                    << where << " " << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
            }
    };
    // F27181 is left out here because it is checked once for each kind below.
    for (const char* window : {"F344", "F5009", "F5009a", "F6456", "F6456a", "F10054", "F13344", "F27181a"}) {
        check(tk::show(window), window);
        apart(tk::Registry::instance().find(window), window);
    }
    tk::Window* kinds = tk::show("F27181");
    for (int i = 0; i < 4; ++i) {
        // Sets the list index directly for kinds 0 to 3; each kind shows different frames, so each
        // layout is checked on its own.
        get<tk::ComboBox>("F27181", "Комбо1")->setListIndex(i);
        check(kinds, "F27181 kind " + std::to_string(i));
        apart(kinds, "F27181 kind " + std::to_string(i));
    }
}

}  // namespace
