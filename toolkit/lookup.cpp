/*
 * Builds a ComboBox from a DropDownDesign and wires its clicked signal to a lookup whose texts go
 * into labels. dropDown sets place, entries, visible count and edit text, then turns the key
 * filter on when asked; bindLookup's handler runs the lookup on the edit text and list index each
 * time clicked is raised.
 */
#include "toolkit/lookup.h"

#include "toolkit/toolkit.h"

namespace tk {

ComboBox* dropDown(QWidget* parent, const DropDownDesign& d) {
    auto* combo = new ComboBox(parent, d.name);
    combo->setGeometry(d.place);
    combo->addItems(d.entries);
    if (d.maxVisible > 0) combo->setMaxVisibleItems(d.maxVisible);
    combo->setText(d.designText.value_or(d.name));
    if (d.filter) installFiltr(combo);
    return combo;
}

void bindLookup(ComboBox* combo, std::vector<QLabel*> labels, LookupFn lookup, NoMatch noMatch) {
    // The lambda owns the labels and lookup by move, and combo as context object drops the
    // connection when the combo is destroyed.
    QObject::connect(combo, &ComboBox::clicked, combo, [combo, labels = std::move(labels), lookup = std::move(lookup),
                                                         noMatch] {
        const std::optional<QStringList> found = lookup(us(combo->text()), combo->listIndex());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (!labels[i]) continue;
            if (found) {
                if (static_cast<qsizetype>(i) < found->size()) labels[i]->setText(found->at(static_cast<qsizetype>(i)));
            } else if (noMatch == NoMatch::Clear) {
                labels[i]->clear();
            }
        }
    });
}

}  // namespace tk
