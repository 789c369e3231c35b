#pragma once
// Lookup drop-downs: a named drop-down list with its entries, the key filter on or off, and
// its Click bound to a lookup of the chosen text whose results go into named labels.
#include <QLabel>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/lists.h"

namespace tk {

struct DropDownDesign {
    QString name;                          // objectName ("Комбо1")
    QRect place;                           // pixels in its parent (tk::twips(...))
    std::vector<std::string_view> entries;
    bool filter = true;                    // typed characters are swallowed; only Backspace passes
    int maxVisible = 0;                    // entries the open list shows; 0: the toolkit's default
    std::optional<QString> designText = {};  // edit text before Load; unset: the name, as designs leave it
};

ComboBox* dropDown(QWidget* parent, const DropDownDesign& design);

// What a lookup found for the chosen text (and its index): one text per label, in order;
// nothing when no row matches.
using LookupFn = std::function<std::optional<QStringList>(const std::string& text, int index)>;

enum class NoMatch { Keep, Clear };

// Binds the drop-down's Click: the texts found are written into `labels` in order (a label
// without a text keeps its own); no match keeps the labels as they were, or empties them.
void bindLookup(ComboBox* combo, std::vector<QLabel*> labels, LookupFn lookup, NoMatch noMatch = NoMatch::Keep);

// A drop-down and its lookup in one call.
inline ComboBox* lookupDropDown(QWidget* parent, const DropDownDesign& design, std::vector<QLabel*> labels,
                                LookupFn lookup, NoMatch noMatch = NoMatch::Keep) {
    ComboBox* combo = dropDown(parent, design);
    bindLookup(combo, std::move(labels), std::move(lookup), noMatch);
    return combo;
}

}  // namespace tk
