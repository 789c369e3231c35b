// The toolkit layer on real widgets: registry, lists with their Click, the key filter, sizes.
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

#include "toolkit/baked_pictures.h"
#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/registry.h"
#include "toolkit/style.h"
#include "toolkit/toolkit.h"
#include "toolkit/widgets.h"
#include "tests/ui/support.h"

#include <QBackingStore>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QRegularExpression>
#include <QStyleFactory>
#include <memory>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>
#include <QtEndian>
#include <functional>
#include <QWheelEvent>

namespace {

int built = 0, loaded = 0;

class Probe : public tk::Window {
public:
    Probe() : tk::Window({"ProbeWindow", "Проба", 1500, 1500}) { ++built; }
    void load() override { ++loaded; }
};

class Registry : public ui::WindowTest {
protected:
    void SetUp() override {
        built = loaded = 0;
        tk::Registry::instance().add("ProbeWindow", [] { return new Probe; });
    }
    ui::ScopedRegistry registry;
};

}  // namespace

TEST_F(Registry, ShowBuildsOnceRaisesUnchangedAndBuildsAfreshAfterClose) {
    tk::Window* first = tk::show("ProbeWindow");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->objectName(), "ProbeWindow");
    first->setWindowTitle("изменено");
    EXPECT_EQ(tk::show("ProbeWindow"), first);
    EXPECT_EQ(first->windowTitle(), "изменено");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(loaded, 1);

    first->close();
    ui::settle();
    EXPECT_EQ(tk::Registry::instance().find("ProbeWindow"), nullptr);
    tk::Window* again = tk::show("ProbeWindow");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->windowTitle(), "Проба");
    EXPECT_EQ(built, 2);
}

TEST_F(Registry, UnknownWindowOpensNothing) { EXPECT_EQ(tk::show("NoSuchWindow"), nullptr); }

TEST_F(Registry, EndClosesEveryWindow) {
    tk::show("ProbeWindow");
    tk::show("Swod");
    tk::Registry::instance().end();
    ui::settle();
    EXPECT_EQ(tk::Registry::instance().find("ProbeWindow"), nullptr);
    EXPECT_EQ(tk::Registry::instance().find("Swod"), nullptr);
    EXPECT_EQ(tk::show("ProbeWindow"), nullptr) << "nothing opens while the program ends";
}

TEST(ListBox, SelectingFromCodeRaisesClickOnceAndOutOfRangeIsSilent) {
    tk::ListBox list(nullptr, "Список1");
    QSignalSpy clicks(&list, &tk::ListBox::clicked);
    EXPECT_FALSE(list.setListIndex(0)) << "empty list";
    list.addItems({"    1", "    1,6", "  10"});
    EXPECT_FALSE(list.setListIndex(3));
    EXPECT_FALSE(list.setListIndex(-1));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(list.text(), "");

    EXPECT_TRUE(list.setListIndex(1));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.text(), "    1,6");
    EXPECT_TRUE(list.setListIndex(1)) << "selecting the selected entry raises Click too";
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(list.setText("  10"));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_FALSE(list.setText("10")) << "assigning the text matches exactly";
    EXPECT_EQ(clicks.count(), 3);
    list.clear();
    EXPECT_EQ(clicks.count(), 3) << "clearing raises nothing";
}

TEST(ListBox, UserSelectionRaisesClickAndTypingSelectsNothing) {
    tk::ListBox list(nullptr, "D");
    list.addItems({"      3", "      4", "      5"});
    tk::installFiltr(&list);
    list.resize(80, 120);
    list.show();
    list.setListIndex(0);
    QSignalSpy clicks(&list, &tk::ListBox::clicked);

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.text(), "      4");
    EXPECT_EQ(clicks.count(), 1);

    QTest::keyClicks(&list, "5");
    EXPECT_EQ(list.text(), "      4") << "a typed digit neither selects nor clicks";
    EXPECT_EQ(clicks.count(), 1);

    const QRect third = list.entryRect(2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(list.text(), "      5");
    EXPECT_EQ(clicks.count(), 2);
}

// Taking the focus (Tab, a window raised) chooses nothing in a list without a selection.
TEST(ListBox, FocusChoosesNothing) {
    tk::ListBox list;
    list.addItems({"  10", "  12"});
    int clicks = 0;
    QObject::connect(&list, &tk::ListBox::clicked, [&] { ++clicks; });
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &focus);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.listIndex(), 0) << "the arrow key still chooses";
    EXPECT_EQ(clicks, 1);
}

