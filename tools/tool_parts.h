#pragma once
// Pieces that the head, segment and bar windows share: a bordered white picture with the
// drawing of a tool, and the type list whose Click names the type and shows its pictures.
#include <QLabel>
#include <functional>
#include <optional>
#include <string_view>

#include "art/tool_drawing.h"
#include "toolkit/lookup.h"
#include "toolkit/toolkit.h"

namespace tools {

// A picture with a single border at `place`; inside, the tool drawing of that data name,
// named `name`, on white.
art::ToolDrawing* toolDrawing(QWidget* parent, std::string_view name, tk::Tw place, std::string_view drawing);

// A type list: the drop-down of `design` whose Click looks its text up with `find` (exact
// text, row index or nothing). A match writes the row's name (`nameOf`) into `nameLabel`;
// `show` then gets the row, or nothing for a text that matches no row (the name stays).
struct TypeList {
    tk::DropDownDesign design;
    QLabel* nameLabel = nullptr;
    std::function<std::optional<std::size_t>(std::string_view)> find = {};
    std::function<std::string_view(std::size_t)> nameOf = {};
    std::function<void(std::optional<std::size_t>)> show = {};
};
tk::ComboBox* typeList(QWidget* parent, TypeList list);

}  // namespace tools
