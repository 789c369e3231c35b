/*
 * Tests the marking decoder from outside. decodeMarking splits a typed abrasive-tool designation
 * into elements, each with a text, part, meaning, window and entry, and also fills whole-marking
 * results such as sizeCheck, national and diameter. internationalMarking and safetyVerdict both
 * take a finished decoding; maxRevolutions gives the speed limit that the verdicts and meanings
 * quote. Most tests are tables of cases looped under SCOPED_TRACE, so a failure names its marking.
 * Two helpers flatten a decoding into joined texts and a list of parts, and a seeded random test
 * checks that no typed character is lost or invented.
 */
#include "data/marking_decoder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using data::MarkingPart;
using P = MarkingPart;

// Elements as read, joined by "|", and their parts in order.
struct Case {
    // Raw input exactly as typed, including doubled spaces and stray bytes.
    const char* marking;
    // Expected element texts after the decoder's normalisation, separated by "|"; an empty string
    // means no elements at all.
    const char* elements;
    // One part per element, in the same order as the texts in elements.
    std::vector<MarkingPart> parts;
};

// A bar goes in only once something has been written, so the first element gets none. If the first
// text were empty, the second would also get no bar. The random test requires every text to be
// non-empty.
std::string joined(const data::DecodedMarking& m) {
    std::string s;
    for (const auto& e : m.elements) s += (s.empty() ? "" : "|") + e.text;
    return s;
}

// Returns only the parts, so a case compares the classification separately from the texts.
// Equality uses vector comparison of MarkingPart values.
std::vector<MarkingPart> parts(const data::DecodedMarking& m) {
    std::vector<MarkingPart> out;
    for (const auto& e : m.elements) out.push_back(e.part);
    return out;
}

// Covers full catalogue designations, omitted and reordered elements, old type letters, loose
// separators, and malformed pieces. Unread pieces stay in place as Unknown while the rest is still
// decoded. For example, "Q7" between a size and a grade yields TypeSize, Unknown, Grade.
TEST(MarkingDecoder, SplitsMarkingsIntoTheirElements) {
    // The 0xFF 0xFE case expects each invalid byte to come back as the UTF-8 replacement sequence,
    // so the text compares as valid UTF-8. Whitespace-only input gives no elements, the same as
    // empty input.
    const Case cases[] = {
        // The designation examples of the program.
        {"1 500x50x305 24A 10-П С2 7 К5 35 м/с А 1 кл. ГОСТ 2424-83",
         "1 500x50x305|24A|10-П|С2|7|К5|35 м/с|А|1 кл.|ГОСТ 2424-83",
         {P::TypeSize, P::Grade, P::Grit, P::Hardness, P::Structure, P::Bond, P::Speed, P::Accuracy, P::Unbalance,
          P::Standard}},
        {"41 400x4,0x32 14A 80-Н 41-43 BF M 80 м/с 2 кл. ГОСТ 21963-2002",
         "41 400x4,0x32|14A|80-Н|41-43|BF|M|80 м/с|2 кл.|ГОСТ 21963-2002",
         {P::TypeSize, P::Grade, P::Grit, P::SoundIndex, P::Bond, P::Purpose, P::Speed, P::Unbalance, P::Standard}},
        {"AW 8x10 24A 25-Н СТ1 6 К А 35 м/с ГОСТ 2447-82", "AW 8x10|24A|25-Н|СТ1|6|К|А|35 м/с|ГОСТ 2447-82",
         {P::TypeSize, P::Grade, P::Grit, P::Hardness, P::Structure, P::Bond, P::Accuracy, P::Speed, P::Standard}},
        {"5С 100х40х200 14A 40-Н С1 - 33 6 Б А ГОСТ 2464-82", "5С 100х40х200|14A|40-Н|С1 - 33|6|Б|А|ГОСТ 2464-82",
         {P::TypeSize, P::Grade, P::Grit, P::Hardness, P::Structure, P::Bond, P::Accuracy, P::Standard}},
        {"БП 20х16х150 63С 6-Н С2-33 7 Б А ГОСТ 2456-82", "БП 20х16х150|63С|6-Н|С2-33|7|Б|А|ГОСТ 2456-82",
         {P::TypeSize, P::Grade, P::Grit, P::Hardness, P::Structure, P::Bond, P::Accuracy, P::Standard}},
        // Omitted and reordered elements, as people write them.
        {"1 400х40х127 25А 40 СТ1 К 35м/с", "1 400х40х127|25А|40|СТ1|К|35м/с",
         {P::TypeSize, P::Grade, P::Grit, P::Hardness, P::Bond, P::Speed}},
        {"24А 1 500х50х305 С2 40 К5", "24А|1 500х50х305|С2|40|К5", {P::Grade, P::TypeSize, P::Hardness, P::Grit, P::Bond}},
        {"25а м40 см2 ", "25а|м40|см2", {P::Grade, P::Grit, P::Hardness}},
        // Old type designations; tolerant separators and spacing.
        {"ПП 250х25х76 24А 40 СМ2 К", "ПП 250х25х76|24А|40|СМ2|К", {P::TypeSize, P::Grade, P::Grit, P::Hardness, P::Bond}},
        {"чц 100 × 50 × 20", "чц 100×50×20", {P::TypeSize}},
        {"1  500*50*305   ГОСТ2424-83", "1 500*50*305|ГОСТ2424-83", {P::TypeSize, P::Standard}},
        // Malformed input: the unread piece stays in place, the rest is decoded.
        {"1 500x50x305 Q7 24А", "1 500x50x305|Q7|24А", {P::TypeSize, P::Unknown, P::Grade}},
        {"ГОСТ 9999-99 С9", "ГОСТ 9999-99|С9", {P::Unknown, P::Unknown}},
        {"x x 500x 10-Z", "x|x|500x10-Z", {P::Unknown, P::Unknown, P::Unknown}},
        {"", "", {}},
        {"   ", "", {}},
        {"\xFF\xFE 24А", "\xEF\xBF\xBD\xEF\xBF\xBD|24А", {P::Unknown, P::Grade}},
    };
    // Each case is checked twice, text and parts, so a wrong split and a wrong classification show
    // up as separate failures.
    for (const Case& c : cases) {
        // Labels every failure inside this iteration with the marking that caused it.
        SCOPED_TRACE(c.marking);
        const auto m = data::decodeMarking(c.marking);
        EXPECT_EQ(joined(m), c.elements);
        EXPECT_EQ(parts(m), c.parts);
    }
}

