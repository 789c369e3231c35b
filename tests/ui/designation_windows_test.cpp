// The designation example windows: the row reads as the tool's designation, every explainer
// wears its element's colour and is joined to it by a leader, clicks open the explaining
// windows, the tables show their content, and nothing is clipped or overlaps.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>

#include "toolkit/grid.h"
#include "toolkit/lists.h"
#include "toolkit/toolkit.h"
#include "data/designation_tables.h"
#include "tests/ui/support.h"
#include "families/designation_window.h"

namespace {

// Every window that the examples open; the tests put a stand-in under each name.
const char* const kOpened[] = {"Obozn",   "Marka",  "Zerno",     "Tverdost", "Struktura", "Swjazka",  "Skorost",
                               "Klass",   "Tip41",  "Zwuk",      "Tip_AW",   "Tochn_gol", "Tip_seg",  "Tip_brus",
                               "Klass_brus"};

std::map<QString, int> built;

// An empty tk::Window built under the given name, standing in for each window the examples open.
// Every construction is counted in built.
class Stand_in : public tk::Window {
public:
    explicit Stand_in(const char* name) : tk::Window({name, name, 1500, 1500}) { ++built[name]; }
};

// SetUp keeps a copy of the whole registry, clears the counts, and re-registers every name in
// kOpened with a factory that builds a Stand_in. TearDown runs the base tear down first and only
// then restores the copy. This brings back the real factories for later tests.
class DesignationWindows : public ui::WindowTest {
protected:
    void SetUp() override {
        saved_ = tk::Registry::instance();
        built.clear();
        for (const char* name : kOpened) tk::Registry::instance().add(name, [name] { return new Stand_in(name); });
    }
    void TearDown() override {
        ui::WindowTest::TearDown();
        tk::Registry::instance() = saved_;  // the real windows again
    }

    // Stand-ins built since the counts were last cleared.
    static int opened() {
        // The total over all names. A test compares it before and after a click to see whether
        // anything new was built.
        int n = 0;
        for (const auto& [name, count] : built) n += count;
        return n;
    }

private:
    tk::Registry saved_;
};

// A missing control is recorded as a test failure but still returns null. Callers that go on to
// use the widget must check it themselves, as the explainer test does with ASSERT_TRUE.
QWidget* control(const char* window, const QString& name) {
    QWidget* w = ui::find<QWidget>(window, name);
    EXPECT_NE(w, nullptr) << window << " " << name.toStdString();
    return w;
}

// A push button paints its fill from the Button role, while labels use the Window role. This lets
// an explainer button be compared with its element label by the colour each actually shows.
QColor background(QWidget* w) {
    return w->palette().color(qobject_cast<QPushButton*>(w) ? QPalette::Button : QPalette::Window);
}

// The leader and frame lines are the children named "Строка" followed by digits. Their geometries
// are compared directly with the controls' geometries.
std::vector<QRect> lines(QWidget* window) {
    std::vector<QRect> r;
    for (QWidget* l : window->findChildren<QWidget*>(QRegularExpression("^Строка\\d+$"))) r.push_back(l->geometry());
    return r;
}

// A leader goes down from the bottom edge of the element and either meets the top of an
// explainer straight under it, or turns at the explainer's middle height to its near edge.
bool joined(const QRect& element, const QRect& explainer, const std::vector<QRect>& all) {
    // Example: an element spans x 10 to 59 with bottom 29. A vertical line of width 1 at x=20
    // starting at y=30 qualifies. If the explainer spans x 0 to 100 and its top is one past the
    // line's bottom, the pair is joined straight down. Otherwise the line must turn sideways to
    // the explainer.
    for (const QRect& v : all) {
        const int x = v.left();
        if (v.width() != 1 || v.top() != element.bottom() + 1 || x < element.left() || x > element.right()) continue;
        if (x >= explainer.left() && x <= explainer.right() && v.bottom() + 1 == explainer.top()) return true;
        // For an explainer at y 100 with height 30 (bottom 129), third is 10. The turn must then
        // lie between y 110 and 119, in the middle third of its height.
        const int third = explainer.height() / 3;
        if (v.bottom() < explainer.top() + third || v.bottom() > explainer.bottom() - third) continue;
        for (const QRect& h : all) {
            // The horizontal line starts at the turn. It runs left to end one pixel right of the
            // explainer, or runs right to end one pixel left of it.
            if (h.height() != 1 || h.top() != v.bottom()) continue;
            if (h.right() == x && h.left() == explainer.right() + 1) return true;
            if (h.left() == x && h.right() == explainer.left() - 1) return true;
        }
    }
    return false;
}

// The controls of a window that must neither overlap nor leave the window.
std::vector<QWidget*> controls(QWidget* window) {
    // Only direct children are taken. The lines are skipped because they are meant to touch the
    // boxes, and "Форма1" is skipped because it is the frame drawn round the whole element row.
    std::vector<QWidget*> r;
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = w->objectName();
        if (name.startsWith("Строка") || name == "Форма1") continue;
        r.push_back(w);
    }
    return r;
}

