/*
 * Helpers shared by the tool windows: a white tool drawing, and a type list that reacts to its
 * Click.
 */
#include "tools/tool_parts.h"

#include "families/table_window.h"

namespace tools {

art::ToolDrawing* toolDrawing(QWidget* parent, std::string_view name, tk::Tw place, std::string_view drawing) {
    QWidget* box = families::drawing(
        parent, {.name = name, .place = place, .make = [](QWidget* p) -> QWidget* { return new art::ToolDrawing(p); }});
    auto* d = box->findChild<art::ToolDrawing*>();
    tk::setBackground(d, Qt::white);
    d->setDrawing(data::findToolDrawing(drawing));
    return d;
}

tk::ComboBox* typeList(QWidget* parent, TypeList list) {
    tk::ComboBox* combo = tk::dropDown(parent, list.design);
    // The TypeList is moved into the handler, and using combo as the context object ends the
    // connection along with the combo. find is called without a check, so every list needs one.
    QObject::connect(combo, &tk::ComboBox::clicked, combo, [combo, list = std::move(list)] {
        const std::optional<std::size_t> row = list.find(tk::us(combo->text()));
        if (row && list.nameLabel && list.nameOf) list.nameLabel->setText(tk::qs(list.nameOf(*row)));
        if (list.show) list.show(row);
    });
    return combo;
}

}  // namespace tools