// Meanings are whole sentences taken from the program's tables. Wording, punctuation and derived
// numbers all have to match exactly. The speed element quotes 1336 rev/min, the same value
// maxRevolutions(500, 35) returns.
TEST(MarkingDecoder, MeaningsComeFromTheTables) {
    const auto m = data::decodeMarking("1 500x50x305 24A 10-П С2 7 К5 35 м/с А 1 кл. ГОСТ 2424-83");
    // ASSERT rather than EXPECT, because the loop below indexes all ten elements and must not run
    // past a shorter result.
    ASSERT_EQ(m.elements.size(), 10u);
    const char* expected[] = {
        "Тип 1 — Круг прямого профиля; размеры 500 x 50 x 305 мм",
        "24А — Электрокорунд белый; международного соответствия в таблице нет",
        "зерно основной фракции 125-100 мкм; повышенное содержание основной фракции, 55 %",
        "С2 — средний",
        "структура 7 — объем зерна 46 %",
        "К5 — Керамическая связка",
        "35 м/с; без цветной полосы; наибольшая частота вращения для D 500 — 1336 об/мин",
        "класс точности А (допускает классы неуравновешенности 1 - 2)",
        "класс неуравновешенности 1",
        "ГОСТ 2424-83 — Круги шлифовальные. Технические условия.",
    };
    // Streaming i names the failing element's index, since every iteration shares the same
    // marking.
    for (std::size_t i = 0; i < m.elements.size(); ++i) EXPECT_EQ(m.elements[i].meaning, expected[i]) << i;
    // The type-size element names the window that explains it.
    EXPECT_EQ(m.elements[0].window, "Tip1");

    // The old letters ПП are explained as their current type 1, followed by the sizes.
    EXPECT_EQ(data::decodeMarking("ПП 250х25х76").elements[0].meaning,
              "ПП — обозначение типа до 01.01.90, теперь Тип 1 — Круг прямого профиля; размеры 250 x 25 x 76 мм");
    // An unread piece still gets a meaning that quotes it, so no element is left without a
    // meaning.
    EXPECT_EQ(data::decodeMarking("Q7").elements[0].meaning, "не распознано: «Q7»");
    // For D 400 at 80 m/s the limit is 80·60000/(π·400) ≈ 3819.7, truncated to 3819. The stripe
    // colour comes from the speed, here red.
    EXPECT_EQ(data::decodeMarking("41 400x4x32 80 м/с").elements[1].meaning,
              "80 м/с; полоса красная; наибольшая частота вращения для D 400 — 3819 об/мин");
}

