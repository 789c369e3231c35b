#pragma once
// The sizes of a marking checked against the permitted series of its tool: the dependent
// lists of the dimension windows (wheel types 1, 2, 36, 4, 6, 41, 42), the size tables of the
// other wheel types, of the grinding heads, segments and bars. Each series is read where it
// lives; nothing is copied.
#include <string>
#include <string_view>
#include <vector>

namespace data {

enum class SizedTool { Wheel, Head, Segment, Bar };

struct SizeCheck {
    // "есть в ряду ГОСТ"; "нет в ряду ГОСТ: ..." with the nearest permitted sizes; or a plain
    // note that the program holds no series for this tool.
    std::string text;
    // For a size of a window with lists, the entries to choose there, list by list:
    // "D=500|H=305|T=50" (list name and the entry as the list writes it, trimmed); else empty.
    std::string entry;
};

// `code` is the type as the program writes it ("1", "AW", "5С", "БП"); `sizes` are the
// sizes in the order of the marking (a wheel: D x T x H).
SizeCheck checkSizes(SizedTool tool, std::string_view code, const std::vector<double>& sizes);

// A type 2 ring written with its wall, "2 D x T - W": the bore that leaves that wall, then the
// series of the type.
SizeCheck checkRingSizes(double d, double t, double wall);

// The width and length of sandpaper for hard-to-machine materials of the kind at `kind` of
// its kind list, against the widths and lengths of that kind.
SizeCheck checkSandpaperSizes(int kind, const std::vector<double>& sizes);

// The width and length of a sandpaper roll (or sheet) of the standard whose window is
// `window` ("F5009"), against the sizes that standard lists.
SizeCheck checkSandpaperSizes(std::string_view window, const std::vector<double>& sizes);

// The sizes of a product of sandpaper (the window of the product, its type as written: "КЛО")
// against the sizes its window lists.
SizeCheck checkProductSizes(std::string_view window, std::string_view type, const std::vector<double>& sizes);

}  // namespace data