// The list box is drawn, scrolled and moved by keys, clicks and the wheel exactly as Qt's own list
// widget set up alike: one after the other, both take each step with the focus, and after each
// they must have the same entry chosen, the same scroll bar and the same pixels at 1x, 1.5x and 2x.
TEST(ListBox, LooksAndMovesAsQtsListWidget) {
    QWidget window;
    window.resize(300, 200);
    auto* ours = new tk::ListBox(&window, "Список1");
    auto* theirs = new QListWidget(&window);
    theirs->setSelectionMode(QAbstractItemView::SingleSelection);
    theirs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theirs->setUniformItemSizes(true);
    QStringList entries;
    for (int i = 1; i <= 40; ++i) entries << QString("%1").arg(i * 2.5, 7, 'g', 4);
    std::vector<std::string> kept;
    for (const QString& e : entries) kept.push_back(e.toStdString());
    const std::vector<std::string_view> views(kept.begin(), kept.end());
    ours->setGeometry(0, 0, 90, 125);  // the last entry shown only in part
    theirs->setGeometry(120, 0, 90, 125);
    for (QAbstractScrollArea* l : {static_cast<QAbstractScrollArea*>(ours), static_cast<QAbstractScrollArea*>(theirs)})
        l->setFont(tk::sansSerif(8.25));
    ours->addItems(views);
    theirs->addItems(entries);
    window.show();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(20);
    const auto image = [](QWidget* w, qreal scale) {
        QImage out(w->size() * scale, QImage::Format_ARGB32_Premultiplied);
        out.setDevicePixelRatio(scale);
        out.fill(Qt::white);
        w->render(&out);
        return out;
    };
    using Step = std::function<void(QAbstractScrollArea*)>;
    const auto key = [](Qt::Key k) { return Step([k](QAbstractScrollArea* l) { QTest::keyClick(l, k); }); };
    const auto click = [](int y) {
        return Step([y](QAbstractScrollArea* l) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(20, y));
            QTest::qWait(200);  // the chosen entry is scrolled into view 0.1 s after the double-click time
        });
    };
    const auto wheel = [](int notches) {
        return Step([notches](QAbstractScrollArea* l) {
            const QPoint at(20, 20);
            QWheelEvent e(at, l->viewport()->mapToGlobal(at), {}, QPoint(0, -120 * notches), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(l->viewport(), &e);
        });
    };
    const auto row = [&](int r) {
        return Step([r](QAbstractScrollArea* l) {
            if (auto* o = qobject_cast<tk::ListBox*>(l)) o->setCurrentRow(r);
            else static_cast<QListWidget*>(l)->setCurrentRow(r);
        });
    };
    const std::vector<std::pair<const char*, Step>> steps = {
        {"row 3", row(3)}, {"down", key(Qt::Key_Down)}, {"page down", key(Qt::Key_PageDown)},
        {"page down", key(Qt::Key_PageDown)}, {"up", key(Qt::Key_Up)}, {"end", key(Qt::Key_End)},
        {"down at the end", key(Qt::Key_Down)}, {"page up", key(Qt::Key_PageUp)}, {"page up", key(Qt::Key_PageUp)},
        {"home", key(Qt::Key_Home)}, {"up at the top", key(Qt::Key_Up)}, {"left", key(Qt::Key_Left)},
        {"click the second entry", click(20)}, {"click the part-shown last entry", click(120)},
        {"click below the entries' middle", click(70)}, {"wheel down", wheel(2)}, {"wheel up", wheel(-1)},
        {"row 39 from code", row(39)}, {"row 0 from code", row(0)}, {"row 20 from code", row(20)},
        {"none", row(-1)},
    };
    for (const auto& [what, step] : steps) {
        QImage drawn[2][3];
        for (int i : {0, 1}) {
            QAbstractScrollArea* l = i ? static_cast<QAbstractScrollArea*>(theirs) : ours;
            l->setFocus(Qt::TabFocusReason);
            step(l);
            QCoreApplication::processEvents();
            drawn[i][0] = image(l, 1);
            drawn[i][1] = image(l, 2);
            drawn[i][2] = image(l, 1.5);
        }
        EXPECT_EQ(ours->currentRow(), theirs->currentRow()) << what;
        EXPECT_EQ(ours->verticalScrollBar()->value(), theirs->verticalScrollBar()->value()) << what;
        EXPECT_EQ(ours->verticalScrollBar()->maximum(), theirs->verticalScrollBar()->maximum()) << what;
        EXPECT_EQ(ours->verticalScrollBar()->pageStep(), theirs->verticalScrollBar()->pageStep()) << what;
        EXPECT_TRUE(drawn[0][0] == drawn[1][0]) << what << " at 1x";
        EXPECT_TRUE(drawn[0][1] == drawn[1][1]) << what << " at 2x";
        EXPECT_TRUE(drawn[0][2] == drawn[1][2]) << what << " at 1.5x";
    }
    // Without the focus, in an inactive window, disabled, and with few entries and no scroll bar.
    window.setFocus();
    const auto same = [&](const char* what) {
        QCoreApplication::processEvents();
        for (const qreal scale : {1.0, 1.5, 2.0}) EXPECT_TRUE(image(ours, scale) == image(theirs, scale)) << what << scale;
    };
    same("without the focus");
    QApplication::setActiveWindow(nullptr);
    same("inactive");
    ours->setEnabled(false);
    theirs->setEnabled(false);
    same("disabled");
    ours->setEnabled(true);
    theirs->setEnabled(true);
    ours->clear();
    theirs->clear();
    same("emptied");
    ours->addItems({"  10", "  12,5"});
    theirs->addItems({"  10", "  12,5"});
    ours->setCurrentRow(1);
    theirs->setCurrentRow(1);
    same("two entries");
    QApplication::setDoubleClickInterval(interval);
}

// Dragging the choice to the bottom edge scrolls the list and the choice follows the mouse, until
// the end; letting go stops it.
TEST(ListBox, DraggingToAnEdgeScrolls) {
    tk::ListBox list;
    std::vector<std::string> kept;
    for (int i = 1; i <= 30; ++i) kept.push_back(std::to_string(i * 10));
    list.addItems(std::vector<std::string_view>(kept.begin(), kept.end()));
    list.resize(80, 100);
    list.show();
    QCoreApplication::processEvents();
    QWidget* area = list.viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(list.currentRow(), 0);
    const QPoint edge(20, area->height() - 14);  // on a whole entry, inside the edge's margin
    const int under = list.entryAt(edge);
    QMouseEvent move(QEvent::MouseMove, edge, area->mapToGlobal(edge), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(area, &move);
    EXPECT_EQ(list.currentRow(), under) << "the choice follows the mouse";
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    QApplication::sendEvent(area, &move);  // the mouse stays at the edge
    QElapsedTimer waited;
    waited.start();
    while (list.verticalScrollBar()->value() < list.verticalScrollBar()->maximum() && waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_EQ(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum()) << "scrolled to the end";
    EXPECT_EQ(list.currentRow(), list.entryAt(edge));
    EXPECT_GT(list.currentRow(), under);
    QTest::mouseRelease(area, Qt::LeftButton, {}, edge);
    list.verticalScrollBar()->setValue(0);
    QTest::qWait(100);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0) << "letting go stops the scrolling";
}

// A screen reader meets a list with its entries as list items, the chosen one selected, and can
// choose one.
TEST(ListBox, ScreenReaderReadsAndChoosesEntries) {
    QWidget window;
    auto* list = new tk::ListBox(&window, "D");
    list->setGeometry(0, 0, 80, 20);  // shows about one entry
    list->addItems({"      3", "      4", "      5"});
    window.show();
    QCoreApplication::processEvents();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::List);
    ASSERT_EQ(node->childCount(), 3);
    QAccessibleInterface* second = node->child(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->role(), QAccessible::ListItem);
    EXPECT_EQ(second->text(QAccessible::Name), "4");
    EXPECT_EQ(node->indexOfChild(second), 1);
    EXPECT_FALSE(second->state().selected);
    EXPECT_TRUE(node->child(2)->state().offscreen) << "scrolled out of view";

    int clicks = 0;
    QObject::connect(list, &tk::ListBox::clicked, [&] { ++clicks; });
    ASSERT_NE(second->actionInterface(), nullptr);
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(list->text(), "      4");
    EXPECT_EQ(clicks, 1) << "a choice by a screen reader is the user's";
    EXPECT_TRUE(second->state().selected);
    list->setFocus();
    EXPECT_EQ(node->focusChild(), second);
    list->clear();
    EXPECT_EQ(node->childCount(), 0);
    EXPECT_TRUE(second->text(QAccessible::Name).isEmpty()) << "an entry gone says nothing";
}