// sizeCheck compares the written sizes with the series for the marking's type. It says whether the
// size is in the series or names the first dimension that fails, listing the allowed or nearest
// values. Types with no series, or whose table lacks a needed dimension, say that sizes were not
// checked. A marking without a size gives an empty string.
TEST(MarkingDecoder, ChecksSizesAgainstTheSeriesOfTheirType) {
    // The first dimension out of the series decides the message: an unknown D is reported before a
    // wrong H or T. For a missing D, the message offers the nearest D on each side, or only one at
    // the end of the series.
    const std::pair<const char*, const char*> cases[] = {
        // Type 1: the dependent lists of its window.
        {"1 500x50x305", "есть в ряду ГОСТ"},
        {"ПП 250х25х76", "есть в ряду ГОСТ"},
        {"1 400,0x40x127", "есть в ряду ГОСТ"},
        {"1 480x50x305", "нет в ряду ГОСТ: нет диаметра D 480; ближайшие D: 450 или 500"},
        {"1 2000x50x305", "нет в ряду ГОСТ: нет диаметра D 2000; ближайшие D: 1060"},
        {"1 500x50x127", "нет в ряду ГОСТ: для D 500 отверстие H 203; 305"},
        {"1 500x45x305", "нет в ряду ГОСТ: для D 500 и H 305 высота T 40 или 50"},
        {"1 500x300x305", "нет в ряду ГОСТ: для D 500 и H 305 высота T 250"},
        {"1 500x50", "нет в ряду ГОСТ: у круга типа 1 три размера D x T x H"},
        // Types 2, 36, 4, 6, 41 and 42: the lists of their windows.
        {"2 300x160x203", "есть в ряду ГОСТ"},
        {"2 300x100x203", "нет в ряду ГОСТ: для D 300 и H 203 высота T 80; 160"},
        {"2 350x100x203", "нет в ряду ГОСТ: нет диаметра D 350; ближайшие D: 300 или 400"},
        {"2 450x150x300", "нет в ряду ГОСТ: для D 450 внутренний диаметр H 250; 305; 380"},
        // A ring written with its wall, as its type's pattern has it: the bore that leaves that wall.
        {"2 300x80-48", "есть в ряду ГОСТ"},
        {"2 300x80-40", "нет в ряду ГОСТ: для D 300 стенка W 48; 25"},
        {"2 350x80-40", "нет в ряду ГОСТ: нет диаметра D 350; ближайшие D: 300 или 400"},
        {"36 750x50x50", "есть в ряду ГОСТ"},
        {"4 400x25x127", "есть в ряду ГОСТ"},
        {"4 400x22x127", "нет в ряду ГОСТ: для D 400 и H 127 высота T 16; 20; 25; 32"},
        {"6 125x63x32", "есть в ряду ГОСТ"},
        {"ЧЦ 125x50x32", "нет в ряду ГОСТ: для D 125 и H 32 высота T 63"},
        {"6 125x63x40", "нет в ряду ГОСТ: для D 125 отверстие H 22; 32; 51; 76"},
        {"6 120x63x32", "нет в ряду ГОСТ: нет диаметра D 120; ближайшие D: 100 или 125"},
        {"41 400x4x32", "есть в ряду ГОСТ"},
        {"41 356x3,2x25,4", "есть в ряду ГОСТ"},  // a size in parentheses is still in the series
        {"41 400x3,5x32", "нет в ряду ГОСТ: для D 400 толщина T 3,2; 4,0; 5,0"},
        {"42 230x6x22", "нет в ряду ГОСТ: для D 230 толщина U 4,0"},
        // Table windows of the other types.
        {"3 100x13x20", "есть в ряду ГОСТ"},
        {"3 175x13x32", "есть в ряду ГОСТ"},
        {"12 100x13x20", "есть в ряду ГОСТ"},
        {"5 600x100x305", "нет в ряду ГОСТ: для D 600 и H 305 высота T 50; 63; 80"},
        // Heads, segments and bars: their size tables.
        {"AW 8x10", "есть в ряду ГОСТ"},
        {"5С 100х40х200", "есть в ряду ГОСТ"},
        {"5С 100х40х180", "нет в ряду ГОСТ: для B 100 и H 40 длина L 175 или 200"},
        {"БП 20х16х150", "есть в ряду ГОСТ"},
        {"БКв 20х20х150", "есть в ряду ГОСТ"},
        {"БКв 20х16х150", "нет в ряду ГОСТ: для B 20 высота C 20"},
        // No series in the program: said plainly.
        {"9 100x50x20", "ряд размеров круга типа 9 в программе не приведен — размеры не проверены"},
        {"26 100x50x20", "ряд размеров круга типа 26 в программе не приведен — размеры не проверены"},
        {"6С 100х40х200", "ряд размеров сегмента 6С в программе не приведен — размеры не проверены"},
        {"1С 100х40х200", "в таблице сегмента 1С нет размера H — размеры не проверены"},
        {"24А", ""},
    };
    // Structured bindings over the pairs; the marking is streamed so a failure names it.
    for (const auto& [marking, check] : cases) EXPECT_EQ(data::decodeMarking(marking).sizeCheck, check) << marking;
    // A size in the series of a window with lists names its entries there, list by list.
    EXPECT_EQ(data::decodeMarking("6 125x63x32").elements[0].entry, "D=125|H=32|T=63");
    // A size shown in parentheses in the series keeps its parentheses in the entry, and the
    // entries are named by list rather than by letter.
    EXPECT_EQ(data::decodeMarking("41 356x3,2x25,4").elements[0].entry, "Список1=(356)|Список2=3,2|Список3=25,4");
    // A width of 60 is not in the series for D 125, so no entry is named and the entry is empty.
    EXPECT_EQ(data::decodeMarking("6 125x60x32").elements[0].entry, "");
    // The wall form 80-48 resolves to the series row with bore 203. The entry names that bore, not
    // the written wall.
    EXPECT_EQ(data::decodeMarking("2 300x80-48").elements[0].entry, "D=300|H=203|T=80");
    // The international form keeps the wall notation instead of rewriting it with the resolved
    // bore.
    EXPECT_EQ(data::internationalMarking(data::decodeMarking("2 300x80-48")), "2-300x80-48");
    // Segments name the list entry holding their type, not their dimensions.
    EXPECT_EQ(data::decodeMarking("5С 100х40х200").elements[0].entry, "Комбо1=5С");  // the type in its list
}

