/*
 * Builds an index of the reference tables once and ranks its entries against a folded query.
 * searchKey turns every text into a u32 key (lower case, look-alike Latin letters as Cyrillic,
 * single spaces). buildIndex turns each table row into an Entry that holds the shown text, its
 * place, its window/list/position, its name keys and an explanation key. searchIndex keeps that
 * vector in a function-local static, built on the first search. search folds the query, scores
 * each entry with nameRank (falling back to rank 4 for a hit in the explanation), appends the
 * caller's extra texts, and stable-sorts by rank.
 */
#include "data/search.h"

#include <algorithm>
#include <initializer_list>

#include "data/abrasive_grades.h"
#include "data/bonds.h"
#include "data/correspondence.h"
#include "data/glossary.h"
#include "data/grits.h"
#include "data/hardness.h"
#include "data/sandpaper_standards.h"
#include "data/structure.h"
#include "data/wheel_types.h"

namespace data {

namespace {

// Reads one code point from the front of `s` and drops it; 0xFFFFFFFF for a byte that
// starts no valid sequence (that byte alone is dropped).
char32_t nextCodePoint(std::string_view& s) {
    constexpr char32_t bad = 0xFFFFFFFF;
    const auto b0 = static_cast<unsigned char>(s[0]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4. A continuation byte or any other lead byte gives 0. For example, 0xD0 >> 5 is 6, so its
    // length is 2.
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || static_cast<std::size_t>(length) > s.size()) {
        s.remove_prefix(1);
        return bad;
    }
    // The mask keeps the lead byte's payload bits. For "П" (D0 9F), the length is 2, so 0xD0 &
    // 0x1F is 0x10; shifted by 6 and or-ed with 0x1F, that gives 0x41F.
    char32_t c = length == 1 ? b0 : b0 & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is dropped, so the byte that broke the sequence is read again as
            // a possible start of its own.
            s.remove_prefix(1);
            return bad;
        }
        c = (c << 6) | (b & 0x3F);
    }
    s.remove_prefix(static_cast<std::size_t>(length));
    return c;
}

// Lower case, with Latin letters that look like Cyrillic ones turned into those.
char32_t fold(char32_t c) {
    // А..Я and а..я are 0x20 apart. Ё lies outside this range, so the next line handles it.
    if (c >= U'А' && c <= U'Я') return c + 0x20;
    if (c == U'Ё' || c == U'ё') return U'е';
    // Latin capitals are lowered first so that both cases reach the switch. Latin letters with no
    // Cyrillic twin stay as lowercase Latin.
    if (c >= U'A' && c <= U'Z') c += 0x20;
    switch (c) {
        case U'a': return U'а';
        case U'b': return U'в';
        case U'c': return U'с';
        case U'e': return U'е';
        case U'h': return U'н';
        case U'k': return U'к';
        case U'm': return U'м';
        case U'o': return U'о';
        case U'p': return U'р';
        case U't': return U'т';
        case U'x': return U'х';
        case U'y': return U'у';
        default: return c;
    }
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0; }

bool isWordChar(char32_t c) {
    // Tested on folded keys, so the Latin letters mapped to Cyrillic in fold never show up here as
    // Latin. nameRank uses this to tell a match inside a word from one that starts a word.
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я');
}

// Only ASCII spaces are stripped. Several table entries carry leading padding that must not reach
// the shown text or the keys.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) s += p;
    return s;
}

// One searchable entry: what the result shows, the names it is found by and the
// explanation it is found in last.
struct Entry {
    std::string text;
    std::string where;
    std::string_view window;
    std::string_view list;
    // -1 when the entry has no position in a list of its window.
    int entry;
    std::vector<std::u32string> names;
    std::u32string explanation;
};

std::vector<std::u32string> keys(std::initializer_list<std::string_view> texts) {
    std::vector<std::u32string> k;
    for (std::string_view t : texts) k.push_back(searchKey(t));
    return k;
}

