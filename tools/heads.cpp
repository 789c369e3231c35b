/*
 * Builds two grinding-head windows on the table-window base. Tip_AW shows type AW in a left frame,
 * with its drawing above a scrolled size table and heading strip. On the right, one prebuilt
 * picture per other head type sits in a stack at a single place; the type list names the chosen
 * type and tells the stack which picture to show, or -1 for an unmatched text. Tochn_gol builds
 * five stacked frames from kAccuracyFrames, each with А and Б heading cells over value cells.
 * Every frame except the fixed axis-shift one also gets a lookup list that fills those values, and
 * load resets each list to its first entry.
 */
#include "tools/heads.h"

#include <QGroupBox>
#include <QLabel>
#include <array>

#include "data/head_accuracy.h"
#include "data/head_sizes.h"
#include "toolkit/cell_grid.h"
#include "tools/tool_parts.h"

namespace {

// ---- Tip_AW ----

constexpr std::array<families::NoteDesign, 2> kHeadNotes{{
    {"Метка1", "Прочие типы шлифовальных головок", {3540, 120, 4650, 255}},
    {"Метка18", "Размеры, заключенные в скобках, применять не рекомендуется.", {3540, 5490, 4650, 450}},
}};

const families::TableWindowDesign& tipAwDesign() {
    static const families::TableWindowDesign d{
        .window = {"Tip_AW", "Типы и размеры шлифголовок", 8310, 6000},
        .background = QColor(255, 250, 235),
        .notes = kHeadNotes,
    };
    return d;
}

// Places in the window: the type pictures share one place under the list.
constexpr tk::Tw kTypePicture{3540, 1020, 4650, 4410};

// A type picture: the drawing of the head on its shank and its size table under it, on white;
// the drawing takes the room the table leaves.
QWidget* typePicture(QWidget* parent, const data::HeadType& type) {
    auto* picture = new QFrame(parent);
    // The frame is named after the type's picture key, which is also the key the drawing is looked
    // up by below.
    picture->setObjectName(tk::qs(type.picture));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setGeometry(kTypePicture.px());
    tk::setBackground(picture, Qt::white);
    const data::GridPicture& t = *type.table;
    // The table sits 150 twips above the picture's bottom edge, and the drawing fills the room
    // above it. For a table 1800 twips high, tableTop = 4410 - 1800 - 150 = 2460. The drawing then
    // starts at y 30 with height 2370, so it ends 60 twips above the table.
    const int tableTop = kTypePicture.h - t.heightTwips - 150;
    auto* drawing = new art::ToolDrawing(picture);
    drawing->setDrawing(data::findToolDrawing(type.picture));
    drawing->setGeometry(tk::twips(30, 30, kTypePicture.w - 60, tableTop - 90));
    // Centred like the other tables at (4650 - width) / 2. This table gets an empty object name.
    families::table(picture, {.name = {}, .picture = &t, .xTw = (kTypePicture.w - t.widthTwips) / 2,
                              .yTw = tableTop});
    return picture;
}

}  // namespace

Tip_AW::Tip_AW() : families::TableWindow(tipAwDesign()) {
    // Left: type AW, its drawing above its scrolled size table.
    frame_ = families::frame(this, {"Рамка1", "Тип AW (цилиндрические)", {120, 60, 3300, 5820}, QColor(255, 250, 215)});
    tools::toolDrawing(frame_, "Изображение1", {120, 270, 3060, 1830}, "AW");
    table_ = families::scrolledTable(
        frame_, {.viewport = {.box = "Рисунок1",
                              .bar = "ВСкролинг1",
                              .table = "Изображение2",
                              .xTw = 135,
                              .yTw = 2475,
                              .viewport = data::kAwViewport,
                              .headerHeightTw = data::kAwHeadingStrip.heightTwips,
                              .header = "Изображение3"},
                 .body = &data::kAwTable,
                 .header = &data::kAwHeadingStrip});

    // Right: the other types, one picture at a time.
    name_ = tk::label(this, "Метка2", "Метка2", tk::twips(4755, 420, 3435, 480), Qt::AlignLeft | Qt::AlignVCenter);
    // Pictures are added in kHeadTypes order, which is what lets the list's row index pick the
    // matching picture in the stack.
    for (const data::HeadType& t : data::kHeadTypes) pictures_.add(typePicture(this, t));
    types_ = tools::typeList(this, {.design = {.name = "Комбо1",
                                               .place = tk::twips(3540, 480, 1095, 315),
                                               .entries = tk::column(data::kHeadTypes, &data::HeadType::entry)},
                                    .nameLabel = name_,
                                    .find = data::findHeadType,
                                    .nameOf = [](std::size_t i) { return data::kHeadTypes[i].name; },
                                    .show = [this](std::optional<std::size_t> row) {
                                        pictures_.show(row ? static_cast<int>(*row) : -1);
                                    }});
}

void Tip_AW::load() {
    families::TableWindow::load();
    types_->setListIndex(0);
}

// ---- Tochn_gol ----