// Each element records the entries its window opens on, as "name=value" pairs joined by "|". The
// full designation below tests a size, grade, speed, accuracy, unbalance and standard in one
// decoding.
TEST(MarkingDecoder, ElementsNameTheEntriesTheirWindowsOpenOn) {
    // Same designation as the meanings test, so both tests decode identical elements.
    const auto m = data::decodeMarking("1 500x50x305 24A 10-П С2 7 К5 35 м/с А 1 кл. ГОСТ 2424-83");
    // Guards the fixed indices in the table below.
    ASSERT_EQ(m.elements.size(), 10u);
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "D=500|H=305|T=50"},
        {1, "24А"},
        {6, "Комбо1=1|Комбо4=без полосы|Текст3=500|Текст1=35"},  // the speeds of type 1, the stripe, the calculator
        {7, "Комбо2=Св. 260 до 500|Комбо1=Св. 40 до 100|Комбо3=Св. 260"},  // the deviations of D, T and H
        {8, "Комбо2=Св. 260 до 500|Комбо1=Св. 40 до 100|Комбо3=Св. 260"},
        {9, "Комбо1=ГОСТ 2424-83"},
    };
    // Streams the element index so a failure names which row differed.
    for (const auto& [k, entry] : cases) EXPECT_EQ(m.elements[k].entry, entry) << k;
    // A head's speed names its type's row only when it is a wheel type; the sound index opens on the hardness.
    EXPECT_EQ(data::decodeMarking("AW 8x10 60 м/с").elements[1].entry, "Комбо4=желтая|Текст3=8|Текст1=60");
    // Element 3 is the sound index 41-43. It opens on the hardness written in the same marking,
    // С1.
    EXPECT_EQ(data::decodeMarking("14А 40 С1 41-43").elements[3].entry, "С1");
    // Only the tail is pinned, because the bore of a ring is looked up in its own table. The
    // earlier pairs depend on D and T. The marking is decoded a second time just to print the
    // entry on failure.
    EXPECT_TRUE(data::decodeMarking("2 300x80x203 А").elements[1].entry.ends_with("|Комбо4=Св. 120 до 260"))
        << data::decodeMarking("2 300x80x203 А").elements[1].entry;  // the bore of a ring has its own table
    // A sound index with no hardness in the marking has nothing to open on.
    EXPECT_EQ(data::decodeMarking("41-43").elements[0].entry, "");
}

// The limit is v·60000/(π·D) revolutions per minute with D in millimetres, truncated rather than
// rounded. For 500 mm at 35 m/s that is 1336.9, which becomes 1336; rounding would allow a speed
// above the marked one.
TEST(MarkingDecoder, MaximumRevolutionsAreRoundedDown) {
    EXPECT_EQ(data::maxRevolutions(500, 35), 1336);  // 1336.9 by the calculator's formula
    EXPECT_EQ(data::maxRevolutions(400, 80), 3819);
    // A zero diameter or a zero speed gives no limit at all, rather than zero or a division by
    // zero.
    EXPECT_EQ(data::maxRevolutions(0, 35), std::nullopt);
    EXPECT_EQ(data::maxRevolutions(500, 0), std::nullopt);
}

TEST(MarkingDecoder, SaysWhetherTheWheelMayRunAtTheSpindleSpeed) {
    // Carries its own speed, 35 m/s.
    const auto marked = data::decodeMarking("1 500x50x305 24А 40 С2 К5 35 м/с");
    // With no speed marked, the verdict falls back to the type's lowest working speed of 30 m/s.
    // That gives a limit of 30·60000/(π·500) ≈ 1145.9, truncated to 1145, so 1000 rev/min (26.2
    // m/s) is allowed.
    const auto unmarked = data::decodeMarking("1 500x50x305 24А 40 С2 К5");
    // With no size element there is no D, so the verdict cannot be given at all.
    const auto noSize = data::decodeMarking("24А 40 С2 К5 35 м/с");
    // Pointers let one table mix the three decodings made above without decoding again per row.
    const std::tuple<const data::DecodedMarking*, const char*, const char*> cases[] = {
        {&marked, "1336",
         "Можно: при 1336 об/мин окружная скорость 35,0 м/с (скорость на круге 35 м/с; наибольшая частота вращения "
         "для D 500 — 1336 об/мин)"},
        {&marked, "1337",
         "НЕЛЬЗЯ: при 1337 об/мин окружная скорость 35,0 м/с — выше допустимой (скорость на круге 35 м/с; "
         "наибольшая частота вращения для D 500 — 1336 об/мин)"},
        {&marked, "1500",
         "НЕЛЬЗЯ: при 1500 об/мин окружная скорость 39,3 м/с — выше допустимой (скорость на круге 35 м/с; "
         "наибольшая частота вращения для D 500 — 1336 об/мин)"},
        {&unmarked, "1000",
         "Можно: при 1000 об/мин окружная скорость 26,2 м/с (скорость на круге не указана; наименьшая рабочая "
         "скорость типа по ГОСТ 30 м/с; наибольшая частота вращения для D 500 — 1145 об/мин)"},
        {&noSize, "1000", "Нельзя судить: в обозначении нет наружного диаметра D"},
        {&marked, "12a", "Частота вращения не прочитана: «12a»"},
        {&marked, "  ", ""},
    };
    // Blank rpm text gives an empty verdict; unreadable text is quoted back instead of being
    // refused.
    for (const auto& [m, rpm, verdict] : cases) EXPECT_EQ(data::safetyVerdict(*m, rpm), verdict) << rpm;
}

}  // namespace

