#include "data/glossary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using data::glossaryDefinition;
using data::kGlossary;

struct LookupCase {
    std::string_view term;
    std::string_view definition;
};

// Definitions the list gives itself, kept letter for letter even where they break
// the house style of the rest (a capital, a closing full stop).
constexpr LookupCase kGivenDefinitions[] = {
    {"Абразив", "природный или искусственный шлифовальный материал, шлифзерно, изделия из шлифзерна"},
    {"Бакелитовая связка", "(см. Бакелит)"},
    // "см." is the centimetre here, and the full stop after "кг" is doubled.
    {"Испытание по Бриннелю", "испытание материала на твердость путем вдавливания в поверхность стального шарика диаметром 1 см. при нагрузке 3000 кг.. Вес нагрузки делится на площадь вмятины, оставленной шариком на поверхности материала, полученный результат называют числом Бриннеля"},
    {"Звуковой индекс абразивного инструмента", "Условное обозначение интервала приведенной скорости распространения акустических волн в абразивном инструменте"},
    {"Круглое шлифование", "процесс шлифования детали во время ее вращения в центрах или патроне кругами типа 1 (прямой профиль) или 5 (ПВ-плоские с выточкой)"},
    {"СПАП", "сетка перевивочная абразивная пропитанная (см. Стеклосетка)"},
    {"Шлифзерно", "абразивное зерно из искусственных или природных абразивных материалов размером 140-2800 микрон (№ 14-240)"},
    {"Высота круга", "толщина круга в мм."},
    {"Шлифшкурка", "(см. Шкурка шлифовальная)"},
};

TEST(Glossary, ShowsTheDefinitionOfTheSelectedTerm) {
    for (const auto& c : kGivenDefinitions) {
        SCOPED_TRACE(std::string(c.term));
        EXPECT_EQ(glossaryDefinition(c.term), c.definition);
    }
}

bool isGiven(std::string_view term) {
    return std::any_of(std::begin(kGivenDefinitions), std::end(kGivenDefinitions),
                       [&](const LookupCase& c) { return c.term == term; });
}

// Our own definitions start with a small letter and have no closing full stop;
// every definition is one line without "ё", and ranges take a plain hyphen
// ("400-500"), never a dash or a hyphen between spaces.
TEST(Glossary, EveryRowFindsItsOwnWellFormedDefinition) {
    const auto last = glossaryDefinition("Электрокорунд нормальный");
    ASSERT_TRUE(last.has_value());
    EXPECT_FALSE(last->empty());
    EXPECT_NE(last, glossaryDefinition("Электрокорунд"));
    for (const auto& row : kGlossary) {
        SCOPED_TRACE(std::string(row.term));
        const auto text = row.definition;
        EXPECT_EQ(glossaryDefinition(row.term), text);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos);
        for (std::string_view banned : {"ё", "Ё", "\u2013", "\u2014", " - "})
            EXPECT_EQ(text.find(banned), std::string_view::npos) << banned;
        if (isGiven(row.term) || text.starts_with("(см. ")) continue;
        // In UTF-8 the small letters "а" to "я" are byte-ordered, so two bytes tell.
        const auto first = text.substr(0, 2);
        EXPECT_TRUE(first >= "а" && first <= "я") << first;
        EXPECT_FALSE(text.ends_with('.'));
    }
}

TEST(Glossary, TextThatIsNoTermFindsNothing) {
    const std::string_view texts[] = {
        "абразив", "Абразив ", " Абразив", "", "Шлифовальные", "СФП ", "сфп",
        "Приведенная скорость распространения акустических волн", "(см. Бакелит)",
    };
    for (auto text : texts) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(glossaryDefinition(text), std::nullopt);
    }
}

// Extracts the names that "(см. ...)" points to in a definition.
std::vector<std::string_view> referencedTerms(std::string_view definition) {
    constexpr std::string_view open = "(см. ";
    std::vector<std::string_view> names;
    for (auto at = definition.find(open); at != std::string_view::npos;
         at = definition.find(open, at + 1)) {
        const auto from = at + open.size();
        const auto close = definition.find(')', from);
        names.push_back(close == std::string_view::npos ? definition.substr(from)
                                                        : definition.substr(from, close - from));
    }
    return names;
}

TEST(Glossary, EveryReferenceNamesAnotherTermOfTheList) {
    int pureReferences = 0;
    int references = 0;
    for (const auto& row : kGlossary) {
        for (auto name : referencedTerms(row.definition)) {
            SCOPED_TRACE(std::string(row.term) + " -> " + std::string(name));
            ++references;
            EXPECT_NE(name, row.term);
            EXPECT_TRUE(glossaryDefinition(name).has_value());
        }
        if (row.definition.starts_with("(см. ")) ++pureReferences;
    }
    EXPECT_EQ(pureReferences, 12);
    EXPECT_EQ(references, 13);  // the twelve plus the one that ends the text of "СПАП"
}

TEST(Glossary, TermsAreUniqueAndInListOrder) {
    std::set<std::string_view> terms;
    for (const auto& row : kGlossary) terms.insert(row.term);
    EXPECT_EQ(terms.size(), kGlossary.size());

    auto position = [](std::string_view term) {
        const auto it = std::find_if(kGlossary.begin(), kGlossary.end(),
                                     [&](const auto& row) { return row.term == term; });
        return std::distance(kGlossary.begin(), it);
    };
    // Positions of the list, counted from 1 as the user sees them.
    EXPECT_EQ(position("Абразив") + 1, 1);
    EXPECT_EQ(position("Испытание по Бриннелю") + 1, 29);
    EXPECT_EQ(position("Приведенная скорость распространения аккустических волн") + 1, 59);
    EXPECT_EQ(position("СПАП") + 1, 69);
    EXPECT_EQ(position("СФП") + 1, 70);
    EXPECT_EQ(position("Связка") + 1, 71);
    EXPECT_EQ(position("Шлифовальные круги") + 1, 98);
    EXPECT_EQ(position("Шлифование") + 1, 99);
    EXPECT_EQ(position("Электрокорунд") + 1, 103);
    EXPECT_EQ(position("Электрокорунд нормальный") + 1, 105);
}

}  // namespace