namespace {

// One frame: its lookup list (none in the fourth) and the names of its value labels; the
// bore depth has one label over both class columns.
struct AccuracyFrame {
    std::string_view frame;
    std::string_view title;
    // An empty list marks the frame that shows fixed axis-shift values instead of a lookup.
    std::string_view list;
    // These are the rows the list searches; the span is empty for the frame without a list.
    std::span<const data::HeadTolerance> table;
    std::string_view valueA;
    std::string_view valueB;  // empty: one label for both classes
};

// Array order is top-to-bottom order in the window: frame i is placed at kFrameTop + i *
// kFrameStep.
const std::array<AccuracyFrame, 5> kAccuracyFrames{{
    {"Рамка1", "Наружный диаметр D, высота Н", "Комбо1", data::kHeadOuterTolerances, "Метка9", "Метка10"},
    {"Рамка2", "Диаметр посадочного отверстия d", "Комбо2", data::kHeadBoreTolerances, "Метка2", "Метка3"},
    {"Рамка3", "Глубина посадочного отверстия h", "Комбо3", data::kHeadBoreDepthTolerances, "Метка11", ""},
    {"Рамка4", "Смещение оси отверстия головок без оправок", "", {}, "", ""},
    {"Рамка5", "Радиальное биение головок с оправками, max", "Комбо4", data::kHeadRunoutTolerances, "Метка21",
     "Метка20"},
}};

constexpr std::array<families::NoteDesign, 1> kAccuracyNotes{{
    {"Метка1", "Точность изготовления шлифовальных головок", {120, 120, 4680, 255}, {}, {},
     Qt::AlignHCenter | Qt::AlignVCenter},
}};

const families::TableWindowDesign& tochnGolDesign() {
    static const families::TableWindowDesign d{
        .window = {"Tochn_gol", "Точность", 4920, 5325},
        .background = QColor(220, 240, 250),
        .notes = kAccuracyNotes,
    };
    return d;
}

// Inside a frame (4455 × 855): the heading cells А and Б over the value cells, on the right.
constexpr std::array<int, 3> kClassColumns{2520, 3420, 4320};
// Three boundaries per axis give two columns and two rows. The А/Б heads span rows 0-1 and the
// values rows 1-2; the two class columns, 2520-3420 and 3420-4320, are 900 twips each.
constexpr std::array<int, 3> kClassRows{225, 480, 780};
// Frames are 855 twips high and step 945, leaving 90 twips between them. The fifth frame starts at
// 480 + 4 * 945 = 4260 and ends at 5115, inside the window's 5325.
constexpr int kFrameTop = 480, kFrameStep = 945;

}  // namespace

Tochn_gol::Tochn_gol() : families::TableWindow(tochnGolDesign()) {
    for (std::size_t i = 0; i < kAccuracyFrames.size(); ++i) {
        const AccuracyFrame& f = kAccuracyFrames[i];
        const int top = kFrameTop + static_cast<int>(i) * kFrameStep;
        QGroupBox* box = families::frame(this, {f.frame, f.title, {232, top, 4455, 855}, QColor(235, 255, 235)});
        frames_.push_back(box);
        const tk::CellGrid cells(box, kClassColumns, kClassRows, font());
        for (int c : {0, 1}) {
            // Heading cells get an empty name and fixed text; the value cells below get a name and
            // empty text.
            QLabel* head = cells.cell({}, c == 0 ? "А" : "Б", c, c + 1, 0, 1);
            tk::setBackground(head, QColor(255, 255, 192));
        }
        // The axis-shift frame gets a fixed caption and the А and Б values from data, with no
        // list. Because continue skips the lookup set-up, lists_ ends with four lists while
        // frames_ holds five.
        if (f.list.empty()) {
            tk::label(box, {}, "относительно номинального расположения, не более", tk::twips(120, 210, 2340, 600),
                      Qt::AlignLeft | Qt::AlignVCenter);
            cells.cell({}, tk::qs(data::kHeadAxisShiftA), 0, 1, 1, 2);
            cells.cell({}, tk::qs(data::kHeadAxisShiftB), 1, 2, 1, 2);
            continue;
        }
        std::vector<QLabel*> values;
        // Bore depth gets one label spanning both class columns (columns 0 to 2).
        if (f.valueB.empty()) {
            values.push_back(cells.cell(tk::qs(f.valueA), {}, 0, 2, 1, 2));
        } else {
            values.push_back(cells.cell(tk::qs(f.valueA), {}, 0, 1, 1, 2));
            values.push_back(cells.cell(tk::qs(f.valueB), {}, 1, 2, 1, 2));
        }
        // The span is captured by value in the lambda, as a view of this frame's data table.
        const auto table = f.table;
        lists_.push_back(tk::lookupDropDown(
            box,
            {.name = tk::qs(f.list),
             .place = tk::twips(120, 390, 2280, 315),
             .entries = tk::column(table, &data::HeadTolerance::entry)},
            values, [table](const std::string& text, int) -> std::optional<QStringList> {
                // A text that matches no row yields nullopt. Otherwise the lambda returns the
                // class А and Б strings, in that order, for the value labels; its int argument is
                // unused.
                const auto row = data::findHeadTolerance(table, text);
                if (!row) return std::nullopt;
                return QStringList{tk::qs(row->classA), tk::qs(row->classB)};
            }));
    }
}

void Tochn_gol::load() {
    families::TableWindow::load();
    // Each lookup list is set to its first entry after the base load; the axis-shift frame has no
    // list to set.
    for (tk::ComboBox* list : lists_) list->setListIndex(0);
}