namespace {

// Grade, grit, hardness, structure and bond are written together without separators after the
// size. Hardness and bond are placed in international order whatever order they were typed in.
// Elements with no counterpart are listed in parentheses, and a marking made only of such elements
// says so instead of returning an empty string.
TEST(MarkingDecoder, TranslatesIntoTheInternationalForm) {
    // Unreadable or empty markings give an empty translation.
    const std::pair<const char*, const char*> cases[] = {
        {"1 400х50х127 25А 25 СМ1 5 К5 35 м/с", "1-400x50x127-WA60K5V-35"},
        {"1 400х50х127 25А 25 К5 СМ1 5 35 м/с", "1-400x50x127-WA60K5V-35"},  // bond before hardness
        {"ПП 250х25х76 14А 40 С2 6 Б1", "1-250x25x76-A40N6B"},
        {"1 500x50x305 24A 10-П С2 7 К5 35 м/с", "1-500x50x305-120N7V-35 (без международного соответствия: 24А)"},
        {"63С М14 ВТ1 БУ", "GC500TBF"},
        {"24А", "международного соответствия нет: 24А"},  // no row: said, not left out
        {"Q7", ""},
        {"", ""},
    };
    // Each marking is decoded first, since internationalMarking works only on a decoding.
    for (const auto& [marking, translation] : cases)
        EXPECT_EQ(data::internationalMarking(data::decodeMarking(marking)), translation) << marking;
}

}  // namespace

namespace {

// International markings are split on their own hyphens and letter runs, then read back through
// the same correspondence tables in reverse. A national equivalent is produced only when every
// element has one; otherwise national stays empty and the text stays one element.
TEST(MarkingDecoder, ReadsInternationalMarkingsThroughTheCorrespondenceTables) {
    // One international input, with its expected split and national rewrite.
    struct Row {
        const char* marking;
        // Hyphens between international elements are not part of any text.
        const char* elements;
        // Lowercase letters read the same as uppercase, and P120 becomes national grit 12 next to
        // a national grade.
        const char* national;
    };
    const Row rows[] = {
        {"1-400x50x127-A60K5V-35", "1-400x50x127|A|60|K|5|V|35", "1 400x50x127 14А 25 СМ1 5 К 35 м/с"},
        {"1-400х50х127-wa60k5v", "1-400х50х127|wa|60|k|5|v", "1 400x50x127 25А 25 СМ1 5 К"},
        {"GC46KBF", "GC46KBF", ""},  // F46 has no national grit: not read
        {"C80O5BF", "C|80|O|5|BF", "53С 16 СТ1 5 БУ"},
        {"P120 24А", "P120|24А", "12 24А"},
        {"1-400x50x127-Q60K5V-35", "1-400x50x127-Q60K5V-35", ""},
        {"1-500x50x305 24А", "1-500x50x305|24А", "1 500x50x305 24А"},
        {"71-400x50x127-A60K5V", "71-400x50x127-A60K5V", ""},  // no type 71
    };
    // Both the split and the national rewrite are checked per row under the marking's trace.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.marking);
        const auto m = data::decodeMarking(r.marking);
        EXPECT_EQ(joined(m), r.elements);
        EXPECT_EQ(m.national, r.national);
    }
    // Decoded from the international form, the size gets the same series check and speed limit as
    // a national one.
    const auto m = data::decodeMarking("1-400x50x127-A60K5V-35");
    // Grit 60 is explained through its national counterpart 25.
    EXPECT_EQ(m.elements[2].meaning, "соответствует «25»: зерно основной фракции 315-250 мкм");
    EXPECT_EQ(m.sizeCheck, "есть в ряду ГОСТ");
    // Reading and writing are inverses here: the international text comes back unchanged.
    EXPECT_EQ(data::internationalMarking(m), "1-400x50x127-A60K5V-35");  // and back
    // D 400 at 35 m/s gives 35·60000/(π·400) ≈ 1671.1, so 1671 is the last allowed speed.
    EXPECT_TRUE(data::safetyVerdict(m, "1671").starts_with("Можно:"));
    EXPECT_TRUE(data::safetyVerdict(m, "1672").starts_with("НЕЛЬЗЯ:"));
    // P120 alone is still read as a grit, with no grade needed beside it.
    EXPECT_EQ(data::decodeMarking("P120").elements[0].part, data::MarkingPart::Grit);
}

}  // namespace