// Activating or deactivating the window repaints a list when it shows a chosen entry (drawn in
// the colours of an active or an inactive window), and only then.
TEST(ListBox, WindowActivationRepaintsAChosenEntry) {
    QWidget window;
    auto* list = new tk::ListBox(&window);
    list->setGeometry(0, 0, 100, 60);
    list->addItems({"  10", "  12"});
    auto* edit = new QLineEdit(&window);  // holds the focus
    edit->setGeometry(0, 80, 100, 20);
    edit->setFocus();
    window.show();
    QCoreApplication::processEvents();
    struct Paints : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    list->viewport()->installEventFilter(&paints);
    const auto repaintedOn = [&](QWidget* active) {
        paints.n = 0;
        QApplication::setActiveWindow(active);
        QCoreApplication::processEvents();
        return paints.n > 0;
    };
    EXPECT_FALSE(repaintedOn(&window));
    EXPECT_FALSE(repaintedOn(nullptr));
    list->setCurrentRow(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(repaintedOn(&window));
    EXPECT_TRUE(repaintedOn(nullptr));
}

// A drop-down's list is made when it first opens; it is then the list Qt makes for an editable
// drop-down: the same look (scrolled, as eight of twelve entries show), scroll bar and delegate.
TEST(ComboBox, OpenedListIsTheListOfAnEditableDropDown) {
    QWidget window;
    auto* ours = new tk::ComboBox(&window, "Комбо1");
    auto* theirs = new QComboBox(&window);
    theirs->setEditable(true);
    theirs->setInsertPolicy(QComboBox::NoInsert);
    theirs->setMaxVisibleItems(8);
    QStringList entries;
    for (int i = 1; i <= 12; ++i) entries << QString("Зернистость %1").arg(i * 10);
    for (QComboBox* c : {static_cast<QComboBox*>(ours), theirs}) {
        c->addItems(entries);
        c->setGeometry(0, 0, 140, 22);
        c->setCurrentIndex(3);
    }
    window.resize(200, 60);
    window.show();
    const auto opened = [](QComboBox* c) {
        c->raise();
        c->showPopup();
        QCoreApplication::processEvents();
        const QImage shot = c->view()->window()->grab().toImage();
        c->hidePopup();
        QCoreApplication::processEvents();
        return std::tuple{shot, c->view()->verticalScrollBarPolicy(),
                          QString(c->itemDelegate()->metaObject()->className()), c->view()->currentIndex().row()};
    };
    EXPECT_EQ(opened(ours), opened(theirs));
}

// A drop-down keeps its entries as texts alone; filled, added to, edited, emptied and searched,
// they behave as the entries of Qt's own editable drop-down.
TEST(ComboBox, EntriesBehaveAsQtsOwn) {
    tk::ComboBox ours(nullptr, "Комбо1");
    QComboBox theirs;
    theirs.setEditable(true);
    theirs.setInsertPolicy(QComboBox::NoInsert);
    QSignalSpy ourChanges(&ours, &QComboBox::currentIndexChanged), theirChanges(&theirs, &QComboBox::currentIndexChanged);
    const std::vector<std::string_view> first{"16", "20", "25"};
    const std::vector<std::function<void(QComboBox&)>> steps{
        [&](QComboBox& c) { &c == &ours ? ours.addItems(first) : c.addItems({"16", "20", "25"}); },
        [](QComboBox& c) { c.addItem("32"); },
        [](QComboBox& c) { c.insertItem(0, "12"); },
        [](QComboBox& c) { c.setCurrentIndex(2); },
        [](QComboBox& c) { c.setItemText(2, "20А"); },
        [](QComboBox& c) { c.removeItem(0); },
        [](QComboBox& c) { c.setCurrentIndex(-1); },
        [](QComboBox& c) { c.clear(); },
        [](QComboBox& c) { c.addItems({"40", "50"}); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i](ours);
        steps[i](theirs);
        SCOPED_TRACE(i);
        ASSERT_EQ(ours.count(), theirs.count());
        EXPECT_EQ(ours.currentIndex(), theirs.currentIndex());
        EXPECT_EQ(ours.currentText(), theirs.currentText());
        EXPECT_EQ(ourChanges.count(), theirChanges.count());
        for (int e = 0; e < ours.count(); ++e) {
            EXPECT_EQ(ours.itemText(e), theirs.itemText(e));
            EXPECT_EQ(ours.model()->flags(ours.model()->index(e, 0)), theirs.model()->flags(theirs.model()->index(e, 0)));
            EXPECT_EQ(ours.findText(theirs.itemText(e)), e);
        }
        EXPECT_EQ(ours.findText("нет"), -1);
    }
}

TEST(ComboBox, AssigningTextRaisesNothingSelectingRaisesClick) {
    tk::ComboBox combo(nullptr, "Комбо1");
    // Typing completes nothing: the completer lent while the line edit was made went back.
    ASSERT_NE(combo.lineEdit(), nullptr);
    EXPECT_EQ(combo.lineEdit()->completer(), nullptr);
    combo.addItems({"Абразив", "Бакелит", "Гранат"});
    tk::installFiltr(&combo);
    combo.show();
    QSignalSpy clicks(&combo, &tk::ComboBox::clicked);

    combo.setText("Комбо1");
    EXPECT_EQ(combo.text(), "Комбо1");
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(combo.setListIndex(5));
    EXPECT_TRUE(combo.setListIndex(0));
    EXPECT_EQ(combo.text(), "Абразив");
    EXPECT_EQ(clicks.count(), 1);

    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.text(), "Бакелит");
    EXPECT_EQ(clicks.count(), 2);

    ui::type(&combo, "xyz1 Б");
    EXPECT_EQ(combo.text(), "Бакелит") << "typed characters are swallowed";
    QTest::keyClick(&combo, Qt::Key_End);
    QTest::keyClick(&combo, Qt::Key_Backspace);
    EXPECT_EQ(combo.text(), "Бакели") << "Backspace reaches the edit field";
    EXPECT_EQ(clicks.count(), 2);
}

TEST(ComboBox, EditedTextEqualToAnEntryChoosesNothingWhenEditingEnds) {
    // "Связка органическая" shortened by Backspace reads "Связка", another entry; neither
    // Return nor leaving the field may choose it.
    QWidget window;
    auto* combo = new tk::ComboBox(&window, "Комбо1");
    combo->addItems({"Связка", "Связка органическая"});
    tk::installFiltr(combo);
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    combo->setListIndex(1);
    QSignalSpy clicks(combo, &tk::ComboBox::clicked);

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);
    for (int i = 0; i < 13; ++i) QTest::keyClick(combo, Qt::Key_Backspace);
    ASSERT_EQ(combo->text(), "Связка");
    QTest::keyClick(combo, Qt::Key_Return);
    QTest::keyClick(combo, Qt::Key_Tab);
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(combo->listIndex(), 1);
    EXPECT_EQ(combo->text(), "Связка");
}