// One element of the designation row and the control that explains it. In kLinks an element may
// have two explainers, and one window may be opened by two buttons.
struct Link {
    const char* window;
    const char* element;
    const char* explainer;
    const char* opens;  // empty: the explainer is a label and opens nothing
};

// Rows with an empty opens are labels. The tests then expect a click on them to build nothing and
// the explainer not to be a QPushButton.
constexpr Link kLinks[] = {
    {"Primer", "Метка2", "Комманда1", "Obozn"},
    {"Primer", "Метка3", "Комманда2", "Marka"},
    {"Primer", "Метка4", "Комманда3", "Zerno"},
    {"Primer", "Метка5", "Комманда4", "Tverdost"},
    {"Primer", "Метка6", "Комманда5", "Struktura"},
    {"Primer", "Метка7", "Комманда7", "Swjazka"},
    {"Primer", "Метка10", "Комманда10", "Skorost"},
    {"Primer", "Метка9", "Комманда9", "Klass"},
    {"Primer", "Метка8", "Комманда6", "Klass"},
    {"Primer_otr", "Метка2", "Комманда1", "Tip41"},
    {"Primer_otr", "Метка3", "Комманда2", "Marka"},
    {"Primer_otr", "Метка4", "Комманда3", "Zerno"},
    {"Primer_otr", "Метка5", "Комманда4", "Zwuk"},
    {"Primer_otr", "Метка6", "Метка14", ""},
    {"Primer_otr", "Метка6", "Метка7", ""},
    {"Primer_otr", "Метка9", "Метка13", ""},
    {"Primer_otr", "Метка10", "Комманда10", "Skorost"},
    {"Primer_otr", "Метка8", "Комманда9", "Klass"},
    {"Primer_gol", "Метка2", "Комманда1", "Tip_AW"},
    {"Primer_gol", "Метка3", "Метка15", ""},
    {"Primer_gol", "Метка4", "Метка16", ""},
    {"Primer_gol", "Метка5", "Метка17", ""},
    {"Primer_gol", "Метка6", "Комманда2", "Struktura"},
    {"Primer_gol", "Метка9", "Комманда3", "Swjazka"},
    {"Primer_gol", "Метка8", "Комманда9", "Tochn_gol"},
    {"Primer_gol", "Метка10", "Комманда4", "Skorost"},
    {"Primer_seg", "Метка2", "Комманда1", "Tip_seg"},
    {"Primer_seg", "Метка3", "Метка15", ""},
    {"Primer_seg", "Метка4", "Метка16", ""},
    {"Primer_seg", "Метка5", "Комманда4", "Tverdost"},
    {"Primer_seg", "Метка5", "Комманда5", "Zwuk"},
    {"Primer_seg", "Метка6", "Комманда2", "Struktura"},
    {"Primer_seg", "Метка9", "Комманда3", "Swjazka"},
    {"Primer_seg", "Метка8", "Комманда9", "Tip_seg"},
    {"Primer_brus", "Метка2", "Комманда1", "Tip_brus"},
    {"Primer_brus", "Метка3", "Метка15", ""},
    {"Primer_brus", "Метка4", "Метка16", ""},
    {"Primer_brus", "Метка5", "Комманда4", "Tverdost"},
    {"Primer_brus", "Метка5", "Комманда2", "Zwuk"},
    {"Primer_brus", "Метка6", "Комманда5", "Struktura"},
    {"Primer_brus", "Метка7", "Комманда7", "Swjazka"},
    {"Primer_brus", "Метка9", "Комманда9", "Klass_brus"},
};

