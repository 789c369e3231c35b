#pragma once
// Walks a chain of dependent lists as its window does: each list is filled for the entries
// chosen before it and its first entry is chosen, unless the walk names another.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/dependent_lists.h"

namespace chainwalk {

struct Walk {
    std::vector<data::Entries> lists;   // entries of every list
    std::vector<std::string_view> chosen;
    std::map<std::string, std::string> labels;  // label -> text
};

// `picks`: the entry to choose in list i (empty or missing: entry 0).
inline Walk walk(const data::DependentLists& chain, const std::vector<std::string_view>& picks) {
    Walk w;
    for (std::size_t i = 0; i < chain.lists.size(); ++i) {
        w.lists.push_back(chain.lists[i].entries(w.chosen));
        const data::Entries& e = w.lists.back();
        const std::string_view pick = i < picks.size() ? picks[i] : std::string_view{};
        w.chosen.push_back(!pick.empty() ? pick : e.empty() ? std::string_view{} : e.front());
    }
    for (const data::LabelText& l : chain.labels(w.chosen)) w.labels[std::string(l.label)] = l.text;
    return w;
}

}  // namespace chainwalk