std::vector<Entry> buildIndex() {
    std::vector<Entry> index;
    const auto add = [&](std::string text, std::string where, std::string_view window, std::string_view list,
                         int entry, std::vector<std::u32string> names, std::string_view explanation = {}) {
        // The explanation is folded once, here, so each search only runs a find on it.
        index.push_back({std::move(text), std::move(where), window, list, entry, std::move(names),
                         searchKey(explanation)});
    };
    constexpr std::string_view dash = " — ";

    for (std::size_t i = 0; i < kGlossary.size(); ++i) {
        const auto& g = kGlossary[i];
        add(std::string(g.term), "Глоссарий", "Swod", "Комбо1", static_cast<int>(i), keys({g.term}), g.definition);
    }

    // The shape types are those of the grinding wheels' standard.
    constexpr std::string_view typesStandard = "ГОСТ 2424-83 ";
    // The number and the title of the standard joined by a dash. Without a title, only the number
    // and the dash remain.
    const std::string typesWhere =
        joined({trimmed(typesStandard), dash, trimmed(standardTitle(typesStandard).value_or(""))});
    for (std::size_t i = 0; i < wheelTypes.size(); ++i) {
        const auto& t = wheelTypes[i];
        const std::string number(trimmed(t.entry));
        // The bare number, "Тип N" and the name are all names, so each of them can be an exact
        // (rank 0) match.
        add(joined({"Тип ", number, dash, t.name}), typesWhere, "Obozn", "Комбо1", static_cast<int>(i),
            keys({number, "Тип " + number, t.name}), t.pattern);
    }
    // The dimension series of the types that have a window for them.
    for (const auto& t : wheelTypes) {
        const auto caption = dimensionButtonCaption(t.entry);
        // Types with no dimension window or no button caption give no entry.
        if (t.dimensionWindow.empty() || !caption) continue;
        add(*caption, "Типоразмеры кругов", t.dimensionWindow, {}, -1, keys({*caption}));
    }
    for (std::size_t i = 0; i < oldDesignations.size(); ++i) {
        const auto& o = oldDesignations[i];
        add(joined({o.old, dash, "тип ", o.newType}), "Обозначение типов кругов до 01.01.90г.", "Obozn", "Комбо2",
            static_cast<int>(i), keys({o.old}));
    }

    for (std::size_t i = 0; i < abrasiveGrades.size(); ++i) {
        const auto& g = abrasiveGrades[i];
        // Groups are numbered from 1, while the array is indexed from 0.
        const auto& group = abrasiveGroups[static_cast<std::size_t>(g.group - 1)];
        add(joined({g.grade, dash, group.material}), "Марка абразива", "Marka", "Комбо1", static_cast<int>(i),
            keys({g.grade, group.material}), group.description);
    }
    for (std::size_t i = 0; i < grits.size(); ++i) {
        const auto& g = grits[i];
        const std::string_view entry = trimmed(g.entry);
        add(joined({entry, dash, g.grainSize, " мкм"}), "Зернистость", "Zerno", "Комбо1", static_cast<int>(i),
            keys({entry}), gritApplication(static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < hardnessGrades.size(); ++i) {
        const auto& h = hardnessGrades[i];
        add(joined({h.entry, dash, h.degree}), "Твердость", "Tverdost", "Комбо1", static_cast<int>(i),
            keys({h.entry, h.degree}), hardnessApplication(static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < structureEntries.size(); ++i) {
        const int n = static_cast<int>(i);
        const std::string_view entry = trimmed(structureEntries[i]);
        add(joined({"Структура ", entry, dash, "зерна ", structureGrainShare(n), " %"}), "Структура", "Struktura",
            "Комбо1", n, keys({entry, joined({"Структура ", entry})}), structureApplication(n));
    }
    for (std::size_t i = 0; i < bonds.size(); ++i) {
        const auto& b = bonds[i];
        add(joined({b.marking, dash, b.name}), "Связка", "Swjazka", "Комбо1", static_cast<int>(i),
            keys({b.marking, b.name}), bondApplications[static_cast<std::size_t>(b.application)]);
    }

    for (std::size_t i = 0; i < kRussianStandards.size(); ++i) {
        const auto& s = kRussianStandards[i];
        add(joined({trimmed(s.entry), dash, trimmed(s.title)}), "Соответствие стандартов", "sootwet", "Комбо1",
            static_cast<int>(i), keys({trimmed(s.entry), trimmed(s.title)}));
    }
    // The correspondence tables: a national designation beside the international ones.
    const auto correspondence = [&](std::string_view table, std::initializer_list<std::string_view> columns) {
        std::string text;
        std::vector<std::u32string> names;
        for (std::string_view column : columns) {
            if (column == "-") continue;
            text += (text.empty() ? "" : " ↔ ") + std::string(column);
            // "53С, 54С": each designation is a name of its own.
            for (std::size_t from = 0; from <= column.size();) {
                const std::size_t to = std::min(column.find(", ", from), column.size());
                names.push_back(searchKey(column.substr(from, to - from)));
                from = to + 2;
            }
        }
        add(std::move(text), joined({"Соответствие стандартов: ", table}), "sootwet", {}, -1, std::move(names));
    };
    for (const auto& g : kGritCorrespondence) correspondence("зернистость", {g.national, g.wheels, g.sandpaper});
    for (const auto& g : kGradeCorrespondence) correspondence("марка абразива", {g.national, g.international});
    for (const auto& h : kHardnessCorrespondence) correspondence("твердость", {h.national, h.international});
    for (const auto& b : kBondCorrespondence) correspondence("связка", {b.national, b.international});

    for (std::size_t i = 0; i < kSandpaperStandards.size(); ++i) {
        const auto& s = kSandpaperStandards[i];
        const std::string number = joined({"ГОСТ ", trimmed(s.entry)});
        add(joined({number, dash, s.name}), "Шкурка шлифовальная", "Swod_shkurka", "Комбо1", static_cast<int>(i),
            keys({trimmed(s.entry), number, s.name}), s.purpose);
    }
    for (const auto& p : kSandpaperProductButtons) {
        const std::string_view caption = trimmed(p.caption);
        add(std::string(caption), "Изделия из шлифовальной шкурки", p.window, {}, -1, keys({caption}));
    }
    return index;
}

const std::vector<Entry>& searchIndex() {
    // Built on the first call and shared by every later search. Initialisation of a function-local
    // static is done once, even when several threads call it.
    static const std::vector<Entry> index = buildIndex();
    return index;
}

// Rank of the best match of the query among the names, or -1.
int nameRank(const std::vector<std::u32string>& names, const std::u32string& query) {
    int best = -1;
    // Keeps the smallest rank seen across all names and occurrences.
    const auto better = [&](int r) {
        if (best < 0 || r < best) best = r;
    };
    for (const auto& name : names) {
        // An exact name is already the best rank, so its substring scan is skipped.
        if (name == query) {
            better(0);
            continue;
        }
        // Every occurrence is tried: the first may sit inside a word (rank 3) while a later one
        // follows a space or a dash (rank 2).
        for (auto at = name.find(query); at != std::u32string::npos; at = name.find(query, at + 1)) {
            if (at == 0) better(1);
            else better(isWordChar(name[at - 1]) ? 3 : 2);
        }
    }
    return best;
}

}  // namespace

std::u32string searchKey(std::string_view text) {
    std::u32string key;
    // A space is owed only after something has been written, and it is written only before the
    // next character. So runs collapse to one space and none is left at either end.
    bool pendingSpace = false;
    while (!text.empty()) {
        const char32_t c = nextCodePoint(text);
        // Bytes that are not UTF-8 are dropped.
        if (c == 0xFFFFFFFF) continue;
        if (isSpace(c)) {
            pendingSpace = !key.empty();
            continue;
        }
        if (pendingSpace) key.push_back(U' ');
        pendingSpace = false;
        key.push_back(fold(c));
    }
    return key;
}

std::vector<SearchHit> search(std::string_view query) { return search(query, {}); }

std::vector<SearchHit> search(std::string_view query, std::span<const SearchText> more) {
    const std::u32string q = searchKey(query);
    std::vector<SearchHit> hits;
    // An empty or all-white-space query folds to an empty key and finds nothing.
    if (q.empty()) return hits;
    for (const Entry& e : searchIndex()) {
        int rank = nameRank(e.names, q);
        // The explanation counts only when no name matched.
        if (rank < 0 && e.explanation.find(q) != std::u32string::npos) rank = 4;
        if (rank >= 0) hits.push_back({e.text, e.where, e.window, e.list, e.entry, rank});
    }
    for (const SearchText& t : more)
        if (const int rank = nameRank({searchKey(t.text)}, q); rank >= 0)
            hits.push_back({t.text, t.where, t.window, {}, -1, rank});
    // A stable sort keeps table order, then the extra texts, within each rank.
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) { return a.rank < b.rank; });
    return hits;
}

}  // namespace data