const char* const kWindows[] = {"Primer", "Primer_otr", "Primer_gol", "Primer_seg", "Primer_brus"};

}  // namespace

// Each example window is checked against its exact title, client size, background, heading and
// designation caption row. The lines field selects how the row is framed: four separate lines, or
// the single "Форма1" box.
TEST_F(DesignationWindows, TheRowReadsAsTheDesignation) {
    const struct {
        const char* window;
        const char* title;
        QSize client;
        QColor background;
        const char* heading;
        const char* designation;  // element captions left to right, joined by "|"
        bool lines;               // frame of four lines rather than the rectangle
    } cases[] = {
        {"Primer", "Круги шлифовальные", {504, 266}, {245, 245, 240},
         "Пример условного обозначения шлифовального круга",
         "1 500x50x305|24A|10-П|С2|7|К5|35 м/с|А|1 кл.|ГОСТ 2424-83", true},
        {"Primer_otr", "Круги отрезные", {523, 278}, {215, 240, 240}, "Пример условного обозначения отрезного круга",
         "41 400x4,0x32|14A|80-Н|41-43|BF|M|80 м/с|2 кл.|ГОСТ 21963-2002", true},
        {"Primer_gol", "Головки шлифовальные", {509, 393}, {235, 255, 235},
         "Пример условного обозначения головки шлифовальной",
         "AW 8x10 |24A|25-Н|СТ1|6|К|А|35 м/с|ГОСТ 2447-82", true},
        {"Primer_seg", "Сегменты шлифовальные", {522, 389}, {235, 235, 235},
         "Пример условного обозначения сегмента шлифовального", "5С 100х40х200|14A|40-Н|С1 - 33|6|Б|А|ГОСТ 2464-82",
         false},
        {"Primer_brus", "Бруски шлифовальные", {507, 313}, {245, 245, 230},
         "Пример условного обозначения шлифовального бруска", "БП 20х16х150|63С|6-Н|С2-33|7|Б|А|ГОСТ 2456-82", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        tk::Window* w = tk::show(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->size(), c.client);
        EXPECT_EQ(w->palette().color(QPalette::Window), c.background);
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        auto* heading = ui::find<QLabel>(c.window, "Метка1");
        EXPECT_EQ(heading->text(), c.heading);
        EXPECT_TRUE(heading->font().bold() && heading->font().underline());
        EXPECT_EQ(heading->font().family(), tk::font("Times New Roman", 14.25).family());

        // The element boxes: Arial 12 pt bold on one line 360 twips high, side by side without gaps.
        std::vector<QLabel*> row;
        // The row is every label whose font has Arial's family at exactly 12 points. Any other
        // label in that font would join the row and break the caption comparison.
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->font().family() == tk::font("Arial", 12).family() && l->font().pointSizeF() == 12) row.push_back(l);
        std::sort(row.begin(), row.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QStringList captions;
        for (std::size_t i = 0; i < row.size(); ++i) {
            captions << row[i]->text();
            EXPECT_EQ(row[i]->height(), tk::tw(360));
            EXPECT_EQ(row[i]->y(), row[0]->y());
            EXPECT_TRUE(row[i]->font().bold());
            if (i > 0) {
                // QRect::right() is inclusive, so a box starting at right()+1 touches its
                // neighbour with no gap and no overlap.
                EXPECT_EQ(row[i]->x(), row[i - 1]->geometry().right() + 1) << "no gap before " << i;
            }
        }
        EXPECT_EQ(captions.join("|"), c.designation);
        ASSERT_FALSE(row.empty());
        // The frame lies one pixel outside the whole row on every side. It runs from the first
        // box's top-left to the last box's bottom-right.
        const QRect frame = QRect(row.front()->geometry().topLeft(), row.back()->geometry().bottomRight())
                                .adjusted(-1, -1, 1, 1);
        if (c.lines) {
            const auto all = lines(w);
            // Each side must match a line's geometry exactly, one pixel thick: top, bottom, left
            // and right.
            for (const QRect& side : {QRect(frame.left(), frame.top(), frame.width(), 1),
                                      QRect(frame.left(), frame.bottom(), frame.width(), 1),
                                      QRect(frame.left(), frame.top(), 1, frame.height()),
                                      QRect(frame.right(), frame.top(), 1, frame.height())})
                EXPECT_NE(std::find(all.begin(), all.end(), side), all.end()) << "frame line missing";
            EXPECT_EQ(ui::find<QWidget>(c.window, "Форма1"), nullptr);
        } else {
            auto* shape = ui::find<QFrame>(c.window, "Форма1");
            ASSERT_NE(shape, nullptr);
            EXPECT_EQ(shape->geometry(), frame);
            EXPECT_EQ(shape->frameShape(), QFrame::Box);
        }

        // The standard number: last, orange, with its caption under it joined by a line.
        QLabel* standard = row.back();
        // The standard number has to be the rightmost box, since it is taken as row.back() after
        // the sort by x.
        EXPECT_EQ(standard->objectName(), "Метка11");
        EXPECT_EQ(background(standard), QColor(255, 192, 128));
        auto* caption = ui::find<QLabel>(c.window, "Метка12");
        EXPECT_EQ(caption->text(), "№ стандарта");
        EXPECT_EQ(background(caption), QColor(255, 192, 128));
        EXPECT_EQ(caption->frameShape(), QFrame::Box);
        // The caption is found under the standard number, so the same leader rule as the
        // explainers applies.
        EXPECT_TRUE(joined(standard->geometry(), caption->geometry(), lines(w)));
    }
}

// Every example is shown first, because control() looks windows up by name.
TEST_F(DesignationWindows, ExplainersWearTheirElementsColourAndAreJoinedToIt) {
    for (const char* window : kWindows) tk::show(window);
    for (const Link& link : kLinks) {
        SCOPED_TRACE(std::string(link.window) + " " + link.explainer);
        QWidget* element = control(link.window, link.element);
        QWidget* explainer = control(link.window, link.explainer);
        ASSERT_TRUE(element && explainer);
        EXPECT_EQ(background(explainer), background(element));
        // A button is expected exactly when opens is non-empty. Comparing the first character with
        // 0 tests the string for emptiness.
        EXPECT_EQ(qobject_cast<QPushButton*>(explainer) != nullptr, *link.opens != 0) << "buttons open, labels explain";
        if (auto* label = qobject_cast<QLabel*>(explainer)) {
            EXPECT_EQ(label->frameShape(), QFrame::Box);
            EXPECT_TRUE(label->wordWrap());
        }
        const auto all = lines(tk::Registry::instance().find(link.window));
        EXPECT_TRUE(joined(element->geometry(), explainer->geometry(), all)) << "no leader from the element";
    }
    EXPECT_EQ(ui::find<QPushButton>("Primer_brus", "Комманда2")->text(), "Звуковой индекс  ");
    EXPECT_EQ(ui::find<QLabel>("Primer_otr", "Метка14")->text(), " B - бакелитовая связка  (R - вулканитовая связка)");
}

// For each link, clicking a button must build its target once. That window is then closed and the
// counts cleared, so the element click that follows has to build it afresh and the count of
// exactly 1 is meaningful.
TEST_F(DesignationWindows, ClicksOpenTheExplainingWindows) {
    for (const char* window : kWindows) tk::show(window);
    for (const Link& link : kLinks) {
        SCOPED_TRACE(std::string(link.window) + " " + link.explainer);
        const int before = opened();
        QTest::mouseClick(control(link.window, link.explainer), Qt::LeftButton);
        if (*link.opens) {
            ASSERT_NE(tk::Registry::instance().find(link.opens), nullptr);
            EXPECT_EQ(built[link.opens], 1);
            tk::Registry::instance().find(link.opens)->close();
            ui::settle();
            built.clear();
        } else {
            EXPECT_EQ(opened(), before) << "a label opens nothing";
        }
        // Only the grinding wheel's element boxes open what their buttons open.
        QTest::mouseClick(control(link.window, link.element), Qt::LeftButton);
        // Only element boxes in "Primer" open a window. Elsewhere a click on an element must build
        // nothing.
        const bool elementOpens = std::string_view(link.window) == "Primer";
        EXPECT_EQ(opened(), elementOpens ? 1 : 0);
        if (elementOpens) {
            EXPECT_NE(tk::Registry::instance().find(link.opens), nullptr);
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<Stand_in*>(w)) w->close();
        ui::settle();
        built.clear();
    }
    // Heading, standard number and its caption react to nothing.
    for (const char* window : kWindows)
        for (const char* name : {"Метка1", "Метка11", "Метка12"})
            QTest::mouseClick(control(window, name), Qt::LeftButton);
    EXPECT_EQ(opened(), 0);
}

// A window already open is raised, not rebuilt. "Marka" is first reached through the element box
// and then through its button. "Klass" and "Tip_seg" each have two buttons, and every target's
// built count must stay at 1.
TEST_F(DesignationWindows, OneWindowOpensOnceWhicheverControlAsksForIt) {
    tk::show("Primer");
    QTest::mouseClick(control("Primer", "Метка3"), Qt::LeftButton);  // "24A"
    tk::Window* marka = tk::Registry::instance().find("Marka");
    ASSERT_NE(marka, nullptr);
    QTest::mouseClick(control("Primer", "Комманда2"), Qt::LeftButton);  // "Марка абразивного материала"
    EXPECT_EQ(tk::Registry::instance().find("Marka"), marka);
    EXPECT_EQ(built["Marka"], 1) << "the second click only brings it to the front";

    QTest::mouseClick(control("Primer", "Комманда9"), Qt::LeftButton);
    QTest::mouseClick(control("Primer", "Комманда6"), Qt::LeftButton);
    EXPECT_EQ(built["Klass"], 1) << "both class buttons show the one class window";

    tk::show("Primer_seg");
    QTest::mouseClick(control("Primer_seg", "Комманда1"), Qt::LeftButton);  // "Тип и размеры"
    tk::Window* segments = tk::Registry::instance().find("Tip_seg");
    ASSERT_NE(segments, nullptr);
    QTest::mouseClick(control("Primer_seg", "Комманда9"), Qt::LeftButton);  // "Класс точности (А, Б)"
    EXPECT_EQ(tk::Registry::instance().find("Tip_seg"), segments);
    EXPECT_EQ(built["Tip_seg"], 1);
}

// merged gives the column in x and the row in y of the cell spanning two rows. (-1, -1) marks a
// table with no merged cell.
TEST_F(DesignationWindows, TablesShowTheirContentWithMergedCells) {
    const struct {
        const char* window;
        const data::GridPicture& table;
        QPoint merged;  // top-left slot of the cell that spans two rows
    } cases[] = {
        {"Primer_gol", data::kHeadMaterialTable, {3, 1}},
        {"Primer_seg", data::kSegmentMaterialTable, {2, 2}},
        {"Primer_brus", data::kBarMaterialTable, {-1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        tk::show(c.window);
        auto* grid = ui::find<tk::Grid>(c.window, "Изображение1");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->size(), QSize(tk::tw(c.table.widthTwips), tk::tw(c.table.heightTwips)));
        ASSERT_EQ(grid->rowCount(), c.table.grid.rows);
        ASSERT_EQ(grid->columnCount(), c.table.grid.cols);
        // Every cell's text, after tk::us, must equal the matching data entry. The row and column
        // counts were asserted first, so cellAt is asked only for slots inside the grid.
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int k = 0; k < grid->columnCount(); ++k)
                EXPECT_EQ(tk::us(grid->cellText(r, k)), data::cellAt(c.table.grid, r, k)->text) << r << "," << k;
        if (c.merged.x() >= 0) {
            EXPECT_EQ(grid->rowSpan(c.merged.y(), c.merged.x()), 2);
        }
        // The outer border is closed on all four sides.
        const QImage shot = grid->grab().toImage();
        const int w = shot.width(), h = shot.height();
        for (const QPoint p : {QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)})
            EXPECT_EQ(shot.pixelColor(p), QColor(Qt::black)) << "edge at " << p.x() << "," << p.y();
    }
    EXPECT_EQ(ui::find<tk::Grid>("Primer_gol", "Изображение1")->cellText(2, 3), "С1 ÷ СТ2");
    EXPECT_EQ(ui::find<tk::Grid>("Primer_seg", "Изображение1")->cellText(3, 2), "125 - 10");
    auto* note = ui::find<QLabel>("Primer_gol", "Метка18");
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_FALSE(note->autoFillBackground());
    EXPECT_EQ(ui::find<QLabel>("Primer_gol", "Метка7")->text(), "Таблица");
}

