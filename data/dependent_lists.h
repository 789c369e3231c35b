#pragma once
// A chain of dependent lists, as in the dimension windows of the wheel types: the entries
// of each list are a function of the entries chosen in the lists before it, and the texts
// written on the drawing are a function of all chosen entries.
// The window drives the chain with its own cascade of clicks (refill, select entry 0, the
// next list's click, ..., write the labels); this header only describes what to refill with.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

using Selections = std::span<const std::string_view>;
using Entries = std::vector<std::string_view>;

// One text written on the drawing: the object name of its label and the text.
struct LabelText {
    std::string_view label;
    std::string text;
    bool operator==(const LabelText&) const = default;
};
using Labels = std::vector<LabelText>;

struct DependentList {
    std::string_view name;  // object name of the list ("D", "H", "Список2")
    // Entries of this list given the entries chosen in the lists before it, in list order
    // (list 0 gets none). Texts it cannot read give an empty list, never a crash.
    Entries (*entries)(Selections before);
};

struct DependentLists {
    std::span<const DependentList> lists;
    // Label texts for the chosen entries of all lists, in the order the window writes
    // them. It stops before the first label whose source is not a number (an empty
    // choice), so that label and the later ones keep their previous texts.
    Labels (*labels)(Selections chosen);
};

}  // namespace data
