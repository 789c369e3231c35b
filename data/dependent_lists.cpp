/*
 * Keeps the choices of a chain of dependent lists up to date. openLists sizes the entries and
 * choices to the chain and fills list 0. chooseEntry records one choice, refills each later list
 * from the choices before it, and picks that list's first entry. It then merges the chain's label
 * texts into the state.
 */
#include "dependent_lists.h"

namespace data {

namespace {

// Merges by label. A label already in the state gets the new text in place and keeps its position,
// and a new label is appended. With no labels function, nothing changes.
void writeLabels(const DependentLists& chain, ListsState& state) {
    if (!chain.labels) return;
    for (LabelText& written : chain.labels(state.chosen)) {
        bool found = false;
        for (LabelText& shown : state.labels)
            if (shown.label == written.label) {
                shown.text = std::move(written.text);
                found = true;
                break;
            }
        if (!found) state.labels.push_back(std::move(written));
    }
}

}  // namespace

ListsState openLists(const DependentLists& chain) {
    ListsState state;
    state.entries.resize(chain.lists.size());
    state.chosen.resize(chain.lists.size());
    if (!chain.lists.empty()) {
        state.entries[0] = chain.lists[0].entries({});
        chooseEntry(chain, state, 0, 0);
    }
    return state;
}

void chooseEntry(const DependentLists& chain, ListsState& state, std::size_t list, std::size_t entry) {
    const std::size_t n = chain.lists.size();
    // Rejects a state not sized for this chain and any index out of range; in that case nothing
    // changes, labels included.
    if (state.entries.size() != n || state.chosen.size() != n || list >= n || entry >= state.entries[list].size())
        return;
    state.chosen[list] = state.entries[list][entry];
    for (std::size_t next = list + 1; next < chain.lists.size(); ++next) {
        state.entries[next] = chain.lists[next].entries(Selections(state.chosen).first(next));
        // An empty list gets an empty choice and stops the cascade, so later lists keep their old
        // entries and choices.
        if (state.entries[next].empty()) {
            state.chosen[next] = {};
            break;
        }
        state.chosen[next] = state.entries[next][0];
    }
    writeLabels(chain, state);
}

}  // namespace data
