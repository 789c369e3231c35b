#pragma once
// The family of designation example windows: a heading, the designation split into coloured
// element boxes, the explainers below it joined to their elements by leader lines, and for some
// tools a small table with its notes. Every member is this widget built from its descriptor.
#include <array>
#include <span>
#include <string_view>

#include "toolkit/widgets.h"
#include "toolkit/window.h"
#include "data/grid.h"

namespace designation {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Every standard number element of the family wears this colour.
inline constexpr Rgb kStandardColour{255, 192, 128};

enum class Kind { Button, Label };
// Left and right columns are stacked from the top; a middle explainer stands straight under its
// element, in the slot of the left column that its row names.
enum class Column { Left, Right, Middle };
// The thin frame round the designation row: four line controls or one rectangle shape.
enum class Frame { Lines, Rectangle };

// One element of the designation row; widths are in twips.
struct Element {
    std::string_view name;
    std::string_view caption;
    Rgb colour;
    int widthTw;
};

// A button or bordered label that explains one element and shares its colour.
struct Explainer {
    std::string_view element;  // name of the element it explains
    std::string_view name;
    Kind kind;
    std::string_view caption;
    Column column;
    int row;                   // 1 = top of its column
    int heightTw;
    std::string_view opens = {};     // the window its Click shows; empty: none
    int widthTw = 0;                 // 0: the width of its column
    bool captionTextColour = false;  // background is the system caption-text colour
};

enum class Align { Left, Centre, Right };

// A fixed label below the explainers (table caption, notes); transparent.
struct Note {
    std::string_view name;
    std::string_view text;
    int xTw, yTw, widthTw, heightTw;
    Rgb colour = {};
    Align align = Align::Centre;
};

// The table that the "(см. таблицу)" explainers point to, drawn as a grid.
struct Table {
    const data::GridPicture* picture;
    int xTw, yTw;
    std::array<int, 4> columnWeights = {};  // zeros: equal shares
    std::array<int, 4> rowWeights = {};
};

struct Example {
    const char* window;
    std::string_view caption;
    int widthTw, heightTw;
    tk::Place place;
    Rgb background;  // set by Load
    std::string_view heading;
    std::span<const Element> elements;  // left to right; the last one is the standard number
    std::span<const Explainer> explainers;
    Frame frame;
    bool clickableElements;  // element labels open the window of their element's button
    int rowTopTw;
    int leftWidthTw, rightWidthTw;  // the columns stand 120 twips in from the window's sides
    int gapTw;                       // between explainers of a column
    std::span<const Note> notes = {};
    const Table* table = nullptr;
};

class DesignationWindow : public tk::Window {
    Q_OBJECT
public:
    explicit DesignationWindow(const Example& example);
    void load() override;

    const Example& example() const { return example_; }

private:
    QWidget* line(int x, int y, int w, int h);
    void leader(const QRect& element, int x, const QRect& explainer);

    const Example& example_;
    int lines_ = 0;
};

}  // namespace designation
