/*
 * Builds the segment-types window: a type list, a name label, one drawing, and a stack of size
 * tables (one per type that has a table) placed at a single spot beside the notes. Choosing a type
 * first hides every table. It then shows that type's drawing and, if the type has a table, shows
 * that table by name.
 */
#include "tools/segments.h"

#include <QLabel>
#include <array>

#include "data/segment_sizes.h"
#include "toolkit/grid.h"
#include "tools/tool_parts.h"

namespace {

// The accuracy notes beside the tables.
constexpr std::string_view kNotesText =
    "1. Сегменты должны изготавливаться классов точности А и Б.\n"
    "2. Предельные отклонения линейных размеров для сегментов должны соответствовать следующим квалитетам:\n"
    "± IT16/2 - для класса точности А;\n"
    "± IT17/2 - для класса точности Б.\n"
    "Примечание. Для сегментов типов 1С, 2С и 7С предельные отклонения указаны для разности r - r1.\n"
    "3. Предельные отклонения угловых размеров не должны превышать +2°.\n"
    "4. Допуск параллельности, вогнутость или выпусклость плоских поверхностей или образующей "
    "цилиндрических поверхностей сегментов не более 1,0 мм.";

const families::TableWindowDesign& tipSegDesign() {
    static const std::array<families::NoteDesign, 1> kNotes{{
        {"Метка2", kNotesText, {2760, 2640, 3375, 4080}, {}, {}, Qt::AlignLeft | Qt::AlignTop},
    }};
    static const families::TableWindowDesign d{
        .window = {"Tip_seg", "Типы и размеры сегментов", 6255, 6840},
        .background = QColor(255, 250, 215),
        .notes = kNotes,
    };
    return d;
}

// The size tables share one place under the drawing, on the left of the notes.
constexpr int kTablesX = 120, kTablesY = 2640;

}  // namespace

Tip_seg::Tip_seg() : families::TableWindow(tipSegDesign()) {
    // The list and the name label share this font, so the two read alike.
    const QFont listFont = tk::sansSerif(9.75);
    auto* name = tk::label(this, "Метка1", "Метка1", tk::twips(1260, 150, 3675, 330), Qt::AlignLeft | Qt::AlignVCenter);
    name->setFont(listFont);
    // This relies on the base constructor having already built the note Метка2 from the design.
    // The name here must match the one in kNotes, because the result is dereferenced unchecked.
    findChild<QLabel*>("Метка2")->setFont(tk::sansSerif(8.25, false));
    drawing_ = tools::toolDrawing(this, "Рисунок1", {120, 600, 4815, 1935}, {});
    for (const data::SegmentType& t : data::kSegmentTypes) {
        // Types without a table add nothing, so the stack is shorter than kSegmentTypes. Tables
        // are therefore found by name, not by row.
        if (!t.table) continue;
        tables_.add(families::table(this, {.name = t.tableName,
                                           .picture = t.table,
                                           .xTw = kTablesX,
                                           .yTw = kTablesY}));
    }
    types_ = tools::typeList(
        this, {.design = {.name = "Комбо1",
                          .place = tk::twips(120, 120, 1035, 390),
                          .entries = tk::column(data::kSegmentTypes, &data::SegmentType::entry)},
               .nameLabel = name,
               .find = data::findSegmentType,
               .nameOf = [](std::size_t i) { return data::kSegmentTypes[i].name; },
               .show = [this](std::optional<std::size_t> row) {
                   // Hiding first means that a type without a table, or an unmatched text, leaves
                   // no table showing. On no match, the drawing keeps the previous type.
                   tables_.hideAll();
                   if (!row) return;
                   const data::SegmentType& t = data::kSegmentTypes[*row];
                   drawing_->setDrawing(data::findToolDrawing(t.drawing));
                   if (t.table) tables_.showNamed(tk::qs(t.tableName));
               }});
    types_->setFont(listFont);
    types_->setAccessibleName("Тип сегмента");
}

void Tip_seg::load() {
    families::TableWindow::load();
    types_->setListIndex(0);
}
