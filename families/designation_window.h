#pragma once
// The family of designation example windows: a heading, the designation split into coloured
// element boxes, the explainers below it joined to their elements by leader lines, and for some
// tools a small table with its notes. Every member is this widget built from its descriptor.
#include <QColor>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/widgets.h"
#include "toolkit/window.h"
#include "data/grid.h"

namespace designation {

// The colours of the elements of the bonded tools' designations, in the order the examples use
// them from the left: an element's box and its explanation wear the same one.
namespace palette {
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kGreen{192, 255, 192};
inline constexpr QColor kPeach{255, 224, 192};
inline constexpr QColor kPink{255, 192, 255};
inline constexpr QColor kYellow{255, 255, 192};
inline constexpr QColor kBlue{192, 192, 255};
inline constexpr QColor kRose{255, 192, 192};
inline constexpr QColor kCyan{192, 255, 255};
inline constexpr QColor kGrey{224, 224, 224};
inline constexpr QColor kStandard{255, 192, 128};  // the standard number, in every designation
}  // namespace palette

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
    QColor colour;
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
    QColor colour = {};
    Align align = Align::Centre;
};

// The table that the "(см. таблицу)" explainers point to, drawn as a grid.
struct Table {
    const data::GridPicture* picture;
    int xTw, yTw;
};

struct Example {
    const char* window;
    std::string_view caption;
    int widthTw, heightTw;
    tk::Place place;
    QColor background;  // set by Load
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

// Where a designation row goes and what surrounds it: the part of an example that the
// windows of other tools (sandpaper rows inside frames) describe the same way.
struct RowLayout {
    std::span<const Element> elements;      // left to right
    std::span<const Explainer> explainers;
    Frame frame = Frame::Lines;
    int areaWidthTw = 0;                    // width of the parent the row is centred in
    int rowTopTw = 0;
    int leftWidthTw = 0, rightWidthTw = 0;  // the columns stand marginTw in from the area's sides
    int gapTw = 0;                          // between explainers of a column
    int rowLeftTw = -1;                     // left edge of the row; -1: centred in the area
    int rowHeightTw = 360;
    int marginTw = 120;
    int columnDropTw = 150;                 // from the row down to the top of the left column
    // The caption under the standard number element (the last one), joined to it by a line.
    std::string_view captionName = "Метка12";
    std::string_view captionText = "№ стандарта";  // empty: no caption
    std::string_view shapeName = "Форма1";         // the rectangle frame's name
    bool clickableElements = false;  // element boxes open the window of their element's button
    int firstLine = 1;               // number of the first "Строка" line control
};

// A designation row built on a parent: the element boxes, their frame, the caption of the
// standard number, the explainers and the leader lines joining them.
class DesignationRow {
public:
    DesignationRow(QWidget* parent, const RowLayout& layout);

    // The box of an element by its name (pixels of the parent); empty if none.
    QRect box(std::string_view element) const;
    tk::ClickLabel* label(std::string_view element) const;
    // The rectangle that holds all element boxes.
    QRect row() const { return row_; }

    // A leader from under an element at column x to an explainer: straight down when the
    // explainer lies under x, else down to the explainer's middle and across to it.
    void leader(const QRect& element, int x, const QRect& explainer);
    // A line control (a one-pixel black strip) named "СтрокаN".
    QWidget* line(int x, int y, int w, int h);

private:
    QWidget* parent_;
    QRect row_;
    std::vector<std::pair<std::string_view, tk::ClickLabel*>> labels_;
    int lines_ = 0;
};

class DesignationWindow : public tk::Window {
    Q_OBJECT
public:
    explicit DesignationWindow(const Example& example);

    const Example& example() const { return example_; }

private:
    const Example& example_;
};

}  // namespace designation