// Each direct control must lie inside the window, show its whole text, and touch neither another
// control nor any line.
TEST_F(DesignationWindows, NothingIsClippedOrOverlaps) {
    for (const char* window : kWindows) {
        SCOPED_TRACE(window);
        tk::Window* w = tk::show(window);
        const auto all = controls(w);
        for (QWidget* c : all) {
            const std::string name = c->objectName().toStdString();
            EXPECT_TRUE(w->rect().contains(c->geometry())) << name << " leaves the window";
            if (auto* label = qobject_cast<QLabel*>(c)) {
                // A bordered label keeps a little air between its text and its border.
                const int air = label->frameShape() == QFrame::Box ? 4 : 0;
                // A wrapped label must fit its text height at that width. An unwrapped one must
                // fit its one line's advance in the contents width.
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(label->width() - air), label->height()) << name << " is cut";
                else
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                        << name << " is cut";
            }
            if (auto* button = qobject_cast<tk::PictureButton*>(c)) {
                const QRect room = button->captionRect();
                const QRect needed =
                    button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
                EXPECT_TRUE(room.contains(needed)) << name << " is cut";
            }
            if (auto* grid = qobject_cast<tk::Grid*>(c)) {
                for (const tk::Grid::Cell& cell : grid->cells()) {
                    // Each cell's text room is inset 3 pixels at the sides and 1 pixel at top and
                    // bottom. The text is measured in that row's font.
                    const QRect room = grid->cellRect(cell.row, cell.col).adjusted(3, 1, -3, -1);
                    const QRect needed = QFontMetrics(grid->cellFont(cell.row))
                                             .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, cell.text);
                    EXPECT_TRUE(room.contains(needed)) << "cell " << cell.row << "," << cell.col << " is cut";
                }
            }
            // Every pair is tested from both sides, so one overlap is reported twice, once under
            // each name.
            for (QWidget* other : all)
                if (other != c) {
                    EXPECT_FALSE(c->geometry().intersects(other->geometry()))
                        << name << " overlaps " << other->objectName().toStdString();
                }
            for (const QRect& l : lines(w))
                EXPECT_FALSE(l.intersects(c->geometry())) << "a line crosses " << name;
        }
    }
    // Two buttons are two lines high and need both lines.
    for (const char* window : {"Primer", "Primer_otr"}) {
        // Both windows carry the caption "Класс неуравновешенности", under a different button name
        // in each.
        const char* name = std::string_view(window) == "Primer" ? "Комманда6" : "Комманда9";
        auto* button = ui::find<tk::PictureButton>(window, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Класс неуравновешенности");
        const QRect needed = button->fontMetrics().boundingRect(button->captionRect(),
                                                                Qt::AlignCenter | Qt::TextWordWrap, button->text());
        // Needing at least two line spacings less one pixel shows the wrapped caption takes two
        // lines, not one.
        EXPECT_GE(needed.height(), 2 * button->fontMetrics().lineSpacing() - 1) << window;
    }
}
