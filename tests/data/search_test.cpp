#include "data/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using data::search;
using data::SearchHit;

bool found(const std::vector<SearchHit>& hits, std::string_view window, int entry) {
    return std::any_of(hits.begin(), hits.end(),
                       [&](const SearchHit& h) { return h.window == window && h.entry == entry; });
}

// What a user looks for and the entry that must come first.
struct FirstHit {
    std::string_view query;
    std::string_view window;
    std::string_view list;
    int entry;
    std::string_view text;
    std::string_view where;
};

constexpr FirstHit kFirstHits[] = {
    {"корунд", "Swod", "Комбо1", 31, "Корунд", "Глоссарий"},
    {"2424", "sootwet", "Комбо1", 5, "ГОСТ 2424-83 — Круги шлифовальные. Технические условия.",
     "Соответствие стандартов"},
    {"лепест", "Swod", "Комбо1", 38, "Лепестковые круги", "Глоссарий"},
    {"СМ1", "Tverdost", "Комбо1", 5, "СМ1 — средне-мягкий", "Твердость"},
    // Latin letters typed for their Cyrillic look-alikes, any case, "ё" for "е".
    {"24a", "Marka", "Комбо1", 7, "24А — Электрокорунд белый", "Марка абразива"},
    {"K5", "Swjazka", "Комбо1", 3, "К5 — Керамическая", "Связка"},
    {"cm2", "Tverdost", "Комбо1", 6, "СМ2 — средне-мягкий", "Твердость"},
    {"карбид кремния чёрный", "Marka", "Комбо1", 17, "53С — Карбид кремния черный", "Марка абразива"},
    {"  ЭЛЕКТРОКОРУНД   белый ", "Swod", "Комбо1", 103, "Электрокорунд белый", "Глоссарий"},
    {"пп", "Obozn", "Комбо2", 10, "ПП — тип 1", "Обозначение типов кругов до 01.01.90г."},
    {"тип 1", "Obozn", "Комбо1", 0, "Тип 1 — Круг прямого профиля",
     "ГОСТ 2424-83 — Круги шлифовальные. Технические условия."},
    {"M40", "Zerno", "Комбо1", 21, "М40 — 40-28 мкм", "Зернистость"},
    {"5009", "Swod_shkurka", "Комбо1", 1, "ГОСТ 5009-82 — Шкурка шлифовальная тканевая", "Шкурка шлифовальная"},
    // International designations lead to the correspondence tables.
    {"P120", "sootwet", "", -1, "12 ↔ F100 ↔ P120", "Соответствие стандартов: зернистость"},
    {"wa", "sootwet", "", -1, "25А ↔ WA", "Соответствие стандартов: марка абразива"},
    {"размеры кругов 10 типа", "Tip10", "", -1, "Размеры кругов 10 типа", "Типоразмеры кругов"},
    {"структура 7", "Struktura", "Комбо1", 7, "Структура 7 — зерна 46 %", "Структура"},
};

TEST(Search, FindsWhatTheUserLooksForFirst) {
    for (const auto& c : kFirstHits) {
        SCOPED_TRACE(std::string(c.query));
        const auto hits = search(c.query);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits[0].window, c.window);
        EXPECT_EQ(hits[0].list, c.list);
        EXPECT_EQ(hits[0].entry, c.entry);
        EXPECT_EQ(hits[0].text, c.text);
        EXPECT_EQ(hits[0].where, c.where);
    }
}

TEST(Search, FindsEveryPlaceOfATopic) {
    const auto corundum = search("корунд");
    EXPECT_TRUE(found(corundum, "Swod", 103));   // the glossary's "Электрокорунд белый"
    EXPECT_TRUE(found(corundum, "Marka", 0));    // 12А, normal corundum
    EXPECT_TRUE(found(corundum, "Marka", 14));   // 43А, monocorundum

    const auto petals = search("лепест");
    EXPECT_TRUE(found(petals, "F_krug_l", -1));  // the sandpaper product, opened without an entry
    EXPECT_TRUE(found(petals, "sootwet", 55));   // ГОСТ 22775-77

    // Both middle-soft grades, the sandpaper standard and the standard found by its number.
    const auto soft = search("СМ");
    EXPECT_TRUE(found(soft, "Tverdost", 5) && found(soft, "Tverdost", 6));
    EXPECT_TRUE(found(search("ГОСТ 5009"), "Swod_shkurka", 1));
    EXPECT_TRUE(found(search("шкурка шлифовальная тканевая"), "Swod_shkurka", 1));

    // Each of two grades written in one cell is found; a column without a designation is no name.
    EXPECT_EQ(search("54С")[1].text, "53С, 54С ↔ C");
    for (const auto& h : search("-")) EXPECT_NE(h.rank, 0) << h.text;
}

TEST(Search, RanksExactThenStartThenWordThenInsideThenExplanation) {
    for (std::string_view q : {"корунд", "СМ", "лепест", "круг", "а", "1"}) {
        SCOPED_TRACE(std::string(q));
        const auto hits = search(q);
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(),
                                   [](const SearchHit& a, const SearchHit& b) { return a.rank < b.rank; }));
    }
    const auto corundum = search("корунд");
    const auto rankOf = [&](std::string_view window, int entry) {
        for (const auto& h : corundum)
            if (h.window == window && h.entry == entry) return h.rank;
        return -1;
    };
    EXPECT_EQ(rankOf("Swod", 31), 0);    // "Корунд"
    EXPECT_EQ(rankOf("Marka", 0), 3);    // inside "Электрокорунд нормальный"
    EXPECT_EQ(rankOf("Swod", 40), 4);    // "Наждак": only its definition names corundum
    EXPECT_EQ(search("лепест")[1].rank, 2);  // "Круги лепестковые": a word starts with it
}

TEST(Search, NothingForEmptyOrUnknownTextAndNoFault) {
    for (std::string_view q : {std::string_view{}, std::string_view{"   \t "}, std::string_view{"qqqq"},
                               std::string_view{"\xff\xfe\xd0"}, std::string_view{"\xd0", 1},
                               std::string_view{"\0\0", 2}, std::string_view{"корундщ"}}) {
        EXPECT_TRUE(search(q).empty());
    }
    // A byte that is no UTF-8 in the middle is dropped, the rest still found.
    EXPECT_FALSE(search("кор\xffунд").empty());
    const std::string longText(100000, 'a');
    EXPECT_TRUE(search(longText).empty());
}

TEST(Search, KeyFoldsCaseLookAlikesYoAndSpaces) {
    EXPECT_EQ(data::searchKey("  Ёлка \t ПП  "), U"елка пп");
    EXPECT_EQ(data::searchKey("ABCEHKMOPTXY"), data::searchKey("авсенкмортху"));
    EXPECT_EQ(data::searchKey("F40 № 5"), U"f40 № 5");
}

}  // namespace
