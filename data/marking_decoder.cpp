/*
 * Decodes a tool marking typed as free text into elements, each with a part, a meaning, a window
 * to open and an entry to select there, and builds the international form of a decoded marking.
 * decodeMarking splits the text into pieces, rewrites pieces written in international form into
 * national fragments through the correspondence tables, and passes all pieces to decodeNational.
 * That loop reads each piece with one of three readers: sandpaper of a named standard, sandpaper
 * products, or bonded tools. It then fills entries that need the whole marking, such as the speed
 * window's D. Texts are compared in skeleton form throughout; maxRevolutions and safetyVerdict
 * turn D and speed into revolutions per minute.
 */
#include "marking_decoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

#include "abrasive_grades.h"
#include "accuracy_classes.h"
#include "bar_sizes.h"
#include "bonds.h"
#include "correspondence.h"
#include "grits.h"
#include "hard_material_sandpaper.h"
#include "hardness.h"
#include "marking_sizes.h"
#include "numbers.h"
#include "sandpaper_bases.h"
#include "sandpaper_products.h"
#include "sandpaper_standards.h"
#include "sandpaper_tables.h"
#include "segment_sizes.h"
#include "structure.h"
#include "wheel_types.h"
#include "working_speeds.h"

namespace data {

namespace {

// ---- Code points ----

std::u32string decode(std::string_view s) {
    // Reads UTF-8 into code points. A sequence cut short by the end of the text, or holding a byte
    // outside 10xxxxxx, yields U+FFFD and moves on by one byte only, so the next byte is read
    // afresh as a possible lead byte.
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes. For 0xD0, shifting by 5
        // gives 6, so one more byte follows; for 0xE2, shifting by 4 gives 14, so two follow. Any
        // other pattern counts as a stray byte.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out += U'\uFFFD';  // a stray byte reads as one unknown character
            ++i;
            continue;
        }
        // The lead byte keeps only its payload bits: the mask 0x3F >> extra is 0x1F for two bytes,
        // 0x0F for three and 0x07 for four. Each continuation byte then adds six bits.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Writes each code point in one to four UTF-8 bytes, chosen by whether it lies below 0x80, 0x800
// or 0x10000.
std::string encode(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Includes the no-break space and line breaks, so pasted text splits the same as typed text.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\n' || c == U'\r'; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Accepts Latin and Cyrillic x in both cases, the multiplication sign and the asterisk, as a
// marking may write "500х50" with any of them.
bool isSizeSeparator(char32_t c) {
    return c == U'x' || c == U'X' || c == U'х' || c == U'Х' || c == U'×' || c == U'*';
}

// The form in which texts are compared: upper case, Cyrillic letters that look like Latin
// ones written as those, "ё" as "Е", a size separator as "X", a decimal comma as a point.
std::string skeleton(std::string_view text) {
    // Upper-cases first, so the look-alike switch below only needs capitals: "с" becomes "С" and
    // then Latin "C", giving "К5" and "K5" the same skeleton "K5". Letters with no Latin twin,
    // such as Б, П, Д, Л and Э, stay Cyrillic. This is why comparisons elsewhere mix scripts, as
    // in "KЛ" or "KMЭ". A comma becomes a point, so "0,5" reads as "0.5".
    std::u32string s = decode(text);
    for (char32_t& c : s) {
        if (c >= U'a' && c <= U'z') c -= 0x20;
        if (c >= U'а' && c <= U'я') c -= 0x20;
        if (c == U'ё' || c == U'Ё') c = U'Е';
        switch (c) {
            case U'А': c = U'A'; break;
            case U'В': c = U'B'; break;
            case U'Е': c = U'E'; break;
            case U'К': c = U'K'; break;
            case U'М': c = U'M'; break;
            case U'Н': c = U'H'; break;
            case U'О': c = U'O'; break;
            case U'Р': c = U'P'; break;
            case U'С': c = U'C'; break;
            case U'Т': c = U'T'; break;
            case U'Х': c = U'X'; break;
            case U'У': c = U'Y'; break;
            case U'×': case U'*': c = U'X'; break;
            case U',': c = U'.'; break;
            default: break;
        }
    }
    return encode(s);
}

// Strips only ASCII spaces; the tables pad some entries with them.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Only the entry is trimmed, because a typed piece never holds spaces once pieces() has split the
// text.
bool same(std::string_view typed, std::string_view entry) { return skeleton(typed) == skeleton(trimmed(entry)); }

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// At most six digits, so the value never exceeds 999999 and fits an int. Empty text or any
// non-digit gives nothing.
std::optional<int> wholeNumber(std::string_view s) {
    if (!allDigits(s) || s.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

// Formats with the given number of decimals and writes the point as a comma: 12.5 with one decimal
// gives "12,5".
std::string withComma(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    std::string s = buffer;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string sizeText(double v) {
    // Falls back to the two-decimal text when numberCaption gives nothing for it.
    return numberCaption(withComma(v, 2)).value_or(withComma(v, 2));
}

// ---- Pieces: the typed text split at spaces, sizes kept whole ----

// Spaces next to a size separator between digits ("500 x 50") are dropped, so that a size
// stays one piece.
std::vector<std::string> pieces(std::string_view text) {
    // The first pass turns each run of whitespace into one space, or into nothing when the run
    // borders a size separator between digits. For "500 x 50", the first run is dropped because
    // the digit 0 precedes it and "x" follows it, with a space after the "x". The second run is
    // dropped because "x" follows a digit before it and the digit 5 comes after it. The result is
    // the single piece "500x50".
    const std::u32string s = decode(text);
    std::u32string joined;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isSpace(s[i])) {
            joined += s[i];
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && isSpace(s[end])) ++end;
        // At either end of the text the neighbour is 0, which is neither a digit nor a separator.
        // A leading or trailing run therefore becomes a space, and the second pass drops it.
        const char32_t before = joined.empty() ? 0 : joined.back();
        const char32_t after = end < s.size() ? s[end] : 0;
        const bool beforeSize = isDigit(before) && isSizeSeparator(after) && end + 1 < s.size() &&
                                (isDigit(s[end + 1]) || isSpace(s[end + 1]));
        const bool afterSize = isSizeSeparator(before) && joined.size() >= 2 &&
                               isDigit(joined[joined.size() - 2]) && isDigit(after);
        if (!beforeSize && !afterSize) joined += U' ';
        // Steps back by one so that the loop's increment lands on the first character after the
        // run.
        i = end - 1;
    }
    // The second pass cuts at the single spaces left by the first pass and never emits an empty
    // piece.
    std::vector<std::string> out;
    std::u32string current;
    for (char32_t c : joined) {
        if (c == U' ') {
            if (!current.empty()) out.push_back(encode(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(encode(current));
    return out;
}

// Numbers of a size piece ("500X50X305" in skeleton form), or nothing.
std::optional<std::vector<double>> sizes(std::string_view sk) {
    // Splits at "X" and requires every part to be nonempty, made only of digits and points, not
    // starting or ending with a point, and readable by readNumber. Fewer than two numbers gives
    // nothing, so a bare "500" is no size. "500X50X305" gives 500, 50 and 305; "500X" gives
    // nothing because its last part is empty.
    std::vector<double> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = sk.find('X', start);
        const auto part = sk.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part.front() == '.' || part.back() == '.') return std::nullopt;
        for (char c : part)
            if (!(c >= '0' && c <= '9') && c != '.') return std::nullopt;
        const auto v = readNumber(part);
        if (!v) return std::nullopt;
        out.push_back(*v);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (out.size() < 2) return std::nullopt;
    return out;
}

// A ring written with its wall, "300X80-48" in skeleton form: D and T, and W.
std::optional<std::pair<std::vector<double>, double>> ringSizes(std::string_view sk) {
    // Uses the last dash, so "300X80-48" splits into the sizes "300X80" and the wall "48". The
    // left side must hold exactly two numbers, and the wall obeys the same digit-and-point rules
    // as a size part.
    const auto dash = sk.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto v = sizes(sk.substr(0, dash));
    const std::string_view w = sk.substr(dash + 1);
    if (!v || v->size() != 2 || w.empty() || w.front() == '.' || w.back() == '.' ||
        !std::all_of(w.begin(), w.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return std::nullopt;
    const auto wall = readNumber(w);
    if (!wall) return std::nullopt;
    return std::pair{*v, *wall};
}

// ---- Types ----

struct TypeRead {
    // The text shown for the type element.
    std::string meaning;
    // Window the type element opens.
    std::string window;
    // Wheel type number; empty for heads, segments and bars.
    std::optional<int> number;
    // Whether the first size is taken as the outer diameter D of the marking. Heads set it too.
    bool wheel = false;
    // Selects which size table checkSizes uses.
    SizedTool tool = SizedTool::Wheel;
    std::string code;  // the type as the program writes it, for the size check
};

// Tries the readings in order. A whole number is looked up in wheelTypes, then as 41 or 42, which
// share the Tip41 window; a number that matches none gives nothing without trying the named lists.
// Otherwise the piece is tried as an old designation, then a head type, a segment type and a bar
// type.
std::optional<TypeRead> readType(std::string_view piece) {
    const std::string sk = skeleton(piece);
    if (const auto n = wholeNumber(sk)) {
        const std::string number = std::to_string(*n);
        for (const WheelType& t : wheelTypes)
            if (t.number == *n)
                return TypeRead{"Тип " + number + " — " + std::string(t.name),
                                t.dimensionWindow.empty() ? "Obozn" : std::string(t.dimensionWindow), *n, true,
                                SizedTool::Wheel, number};
        if (*n == 41)
            return TypeRead{"Тип 41 — Круг отрезной прямого профиля", "Tip41", 41, true, SizedTool::Wheel, number};
        if (*n == 42)
            return TypeRead{"Тип 42 — Круг отрезной с утопленным центром", "Tip41", 42, true, SizedTool::Wheel, number};
        return std::nullopt;
    }
    // An old designation is read again through its new type number, and its meaning is prefixed
    // with the old text.
    for (const OldDesignation& o : oldDesignations)
        if (same(piece, o.old)) {
            const int n = *wholeNumber(o.newType);
            auto type = readType(o.newType);
            type->meaning = std::string(o.old) + " — обозначение типа до 01.01.90, теперь " + type->meaning;
            type->number = n;
            return type;
        }
    for (std::string_view h : headTypes)
        if (same(piece, h))
            return TypeRead{"Головка шлифовальная типа " + std::string(h), "Tip_AW", {}, true, SizedTool::Head,
                            std::string(h)};
    for (const SegmentType& s : kSegmentTypes)
        if (same(piece, s.entry))
            return TypeRead{"Сегмент шлифовальный " + std::string(trimmed(s.entry)) + " " + std::string(s.name),
                            "Tip_seg", {}, false, SizedTool::Segment, std::string(trimmed(s.entry))};
    for (const BarType& b : kBarTypes)
        if (same(piece, b.entry))
            return TypeRead{"Брусок шлифовальный " + std::string(b.entry) + " — " + std::string(b.name), "Tip_brus",
                            {}, false, SizedTool::Bar, std::string(b.entry)};
    return std::nullopt;
}

// ---- Single elements ----

MarkingElement element(std::string text, MarkingPart part, std::string meaning, std::string window = {},
                       std::string entry = {}) {
    return {std::move(text), part, std::move(meaning), std::move(window), std::move(entry)};
}

// Compares against each grit entry trimmed and in skeleton form; the first match gives the index.
std::optional<int> gritIndex(std::string_view sk) {
    for (std::size_t i = 0; i < grits.size(); ++i)
        if (skeleton(trimmed(grits[i].entry)) == sk) return static_cast<int>(i);
    return std::nullopt;
}

// The content letter arrives in skeleton form, so В and Н appear as Latin B and H while П and Д
// stay Cyrillic. classify passes only these four letters. A table value of "-" means the index is
// not set for this grit, and the text says so.
std::string gritMeaning(int index, std::string_view content) {
    std::string m = "зерно основной фракции " + std::string(grits[static_cast<std::size_t>(index)].grainSize) + " мкм";
    if (content.empty()) return m;
    const ContentIndices c = contentIndices(index);
    const std::string_view sk = content;
    std::string_view name, value;
    if (sk == "B") name = "высокое", value = c.highest;
    if (sk == "П") name = "повышенное", value = c.raised;
    if (sk == "H") name = "нормальное", value = c.normal;
    if (sk == "Д") name = "допустимое", value = c.permissible;
    if (value == "-") return m + "; индекс " + std::string(content) + " для этой зернистости не установлен";
    return m + "; " + std::string(name) + " содержание основной фракции, " + std::string(value) + " %";
}

// Matches the skeleton of each grade, so "с2" or Latin "C2" finds "С2". The result joins the grade
// as the table writes it with its degree.
std::optional<std::string> hardnessMeaning(std::string_view sk) {
    for (const HardnessGrade& g : hardnessGrades)
        if (skeleton(g.entry) == sk) return std::string(g.entry) + " — " + std::string(g.degree);
    return std::nullopt;
}

// The grade as the table writes it, or empty when none matches. It becomes the entry selected in
// the hardness window.
std::string hardnessEntry(std::string_view sk) {
    for (const HardnessGrade& g : hardnessGrades)
        if (skeleton(g.entry) == sk) return std::string(g.entry);
    return {};
}

// Takes the first row, in table order, whose speed is not below the given one. A speed above every
// row gets its own text.
std::string stripeFor(int speed) {
    for (const StripeSpeed& s : stripeSpeeds)
        if (speed <= s.speed) return s.stripe == "без полосы" ? "без цветной полосы" : "полоса " + std::string(s.stripe);
    return "выше наибольшей скорости цветных полос";
}

// The international designation of a grade in the correspondence table ("25А" -> "WA"), or
// nothing for a grade that has no row there.
std::optional<std::string> gradeInternational(std::string_view grade) {
    // A national cell may list several grades separated by commas. Each is trimmed and compared
    // exactly, without skeleton, against the grade.
    for (const DesignationPair& d : kGradeCorrespondence)
        for (std::string_view rest = d.national; !rest.empty();) {  // "53С, 54С"
            const auto comma = rest.find(',');
            if (trimmed(rest.substr(0, comma)) == grade) return std::string(d.international);
            // Moves past the comma; when there is none, the empty view ends the loop.
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    return std::nullopt;
}

std::string gradeInternationalNote(std::string_view grade) {
    const auto international = gradeInternational(grade);
    return international ? "; международное обозначение " + *international
                         : "; международного соответствия в таблице нет";
}

// The row of the working speeds that holds a wheel type ("2, 36" for 36; "Прочие круги" for a
// type no row names).
std::string_view speedRowOf(int type) {
    // The loop never stops early, so when several rows list the type, the last one wins. A type no
    // row lists keeps the default row.
    std::string_view row = "Прочие круги";
    for (const WheelSpeeds& w : wheelSpeeds)
        for (std::string_view rest = w.types; !rest.empty();) {
            const auto comma = rest.find(',');
            // Compares each trimmed comma-separated item with the decimal text of the type, so 36
            // matches the row "2, 36".
            if (trimmed(rest.substr(0, comma)) == std::to_string(type)) row = w.types;
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        }
    return row;
}

// The size range of a deviation table that holds a size: "До 6", "Св. 6 до 30", "Св. 800".
template <std::size_t N>
std::optional<std::string_view> rangeOf(const std::array<DeviationRow, N>& rows, double size) {
    // Collects the bounds of each row from the words of its range that readNumber reads, so "Св. 6
    // до 30" gives 6 and 30.
    for (const DeviationRow& r : rows) {
        std::vector<double> bounds;
        std::string word;
        for (char c : std::string(r.range) + " ") {
            if (c != ' ') {
                word += c;
                continue;
            }
            if (const auto v = readNumber(word)) bounds.push_back(*v);
            word.clear();
        }
        const bool from = r.range.starts_with("Св.");
        // A range without "Св." has the lower bound -1, so it takes every size up to its single
        // bound. A "Св." range with only one number has no upper bound.
        const double low = from && !bounds.empty() ? bounds.front() : -1;
        const bool capped = !from || bounds.size() > 1;
        // The lower bound is exclusive and the upper inclusive: 6 falls in "До 6" and 6.5 in "Св.
        // 6 до 30". The first matching row wins.
        if (size > low && (!capped || size <= bounds.back())) return r.range;
    }
    return std::nullopt;
}

// What classify has read so far in one marking. The flags decide the ambiguous cases: whether a
// number is a grit or a structure, and whether "Б" or "M" follows a bond.
struct State {
    bool grit = false, hardness = false, structure = false, bond = false;
};

// A piece of an international marking and the national text it stands for.
struct Translated {
    std::string typed;
    std::string national;
};

// Splits "С2-33" into the hardness and its sound index.
std::optional<MarkingElement> readHardness(const std::string& text) {
    // Splits at the first dash of the skeleton. The part before it must be a hardness grade, and
    // any part after it must be all digits. "С2-33" gives the grade C2 with the sound index 33;
    // "С2-" fails because its empty index is not all digits.
    const std::string sk = skeleton(text);
    const auto dash = sk.find('-');
    const std::string grade = dash == std::string::npos ? sk : std::string(trimmed(sk.substr(0, dash)));
    const auto meaning = hardnessMeaning(grade);
    if (!meaning) return std::nullopt;
    if (dash == std::string::npos)
        return element(text, MarkingPart::Hardness, *meaning, "Tverdost", hardnessEntry(grade));
    const std::string index{trimmed(sk.substr(dash + 1))};
    if (!allDigits(index)) return std::nullopt;
    return element(text, MarkingPart::Hardness, *meaning + "; звуковой индекс " + index, "Tverdost",
                   hardnessEntry(grade));
}

// Reads one piece of a bonded-tool marking by trying, in order: an accuracy class, an abrasive
// grade, a hardness, a purpose, an exact bond, a lone bond letter, the bonds B or R with an
// optional F, a grit with a content index, a sound index, and finally a bare number read as grit
// or structure. The order settles the overlaps between these lists. st carries what earlier pieces
// set, so the same text can read differently depending on its position in the marking.
MarkingElement classify(const std::string& text, State& st) {
    const std::string sk = skeleton(text);
    // "Б" counts as an accuracy class only after a bond has been read; "A" and "AA" count at any
    // position.
    if (sk == "AA" || sk == "A" || (sk == "Б" && st.bond)) {
        std::string m = "класс точности " + text;
        // Every unbalance row with this accuracy class adds its classes to the meaning.
        for (const UnbalanceClasses& u : unbalanceClasses)
            if (skeleton(u.accuracy) == sk)
                m += " (допускает классы неуравновешенности " + std::string(u.unbalance) + ")";
        return element(text, MarkingPart::Accuracy, m, "Klass");
    }
    for (const AbrasiveGrade& g : abrasiveGrades)
        if (skeleton(g.grade) == sk)
            return element(text, MarkingPart::Grade,
                           std::string(g.grade) + " — " + std::string(*materialName(g.grade)) +
                               gradeInternationalNote(g.grade),
                           "Marka", std::string(g.grade));
    if (auto h = readHardness(text)) {
        st.hardness = true;
        return *h;
    }
    if (sk == "M" && st.bond) return element(text, MarkingPart::Purpose, "для резки металла");
    if (sk == "HM") return element(text, MarkingPart::Purpose, "для резки неметаллических материалов");
    for (const Bond& b : bonds)
        if (skeleton(b.marking) == sk) {
            st.bond = true;
            return element(text, MarkingPart::Bond, std::string(b.marking) + " — " + std::string(b.name) + " связка",
                           "Swjazka", std::string(b.marking));
        }
    // A bond letter alone names the kind of bond ("К" for any ceramic one).
    for (const Bond& b : bonds)
        if (sk.size() == 1 && skeleton(b.marking).starts_with(sk)) {
            st.bond = true;
            return element(text, MarkingPart::Bond, text + " — " + std::string(b.name) + " связка", "Swjazka",
                           std::string(b.marking.substr(0, b.marking.find_first_of("0123456789"))));
        }
    // Bakelite or vulcanite bond by its Latin letter; a trailing F adds the reinforcing elements
    // to the meaning.
    if (sk == "BF" || sk == "B" || sk == "RF" || sk == "R") {
        st.bond = true;
        std::string m = sk.front() == 'B' ? "бакелитовая связка" : "вулканитовая связка";
        if (sk.size() == 2) m += " с упрочняющими элементами";
        return element(text, MarkingPart::Bond, m, "Swjazka");
    }
    // Grit with the content index ("10-П") or a micro-grit ("М40").
    if (const auto dash = sk.find('-'); dash != std::string::npos) {
        const std::string left = sk.substr(0, dash), right = sk.substr(dash + 1);
        // A grit entry before the dash and one of the four content letters after it, as in "10-П".
        if (const auto i = gritIndex(left); i && (right == "B" || right == "П" || right == "H" || right == "Д")) {
            st.grit = true;
            return element(text, MarkingPart::Grit, gritMeaning(*i, right), "Zerno",
                           std::string(trimmed(grits[static_cast<std::size_t>(*i)].entry)));
        }
        // Two digits on each side of the dash, as in "35-33", is a sound index standing alone.
        if (allDigits(left) && allDigits(right) && left.size() == 2 && right.size() == 2)
            return element(text, MarkingPart::SoundIndex, "звуковой индекс " + left + "-" + right, "Zwuk");
    }
    // A bare number before the hardness is the grit, after it the structure.
    const auto grit = gritIndex(sk);
    const auto number = wholeNumber(sk);
    if (grit && (!number || (!st.grit && !st.hardness))) {
        st.grit = true;
        return element(text, MarkingPart::Grit, gritMeaning(*grit, {}), "Zerno",
                       std::string(trimmed(grits[static_cast<std::size_t>(*grit)].entry)));
    }
    if (number && *number <= 12 && !st.structure && (st.grit || st.hardness)) {
        st.structure = true;
        return element(text, MarkingPart::Structure,
                       "структура " + std::to_string(*number) + " — объем зерна " + structureGrainShare(*number) + " %",
                       "Struktura", std::to_string(*number));
    }
    if (grit && !st.grit) {
        st.grit = true;
        return element(text, MarkingPart::Grit, gritMeaning(*grit, {}), "Zerno",
                       std::string(trimmed(grits[static_cast<std::size_t>(*grit)].entry)));
    }
    return element(text, MarkingPart::Unknown, "не распознано: «" + text + "»");
}

// The number of the first standard a marking names ("ГОСТ 5009-82" -> "5009-82", in skeleton
// form), or nothing.
std::optional<std::string> standardNumber(const std::vector<std::string>& p) {
    // Built through skeleton, so "ГОСТ" matches however its look-alike letters were typed. When
    // the standard stands apart, the number is the next piece. When "ГОСТ" is the last piece, the
    // result is an empty string rather than nothing. Only the first piece starting with it counts.
    const std::string gost = skeleton("ГОСТ");
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::string sk = skeleton(p[i]);
        if (sk.starts_with(gost))
            return sk.size() > gost.size() ? sk.substr(gost.size()) : i + 1 < p.size() ? skeleton(p[i + 1]) : "";
    }
    return std::nullopt;
}

// The sandpaper standard a marking names ("ГОСТ 5009-82" anywhere in it), or nothing.
std::optional<SandpaperStandard> sandpaperStandard(const std::vector<std::string>& p) {
    // Matches the skeleton of each trimmed standard entry against the number, so "5009-82" finds
    // the 5009-82 standard.
    if (const auto number = standardNumber(p))
        for (const SandpaperStandard& st : kSandpaperStandards)
            if (skeleton(trimmed(st.entry)) == *number) return st;
    return std::nullopt;
}

// The products of sandpaper whose standard a marking names ("ГОСТ 22773-77": sheets and discs).
std::vector<const SandpaperProduct*> namedProducts(const std::vector<std::string>& p) {
    std::vector<const SandpaperProduct*> out;
    // An empty number is skipped, since every caption would end with "ГОСТ " alone.
    if (const auto number = standardNumber(p); number && !number->empty())
        for (const SandpaperProduct& product : kSandpaperProducts)
            if (skeleton(product.caption).ends_with(skeleton("ГОСТ ") + *number)) out.push_back(&product);
    return out;
}

// The pieces of a list cell ("6709 (У2П); 7095 (У2Р)") or an explanation, split at "; ".
std::vector<std::string_view> listed(std::string_view text) {
    // Splits at "; " and trims each piece. Empty text gives one empty piece, and a text ending in
    // "; " gives an empty last piece.
    std::vector<std::string_view> out;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find("; ", from), text.size());
        out.push_back(trimmed(text.substr(from, to - from)));
        from = to + 2;
    }
    return out;
}

// The code a piece of a table names in parentheses at its end ("7095 (У2Р)" -> "У2Р"), and what
// stands before it.
std::optional<std::pair<std::string_view, std::string_view>> coded(std::string_view piece) {
    // Needs " (" and a closing ")" at the very end. The code is what lies between them and the
    // rest is the trimmed text before them: "7095 (У2Р)" gives "У2Р" and "7095".
    const auto open = piece.rfind(" (");
    if (open == std::string_view::npos || !piece.ends_with(")")) return std::nullopt;
    return std::pair{piece.substr(open + 2, piece.size() - open - 3), trimmed(piece.substr(0, open))};
}

// Prefix of a 27181-86 example size ("В 795х40" -> "В"); empty without one.
std::string_view sizePrefix(std::string_view size) {
    // Text before the first space: "В 795х40" gives "В", while "795х40" gives empty.
    const auto space = size.find(' ');
    return space == std::string_view::npos ? std::string_view{} : size.substr(0, space);
}

// Columns of the 27181-86 materials tables: kind, grades, grits, cloth or paper, bond.
constexpr int kKindColumn27181 = 0, kGradeColumn27181 = 1, kBaseColumn27181 = 3;

// The cloth, waterproof cloth and paper tables of 27181-86, searched in this order.
constexpr std::array<std::span<const GridCell>, 3> kMaterials27181{
    kMaterials27181ClothCells, kMaterials27181WaterproofClothCells, kMaterials27181PaperCells};

// A grade of sandpaper that the grades of bonded tools do not list ("51С"), read in the
// abrasive kinds of the sandpaper standards: the kind it belongs to.
std::optional<MarkingElement> sandpaperGrade(const std::string& text, std::string_view window) {
    // Searches first the grade column of the three 27181 tables. The kind of a grade is the
    // kind-column cell whose row span covers the grade's row. Then it searches the kind lists of
    // 6456 and 13344. The first match wins, and the element opens the caller's window.
    const std::string sk = skeleton(text);
    for (std::span<const GridCell> cells : kMaterials27181)
        for (const GridCell& cell : cells) {
            if (cell.col != kGradeColumn27181) continue;
            for (std::string_view grade : listed(cell.text)) {
                if (skeleton(grade) != sk) continue;
                for (const GridCell& kind : cells)
                    if (kind.col == kKindColumn27181 && kind.row <= cell.row && cell.row < kind.row + kind.rowSpan)
                        return element(text, MarkingPart::Grade,
                                       std::string(grade) + " — " + std::string(kind.text) + gradeInternationalNote(grade),
                                       std::string(window), std::string(grade));
            }
        }
    for (std::span<const Shlifmaterial> kinds : {std::span<const Shlifmaterial>(kKinds6456),
                                                 std::span<const Shlifmaterial>(kKinds13344)})
        for (const Shlifmaterial& kind : kinds)
            for (std::string_view grade : listed(kind.grades))
                if (skeleton(grade) == sk)
                    return element(text, MarkingPart::Grade,
                                   std::string(grade) + " — " + std::string(kind.kind) + gradeInternationalNote(grade),
                                   std::string(window), std::string(grade));
    return std::nullopt;
}

// The cloths and papers of the sandpaper standards, those of the standard with this window
// first: "П2" of 344-85 is another paper than "П2" of 6456-82.
std::vector<std::span<const Osnova>> baseTables(std::string_view window) {
    // The rotate moves only the standard's own table to the front and keeps the others in order.
    // For F344 the order becomes 344, 5009, 6456, 13344. Any other window leaves the order as
    // listed, with 5009 first.
    std::vector<std::span<const Osnova>> tables{kCloths5009, kPapers6456, kCloths13344, kPapers344};
    const std::size_t own = window == "F6456" ? 1 : window == "F13344" ? 2 : window == "F344" ? 3 : 0;
    std::rotate(tables.begin(), tables.begin() + static_cast<std::ptrdiff_t>(own), tables.begin() + static_cast<std::ptrdiff_t>(own) + 1);
    return tables;
}

// An element of sandpaper for hard-to-machine materials that the other standards do not have:
// the prefix of its kind ("В", "Л"), its cloths and paper, its bonds.
std::optional<MarkingElement> read27181(const std::string& text) {
    // Tries three readings in order. The first is a size prefix: every kind whose first example
    // element starts with that prefix is named, joined with " или ", as several kinds may share
    // one. The second is a cloth or paper code from the base column. The third is a code of the
    // combined bond list.
    const std::string sk = skeleton(text);
    std::string kinds;
    for (const SandpaperKind& k : kSandpaperKinds) {
        const std::string_view prefix = sizePrefix(k.example.front().text);
        if (!prefix.empty() && skeleton(prefix) == sk) kinds += (kinds.empty() ? "" : " или ") + std::string(k.entry);
    }
    if (!kinds.empty()) return element(text, MarkingPart::TypeSize, text + " — " + kinds, "F27181");
    for (std::span<const GridCell> cells : kMaterials27181)
        for (const GridCell& cell : cells) {
            if (cell.col != kBaseColumn27181) continue;
            for (std::string_view piece : listed(cell.text))
                if (const auto c = coded(piece); c && skeleton(c->first) == sk)
                    return element(text, MarkingPart::Base,
                                   std::string(c->first) + " — " +
                                       (allDigits(c->second) ? "ткань артикула " + std::string(c->second)
                                                             : std::string(c->second)),
                                   "F27181");
        }
    for (std::string_view piece : listed(kCombinedBond27181)) {
        const auto open = piece.find(" (");
        const auto close = piece.find(')', open);
        if (open == std::string_view::npos || close == std::string_view::npos) continue;
        // The code is the text inside the first parentheses. The meaning keeps the text before and
        // after them without the parentheses.
        if (skeleton(piece.substr(open + 2, close - open - 2)) != sk) continue;
        return element(text, MarkingPart::Bond,
                       text + " — " + std::string(piece.substr(0, open)) + std::string(piece.substr(close + 1)),
                       "F27181");
    }
    return std::nullopt;
}

// An element of a sandpaper marking: type and kind of working layer ("2Р"), width x length,
// cloth or paper, grade, grit, bond, class.
MarkingElement classifySandpaper(const std::string& text, const SandpaperStandard& standard, std::string& check) {
    const std::string sk = skeleton(text);
    const std::string window{standard.window};
    // Type and size elements open the window with "a" appended for F5009 and F6456, and the
    // standard's own window otherwise.
    const std::string details = window == "F5009" || window == "F6456" ? window + "a" : window;
    if (const auto v = sizes(sk); v && v->size() == 2) {
        // The size check goes out through check; when several two-number sizes appear, the last
        // one's result stays.
        check = checkSandpaperSizes(window, *v).text;
        // Sheets of 10054-82 are measured in millimetres: their lengths (280 and more) stand far
        // above those of rolls (100 m at most).
        const bool sheet = window == "F10054" && (*v)[1] > 100;
        return element(text, MarkingPart::TypeSize,
                       "ширина " + sizeText((*v)[0]) + " мм, длина " + sizeText((*v)[1]) + (sheet ? " мм" : " м"),
                       details);
    }
    const std::u32string chars = decode(text);
    // A digit followed by one other character, such as "2Р", gives the type and the kind of
    // working layer. The text is shown as typed, not in skeleton form.
    if (chars.size() == 2 && isDigit(chars[0]) && !isDigit(chars[1]))
        return element(text, MarkingPart::TypeSize,
                       "тип " + encode(chars.substr(0, 1)) + ", вид рабочего слоя " + encode(chars.substr(1)), details);
    if (window == "F27181")
        if (auto e = read27181(text)) return *e;
    if (window == "F10054")
        for (const PaperType& t : kPaperTypes10054)
            if (skeleton(t.entry) == sk)
                return element(text, MarkingPart::Base, "бумага " + std::string(t.entry) + " — " + std::string(t.description),
                               window, std::string(t.entry));
    for (std::span<const Osnova> table : baseTables(window))
        for (const Osnova& o : table)
            if (skeleton(o.entry) == sk)
                return element(text, MarkingPart::Base, std::string(o.entry) + " — " + std::string(o.name), window,
                               std::string(o.entry));
    if (sk == "M") return element(text, MarkingPart::Bond, "М — на мездровом клее", window);
    if (sk == "KM-1" || sk == "KMЭ" || sk == "KMB")
        return element(text, MarkingPart::Bond, "мездровый клей марки " + text, window);
    if (sk == "A" || sk == "Б") return element(text, MarkingPart::Accuracy, "класс шкурки " + text, window);
    // Uses a fresh State for every piece, so the grit-or-structure order does not apply. A number
    // that is a grit is always read as the grit. Only grade and grit results are kept; anything
    // else falls through to the sandpaper grades and then to unknown.
    State none;
    MarkingElement e = classify(text, none);
    if (e.part == MarkingPart::Grade || e.part == MarkingPart::Grit) return e;
    if (auto grade = sandpaperGrade(text, window)) return *grade;
    return element(text, MarkingPart::Unknown, "не распознано: «" + text + "»");
}

// The kind of sandpaper for hard-to-machine materials that a marking names: by the prefix of
// its size ("В", "Л", none) and its cloth or paper, as the examples of the kinds write them.
// Its sizes are checked against that kind's, and its elements open the window on it.
void finish27181(DecodedMarking& out) {
    // The prefix comes from the last type element that is not a size; a marking with no prefix
    // keeps it empty and matches the kinds whose example has none. The base comes from the last
    // base element.
    std::string prefix, base;
    for (const MarkingElement& e : out.elements) {
        if (e.part == MarkingPart::TypeSize && !sizes(skeleton(e.text))) prefix = skeleton(e.text);
        if (e.part == MarkingPart::Base) base = skeleton(e.text);
    }
    int kind = -1;
    // The first pass wants a kind with the prefix whose example uses the typed base, or any such
    // kind when no base was typed. The second pass takes the first kind with the prefix, whatever
    // its base.
    for (int pass = 0; pass < 2 && kind < 0; ++pass)
        for (std::size_t k = 0; k < kSandpaperKinds.size() && kind < 0; ++k) {
            const SandpaperKind& s = kSandpaperKinds[k];
            if (skeleton(sizePrefix(s.example.front().text)) != prefix) continue;
            bool baseFits = pass == 1 || base.empty();
            for (const ExampleElement& x : s.example) baseFits = baseFits || (x.role == ElementRole::Base && skeleton(x.text) == base);
            if (baseFits) kind = static_cast<int>(k);
        }
    if (kind < 0) return;
    const SandpaperKind& s = kSandpaperKinds[static_cast<std::size_t>(kind)];
    for (MarkingElement& e : out.elements)
        if (e.window == "F27181" && e.part != MarkingPart::Grade) e.entry = "Комбо1=" + std::string(s.entry);
    bool sized = false;
    for (MarkingElement& e : out.elements) {
        const auto v = e.part == MarkingPart::TypeSize ? sizes(skeleton(e.text)) : std::nullopt;
        // Only the first two-number size is re-explained and checked, with the kind's index.
        if (!v || v->size() != 2 || sized) continue;
        sized = true;
        const std::string_view heading = s.lengthHeading;  // "Длина, м" or "Длина, мм"
        // Takes the unit after ", " in the kind's length heading, so "Длина, м" gives "м".
        e.meaning = "ширина " + sizeText((*v)[0]) + " мм, длина " + sizeText((*v)[1]) + " " +
                    std::string(heading.substr(heading.find(", ") + 2));
        out.sizeCheck = checkSandpaperSizes(kind, *v).text;
    }
}

// ---- Products of sandpaper: sheets, discs, belts, bobbins, flap wheels, cones and tubes ----

std::span<const ProductType> productTypes(std::string_view window) {
    // Windows without a list of types give an empty span, so their products match only through
    // their examples.
    if (window == "F_disk") return kDiscTypes;
    if (window == "F_bobina") return kBobbinTypes;
    if (window == "F_krug_l") return kFlapWheelTypes;
    if (window == "F_konus") return kConeTypes;
    return {};
}

std::vector<std::string_view> words(std::string_view text) {
    // Splits at single spaces and drops empty words, so runs of spaces give no empty entries.
    std::vector<std::string_view> out;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find(' ', from), text.size());
        if (to > from) out.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

// Shared by the pieces of one product marking, in reading order. The flags record that the type,
// the class-and-standard code and the base have been read. They decide which reader the next piece
// goes to.
struct ProductReading {
    // Products whose captions end with the named standard; never empty while product reading is
    // active.
    std::vector<const SandpaperProduct*> candidates;
    // Set once the type has been read; until then the first candidate stands in.
    const SandpaperProduct* product = nullptr;
    State st;
    bool typed = false, code = false, base = false;
    const StandardCode* standard = nullptr;  // the sandpaper the code names
    std::string sizeCheck;
};

// The example of a product whose first word is the typed type ("Т" is the tube of the cones
// window), and that product; or the product whose type list holds it.
std::optional<std::pair<const SandpaperProduct*, const ProductExample*>> productOfType(const ProductReading& r,
                                                                                     std::string_view sk) {
    // Candidates are tried in order. A product matches when the first word of either example's
    // first element is the typed type, or when its window's type list holds it. In the second case
    // the product's first example supplies the shape.
    for (const SandpaperProduct* product : r.candidates) {
        for (const ProductExample* e : {&product->example, &product->secondExample})
            if (!e->elements.empty() && skeleton(words(e->elements.front().text).front()) == sk)
                return std::pair{product, e};
        for (const ProductType& t : productTypes(product->window))
            if (skeleton(t.type) == sk) return std::pair{product, &product->example};
    }
    return std::nullopt;
}

// The first element of a product marking: the type and what follows it up to the sizes
// ("КЛО 80х20х6", "ЛБ 1 100х3500", "Т 25"), explained by the labels of the product's example.
std::optional<MarkingElement> readProductType(const std::vector<std::string>& p, std::size_t& i, ProductReading& r) {
    // The first element of the matched example gives the shape, meaning how many words the type
    // element has. The following pieces are taken while they are digits or sizes, up to that
    // count. With a three-word shape such as "ЛБ 1 100х3500", the typed "ЛБ 1 100х3500" takes all
    // three pieces. A word pattern ends early at the first other piece.
    const auto found = productOfType(r, skeleton(p[i]));
    if (!found) return std::nullopt;
    const auto [product, example] = *found;
    const std::vector<std::string_view> shape = words(example->elements.front().text);
    std::vector<std::string> typed{p[i]};
    while (typed.size() < shape.size() && i + typed.size() < p.size()) {
        const std::string next = skeleton(p[i + typed.size()]);
        if (!allDigits(next) && !sizes(next)) break;
        typed.push_back(p[i + typed.size()]);
    }
    std::string text, meaning{product->caption};
    for (std::size_t k = 0; k < typed.size(); ++k) {
        text += (k ? " " : "") + typed[k];
        std::string value = typed[k];
        // A size is shown as its numbers joined by " x " with "мм"; a bare number in the last
        // place also gets "мм".
        if (const auto v = sizes(skeleton(value))) {
            value.clear();
            for (double d : *v) value += (value.empty() ? "" : " x ") + sizeText(d);
            value += " мм";
        } else if (k + 1 == typed.size() && allDigits(skeleton(value))) {
            value += " мм";
        }
        if (k == 0)
            for (const ProductType& t : productTypes(product->window))
                if (skeleton(t.type) == skeleton(typed[0]))
                    value += " — " + std::string(trimmed(t.description.substr(t.description.find_first_not_of(" -"))));
        std::string label;
        for (const ElementLabel& l : example->labels)
            if (l.element == 0 && (l.part.empty() ? k + 1 == shape.size() : k < shape.size() && l.part == shape[k]))
                label = l.text;
        meaning += "; " + (label.empty() ? value : label + " " + value);
    }
    // Moves i onto the last piece taken, so the caller's loop increment steps past all of them.
    i += typed.size() - 1;
    r.product = product;
    r.typed = true;
    for (const std::string& piece : typed)
        if (const auto v = sizes(skeleton(piece))) {
            std::string type = typed[0];
            for (const ProductType& t : productTypes(product->window))
                if (skeleton(t.type) == skeleton(type)) type = t.type;  // as the program writes it
            r.sizeCheck = checkProductSizes(product->window, type, *v).text;
        }
    if (r.sizeCheck.empty()) r.sizeCheck = "ряд размеров изделия в программе не приведен — размеры не проверены";
    std::string entry;
    for (const ProductType& t : productTypes(product->window))
        if (skeleton(t.type) == skeleton(typed[0])) entry = "Комбо2=" + std::string(t.type);
    return element(text, MarkingPart::TypeSize, meaning, std::string(product->window), entry);
}

// Class and standard of the sandpaper ("А2": class А of 5009-82; "2": 5009-82).
std::optional<MarkingElement> readProductCode(const std::string& text, ProductReading& r) {
    // One or two characters ending in a digit; with two, the first must be А or Б. The digit is
    // the code looked up in kStandardCodes, so "А2" gives class А and code 2, and "2" gives code 2
    // alone.
    const std::u32string chars = decode(skeleton(text));
    if (chars.empty() || chars.size() > 2 || !isDigit(chars.back())) return std::nullopt;
    if (chars.size() == 2 && chars[0] != U'A' && chars[0] != U'Б') return std::nullopt;
    const int code = static_cast<int>(chars.back() - U'0');
    for (const StandardCode& c : kStandardCodes)
        if (c.code == code) {
            r.code = true;
            r.standard = &c;
            std::string meaning;
            // The class letter is shown as typed, taken from the original text and not from the
            // skeleton.
            if (chars.size() == 2) meaning = "класс " + encode(decode(text).substr(0, 1)) + "; ";
            meaning += "шкурка по " + std::string(c.label);
            for (const SandpaperStandard& st : kSandpaperStandards)
                if (st.window == c.window) meaning += " — " + std::string(st.name);
            // The product's window explains the code with its list of codes.
            if (r.product)
                return element(text, MarkingPart::Standard, meaning, std::string(r.product->window),
                               "Комбо1=" + std::to_string(code));
            return element(text, MarkingPart::Standard, meaning, std::string(c.window));
        }
    return std::nullopt;
}

// The cloth or paper, looked up in the bases of the sandpaper the code names first.
MarkingElement readProductBase(const std::string& text, ProductReading& r) {
    // Always gives a Base element, even for an unknown code, and marks the base as read. The
    // window is that of the sandpaper the code names, or the product's window when no code was
    // read. The lookups go through the base tables with that window's own first, the 10054 papers,
    // then the 27181 codes.
    r.base = true;
    const std::string sk = skeleton(text);
    const std::string window = r.standard ? std::string(r.standard->window) : std::string(r.product->window);
    for (std::span<const Osnova> table : baseTables(window))
        for (const Osnova& o : table)
            if (skeleton(o.entry) == sk)
                return element(text, MarkingPart::Base, std::string(o.entry) + " — " + std::string(o.name), window);
    for (const PaperType& t : kPaperTypes10054)
        if (skeleton(t.entry) == sk)
            return element(text, MarkingPart::Base, "бумага " + std::string(t.entry) + " — " + std::string(t.description),
                           window);
    if (auto e = read27181(text); e && e->part == MarkingPart::Base) return *e;
    return element(text, MarkingPart::Base,
                   "марка ткани (бумаги) " + text + "; в таблицах тканей и бумаг программы её нет", window);
}

// An element of a product marking after its type: grade, grit, class and standard, base,
// class of the sandpaper.
MarkingElement readProduct(const std::vector<std::string>& p, std::size_t& i, ProductReading& r) {
    // Reads the pieces in product order. The type is read first, as long as neither a type nor a
    // grit has been read. The code is read only after a grit, and the base comes right after the
    // code. The State is shared, so classify keeps its grit-or-structure order across the marking.
    const std::string& text = p[i];
    const std::string sk = skeleton(text);
    if (!r.typed && !r.st.grit)
        if (auto e = readProductType(p, i, r)) return *e;
    // The caller enters here only with candidates, so front() always has an element.
    const std::string window = r.product ? std::string(r.product->window) : std::string(r.candidates.front()->window);
    if (r.st.grit && !r.code)
        if (auto e = readProductCode(text, r)) return *e;
    // "A" or "Б" right after the code is the sandpaper's class, not a base.
    if (r.code && !r.base && sk != "A" && sk != "Б") return readProductBase(text, r);
    if (sk == "A" || sk == "Б") return element(text, MarkingPart::Accuracy, "класс шкурки " + text, window);
    MarkingElement e = classify(text, r.st);
    if (e.part == MarkingPart::Grade || e.part == MarkingPart::Grit) return e;
    if (auto grade = sandpaperGrade(text, window)) return *grade;
    return element(text, MarkingPart::Unknown, "не распознано: «" + text + "»");
}

std::optional<std::string> standardMeaning(std::string_view number) {
    // Compares the part of each entry after its first space with the number, both in skeleton
    // form; the first match gives the entry with its title.
    for (const RussianStandard& s : kRussianStandards) {
        const std::string_view entry = trimmed(s.entry);
        const auto space = entry.find(' ');
        if (space != std::string_view::npos && skeleton(entry.substr(space + 1)) == skeleton(number))
            return std::string(entry) + " — " + std::string(trimmed(s.title));
    }
    return std::nullopt;
}

// Skeleton forms of the speed unit: Cyrillic "м/с" becomes "M/C".
bool isSpeedUnit(std::string_view sk) { return sk == "M/C" || sk == "MC"; }
// Skeleton forms of the class word, with or without its point: Cyrillic К becomes K, while Л
// stays.
bool isClassWord(std::string_view sk) { return sk == "KЛ." || sk == "KЛ"; }

}  // namespace

// The label shown for each part; a value outside the enum gives an empty label.
std::string_view partName(MarkingPart part) {
    switch (part) {
        case MarkingPart::TypeSize: return "Тип и размеры";
        case MarkingPart::Grade: return "Марка абразива";
        case MarkingPart::Grit: return "Зернистость";
        case MarkingPart::Hardness: return "Степень твердости";
        case MarkingPart::SoundIndex: return "Звуковой индекс";
        case MarkingPart::Structure: return "Номер структуры";
        case MarkingPart::Bond: return "Связка";
        case MarkingPart::Purpose: return "Назначение";
        case MarkingPart::Speed: return "Рабочая скорость";
        case MarkingPart::Accuracy: return "Класс точности";
        case MarkingPart::Unbalance: return "Класс неуравновешенности";
        case MarkingPart::Standard: return "Стандарт";
        case MarkingPart::Base: return "Марка ткани (бумаги)";
        case MarkingPart::Unknown: return "Не распознано";
    }
    return {};
}

namespace {

// Decodes the pieces of a national marking. Pieces of one translated fragment (fragment k >= 0
// stands for translated[k]) join only each other, and their element shows the fragment as typed.
DecodedMarking decodeNational(const std::vector<std::string>& p, const std::vector<int>& fragment,
                              const std::vector<Translated>& translated) {
    DecodedMarking out;
    State st;
    // The index of the first piece of each element. It is filled late: assignStarts, called at the
    // top of each iteration and once after the loop, gives every element added since the last call
    // the start of the iteration that produced it, even when that iteration took several pieces.
    std::vector<std::size_t> startOf;  // first piece of each element
    std::size_t iterationStart = 0;
    const auto assignStarts = [&] { startOf.resize(out.elements.size(), iterationStart); };
    std::vector<std::pair<std::size_t, int>> speedElements;  // element and its speed
    // A sandpaper standard named anywhere in the marking switches every piece to the sandpaper
    // reader. Product reading is tried only when no such standard is named.
    const auto sandpaper = sandpaperStandard(p);
    ProductReading product;
    if (!sandpaper) product.candidates = namedProducts(p);
    out.sandpaper = sandpaper.has_value() || !product.candidates.empty();
    for (std::size_t i = 0; i < p.size(); ++i) {
        assignStarts();
        iterationStart = i;
        const std::string sk = skeleton(p[i]);
        // A following piece counts only within the same fragment, so pieces of a translated
        // fragment never join a neighbouring piece.
        const bool hasNext = i + 1 < p.size() && fragment[i] == fragment[i + 1];
        const std::string nextSk = hasNext ? skeleton(p[i + 1]) : std::string{};
        // Standard: "ГОСТ 2424-83" or "ГОСТ2424-83".
        if (sk.starts_with(skeleton("ГОСТ"))) {
            // "ГОСТ2424-83" carries its number in the same piece; otherwise the next piece of the
            // fragment is the number and is consumed.
            const bool joined = sk.size() > skeleton("ГОСТ").size();
            const std::string number = joined ? sk.substr(skeleton("ГОСТ").size()) : nextSk;
            const std::string typed = joined ? p[i] : hasNext ? p[i] + " " + p[i + 1] : p[i];
            if (!joined && hasNext) ++i;
            const auto m = standardMeaning(number);
            // The sandpaper standard opens its own window. Any other standard found in the
            // standards list opens sootwet with an entry naming the text before " — ". A standard
            // not found there is unknown.
            if (sandpaper && skeleton(trimmed(sandpaper->entry)) == skeleton(number))
                out.elements.push_back(element(typed, MarkingPart::Standard,
                                               "ГОСТ " + std::string(trimmed(sandpaper->entry)) + " — " +
                                                   std::string(sandpaper->name),
                                               std::string(sandpaper->window)));
            else
                out.elements.push_back(m ? element(typed, MarkingPart::Standard, *m, "sootwet",
                                                   "Комбо1=" + m->substr(0, m->find(" — ")))
                                         : element(typed, MarkingPart::Unknown, "не распознано: «" + typed + "»"));
            continue;
        }
        if (sandpaper) {
            out.elements.push_back(classifySandpaper(p[i], *sandpaper, out.sizeCheck));
            continue;
        }
        if (!product.candidates.empty()) {
            out.elements.push_back(readProduct(p, i, product));
            continue;
        }
        // Speed: "35 м/с" or "35м/с".
        const bool speedJoined = sk.size() > 3 && isSpeedUnit(sk.substr(sk.size() - 3)) &&
                                 wholeNumber(sk.substr(0, sk.size() - 3));
        if ((wholeNumber(sk) && isSpeedUnit(nextSk)) || speedJoined) {
            const std::string typed = speedJoined ? p[i] : p[i] + " " + p[i + 1];
            const int v = *wholeNumber(speedJoined ? sk.substr(0, sk.size() - 3) : sk);
            if (!speedJoined) ++i;
            out.speed = v;
            // The element index is kept so that the meaning can be finished after the loop, once D
            // is known.
            speedElements.push_back({out.elements.size(), v});
            out.elements.push_back(element(typed, MarkingPart::Speed, std::to_string(v) + " м/с", "Skorost"));
            continue;
        }
        // Unbalance class: "1 кл." or "1кл.".
        const auto klPos = sk.find("KЛ");
        if ((allDigits(sk) && isClassWord(nextSk)) ||
            (klPos != std::string::npos && klPos > 0 && allDigits(sk.substr(0, klPos)) && isClassWord(sk.substr(klPos)))) {
            const bool joined = !isClassWord(nextSk) || !allDigits(sk);
            const std::string typed = joined ? p[i] : p[i] + " " + p[i + 1];
            const std::string n = joined ? sk.substr(0, klPos) : sk;
            if (!joined) ++i;
            out.elements.push_back(element(typed, MarkingPart::Unbalance, "класс неуравновешенности " + n, "Klass"));
            continue;
        }
        // Type and sizes: "1 500x50x305", "ПП 250х25х76", "AW 8x10", a ring "2 300x80-48", or the
        // sizes alone.
        const auto ring = hasNext ? ringSizes(nextSk) : std::nullopt;
        if (hasNext && (sizes(nextSk) || ring)) {
            if (const auto type = readType(p[i])) {
                // A ring keeps only its two sizes here; its wall is shown after a dash and stored
                // apart.
                const auto v = ring ? std::vector<double>{ring->first[0], ring->first[1]} : *sizes(nextSk);
                std::string dims;
                for (double d : v) dims += (dims.empty() ? "" : " x ") + sizeText(d);
                if (ring) dims += " - " + sizeText(ring->second);
                out.elements.push_back(element(p[i] + " " + p[i + 1], MarkingPart::TypeSize,
                                               type->meaning + "; размеры " + dims + " мм", type->window));
                // Only readings that set wheel give D; segments and bars leave it unset.
                if (type->wheel) out.diameter = v[0];
                out.sizes = v;
                if (ring) out.wall = ring->second;
                out.typeNumber = type->number;
                // Only a ring of type 2 uses the ring check; every other type, ring or not, uses
                // the size check for its tool.
                const SizeCheck check = ring && type->code == "2" ? checkRingSizes(v[0], v[1], ring->second)
                                                                  : checkSizes(type->tool, type->code, v);
                out.sizeCheck = check.text;
                // A size of a dimension window chooses its lists; a head, segment or bar its type.
                out.elements.back().entry =
                    check.entry.empty() && type->tool != SizedTool::Wheel ? "Комбо1=" + type->code : check.entry;
                ++i;
                continue;
            }
        }
        // A size without a type still gives D and the sizes, but no size check.
        if (const auto v = sizes(sk)) {
            std::string dims;
            for (double d : *v) dims += (dims.empty() ? "" : " x ") + sizeText(d);
            out.elements.push_back(element(p[i], MarkingPart::TypeSize, "тип не указан; размеры " + dims + " мм", "Obozn"));
            out.diameter = (*v)[0];
            out.sizes = *v;
            out.sizeCheck = "тип не указан: ряд размеров не проверен";
            continue;
        }
        // Hardness with its sound index written apart: "С1 - 33" or "С1 -33".
        if (hardnessMeaning(sk) && hasNext) {
            if (nextSk == "-" && i + 2 < p.size() && fragment[i + 2] == fragment[i] && allDigits(skeleton(p[i + 2]))) {
                if (auto h = readHardness(p[i] + "-" + p[i + 2])) {
                    h->text = p[i] + " " + p[i + 1] + " " + p[i + 2];
                    out.elements.push_back(*h);
                    st.hardness = true;
                    i += 2;
                    continue;
                }
            }
            if (nextSk.size() > 1 && nextSk.front() == '-' && allDigits(nextSk.substr(1))) {
                if (auto h = readHardness(p[i] + p[i + 1])) {
                    h->text = p[i] + " " + p[i + 1];
                    out.elements.push_back(*h);
                    st.hardness = true;
                    ++i;
                    continue;
                }
            }
        }
        // Any other piece goes to classify, which shares st across the marking.
        out.elements.push_back(classify(p[i], st));
    }
    assignStarts();
    if (sandpaper && sandpaper->window == "F27181") finish27181(out);
    // The product's standard opens the product's window.
    if (!product.candidates.empty()) {
        // Without a type read, the first candidate stands for the product.
        if (!product.product) product.product = product.candidates.front();
        // Standards found in the standards list open the product's window instead of sootwet, with
        // no entry.
        for (MarkingElement& e : out.elements)
            if (e.part == MarkingPart::Standard && e.window == "sootwet") {
                e.window = product.product->window;
                e.entry.clear();
            }
        // The product reading's size check replaces any other.
        out.sizeCheck = product.sizeCheck;
    }
    // The speed's meaning needs D, which may come anywhere in the marking.
    for (const auto& [k, speed] : speedElements) {
        MarkingElement& e = out.elements[k];
        e.meaning += "; " + stripeFor(speed);
        if (out.diameter)
            if (const auto n = maxRevolutions(*out.diameter, speed))
                e.meaning += "; наибольшая частота вращения для D " + sizeText(*out.diameter) + " — " +
                             std::to_string(*n) + " об/мин";
        // The speed window: the speeds of the type, the stripe, and the calculator with D and V.
        if (out.typeNumber) e.entry = "Комбо1=" + std::string(speedRowOf(*out.typeNumber)) + "|";
        for (const StripeSpeed& stripe : stripeSpeeds)
            if (speed <= stripe.speed) {
                e.entry += "Комбо4=" + std::string(stripe.stripe) + "|";
                break;
            }
        if (out.diameter) e.entry += "Текст3=" + sizeText(*out.diameter) + "|";
        e.entry += "Текст1=" + std::to_string(speed);
    }
    // The classes window on the size ranges of the wheel's D, T and H.
    if (out.typeNumber && out.sizes.size() == 3) {
        std::string ranges;
        const std::pair<std::string_view, std::optional<std::string_view>> lists[] = {
            {"Комбо2", rangeOf(diameterDeviations, out.sizes[0])},
            {"Комбо1", rangeOf(heightDeviations, out.sizes[1])},
            // The bore of rings (types 2 and 36) has a table of its own.
            *out.typeNumber == 2 || *out.typeNumber == 36
                ? std::pair{std::string_view("Комбо4"), rangeOf(centralHoleDeviations, out.sizes[2])}
                : std::pair{std::string_view("Комбо3"), rangeOf(boreDeviations, out.sizes[2])},
        };
        for (const auto& [list, range] : lists)
            if (range) ranges += (ranges.empty() ? "" : "|") + std::string(list) + "=" + std::string(*range);
        // Every element opening the classes window gets the same ranges.
        for (MarkingElement& e : out.elements)
            if (e.window == "Klass") e.entry = ranges;
    }
    // The sound index window on the hardness grade of the marking.
    for (const MarkingElement& h : out.elements)
        if (h.part == MarkingPart::Hardness && !h.entry.empty())
            for (MarkingElement& e : out.elements)
                if (e.window == "Zwuk") e.entry = h.entry;
    // Elements of translated fragments show the fragment as typed; a fragment read as
    // several elements stays one, with their meanings joined.
    std::vector<MarkingElement> shown;
    // The fragment of the last shown element. National pieces have fragment -1 and never merge,
    // while consecutive elements of one translated fragment merge into the first of them.
    int previous = -1;
    for (std::size_t k = 0; k < out.elements.size(); ++k) {
        MarkingElement& e = out.elements[k];
        const int f = fragment[startOf[k]];
        if (f >= 0 && f == previous) {
            shown.back().meaning += "; " + e.meaning;
            continue;
        }
        previous = f;
        if (f >= 0) {
            // The first element of a fragment shows the text the user typed, and its meaning names
            // the national text it stands for.
            e.meaning = "соответствует «" + e.text + "»: " + e.meaning;
            e.text = translated[static_cast<std::size_t>(f)].typed;
        }
        shown.push_back(std::move(e));
    }
    out.elements = std::move(shown);
    return out;
}

}  // namespace

namespace {

// Looks up the international designation for an element's entry. For a grit, sandpaper uses the
// sandpaper column and wheels use the wheels column without its leading "F"; a "-" in a column
// means no value there. A structure stays as it is.
std::optional<std::string> international(data::MarkingPart part, std::string_view entry, bool sandpaper) {
    switch (part) {
        case MarkingPart::Grade: return gradeInternational(entry);
        case MarkingPart::Grit:
            for (const GritCorrespondence& g : kGritCorrespondence) {
                if (sandpaper && g.national == entry && g.sandpaper != "-") return std::string(g.sandpaper);
                if (!sandpaper && g.national == entry && g.wheels != "-")
                    return std::string(g.wheels.substr(1));  // "F60" -> "60"
            }
            return std::nullopt;
        case MarkingPart::Hardness:
            for (const DesignationPair& d : kHardnessCorrespondence)
                if (d.national == entry) return std::string(d.international);
            return std::nullopt;
        case MarkingPart::Structure: return std::string(entry);
        case MarkingPart::Bond:
            // A bond of the kind: "К5" is a ceramic bond, "V".
            for (const DesignationPair& d : kBondCorrespondence)
                if (d.national == entry) return std::string(d.international);
            // Otherwise a bond matches by its kind. The entry must start with a two-byte national
            // text, which is one Cyrillic letter in UTF-8, followed by a digit, so "К5" finds the
            // row of "К".
            for (const DesignationPair& d : kBondCorrespondence)
                if (!entry.empty() && entry.starts_with(d.national) && d.national.size() == 2 &&
                    entry.size() > 2 && entry[2] >= '0' && entry[2] <= '9')
                    return std::string(d.international);
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

std::string internationalMarking(const DecodedMarking& marking) {
    std::string type, group, speed, missing;
    // One slot per part, up to and including Unknown, so the group can be written in a fixed order
    // afterwards.
    std::array<std::string, static_cast<std::size_t>(MarkingPart::Unknown) + 1> inGroup;
    for (const MarkingElement& e : marking.elements) {
        // The type part is written as "type-DxTxH", with "-wall" added for a ring, and only when
        // the marking has a type number and sizes.
        if (e.part == MarkingPart::TypeSize && marking.typeNumber && !marking.sizes.empty()) {
            type = std::to_string(*marking.typeNumber) + "-";
            for (std::size_t i = 0; i < marking.sizes.size(); ++i)
                type += (i ? "x" : "") + sizeText(marking.sizes[i]);
            if (marking.wall) type += "-" + sizeText(*marking.wall);
        } else if (e.part == MarkingPart::Speed && marking.speed) {
            speed = std::to_string(*marking.speed);
        } else if (const bool grouped = e.part == MarkingPart::Grade || e.part == MarkingPart::Grit ||
                                        (!marking.sandpaper && (e.part == MarkingPart::Hardness ||
                                                                e.part == MarkingPart::Structure ||
                                                                e.part == MarkingPart::Bond));
                   grouped && !e.entry.empty()) {
            if (const auto t = international(e.part, e.entry, marking.sandpaper)) inGroup[static_cast<std::size_t>(e.part)] += *t;
            else missing += (missing.empty() ? "" : ", ") + e.entry;
        }
    }
    // The group in its fixed order, however the marking was typed; sandpaper writes grade and
    // grit apart ("A P60").
    for (MarkingPart part : {MarkingPart::Grade, MarkingPart::Grit, MarkingPart::Hardness, MarkingPart::Structure,
                             MarkingPart::Bond})
        if (const std::string& piece = inGroup[static_cast<std::size_t>(part)]; !piece.empty())
            group += (group.empty() || !marking.sandpaper ? "" : " ") + piece;
    std::string out = type;
    // Type, group and speed are joined with dashes, skipping empty ones, as in
    // "1-400x50x127-A60K5V-35".
    for (const std::string& piece : {group, speed})
        if (!piece.empty()) out += (out.empty() ? "" : "-") + piece;
    // Missing correspondences follow in parentheses, or stand alone when nothing else was written.
    if (!missing.empty())
        out += out.empty() ? "международного соответствия нет: " + missing
                           : " (без международного соответствия: " + missing + ")";
    return out;
}

namespace {

std::vector<std::string> splitAt(std::string_view s, char c) {
    // Keeps empty parts and always returns at least one: "a--b" gives "a", "", "b".
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto end = s.find(c, start);
        out.emplace_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

std::optional<std::string> nationalGrit(std::string_view international, bool sandpaper) {
    // Reverse lookup in the sandpaper or wheels column; the first row with a national value wins.
    for (const GritCorrespondence& g : kGritCorrespondence)
        if ((sandpaper ? g.sandpaper : g.wheels) == international && g.national != "-") return std::string(g.national);
    return std::nullopt;
}

// The group "A60K5V" (skeleton form, so ASCII): grade, grit, hardness, optional structure,
// bond. `typed` is the same group as the user wrote it, character for character.
std::optional<std::vector<Translated>> readGroup(std::string_view sk, std::string_view typed) {
    // Cuts the typed text at the positions found in the skeleton, so both must have the same
    // length: each typed character must map to one ASCII byte. For "A60K5V", the grade is the
    // longest international designation that prefixes the group and is followed by a digit. Then
    // come the grit digits 60, read as F60, one hardness letter K, the optional structure digits
    // 5, and a bond that must equal the whole rest, V. Each step records the typed slice and its
    // national text.
    const std::u32string chars = decode(typed);
    if (chars.size() != sk.size()) return std::nullopt;
    std::vector<Translated> out;
    std::size_t at = 0;
    const auto take = [&](std::size_t n, std::string national) {
        out.push_back({encode(std::u32string_view(chars).substr(at, n)), std::move(national)});
        at += n;
    };
    std::optional<std::string> grade;
    std::size_t gradeLength = 0;
    for (const DesignationPair& d : kGradeCorrespondence)
        if (sk.starts_with(d.international) && d.international.size() > gradeLength && sk.size() > d.international.size() &&
            isDigit(static_cast<unsigned char>(sk[d.international.size()]))) {
            gradeLength = d.international.size();
            // A national cell listing several grades gives its first.
            grade = std::string(trimmed(d.national.substr(0, d.national.find(','))));
        }
    if (!grade) return std::nullopt;
    take(gradeLength, *grade);
    std::size_t digits = 0;
    while (at + digits < sk.size() && isDigit(static_cast<unsigned char>(sk[at + digits]))) ++digits;
    const auto grit = nationalGrit("F" + std::string(sk.substr(at, digits)), false);
    // The grit must leave at least one character after it for the hardness.
    if (!grit || at + digits >= sk.size()) return std::nullopt;
    take(digits, *grit);
    std::optional<std::string> hardness;
    for (const DesignationPair& d : kHardnessCorrespondence)
        if (d.international == sk.substr(at, 1) && d.national != "-") hardness = std::string(d.national);
    if (!hardness) return std::nullopt;
    take(1, *hardness);
    digits = 0;
    while (at + digits < sk.size() && isDigit(static_cast<unsigned char>(sk[at + digits]))) ++digits;
    if (digits > 0) take(digits, std::string(sk.substr(at, digits)));
    for (const DesignationPair& d : kBondCorrespondence)
        if (d.international == sk.substr(at)) {
            take(sk.size() - at, std::string(d.national));
            return out;
        }
    return std::nullopt;
}

// A piece in the international form: "1-400x50x127-A60K5V-35", "A60K5V", "F60" or "P120".
std::optional<std::vector<Translated>> readInternational(const std::string& piece) {
    // A lone grit "F60" or "P120" is looked up directly, with the sandpaper column for P.
    // Otherwise the piece is split at dashes, both in skeleton form and as typed. The skeleton
    // keeps dashes, so both give the same parts.
    const std::string sk = skeleton(piece);
    if (sk.size() > 1 && (sk.front() == 'F' || sk.front() == 'P') && allDigits(sk.substr(1)))
        if (const auto grit = nationalGrit(sk, sk.front() == 'P')) return std::vector<Translated>{{piece, *grit}};
    const auto parts = splitAt(sk, '-');
    const auto typedParts = splitAt(piece, '-');
    if (parts.size() == 1) return readGroup(sk, piece);
    // With dashes, the first part must be a whole-number type that readType knows, and the second
    // part must be a size.
    if (parts.size() < 2 || parts.size() > 4 || !allDigits(parts[0]) || !readType(parts[0]) || !sizes(parts[1]))
        return std::nullopt;
    std::string national = parts[1];
    std::replace(national.begin(), national.end(), 'X', 'x');
    // Type and sizes are one translated part, written nationally with a space and a lower-case x,
    // such as "1 400x50x127".
    std::vector<Translated> out{{typedParts[0] + "-" + typedParts[1], parts[0] + " " + national}};
    if (parts.size() == 2) return out;  // "1-500x50x305": type and sizes alone
    const auto group = readGroup(parts[2], typedParts[2]);
    if (!group) return std::nullopt;
    out.insert(out.end(), group->begin(), group->end());
    if (parts.size() == 4) {
        if (!wholeNumber(parts[3])) return std::nullopt;
        // The fourth part is the speed, given its unit so that the national reader sees a speed.
        out.push_back({typedParts[3], parts[3] + " м/с"});
    }
    return out;
}

}  // namespace

DecodedMarking decodeMarking(std::string_view text) {
    // International pieces are read through the correspondence tables into national
    // fragments, which are decoded with the rest; their boxes keep what the user typed.
    std::vector<Translated> translated;
    std::vector<std::string> national;
    std::vector<int> fragment;
    std::string nationalText;
    // A piece that reads as international is replaced by its translated parts. The national text
    // of each part is split again into pieces, so "1 400x50x127" and "35 м/с" give two pieces
    // each. Every piece is tagged with the index of its part.
    for (const std::string& piece : pieces(text)) {
        std::vector<Translated> parts;
        if (auto t = readInternational(piece)) parts = std::move(*t);
        if (parts.empty()) {
            national.push_back(piece);
            fragment.push_back(-1);
            nationalText += (nationalText.empty() ? "" : " ") + piece;
            continue;
        }
        for (Translated& part : parts) {
            for (std::string& sub : pieces(part.national)) {
                national.push_back(std::move(sub));
                fragment.push_back(static_cast<int>(translated.size()));
            }
            nationalText += (nationalText.empty() ? "" : " ") + part.national;
            translated.push_back(std::move(part));
        }
    }
    DecodedMarking out = decodeNational(national, fragment, translated);
    // The national rendering is returned only when something was translated.
    if (!translated.empty()) out.national = nationalText;
    return out;
}

std::optional<long long> maxRevolutions(double diameter, double speed) {
    // Gives revolutions per minute from a speed in m/s and a diameter in mm. The negated
    // comparisons also reject NaN.
    if (!(diameter > 0) || !(speed > 0)) return std::nullopt;
    const double n = speed * 1000 / calculatorPi / diameter * 60;  // the calculator's formula
    if (!std::isfinite(n) || n > 1e15) return std::nullopt;
    // The small offset keeps a value that rounding left just below a whole number from dropping to
    // the number beneath it.
    return static_cast<long long>(std::floor(n + 1e-9));
}

std::string safetyVerdict(const DecodedMarking& marking, std::string_view revolutions) {
    const std::string_view typed = trimmed(revolutions);
    // An empty input gives an empty verdict.
    if (typed.empty()) return {};
    const auto n = readCalculatorInput(typed);
    if (!n) return "Частота вращения не прочитана: «" + std::string(typed) + "»";
    if (!marking.diameter || *marking.diameter <= 0)
        return "Нельзя судить: в обозначении нет наружного диаметра D";
    std::optional<int> limit = marking.speed;
    std::string source = "скорость на круге " + (limit ? std::to_string(*limit) : std::string{}) + " м/с";
    // With no speed in the marking, the first value of the type's speed row is the limit; the
    // row's text is cut at its first ';'.
    if (!limit && marking.typeNumber) {
        // Without a stated speed the lowest working speed of the type is the safe one.
        const auto speeds = wheelSpeedsOf(speedRowOf(*marking.typeNumber));
        limit = wholeNumber(std::string_view(*speeds).substr(0, speeds->find(';')));
        source = "скорость на круге не указана; наименьшая рабочая скорость типа по ГОСТ " + std::to_string(*limit) + " м/с";
    }
    if (!limit) return "Нельзя судить: в обозначении нет рабочей скорости";
    const double d = *marking.diameter;
    // The peripheral speed at the typed revolutions, the calculator's formula read backwards.
    const double v = *n * d * calculatorPi / 1000 / 60;
    const auto max = maxRevolutions(d, *limit);
    const std::string tail = " (" + source + "; наибольшая частота вращения для D " + sizeText(d) + " — " +
                             std::to_string(max.value_or(0)) + " об/мин)";
    // Allowed when the typed revolutions do not exceed the floored maximum for D at the limit
    // speed.
    if (max && *n <= static_cast<double>(*max))
        return "Можно: при " + sizeText(*n) + " об/мин окружная скорость " + withComma(v, 1) + " м/с" + tail;
    return "НЕЛЬЗЯ: при " + sizeText(*n) + " об/мин окружная скорость " + withComma(v, 1) + " м/с — выше допустимой" +
           tail;
}

}  // namespace data
