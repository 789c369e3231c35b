#include "data/marking_sizes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "data/bar_sizes.h"
#include "data/hard_material_sandpaper.h"
#include "data/head_sizes.h"
#include "data/numbers.h"
#include "data/sandpaper_products.h"
#include "data/sandpaper_tables.h"
#include "data/segment_sizes.h"
#include "data/type1_sizes.h"
#include "data/type2_sizes.h"
#include "data/type41_sizes.h"
#include "data/type4_sizes.h"
#include "data/type6_sizes.h"
#include "data/wheel_type_tables.h"

namespace data {

namespace {

constexpr std::string_view kFits = "есть в ряду ГОСТ";
constexpr std::string_view kMisses = "нет в ряду ГОСТ: ";

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A size of a series in hundredths of a millimetre; an entry in parentheses (a size not
// recommended) is the size inside them.
std::optional<long long> hundredths(std::string_view entry) {
    std::string bare;
    for (char c : entry)
        if (c != ' ' && c != '(' && c != ')') bare += c;
    return readHundredths(bare);
}

long long hundredths(double typed) { return std::llround(typed * 100); }

std::string caption(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s = buffer;
    std::replace(s.begin(), s.end(), '.', ',');
    return numberCaption(s).value_or(s);
}

// A size of the marking: its letter and what it is, as a subject and after "нет".
struct Dim {
    std::string_view letter;
    std::string_view noun;
    std::string_view genitive;
};

constexpr Dim kD{"D", "диаметр", "диаметра"};
constexpr Dim kT{"T", "высота", "высоты"};
constexpr Dim kH{"H", "отверстие", "отверстия"};

using Options = std::function<std::vector<std::string>(std::size_t level, const std::vector<std::string>& chosen)>;

// A series: the sizes in the order of the marking, the order in which they narrow the series,
// and the entries a size may take given the entries chosen before it.
struct Series {
    std::string owner;                 // "круга типа 6"
    std::vector<Dim> dims;             // in the order of the marking
    std::vector<std::size_t> order;    // positions of the marking, in the order they are checked
    Options options;
    std::vector<std::string_view> lists;  // the window's lists, in check order; empty: none
};

// The dependent lists of a dimension window, entries passed on as the lists hold them.
Series chained(std::string owner, const DependentLists& chain, std::vector<Dim> dims, std::vector<std::size_t> order) {
    std::vector<std::string_view> lists;
    for (std::size_t k = 0; k < order.size(); ++k) lists.push_back(chain.lists[k].name);
    Options options = [&chain](std::size_t level, const std::vector<std::string>& chosen) {
        const std::vector<std::string_view> before(chosen.begin(), chosen.end());
        const Entries e = chain.lists[level].entries(before);
        return std::vector<std::string>(e.begin(), e.end());
    };
    return {std::move(owner), std::move(dims), std::move(order), std::move(options), std::move(lists)};
}

// The values of a table cell: "16; (20)" holds 16 and (20), "30*; 40**" 30 and 40.
std::vector<std::string> values(std::string_view cell) {
    std::vector<std::string> out;
    for (std::size_t from = 0; from <= cell.size();) {
        const std::size_t to = std::min(cell.find(';', from), cell.size());
        std::string_view v = trimmed(cell.substr(from, to - from));
        while (!v.empty() && v.back() == '*') v.remove_suffix(1);  // footnote marks
        if (!v.empty()) out.emplace_back(v);
        from = to + 1;
    }
    return out;
}

// A size table: each size of the marking is read in the column `columns[i]`; a row serves
// when every size chosen before is among the values of its cell.
template <class Rows>
Series tabled(std::string owner, const Rows& rows, std::vector<Dim> dims, std::vector<std::size_t> columns,
              std::vector<std::size_t> order) {
    Options options = [rows, columns, order](std::size_t level, const std::vector<std::string>& chosen) {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            bool serves = true;
            for (std::size_t j = 0; j < level && serves; ++j) {
                const auto in = values(row[columns[order[j]]]);
                serves = std::find(in.begin(), in.end(), chosen[j]) != in.end();
            }
            if (!serves) continue;
            for (std::string& v : values(row[columns[order[level]]]))
                if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(std::move(v));
        }
        return out;
    };
    return {std::move(owner), std::move(dims), std::move(order), std::move(options), {}};
}

// The permitted entries to name: all of a short list, else the nearest below and above.
std::string choices(std::vector<std::string> options, long long want) {
    std::stable_sort(options.begin(), options.end(), [](const std::string& a, const std::string& b) {
        return hundredths(a).value_or(0) < hundredths(b).value_or(0);
    });
    std::string out;
    if (options.size() <= 4) {
        for (const std::string& e : options) out += (out.empty() ? "" : "; ") + std::string(trimmed(e));
        return out;
    }
    std::string below, above;
    for (const std::string& e : options) {
        const long long v = hundredths(e).value_or(0);
        if (v < want) below = trimmed(e);
        if (v > want && above.empty()) above = trimmed(e);
    }
    return below.empty() ? above : above.empty() ? below : below + " или " + above;
}

SizeCheck check(const Series& s, const std::vector<double>& sizes) {
    if (sizes.size() != s.dims.size()) {
        std::string letters;
        for (const Dim& d : s.dims) letters += (letters.empty() ? "" : " x ") + std::string(d.letter.empty() ? d.noun : d.letter);
        return {std::string(kMisses) + "у " + s.owner + " " + (s.dims.size() == 2 ? "два" : "три") + " размера " +
                    letters,
                {}};
    }
    std::vector<std::string> chosen;
    std::string context;
    for (std::size_t level = 0; level < s.order.size(); ++level) {
        const std::size_t at = s.order[level];
        const Dim& dim = s.dims[at];
        const long long want = hundredths(sizes[at]);
        const std::vector<std::string> options = s.options(level, chosen);
        const auto hit = std::find_if(options.begin(), options.end(),
                                      [&](const std::string& e) { return hundredths(e) == want; });
        if (hit == options.end()) {
            const std::string named = choices(options, want);
            const std::string letter = dim.letter.empty() ? "" : " " + std::string(dim.letter);
            if (level == 0)
                return {std::string(kMisses) + "нет " + std::string(dim.genitive) + letter + " " + caption(sizes[at]) +
                            "; " + (options.size() <= 4 ? "в ряду" : "ближайшие") + letter + ": " + named,
                        {}};
            return {std::string(kMisses) + "для " + context + " " + std::string(dim.noun) + letter + " " +
                        (named.empty() ? "не предусмотрены" : named),
                    {}};
        }
        chosen.push_back(*hit);
        context += (context.empty() ? "" : " и ") + std::string(dim.letter.empty() ? dim.genitive : dim.letter) + " " +
                   caption(sizes[at]);
    }
    std::string entry;
    for (std::size_t k = 0; k < s.lists.size(); ++k)
        entry += (entry.empty() ? "" : "|") + std::string(s.lists[k]) + "=" + std::string(trimmed(chosen[k]));
    return {std::string(kFits), entry};
}

// The rows of a size table as written, each read by column as a row of text is.
struct LetteredRange {
    const LetteredRows* table;
    struct Row {
        const LetteredRows* table;
        std::size_t row;
        std::string_view operator[](std::size_t column) const { return table->cell(row, column); }
    };
    struct Iterator {
        const LetteredRows* table;
        std::size_t row;
        Row operator*() const { return {table, row}; }
        Iterator& operator++() {
            ++row;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return row != other.row; }
    };
    Iterator begin() const { return {table, 0}; }
    Iterator end() const { return {table, table->rows}; }
};

// A table with a heading row of letters, read by the letters of the marking.
std::optional<Series> lettered(std::string owner, const LetteredRows& table, std::vector<Dim> dims,
                               std::string& missing) {
    std::vector<std::size_t> columns, order;
    for (const Dim& d : dims) {
        const auto c = std::find(table.heading.begin(), table.heading.end(), d.letter);
        if (c == table.heading.end()) {
            missing = std::string(d.letter);
            return std::nullopt;
        }
        order.push_back(columns.size());
        columns.push_back(static_cast<std::size_t>(c - table.heading.begin()));
    }
    return tabled(std::move(owner), LetteredRange{&table}, std::move(dims), std::move(columns), std::move(order));
}

std::string noSeries(std::string_view owner) {
    return "ряд размеров " + std::string(owner) + " в программе не приведен — размеры не проверены";
}

SizeCheck wheel(std::string_view code, const std::vector<double>& sizes) {
    const std::string owner = "круга типа " + std::string(code);
    const std::vector<std::size_t> dht{0, 2, 1};  // marking D x T x H, lists D, H, T
    const auto table = [&](const auto& rows) { return check(tabled(owner, rows, {kD, kT, kH}, {0, 1, 2}, dht), sizes); };
    if (code == "1") return check(chained(owner, type1Lists(), {kD, kT, kH}, dht), sizes);
    if (code == "2")
        return check(chained(owner, type2Lists(), {kD, kT, {"H", "внутренний диаметр", "внутреннего диаметра"}}, dht),
                     sizes);
    if (code == "36") return check(chained(owner, type36Lists(), {kD, kT, {"H", "размер", "размера"}}, dht), sizes);
    if (code == "4") return check(chained(owner, type4Lists(), {kD, kT, kH}, dht), sizes);
    if (code == "6") return check(chained(owner, type6Lists(), {kD, kT, kH}, dht), sizes);
    const Dim thickness{"T", "толщина", "толщины"};
    if (code == "41") return check(chained(owner, type41Lists(), {kD, thickness, kH}, {0, 1, 2}), sizes);
    if (code == "42")
        return check(chained(owner, type42Lists(), {kD, {"U", "толщина", "толщины"}, kH}, {0, 1, 2}), sizes);
    if (code == "3") return table(kType3Sizes);
    if (code == "5") return table(kType5Sizes);
    if (code == "7") return table(kType7Sizes);
    if (code == "10") return table(kType10Sizes);
    if (code == "11") return table(kType11Sizes);
    if (code == "12") return table(kType12Sizes);
    if (code == "14") return table(kType14Sizes);
    if (code == "23") return table(kType23Sizes);
    return {noSeries(owner), {}};
}

// A tool whose size tables carry a heading row of letters: the table its type has (none:
// nullptr or no rows), read by the letters of the marking.
SizeCheck byHeading(const std::string& owner, const std::vector<double>& sizes, const LetteredRows* table,
                    std::vector<Dim> dims) {
    if (!table || table->rows == 0) return {noSeries(owner), {}};
    std::string missing;
    if (const std::optional<Series> s = lettered(owner, *table, std::move(dims), missing)) return check(*s, sizes);
    return {"в таблице " + owner + " нет размера " + missing + " — размеры не проверены", {}};
}

SizeCheck head(std::string_view code, const std::vector<double>& sizes) {
    const LetteredRows* table = code == "AW" ? &kAwSizes : nullptr;  // the cylindrical heads have a window of their own
    if (const auto i = findHeadType(code)) table = &kHeadTypes[*i].sizes;
    return byHeading("головки " + std::string(code), sizes, table, {kD, {"H", "длина", "длины"}});
}

SizeCheck segment(std::string_view code, const std::vector<double>& sizes) {
    const LetteredRows* table = nullptr;
    for (const SegmentType& t : kSegmentTypes)
        if (trimmed(t.entry) == code) table = &t.sizes;
    return byHeading("сегмента " + std::string(code), sizes, table,
                     {{"B", "ширина", "ширины"}, {"H", "высота", "высоты"}, {"L", "длина", "длины"}});
}

SizeCheck bar(std::string_view code, const std::vector<double>& sizes) {
    const std::string owner = "бруска " + std::string(code);
    const Dim b{"B", "ширина", "ширины"}, c{"C", "высота", "высоты"}, l{"L", "длина", "длины"};
    if (code == "БКв") return check(tabled(owner, kBarSquareRows, {b, c, l}, {0, 0, 1}, {0, 1, 2}), sizes);
    if (code == "БП") return check(tabled(owner, kBarFlatRows, {b, c, l}, {0, 1, 2}, {0, 1, 2}), sizes);
    if (code == "БТ") return check(tabled(owner, kBarTriangleRows, {b, l}, {0, 1}, {0, 1}), sizes);
    const Dim d{"D", "диаметр", "диаметра"};
    if (code == "БКр") return check(tabled(owner, kBarRoundRows, {d, l}, {0, 1}, {0, 1}), sizes);
    if (code == "БПкр") return check(tabled(owner, kBarHalfRoundRows, {d, l}, {0, 1}, {0, 1}), sizes);
    return {noSeries(owner), {}};
}

}  // namespace

SizeCheck checkRingSizes(double d, double t, double wall) {
    // The bore that leaves this wall, by the type 2 window's own rule for the wall.
    const std::string diameter = caption(d);
    std::string walls;
    for (std::string_view bore : type2Bores(diameter)) {
        const auto w = type2Wall(diameter, bore);
        if (!w) continue;
        if (*w * 100 == hundredths(wall)) return checkSizes(SizedTool::Wheel, "2", {d, t, *readNumber(bore)});
        const std::string shown = std::to_string(*w);
        if (walls.find(shown) == std::string::npos) walls += (walls.empty() ? "" : "; ") + shown;
    }
    if (walls.empty()) return checkSizes(SizedTool::Wheel, "2", {d, t, 0});  // no such D: named by the series
    return {std::string(kMisses) + "для D " + diameter + " стенка W " + walls, {}};
}

SizeCheck checkSandpaperSizes(int kind, const std::vector<double>& sizes) {
    const SandpaperKind* k = sandpaperKind(kind);
    if (!k) return {};
    // The widths of a row go with the lengths of that row.
    std::vector<std::array<std::string_view, 2>> rows{{k->row1Widths, k->row1Lengths}};
    if (k->row2Shown) rows.push_back({k->row2Widths, k->row2Lengths});
    return check(tabled("шкурки «" + std::string(k->entry) + "»", rows,
                        {{"", "ширина", "ширины"}, {"", "длина", "длины"}}, {0, 1}, {0, 1}),
                 sizes);
}

namespace {

// The body of a size grid as rows of texts: each slot holds the text of the cell that covers
// it (a merged cell serves every row it spans).
std::vector<std::vector<std::string_view>> gridRows(const GridTable& grid) {
    std::vector<std::vector<std::string_view>> rows(
        static_cast<std::size_t>(std::max(0, grid.rows - grid.headerRows)),
        std::vector<std::string_view>(static_cast<std::size_t>(grid.cols)));
    for (const GridCell& c : grid.cells)
        for (int r = std::max(c.row, grid.headerRows); r < c.row + c.rowSpan && r < grid.rows; ++r)
            for (int k = c.col; k < c.col + c.colSpan && k < grid.cols; ++k)
                rows[static_cast<std::size_t>(r - grid.headerRows)][static_cast<std::size_t>(k)] = c.text;
    return rows;
}

}  // namespace

SizeCheck checkSandpaperSizes(std::string_view window, const std::vector<double>& sizes) {
    // Width and length, read from the columns of the standard's table that hold them (sheets
    // of 10054-82 beside its rolls).
    std::vector<std::array<std::string_view, 2>> rows;
    const auto take = [&](const GridPicture& picture, std::initializer_list<std::pair<std::size_t, std::size_t>> pairs) {
        for (const auto& row : gridRows(picture.grid))
            for (const auto& [width, length] : pairs) rows.push_back({row[width], row[length]});
    };
    if (window == "F5009") take(kRollSizes5009, {{0, 1}});
    if (window == "F6456") take(kRollSizes6456, {{1, 2}});
    if (window == "F10054") take(kSizes10054, {{0, 1}, {2, 3}});
    if (window == "F13344") take(kKindSizes13344, {{1, 2}});
    if (rows.empty()) return {noSeries("шкурки этого стандарта"), {}};
    return check(tabled("шкурки", rows, {{"", "ширина", "ширины"}, {"", "длина", "длины"}}, {0, 1}, {0, 1}), sizes);
}

SizeCheck checkProductSizes(std::string_view window, std::string_view type, const std::vector<double>& sizes) {
    const Dim width{"", "ширина", "ширины"}, length{"", "длина", "длины"};
    const Dim outer{"D", "наружный диаметр", "наружного диаметра"}, inner{"d", "внутренний диаметр", "внутреннего диаметра"};
    const auto grid = [&](const GridPicture& picture, std::vector<Dim> dims,
                          std::initializer_list<std::vector<std::size_t>> columns) {
        std::vector<std::vector<std::string_view>> rows;
        for (const auto& row : gridRows(picture.grid))
            for (const auto& c : columns) {
                std::vector<std::string_view> picked;
                for (std::size_t k : c) picked.push_back(row[k]);
                rows.push_back(std::move(picked));
            }
        std::vector<std::size_t> order(dims.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        return check(tabled("изделия", rows, std::move(dims), order, order), sizes);
    };
    // Widths and lengths listed apart: any width with any length.
    const auto lists = [&](std::span<const std::string_view> widths, std::span<const std::string_view> lengths) {
        std::string all;
        for (std::string_view l : lengths) all += (all.empty() ? "" : "; ") + std::string(l);
        std::vector<std::array<std::string_view, 2>> rows;
        for (std::string_view w : widths) rows.push_back({w, all});
        return check(tabled("изделия", rows, {width, length}, {0, 1}, {0, 1}), sizes);
    };
    if (window == "F_list") return grid(kSheetSizes, {width, length}, {{0, 1}});
    if (window == "F_disk") return grid(kDiscSizes, {outer, inner}, {{0, 1}, {0, 2}});
    if (window == "F_lenta") return lists(kBeltWidths, kBeltLengths);
    if (window == "F_bobina") return lists(bobbinSizes(type).widths, bobbinSizes(type).lengths);
    if (window == "F_krug_l")
        return grid(*flapWheelLayout(type).sizes, {outer, {"H", "высота", "высоты"}, {"d", "диаметр отверстия", "диаметра отверстия"}},
                    {{0, 1, 2}});
    if (window == "F_konus" && type == "К") return grid(kFullConeSizes, {outer, {"L", "длина", "длины"}}, {{0, 1}});
    if (window == "F_konus" && type == "КУ")
        return grid(kTruncatedConeSizes, {outer, {"L", "длина", "длины"}, inner}, {{0, 1, 2}});
    return {noSeries("изделия " + std::string(type)), {}};
}

SizeCheck checkSizes(SizedTool tool, std::string_view code, const std::vector<double>& sizes) {
    code = trimmed(code);
    switch (tool) {
        case SizedTool::Wheel: return wheel(code, sizes);
        case SizedTool::Head: return head(code, sizes);
        case SizedTool::Segment: return segment(code, sizes);
        case SizedTool::Bar: return bar(code, sizes);
    }
    return {};
}

}  // namespace data