namespace {

// A standard that names sandpaper switches the reading: letters that mean hardness or bond on
// wheels are read as cloth, paper or glue. The width and length form their own element, and there
// is never a D, so no spindle-speed verdict applies.
TEST(MarkingDecoder, ReadsSandpaperMarkingsByTheirStandard) {
    // In product markings the class is classified as Standard, which is why Standard appears
    // twice.
    const Case cases[] = {
        {"2Р 830х50 С2 24А 40-Н М ГОСТ 5009-82", "2Р|830х50|С2|24А|40-Н|М|ГОСТ 5009-82",
         {P::TypeSize, P::TypeSize, P::Base, P::Grade, P::Grit, P::Bond, P::Standard}},
        {"1С 1000х50 П2 15А 25-Н М ГОСТ 6456-82", "1С|1000х50|П2|15А|25-Н|М|ГОСТ 6456-82",
         {P::TypeSize, P::TypeSize, P::Base, P::Grade, P::Grit, P::Bond, P::Standard}},
        {"750х50 М 64С 16-П ГОСТ 10054-82", "750х50|М|64С|16-П|ГОСТ 10054-82",
         {P::TypeSize, P::Base, P::Grade, P::Grit, P::Standard}},
        {"720х50 П2 44А КМ-1 ГОСТ 344-85", "720х50|П2|44А|КМ-1|ГОСТ 344-85",
         {P::TypeSize, P::Base, P::Grade, P::Bond, P::Standard}},
        // Sandpaper for hard-to-machine materials: the prefix of its kind, its cloths, paper and bonds.
        {"795х40 У2Р 14А 25-П С А ГОСТ 27181-86", "795х40|У2Р|14А|25-П|С|А|ГОСТ 27181-86",
         {P::TypeSize, P::Base, P::Grade, P::Grit, P::Bond, P::Accuracy, P::Standard}},
        {"Л 280х310 Л2 51С М50 А ГОСТ 27181-86", "Л|280х310|Л2|51С|М50|А|ГОСТ 27181-86",
         {P::TypeSize, P::TypeSize, P::Base, P::Grade, P::Grit, P::Accuracy, P::Standard}},
        // Products of sandpaper: the type with its sizes is one element, class and standard another.
        {"КЛО 80х20х6 15А 5-П А2 С2Г А ГОСТ 22775-77", "КЛО 80х20х6|15А|5-П|А2|С2Г|А|ГОСТ 22775-77",
         {P::TypeSize, P::Grade, P::Grit, P::Standard, P::Base, P::Accuracy, P::Standard}},
        {"ЛБ 1 100х3500 15А 25-Н 2 УГ Б ГОСТ 12439-79", "ЛБ 1 100х3500|15А|25-Н|2|УГ|Б|ГОСТ 12439-79",
         {P::TypeSize, P::Grade, P::Grit, P::Standard, P::Base, P::Accuracy, P::Standard}},
        {"Т 25 14А 16-Н Б2 С1 А ГОСТ 22774-77", "Т 25|14А|16-Н|Б2|С1|А|ГОСТ 22774-77",
         {P::TypeSize, P::Grade, P::Grit, P::Standard, P::Base, P::Accuracy, P::Standard}},
        {"Q7 КУ 45х145х32 ГОСТ 22774-77", "Q7|КУ 45х145х32|ГОСТ 22774-77", {P::Unknown, P::TypeSize, P::Standard}},
    };
    // Runs the same two checks as the wheel cases, plus the missing diameter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marking);
        const auto m = data::decodeMarking(c.marking);
        EXPECT_EQ(joined(m), c.elements);
        EXPECT_EQ(parts(m), c.parts);
        // Without a diameter, safetyVerdict has nothing to compare a spindle speed against.
        EXPECT_EQ(m.diameter, std::nullopt);  // no wheel: no spindle-speed verdict
    }
    // Standard ГОСТ 5009-82 makes С2 a cloth and М a glue below.
    const auto m = data::decodeMarking("2Р 830х50 С2 24А 40-Н М ГОСТ 5009-82");
    EXPECT_EQ(m.elements[0].meaning, "тип 2, вид рабочего слоя Р");
    EXPECT_EQ(m.elements[1].meaning, "ширина 830 мм, длина 50 м");
    EXPECT_EQ(m.elements[2].meaning, "С2 — Саржа средняя № 2 суровая");  // not a hardness grade
    EXPECT_EQ(m.elements[5].meaning, "М — на мездровом клее");         // not a magnesia bond
    EXPECT_EQ(m.elements[6].meaning, "ГОСТ 5009-82 — Шкурка шлифовальная тканевая");
    EXPECT_EQ(m.elements[6].window, "F5009");
    EXPECT_EQ(data::decodeMarking("750х50 М ГОСТ 10054-82").elements[1].meaning, "бумага М — Влагопрочная");
    EXPECT_EQ(data::decodeMarking("280х310 М ГОСТ 10054-82").elements[0].meaning, "ширина 280 мм, длина 310 мм");
    // A base is read in its own standard's table first: "П2" names different papers.
    EXPECT_EQ(data::decodeMarking("720х50 П2 ГОСТ 344-85").elements[1].meaning, "П2 — О-200");
    // The same base П2 means a different paper under this standard's table than under ГОСТ 344-85.
    EXPECT_EQ(data::decodeMarking("1С 1000х50 П2 ГОСТ 6456-82").elements[2].meaning, "П2 — 0 - 200");
    // Sizes against the rolls (and sheets) the standard lists.
    const std::pair<const char*, const char*> checks[] = {
        {"2Р 830х50 С2 ГОСТ 5009-82", "есть в ряду ГОСТ"},
        {"2Р 830х40 С2 ГОСТ 5009-82", "нет в ряду ГОСТ: для ширины 830 длина 20; 30; 50"},
        {"1С 1000х50 П2 ГОСТ 6456-82", "есть в ряду ГОСТ"},
        {"280х310 М ГОСТ 10054-82", "есть в ряду ГОСТ"},
        {"600х20 ГОСТ 13344-79", "есть в ряду ГОСТ"},
        {"610х20 ГОСТ 13344-79", "нет в ряду ГОСТ: нет ширины 610; ближайшие: 600 или 725"},
        {"720х50 П2 ГОСТ 344-85", "ряд размеров шкурки этого стандарта в программе не приведен — размеры не проверены"},
    };
    // Roll sizes are checked width first, then the lengths allowed for that width.
    for (const auto& [marking, check] : checks) EXPECT_EQ(data::decodeMarking(marking).sizeCheck, check) << marking;
    // Sandpaper grits translate into the sandpaper scale.
    EXPECT_EQ(data::internationalMarking(m), "P40 (без международного соответствия: 24А)");
}