TEST(Filtr, PassesBackspaceAndTheAllowedCharactersOnly) {
    const QString digits = "1234567890.,";
    struct Case {
        char32_t code;
        QString allowed;
        char32_t result;
    } cases[] = {
        {'a', "", 0},     {'5', "", 0},        {8, "", 8},          {8, digits, 8},  {'7', digits, '7'},
        {',', digits, ','}, {'-', digits, 0},  {U'ф', "ф", U'ф'},  {'A', "a", 0},   {' ', "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::Filtr(c.code, c.allowed), c.result) << int(c.code);
}

// What the key filter keeps out cannot come in by paste (shortcuts or the context menu's
// action), a drop or an input method; in a field whose set allows digits those pass.
TEST(Filtr, PasteDropAndInputMethodObeyTheAllowedSet) {
    tk::ComboBox combo(nullptr, "Комбо");
    combo.addItems({"  10", "  12"});
    tk::installFiltr(&combo);
    combo.setListIndex(0);
    QLineEdit numbers;
    tk::installFiltr(&numbers, "1234567890.,");
    numbers.setText("35");

    struct Way {
        const char* name;
        std::function<void(QLineEdit*, const QString&)> put;
    };
    const Way ways[] = {
        {"Ctrl+V", [](QLineEdit* e, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert", [](QLineEdit* e, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu", [](QLineEdit* e, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), e->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(e, &menuEvent);
             const auto menus = e->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
             ASSERT_FALSE(menus.isEmpty());
             QMenu* menu = menus.last();  // the one this event opened
             QAction* paste = menu->findChild<QAction*>("edit-paste");
             ASSERT_NE(paste, nullptr);
             paste->trigger();
             delete menu;
         }},
        {"drop", [](QLineEdit* e, const QString& t) {
             QMimeData mime;
             mime.setText(t);
             const QPointF at(e->width() - 2, e->height() / 2);
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
             QApplication::sendEvent(e, &enter);
             QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
             QApplication::sendEvent(e, &drop);
         }},
        {"input method", [](QLineEdit* e, const QString& t) {
             QInputMethodEvent ime;
             ime.setCommitString(t);
             QApplication::sendEvent(e, &ime);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QLineEdit* edit = combo.lineEdit();
        edit->end(false);
        way.put(edit, "5б");
        EXPECT_EQ(combo.text(), "  10") << "the drop-down takes nothing typed or pasted";
        EXPECT_EQ(combo.listIndex(), 0);
        numbers.end(false);
        way.put(&numbers, "x");
        EXPECT_EQ(numbers.text(), "35");
        way.put(&numbers, ",5");
        EXPECT_EQ(numbers.text(), "35,5");
        numbers.setText("35");
        combo.setListIndex(0);
    }
}

// Colours set at once are the colours set one after the other; no colour leaves a control to
// take its colours from its frame, then and later.
TEST(Colours, BothAtOnceAsOneAfterTheOtherAndNoneLeavesTheFramesColours) {
    QWidget frame;
    tk::setBackground(&frame, QColor(255, 255, 200));
    auto* once = new QLabel("а", &frame);
    auto* twice = new QLabel("б", &frame);
    auto* none = new QLabel("в", &frame);
    tk::setColours(once, QColor(10, 20, 30), QColor(200, 0, 0));
    tk::setBackground(twice, QColor(10, 20, 30));
    tk::setForeground(twice, QColor(200, 0, 0));
    EXPECT_TRUE(once->palette() == twice->palette());
    EXPECT_EQ(once->autoFillBackground(), twice->autoFillBackground());
    tk::setColours(none, QColor(), QColor());
    tk::setColours(&frame, QColor(0, 128, 0), QColor(0, 0, 160));
    EXPECT_EQ(none->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(none->palette().color(QPalette::WindowText), QColor(0, 0, 160));
    EXPECT_FALSE(none->autoFillBackground());
    EXPECT_EQ(once->palette().color(QPalette::Window), QColor(10, 20, 30));
}

// Controls coloured alike share one palette, and each shows what Qt's own palettes give, in
// whatever order a window and its frames are coloured: a palette set with only the roles it
// changes, the rest taken from the parent's then and later.
TEST(Colours, SharedPalettesShowWhatQtsOwnGiveInAnyOrder) {
    struct Tree {  // a window, a frame in it and controls of each kind, one deeper in a second frame
        QWidget window;
        QWidget* frame = new QWidget(&window);
        QWidget* inner = new QWidget(frame);
        std::vector<QWidget*> nodes{&window, frame, inner, new QLabel("а", frame), new QLabel("б", frame),
                                    new QPushButton("в", frame), new QLineEdit(frame), new QLabel("г", inner)};
    };
    const auto qtWay = [](QWidget* w, const QColor& background, const QColor& foreground) {
        QPalette p = w->palette();
        if (background.isValid()) {
            if (qobject_cast<QPushButton*>(w)) p.setColor(QPalette::Button, background);
            else if (qobject_cast<QLineEdit*>(w)) p.setColor(QPalette::Base, background);
            else p.setColor(QPalette::Window, background), w->setAutoFillBackground(true);
        }
        if (foreground.isValid())
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, foreground);
        w->setPalette(p);
    };
    struct Step {
        int node;
        QColor background, foreground;
    };
    const QColor yellow(255, 255, 200), green(0, 128, 0), blue(0, 0, 160), red(200, 0, 0), grey(240, 240, 240);
    const QColor hsv = QColor::fromHsvF(0.3f, 0.33f, 0.77f);  // not kept under its RGB value
    const std::vector<std::vector<Step>> orders{
        {{0, yellow, {}}, {1, green, blue}, {3, {}, red}, {4, {}, red}, {5, grey, red}, {6, grey, {}}, {7, {}, red}},
        {{7, {}, red}, {6, grey, {}}, {5, grey, red}, {4, {}, red}, {3, {}, red}, {1, green, blue}, {0, yellow, {}}},
        {{3, yellow, {}}, {3, {}, red}, {1, {}, blue}, {3, green, {}}, {2, grey, {}}, {0, {}, green}, {1, red, {}}},
        {{4, hsv, {}}, {3, {}, hsv}, {1, green, {}}, {4, {}, red}, {0, {}, blue}, {2, hsv, hsv}, {7, grey, {}}, {1, yellow, {}}},
    };
    for (size_t o = 0; o < orders.size(); ++o) {
        Tree ours, qts;
        for (const Step& s : orders[o]) {
            tk::setColours(ours.nodes[s.node], s.background, s.foreground);
            qtWay(qts.nodes[s.node], s.background, s.foreground);
        }
        for (size_t n = 0; n < ours.nodes.size(); ++n) {
            EXPECT_EQ(ours.nodes[n]->autoFillBackground(), qts.nodes[n]->autoFillBackground()) << o << " " << n;
            for (int g = 0; g < QPalette::NColorGroups; ++g)
                for (int r = 0; r < QPalette::NColorRoles; ++r) {
                    const auto group = QPalette::ColorGroup(g);
                    const auto role = QPalette::ColorRole(r);
                    ASSERT_EQ(ours.nodes[n]->palette().color(group, role), qts.nodes[n]->palette().color(group, role))
                        << "order " << o << ", control " << n << ", group " << g << ", role " << r;
                }
        }
        if (o < 2) EXPECT_EQ(ours.nodes[3]->palette().cacheKey() >> 32, ours.nodes[4]->palette().cacheKey() >> 32);
    }
}

TEST(Twips, FifteenTwipsMakeOnePixelRoundedHalfUp) {
    const int cases[][2] = {{0, 0}, {15, 1}, {7, 0}, {8, 1}, {112, 7}, {113, 8}, {6645, 443}, {5760, 384}};
    for (const auto& c : cases) EXPECT_EQ(tk::tw(c[0]), c[1]) << c[0];
}

namespace {

int opaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

}  // namespace

TEST(Pictures, RenderedOnAWorkerTheyMatchThoseRenderedInPlace) {
    const QString wheel = ":/avtor/wheel.svg";
    tk::prerender({{wheel, QSize(93, 93), 45.0}, {wheel, QSize(93, 93), 45.0}});
    const QImage early = tk::picture(wheel, QSize(93, 93), 45.0);
    ASSERT_EQ(early.size(), QSize(93, 93));
    EXPECT_GT(opaquePixels(early), 93 * 93 / 2) << "the wheel fills most of its box";
    EXPECT_EQ(early, tk::picture(wheel, QSize(93, 93), 45.0));
    EXPECT_NE(early, tk::picture(wheel, QSize(93, 93), 90.0)) << "a turned wheel looks different";
    EXPECT_EQ(tk::picture(wheel, QSize(186, 186)).size(), QSize(186, 186)) << "a box per screen scale";
    EXPECT_EQ(opaquePixels(tk::picture(":/no/such.svg", QSize(20, 20))), 0) << "a missing picture draws nothing";
}

TEST(Pictures, IconIsDrawnAtTheSizeAskedFor) {
    const QIcon icon = tk::vectorIcon(":/icons/shlifariy.svg");
    for (int size : {16, 32, 256}) {
        const QPixmap p = icon.pixmap(QSize(size, size));
        EXPECT_EQ(p.size(), QSize(size, size));
        EXPECT_GT(opaquePixels(p.toImage()), size * size / 3) << size;
    }
}

TEST(StoredPictures, RunsGiveBackEveryPixelAndRefuseWhatIsNotAWholePicture) {
    QImage image(7, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int x = 0; x < 7; ++x) image.setPixel(x, 2, qRgba(x * 30, 0, 0, 255));  // pixels as they are
    image.setPixel(6, 4, qRgba(0, 0, 0, 128));                                     // a run cut short at the end
    // The same picture with more colours than fit an index of a byte (two bytes a pixel), and one
    // with more than fit two (a pixel stored as a word).
    QImage many = image.scaled(60, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (y % 3 != 1) many.setPixel(x, y, qRgba(x % 20 * 12, y % 20 * 12, 40, 255));
    QImage most = image.scaled(330, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 330; ++x)
            if (y % 3 != 1) most.setPixel(x, y, qRgba(x % 256, y % 256, x / 256 * 100 + y / 256 * 10, 255));
    // Each with the bytes of a colour index in its store (none: pixels as words).
    const std::pair<QImage, int> pictures[] = {{image, 1}, {many, 2}, {most, 0}};
    for (const auto& [picture, expectedIndexBytes] : pictures) {
        const QByteArray stored = tk::encodeRuns(picture);
        const bool indexed = stored.startsWith("SLHI");
        EXPECT_EQ(indexed, expectedIndexBytes > 0);
        EXPECT_EQ(tk::decodeRuns(stored), picture);
        EXPECT_LT(stored.size(), picture.width() * picture.height() * 4) << "runs of one colour take one pixel each";

        // Where the runs start, and a store of the header with `runs` for runs (as numbers), then `tail`.
        const int colours = indexed ? qFromLittleEndian<quint32>(stored.constData() + 12) : 0;
        const int indexBytes = colours > 256 ? 2 : 1;
        const qsizetype head = indexed ? 16 + 4 * colours : 12;
        const auto with = [&](std::initializer_list<quint32> runs, QByteArray tail = {}) {
            QByteArray out = stored.left(head);
            for (quint32 v : runs) {
                if (!indexed) {
                    const quint32 le = qToLittleEndian(v);
                    out.append(reinterpret_cast<const char*>(&le), 4);
                    continue;
                }
                for (; v >= 0x80; v >>= 7) out.append(char(0x80 | (v & 0x7f)));
                out.append(char(v));
            }
            return out + tail;
        };
        const auto index = [&](int i) { return QByteArray(1, char(i & 0xff)) + QByteArray(indexBytes - 1, char(i >> 8)); };
        const quint32 pixels = picture.width() * picture.height();
        const QByteArray broken[] = {
            stored.chopped(1),                    // the last pixel cut short
            stored + QByteArray(4, '\0'),         // something after the picture
            QByteArray("XXXX") + stored.mid(4),   // not this form at all
            stored.left(12),                      // a header without pixels
            QByteArray(),
            // The first run claims more pixels than the picture has.
            indexed ? with({(pixels + 1) << 2 | 1}, index(0)) : with({0x80000000u | (pixels + 1), 0}),
            // "As the row above" in the first row.
            indexed ? with({2 << 2 | 2}) : with({0x40000000u | 2}),
        };
        for (const QByteArray& b : broken) EXPECT_TRUE(tk::decodeRuns(b).isNull()) << b.size();
        if (indexed) {
            EXPECT_EQ(indexBytes, expectedIndexBytes);
            EXPECT_TRUE(tk::decodeRuns(with({pixels << 2 | 1}, index(colours))).isNull()) << "a colour beyond the table";
            EXPECT_TRUE(tk::decodeRuns(with({pixels << 2}, index(colours).repeated(pixels))).isNull()) << "the same, as they are";
            QImage plain(picture.size(), QImage::Format_ARGB32_Premultiplied);
            plain.fill(picture.pixelColor(0, 0));  // the first colour met
            EXPECT_EQ(tk::decodeRuns(with({pixels << 2 | 1}, index(0))), plain) << "one run of the first colour";
        }
    }

    // Rows alike (a vertical bar: every row the same mix of colours) take a word a row or less.
    QImage bar(9, 200, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x) bar.setPixel(x, y, qRgba(x * 25, y < 100 ? 0 : 90, 7 * x, 255));
    bar.setPixel(4, 150, qRgba(1, 2, 3, 255));  // one pixel unlike the row above
    const QByteArray barStored = tk::encodeRuns(bar);
    EXPECT_EQ(tk::decodeRuns(barStored), bar);
    EXPECT_LT(barStored.size(), 9 * 4 * 8) << "a few rows' worth for the whole bar";

    // A picture of few colours and no runs (smoothed edges) takes about a byte a pixel.
    QImage noise(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) noise.setPixel(x, y, qRgba((x * 7 + y * 13) % 16 * 16, 0, 0, 255));
    const QByteArray noiseStored = tk::encodeRuns(noise);
    EXPECT_EQ(tk::decodeRuns(noiseStored), noise);
    EXPECT_LT(noiseStored.size(), 64 * 64 * 5 / 4);
}

// Every picture stored at build time is the picture its vector source renders, so a stored one
// can neither go stale nor differ from what another screen scale shows.
TEST(StoredPictures, AreWhatRenderingTheVectorSourceGives) {
    static const QRegularExpression name(R"(^:/baked/([\d.]+)/(.+\.svg)@(\d+)x(\d+)(?:r([-\d.]+))?\.argb$)");
    int checked = 0;
    for (QDirIterator it(":/baked", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QRegularExpressionMatch m = name.match(it.next());
        if (!m.hasMatch()) continue;
        const double scale = m.captured(1).toDouble();
        const QString path = ":/" + m.captured(2);
        const QSize box(m.captured(3).toInt(), m.captured(4).toInt());
        const double angle = m.captured(5).isEmpty() ? 0.0 : m.captured(5).toDouble();
        const QImage stored = tk::bakedPicture(path, box, angle, scale);
        ASSERT_FALSE(stored.isNull()) << it.filePath().toStdString();
        EXPECT_EQ(stored, tk::renderVector(path, box, angle)) << it.filePath().toStdString();
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "built without stored pictures";
    EXPECT_GT(checked, 40 * 3) << "every vector picture at the three screen scales";
}

// Faces of drop-downs and buttons stored when the program was built stand in for drawing them:
// windows full of them look the same either way, and a stored face is found under its own key only.
TEST(StoredFaces, WindowsLookTheSameWithTheFacesDrawnOrStored) {
    int stored = 0;
    for (QDirIterator it(":/baked", QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        stored += it.next().contains("/faces/");
    if (stored == 0) GTEST_SKIP() << "built without stored pictures";
    const auto look = [](const char* window, bool useStored) {
        tk::useStoredFaces(useStored);
        QWidget* w = tk::show(window);
        const QImage image = w ? w->grab().toImage() : QImage();
        if (w) w->close();
        ui::settle();
        return image;
    };
    for (const char* window : {"Swod", "Skorost", "Zwuk", "F_konus", "Klass"}) {
        const QImage drawn = look(window, false);
        ASSERT_FALSE(drawn.isNull()) << window;
        EXPECT_EQ(look(window, true), drawn) << window;
    }
    tk::useStoredFaces(true);
    EXPECT_TRUE(tk::bakedFace("no such face", 1.0).isNull());
}

// Every picture a window holds is stored at build time, those waiting hidden to be shown too
// (the frames of the About window's animation): none is rendered from its vector source.
TEST(StoredPictures, EveryPictureAWindowHoldsIsStoredHiddenOnesToo) {
    if (QDirIterator(":/baked", QDir::Files, QDirIterator::Subdirectories).hasNext() == false)
        GTEST_SKIP() << "built without stored pictures";
    int checked = 0;
    for (const QString& name : tk::Registry::instance().names()) {
        QWidget* w = tk::show(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        for (const tk::Picture* p : w->findChildren<tk::Picture*>()) {
            if (p->path().isEmpty()) continue;
            const QSize box = tk::deviceSize(p->pictureRect().size(), 1.0);
            EXPECT_FALSE(tk::bakedPicture(p->path(), box, p->angle(), 1.0).isNull())
                << name.toStdString() << " " << p->objectName().toStdString() << " " << p->path().toStdString() << " at "
                << p->angle() << (p->isVisible() ? "" : ", hidden");
            ++checked;
        }
    }
    EXPECT_GE(checked, 37) << "the pictures of the windows, the About window's eight frames among them";
}

TEST(StoredPictures, AnUnstoredSizeIsRenderedFromTheVectorSource) {
    const QImage odd = tk::picture(":/swod/primer.svg", QSize(77, 61));
    EXPECT_TRUE(tk::bakedPicture(":/swod/primer.svg", QSize(77, 61), 0.0, 1.0).isNull());
    ASSERT_EQ(odd.size(), QSize(77, 61));
    EXPECT_GT(opaquePixels(odd), 77 * 61 / 3);
}

TEST(Style, GroupBoxFrameIsTheBaseStylesFrame) {
    std::unique_ptr<QStyle> ours(tk::createStyle()), base(QStyleFactory::create("Fusion"));
    const auto drawn = [](QGroupBox& box, QStyle* style, qreal scale) {
        box.setStyle(style);
        QImage image(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        box.render(&image);
        return image;
    };
    for (const QString& title : {QString("Основные термины"), QString()})
        for (const QSize size : {QSize(300, 120), QSize(301, 37), QSize(60, 15)})  // the last too low for its sides
            for (const qreal scale : {1.0, 1.5, 2.0}) {
                QGroupBox box(title);
                box.resize(size);
                const QImage expected = drawn(box, base.get(), scale);
                EXPECT_EQ(drawn(box, ours.get(), scale), expected) << title.toStdString() << " " << size.width() << " " << scale;
            }
}

// The clear button of a line edit (the search's input line) shows the base style's icon.
TEST(Style, ClearButtonIsTheBaseStylesButton) {
    std::unique_ptr<QStyle> ours(tk::createStyle()), base(QStyleFactory::create("Fusion"));
    const auto drawn = [](QStyle* style, qreal scale) {
        QLineEdit edit("корунд");
        edit.setStyle(style);
        edit.setClearButtonEnabled(true);
        edit.resize(160, 24);
        QImage image(edit.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        edit.render(&image);
        return image;
    };
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const QImage expected = drawn(base.get(), scale);
        EXPECT_EQ(drawn(ours.get(), scale), expected) << scale;
    }
}

// A plain box frame (framed labels, cells) is the base style's frame: at 1x, 1.5x and 2x, at odd
// and even places, one and two lines wide, in the label's own colour.
TEST(Style, PlainBoxFramesAreTheBaseStylesFrames) {
    std::unique_ptr<QStyle> ours(tk::createStyle()), base(QStyleFactory::create("Fusion"));
    QWidget parent;
    parent.resize(120, 70);
    auto* label = new QLabel("Зернистость", &parent);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    tk::setForeground(label, QColor(64, 0, 0));
    const auto drawn = [&](QStyle* style, qreal scale) {
        label->setStyle(style);
        QImage image(parent.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        parent.render(&image);
        return image;
    };
    for (const QRect place : {QRect(3, 5, 81, 21), QRect(4, 6, 80, 40), QRect(1, 1, 3, 3)})
        for (const int width : {1, 2})
            for (const qreal scale : {1.0, 1.5, 2.0}) {
                label->setGeometry(place);
                label->setLineWidth(width);
                const QImage expected = drawn(base.get(), scale);
                EXPECT_EQ(drawn(ours.get(), scale), expected) << place.x() << " " << place.width() << " " << width << " " << scale;
            }
}

// Faces kept by the style are the base style's pixels, and a face is never taken for a control
// that differs from it only in colour, state or size.
TEST(Style, KeptFacesOfDropDownsAndButtonsAreTheBaseStylesFaces) {
    std::unique_ptr<QStyle> ours(tk::createStyle()), base(QStyleFactory::create("Fusion"));
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->addItems({"1", "2"});
    auto* button = new QPushButton("Выход", &window);
    button->move(0, 40);
    window.resize(200, 80);
    const auto grabs = [&](QStyle* style) {
        QImage shots[2];
        for (QImage& shot : shots) {  // the second is drawn from what the first kept
            combo->setStyle(style);
            button->setStyle(style);
            shot = window.grab().toImage();
        }
        return std::pair{shots[0], shots[1]};
    };
    for (const QColor colour : {QColor(Qt::white), QColor(255, 255, 192), QColor(192, 255, 255)})
        for (const bool editable : {true, false})
            for (const bool enabled : {true, false})
                for (const int width : {120, 121, 61, 200}) {  // the later ones widened from the first
                    SCOPED_TRACE(colour.name().toStdString() + (editable ? " editable" : "") + (enabled ? "" : " disabled") +
                                 " " + std::to_string(width));
                    combo->setEditable(editable);
                    combo->setEnabled(enabled);
                    combo->resize(width, 24);
                    button->resize(width, 24);
                    tk::setBackground(combo, colour);
                    tk::setBackground(button, colour);
                    const QImage expected = grabs(base.get()).first;
                    const auto [first, again] = grabs(ours.get());
                    EXPECT_EQ(first, expected);
                    EXPECT_EQ(again, expected);
                }

    // On a screen of twice the density, drawn straight into images.
    for (const int width : {90, 91, 150}) {
        QStyleOptionComboBox face;
        face.initFrom(combo);
        face.editable = true;
        face.subControls = QStyle::SC_All;
        face.rect = QRect(0, 0, width, 24);
        QStyleOptionButton panel;
        panel.initFrom(button);
        panel.rect = face.rect;
        const auto drawn = [&](QStyle* style) {
            QImage image(QSize(width, 48) * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(Qt::white);
            QPainter p(&image);
            style->drawComplexControl(QStyle::CC_ComboBox, &face, &p, combo);
            p.translate(0, 24);
            style->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &p, button);
            return image;
        };
        EXPECT_EQ(drawn(ours.get()), drawn(base.get())) << width;
    }
}

// Scroll bar faces kept by the style are the base style's, at 1x and 2x, and one is never taken
// for a bar at another place, of another range or state.
TEST(Style, KeptScrollBarFacesAreTheBaseStylesFaces) {
    std::unique_ptr<QStyle> ours(tk::createStyle()), base(QStyleFactory::create("Fusion"));
    QScrollBar bar(Qt::Vertical);
    const auto drawn = [&](QStyle* style, const QStyleOptionSlider& face, qreal scale) {
        QImage image(face.rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter p(&image);
        style->drawComplexControl(QStyle::CC_ScrollBar, &face, &p, &bar);
        return image;
    };
    for (const int maximum : {100, 40})
        for (const int value : {0, 30, 40})
            for (const bool enabled : {true, false})
                for (const qreal scale : {1.0, 2.0}) {
                    bar.setEnabled(enabled);
                    QStyleOptionSlider face;
                    face.initFrom(&bar);
                    face.rect = QRect(0, 0, 16, 180);
                    face.orientation = Qt::Vertical;
                    face.subControls = QStyle::SC_All;
                    face.maximum = maximum;
                    face.sliderPosition = face.sliderValue = value;
                    face.singleStep = 1;
                    face.pageStep = 10;
                    const QImage expected = drawn(base.get(), face, scale);
                    EXPECT_EQ(drawn(ours.get(), face, scale), expected) << maximum << " " << value << " " << enabled << " " << scale;
                    EXPECT_EQ(drawn(ours.get(), face, scale), expected) << "kept: " << maximum << " " << value << " " << enabled;
                }
}

// The style draws an entry of a list itself when it is one line that fits; entries must look
// exactly as the base style draws them: plain, chosen, with the focus, in an inactive or disabled
// list, at 1x and 2x; entries too long for the list (elided), of two lines, or right-aligned included.
TEST(Style, ListEntriesAreTheBaseStylesEntries) {
    std::unique_ptr<QStyle> ours(tk::createStyle()), base(QStyleFactory::create("Fusion"));
    QWidget window;
    const QStringList entries{"  10", "ГОСТ Р 52381-2005", "очень длинная строка списка, которая не помещается",
                              "две\nстроки", "", "P120"};
    // The program's list box, and Qt's list widget with an entry aligned right (as no list box has).
    auto* box = new tk::ListBox(&window, "Список1");
    std::vector<std::string> kept;
    for (const QString& e : entries) kept.push_back(e.toStdString());
    box->addItems(std::vector<std::string_view>(kept.begin(), kept.end()));
    auto* widget = new QListWidget(&window);
    widget->addItems(entries);
    widget->item(5)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    window.resize(120, 150);
    window.show();
    for (QAbstractScrollArea* list : {static_cast<QAbstractScrollArea*>(box), static_cast<QAbstractScrollArea*>(widget)}) {
        list->setGeometry(0, 0, 120, 150);
        list->setFont(tk::sansSerif(8.25));
        list->raise();
        const auto drawn = [&](QStyle* style, qreal scale) {
            list->setStyle(style);
            QImage image(QSize(120, 150) * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            list->render(&image);
            return image;
        };
        for (const bool active : {false, true})
            for (const bool enabled : {true, false})
                for (const int chosen : {-1, 1, 5}) {
                    QApplication::setActiveWindow(active ? &window : nullptr);
                    list->setEnabled(enabled);
                    if (list == box) box->setCurrentRow(chosen);
                    else widget->setCurrentRow(chosen);
                    if (active) list->setFocus(Qt::TabFocusReason);  // the chosen entry wears the focus frame
                    for (const qreal scale : {1.0, 2.0}) {
                        const QImage expected = drawn(base.get(), scale);
                        EXPECT_EQ(drawn(ours.get(), scale), expected)
                            << list->metaObject()->className() << active << enabled << " " << chosen << " " << scale;
                    }
                }
    }
}

// The style places a frame's title and check box itself, measuring the title once; the places must
// be the base style's: titles short, empty and wider than the frame, every alignment, with and
// without a check box, right to left, in two fonts, and asked twice.
TEST(Style, FrameTitlesAreWhereTheBaseStylePutsThem) {
    std::unique_ptr<QStyle> ours(tk::createStyle()), base(QStyleFactory::create("Fusion"));
    QGroupBox box;
    for (const QFont& font : {tk::sansSerif(8.25), tk::font("Times New Roman", 14.25, true, true)}) {
        box.setFont(font);
        for (const QString& title : {QString("Круги"), QString(), QString("Размеры, заключенные в скобках, применять не рекомендуется")})
            for (const Qt::Alignment align : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignCenter})
                for (const bool checkable : {false, true})
                    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
                        for (const int width : {60, 400}) {
                            box.resize(width, 80);
                            QStyleOptionGroupBox o;
                            o.initFrom(&box);
                            o.direction = direction;
                            o.text = title;
                            o.textAlignment = align;
                            o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
                            if (checkable) o.subControls |= QStyle::SC_GroupBoxCheckBox;
                            for (const QStyle::SubControl part : {QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox,
                                                                  QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxContents})
                                for (int asked = 0; asked < 2; ++asked)
                                    EXPECT_EQ(ours->subControlRect(QStyle::CC_GroupBox, &o, part, &box),
                                              base->subControlRect(QStyle::CC_GroupBox, &o, part, &box))
                                        << title.toStdString() << " " << int(align) << checkable << direction << width
                                        << " part " << int(part);
                        }
    }
}

// A small table with what a grid meets: a heading row, a cell merged over two rows and two
// columns, an empty slot, and a cell whose text needs two lines.
namespace grid_fixture {
constexpr data::GridCell kCells[] = {
    {"D", 0, 0}, {"H", 0, 1}, {"T", 0, 2},
    {"merged", 1, 0, 2, 2}, {"один два три четыре", 1, 2},
};
constexpr data::GridTable kTable{kCells, 3, 3, 1};
}  // namespace grid_fixture

TEST(Grid, MergedCellsEmptySlotsAndLinesAreWhereTheTableSays) {
    tk::Grid grid;
    grid.setFont(tk::sansSerif(8.25, false));
    grid.resize(91, 61);  // 30 pixels a slot, and the left and top lines
    grid.setTable(grid_fixture::kTable);
    EXPECT_EQ(grid.cellText(2, 1), "merged");
    EXPECT_EQ(grid.rowSpan(2, 1), 2);
    EXPECT_EQ(grid.columnSpan(1, 1), 2);
    EXPECT_EQ(grid.cellText(2, 2), "");
    EXPECT_EQ(grid.cellText(3, 0), "");
    EXPECT_EQ(grid.cellRect(2, 1), QRect(1, 21, 60, 40));
    EXPECT_EQ(grid.cellRect(2, 2), QRect(61, 41, 30, 20));
    EXPECT_TRUE(grid.cellFont(0).bold());
    EXPECT_FALSE(grid.cellFont(1).bold());

    const QImage shot = grid.grab().toImage();
    const auto at = [&](int x, int y) { return shot.pixelColor(x, y); };
    for (const QPoint line : {QPoint(0, 30), QPoint(45, 0), QPoint(90, 30), QPoint(45, 60), QPoint(30, 20), QPoint(60, 50),
                              QPoint(75, 40)})
        EXPECT_EQ(at(line.x(), line.y()), QColor(Qt::black)) << line.x() << "," << line.y();
    // No line crosses the merged cell, not even a pixel where its inner lines would meet its edge;
    // the text of the narrow cell stays in its cell.
    for (const QPoint inside : {QPoint(30, 23), QPoint(30, 58), QPoint(3, 40), QPoint(58, 40), QPoint(30, 21)})
        EXPECT_EQ(at(inside.x(), inside.y()), QColor(Qt::white)) << inside.x() << "," << inside.y();
    EXPECT_EQ(at(2, 2), QColor(235, 235, 235));  // heading
    EXPECT_EQ(at(75, 50), QColor(Qt::white));    // empty slot

    grid.setCellBackground(QColor(255, 255, 200));
    const QImage coloured = grid.grab().toImage();
    EXPECT_EQ(coloured.pixelColor(2, 2), QColor(255, 255, 200));
    EXPECT_EQ(coloured.pixelColor(30, 23), QColor(255, 255, 200));
}

TEST(Grid, AScreenReaderMeetsATableOfCells) {
    QWidget window;
    auto* grid = new tk::Grid(&window, "Сетка");
    grid->resize(91, 61);
    grid->setTable(grid_fixture::kTable);
    window.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->childCount(), 5);
    QAccessibleTableInterface* t = table->tableInterface();
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->columnCount(), 3);
    QAccessibleInterface* merged = t->cellAt(2, 1);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->text(QAccessible::Name), "merged");
    EXPECT_EQ(merged->role(), QAccessible::Cell);
    EXPECT_EQ(merged, t->cellAt(1, 0));
    EXPECT_EQ(table->indexOfChild(merged), 3);
    ASSERT_NE(merged->tableCellInterface(), nullptr);
    EXPECT_EQ(merged->tableCellInterface()->rowExtent(), 2);
    EXPECT_EQ(merged->tableCellInterface()->columnExtent(), 2);
    const auto heads = merged->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0]->text(QAccessible::Name), "D");
    EXPECT_EQ(t->cellAt(2, 2), nullptr);  // the empty slot
    EXPECT_EQ(table->childAt(grid->mapToGlobal(QPoint(75, 30)).x(), grid->mapToGlobal(QPoint(75, 30)).y())
                  ->text(QAccessible::Name),
              "один два три четыре");
    // A new table is read afresh; cells beyond it are gone.
    constexpr data::GridCell kOne[] = {{"1", 0, 0}};
    grid->setTable({kOne, 1, 1});
    EXPECT_EQ(table->childCount(), 1);
    EXPECT_EQ(t->cellAt(0, 0)->text(QAccessible::Name), "1");
    EXPECT_FALSE(merged->isValid());
}

// A window the user is not working in gives its pixel buffer back, and what the window system
// is given of it afterwards, asked for again (exposed) or after a change, is the window whole.
TEST(Window, AWindowNotActiveGivesBackItsPixelsAndShowsWhole) {
    auto onScreen = [](QWidget* w) {
        return QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage();
    };
    auto painted = [](QWidget* w) { return w->grab().toImage(); };
    Probe a, b;
    auto* label = new QLabel("Проба", &a);
    label->setGeometry(10, 10, 80, 20);
    auto* grid = new tk::Grid(&a);  // its laid-out texts go with the pixels
    grid->setGeometry(5, 35, 91, 61);
    grid->setTable(grid_fixture::kTable);
    a.show();
    QApplication::setActiveWindow(&a);
    ui::settle();
    ASSERT_EQ(onScreen(&a), painted(&a));
    const auto released = [](QWidget* w) { return w->backingStore()->size() != w->size(); };
    EXPECT_FALSE(released(&a)) << "the active window keeps its pixels";

    b.show();
    QApplication::setActiveWindow(&b);
    ui::settle();
    EXPECT_TRUE(released(&a));
    EXPECT_FALSE(released(&b));

    QExposeEvent exposed(QRegion(QRect(QPoint(), a.size())));
    QCoreApplication::sendEvent(a.windowHandle(), &exposed);
    ui::settle();
    EXPECT_EQ(onScreen(&a), painted(&a)) << "exposed";

    QApplication::setActiveWindow(&a);
    ui::settle();
    QApplication::setActiveWindow(&b);
    ui::settle();
    ASSERT_TRUE(released(&a));
    label->setText("Другое");  // a change in a window not active: a piece of it is to be painted
    ui::settle();
    EXPECT_EQ(onScreen(&a), painted(&a)) << "changed";
}