// Prefix letters with two possible kinds are explained as both. The entry then picks one from the
// cloth or paper written later. Products are explained from their own standard's tables.
TEST(MarkingDecoder, ExplainsSandpaperForHardToMachineMaterialsAndProducts) {
    // Tuple fields: marking, element index, expected meaning, expected entry.
    const std::tuple<const char*, std::size_t, const char*, const char*> cases[] = {
        // marking, element, its meaning, its entry
        {"В 795х40 У2Р 14А 25-П К А ГОСТ 27181-86", 0,
         "В — Водостойкая тканевая (в рулонах) или Водостойкая бумажная (в рулонах)",
         "Комбо1=Водостойкая тканевая (в рулонах)"},
        {"В 1200х50 Л2 51С М50 А ГОСТ 27181-86", 0,
         "В — Водостойкая тканевая (в рулонах) или Водостойкая бумажная (в рулонах)",
         "Комбо1=Водостойкая бумажная (в рулонах)"},  // the paper tells which
        {"В 795х40 У2Р 14А 25-П К А ГОСТ 27181-86", 2, "У2Р — ткань артикула 7095", "Комбо1=Водостойкая тканевая (в рулонах)"},
        {"В 795х40 У2Р 14А 25-П К А ГОСТ 27181-86", 5,
         "К — Комбинированная - мездровый клей по ГОСТ 3252-80 плюс фенолоформальдегидная смола",
         "Комбо1=Водостойкая тканевая (в рулонах)"},
        {"Л 280х310 Л2 51С М50 А ГОСТ 27181-86", 1, "ширина 280 мм, длина 310 мм", "Комбо1=Водостойкая бумажная (в листах)"},
        {"Л 280х310 Л2 51С М50 А ГОСТ 27181-86", 3, "51С — Черный карбид кремния; международного соответствия в таблице нет",
         "51С"},
        {"КЛО 80х20х6 15А 5-П А2 С2Г А ГОСТ 22775-77", 0,
         "Круги лепестковые по ГОСТ 22775-77; Тип КЛО — с оправкой; Размеры 80 x 20 x 6 мм", "Комбо2=КЛО"},
        {"КЛО 80х20х6 15А 5-П А2 С2Г А ГОСТ 22775-77", 3, "класс А; шкурка по ГОСТ 5009-82 — Шкурка шлифовальная тканевая",
         "Комбо1=2"},
        {"КЛО 80х20х6 15А 5-П А2 С2Г А ГОСТ 22775-77", 4,
         "марка ткани (бумаги) С2Г; в таблицах тканей и бумаг программы её нет", ""},
        {"Т 25 14А 16-Н Б2 С1 А ГОСТ 22774-77", 0, "Конусы и трубки шлифовальные по ГОСТ 22774-77; Т; Внутренний диаметр 25 мм",
         ""},
        {"Т 25 14А 16-Н Б2 С1 А ГОСТ 22774-77", 4, "С1 — Саржа средняя № 1 суровая", ""},  // not a hardness grade
        {"ДО 100х12 63С 6-П Б1 П2 А ГОСТ 22773-77", 0,
         "Диски по ГОСТ 22773-77; Тип ДО — диски с отверстиями; Размеры 100 x 12 мм", "Комбо2=ДО"},
        {"ЛБ 1 100х3500 15А 25-Н 2 УГ Б ГОСТ 12439-79", 0,
         "Ленты шлифовальные бесконечные по ГОСТ 12439-79; ЛБ; Исполнение 1; Размеры 100 x 3500 мм", ""},
    };
    // The size_t index k comes straight from the tuple.
    for (const auto& [marking, k, meaning, entry] : cases) {
        SCOPED_TRACE(marking);
        const auto m = data::decodeMarking(marking);
        // Stops this case before indexing past the end of a shorter decoding.
        ASSERT_GT(m.elements.size(), k);
        EXPECT_EQ(m.elements[k].meaning, meaning);
        EXPECT_EQ(m.elements[k].entry, entry);
    }
    // Products of sandpaper are checked against their own standard's tables, with different
    // letters for each product's dimensions.
    const std::pair<const char*, const char*> checks[] = {
        {"В 795х40 У2Р 14А 25-П К А ГОСТ 27181-86", "есть в ряду ГОСТ"},
        {"В 800х40 У2Р 14А 25-П К А ГОСТ 27181-86", "нет в ряду ГОСТ: нет ширины 800; ближайшие: 795 или 825"},
        {"1200х50 У2Р ГОСТ 27181-86", "нет в ряду ГОСТ: для ширины 1200 длина 20; 30; 40"},
        {"Л 280х300 Л2 ГОСТ 27181-86", "нет в ряду ГОСТ: для ширины 280 длина 310"},
        {"КЛО 80х20х6 15А ГОСТ 22775-77", "есть в ряду ГОСТ"},
        {"КЛО 80х25х6 ГОСТ 22775-77", "нет в ряду ГОСТ: для D 80 высота H 20 или 30"},
        {"КЛ 300х50х32 ГОСТ 22775-77", "есть в ряду ГОСТ"},  // the other table for wheels without mandrel
        {"КУ 45х145х32 ГОСТ 22774-77", "есть в ряду ГОСТ"},
        {"ДО 100х22 ГОСТ 22773-77", "есть в ряду ГОСТ"},
        {"ДО 100х10 ГОСТ 22773-77", "нет в ряду ГОСТ: для D 100 внутренний диаметр d 8 или 12"},
        {"ЛБ 1 100х3510 ГОСТ 12439-79", "нет в ряду ГОСТ: для ширины 100 длина 3500 или 3550"},
        {"БМ 150х30 ГОСТ 12439-79", "нет в ряду ГОСТ: нет ширины 150; ближайшие: 100"},  // machine bobbins are narrower
        {"Б 150х35 ГОСТ 12439-79", "есть в ряду ГОСТ"},
        {"Т 25 14А ГОСТ 22774-77", "ряд размеров изделия в программе не приведен — размеры не проверены"},
    };
    // Same loop shape as the wheel size checks.
    for (const auto& [marking, check] : checks) EXPECT_EQ(data::decodeMarking(marking).sizeCheck, check) << marking;
    // The standard of a product opens the product's window.
    EXPECT_EQ(data::decodeMarking("БМ 50х30 ГОСТ 12439-79").elements[1].window, "F_bobina");
    // A disc's grit is given on the sandpaper scale beside the grade; the unmatched cloth, paper
    // and class add nothing.
    EXPECT_EQ(data::internationalMarking(data::decodeMarking("ДО 100х12 63С 6-П Б1 П2 А ГОСТ 22773-77")), "GC P220");
}

}  // namespace

namespace {

// Random markings made of the pieces people type: every piece typed is shown in exactly one
// element and nothing else is, whatever the arrangement; no input breaks the decoder or the
// verdict. Seeded, so a failure names its input and repeats.
TEST(MarkingDecoder, RandomMarkingsKeepEveryTypedPieceAndNothingElse) {
    // Wheel and sandpaper prefixes, sizes with every separator, grades, grits, bonds, speeds,
    // standards, international forms, plus noise. The noise includes a Cyrillic letter, lone
    // punctuation, double spaces, zero and a twelve-digit number.
    const char* pieces[] = {"1", "ПП", "41", "AW", "5С", "БП", "500x50x305", "400 х 40", "×", "*", "x", "24А", "a",
                            "10-П", "-", "С2", "с1", "7", "12", "К5", "К", "Б", "А", "BF", "M", "35", "м/с", "35м/с",
                            "кл.", "ГОСТ", "2424-83", "5009-82", "A60K5V", "P120", "F60", "1-400x50x127-A60K5V-35",
                            "Q7", "ё", ",", ".", "  ", "0", "999999999999", "М40", "41-43", "СТ1 - 33", "2Р",
                            "300x80-48", "КЛО", "ГОСТ 22775-77", "27181-86", "В", "У2Р", "А2"};
    // Spaces and hyphens are dropped before comparing, because the decoder collapses spacing and
    // drops hyphens between international elements. Every other character must survive in order.
    const auto squeezed = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != ' ' && c != '-') out += c;
        return out;
    };
    // A fixed seed makes the 3000 markings identical on every run, so a failure repeats.
    std::mt19937 random(20261213);
    for (int run = 0; run < 3000; ++run) {
        std::string marking;
        // Zero to eight pieces, so empty markings are produced too.
        const int n = static_cast<int>(random() % 9);
        // Two times in three a space goes in front of a piece; otherwise pieces run together, such
        // as "24А7".
        for (int k = 0; k < n; ++k)
            marking += std::string(random() % 3 ? " " : "") + pieces[random() % std::size(pieces)];
        // The generated marking is attached to any failure, enough to reproduce it by hand.
        SCOPED_TRACE(marking);
        // The decoder must return normally on every marking; a crash fails the test outright.
        const auto m = data::decodeMarking(marking);
        std::string shown;
        // Every element must carry text and a meaning; Unknown pieces still get "не распознано".
        for (const auto& e : m.elements) {
            EXPECT_FALSE(e.text.empty());
            EXPECT_FALSE(e.meaning.empty());
            // Texts are concatenated without separators so the squeezed comparison sees only the
            // characters.
            shown += e.text;
        }
        // Equal squeezed forms mean each typed character appears in exactly one element and
        // nothing extra was added.
        EXPECT_EQ(squeezed(shown), squeezed(marking));
        (void)data::safetyVerdict(m, "1500");
        (void)data::internationalMarking(m);
    }
}

}  // namespace
