#pragma once
// The family of sandpaper standards windows: one or more example designations in the
// sandpaper colours, explanations joined to their elements by connector lines, the
// base-material and abrasive frames whose drop-downs look up their rows, tables as grids,
// pictures and notes. Each window is a descriptor of this family; the windows that switch
// what they show add their handlers on top.
#include <QColor>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/sandpaper_bases.h"
#include "families/designation_window.h"
#include "families/table_window.h"
#include "toolkit/lists.h"
#include "toolkit/window.h"

class QLabel;

namespace coated {

// Colours of the elements of sandpaper designations and of their explanations.
namespace colours {
inline constexpr QColor kSize = designation::palette::kWhite;      // sizes, sheet prefix
inline constexpr QColor kType = designation::palette::kYellow;     // type and kind of working layer
inline constexpr QColor kBase = designation::palette::kGreen;      // paper or cloth
inline constexpr QColor kGrade = designation::palette::kPeach;     // grade of abrasive material
inline constexpr QColor kGrit = designation::palette::kPink;
inline constexpr QColor kBond = designation::palette::kCyan;
inline constexpr QColor kClass = designation::palette::kBlue;
inline constexpr QColor kStandard = designation::palette::kStandard;  // and "№ стандарта"
inline constexpr QColor kValue{255, 255, 255};                     // value labels and lists of the frames
}  // namespace colours

// A frame: bordered with its title, or a borderless panel.
struct FrameDesign {
    families::FrameDesign design;  // background invalid: the window's, given at Load
    bool border = true;
    std::string_view parent = {};  // an earlier frame that holds it; empty: the window
};

// One example designation.
struct RowDesign {
    std::span<const designation::Element> elements;
    int leftTw = 0, topTw = 0;                // of the first element, in its parent
    std::string_view shape = "Форма1";        // the thin rectangle round the row
    std::string_view frame = {};              // the frame that holds the row; empty: the window
};

enum class Style { Window, Plain, Heading, Example, Caption };

// A fixed text: transparent unless it has a background, bordered on request.
struct TextDesign {
    std::string_view name;
    std::string_view text;
    tk::Tw place;
    std::string_view frame = {};
    Style style = Style::Window;
    QColor colour = {};      // text; invalid: the window text
    QColor background = {};  // invalid: transparent
    bool border = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// How a connector reaches its explanation: down from under the element and across to it, or
// out of the element's right side and over to the explanation's left side.
enum class Joint { Down, Side };

// An element the explanation is joined to: its name and the row it stands in.
struct Joined {
    std::string_view element;
    int row = 0;
    int atTw = -1;  // x of the vertical line in the window; -1: the middle of the element
};

// An explanation: a bordered label or a button in the colour of its element.
struct ExplainerDesign {
    std::string_view name;
    designation::Kind kind;
    std::string_view text;
    tk::Tw place;
    QColor colour;
    std::string_view opens = {};       // the window a button shows
    std::span<const Joined> joins = {};
    Joint joint = Joint::Down;
    Qt::Alignment align = Qt::AlignCenter;
};

// A named value label of a lookup frame.
struct ValueDesign {
    std::string_view name;
    tk::Tw place;
};

// A drop-down whose Click looks up its text in one table and writes the row into labels:
// base → name or brand, lengthwise load, crosswise load; kind → grades; paper type → description.
struct LookupDesign {
    std::string_view combo;
    tk::Tw place;
    std::string_view frame = {};
    std::span<const data::Osnova> bases = {};
    std::span<const data::Shlifmaterial> kinds = {};
    std::span<const data::PaperType> paperTypes = {};
    std::span<const ValueDesign> labels = {};
    int defaultIndex = 0;                    // selected by Load
    QColor background = colours::kValue;     // of the list and its labels
};

struct GridDesign {
    families::TableDesign table;
    std::string_view frame = {};
    QColor background = {};  // of the cells; invalid: white
};

struct PictureDesign {
    std::string_view name;
    const char* path;
    tk::Tw place;
    std::string_view frame = {};
};

struct StandardDesign {
    tk::WindowDesign window;
    QColor background;  // set by Load; invalid: kept from the design
    std::span<const FrameDesign> frames = {};  // built first, in order; a frame may lie in an earlier one
    std::span<const RowDesign> rows = {};
    std::span<const TextDesign> texts = {};
    std::span<const ExplainerDesign> explainers = {};
    std::span<const LookupDesign> lookups = {};  // Load selects their defaults in this order
    std::span<const GridDesign> grids = {};
    std::span<const PictureDesign> pictures = {};
    QColor connectors = {};     // colour of the connector lines and row rectangles; invalid: window text
    QColor designBackground = {};  // background before Load (a design colour Load keeps)
    int loadHeightTw = 0;       // height set by Load; 0: the design's
};

class StandardWindow : public tk::Window {
    Q_OBJECT
public:
    explicit StandardWindow(const StandardDesign& design);
    void load() override;

    // The example row i.
    const designation::DesignationRow& row(std::size_t i) const { return *rows_.at(i); }
    // A frame or the window itself (empty name).
    QWidget* area(std::string_view frame) const;
    // The box of an element of row i in window pixels; empty if there is none.
    QRect elementBox(std::size_t row, std::string_view element) const;

protected:
    // A connector line (a one-pixel strip in the connector colour) named "СтрокаN".
    QWidget* line(const QRect& pixels);
    // A connector from under an element box (window pixels) at column x to an explanation;
    // gives its lines, the vertical one first.
    std::vector<QWidget*> connect(const QRect& element, int x, const QRect& explanation, Joint joint);
    QColor connectorColour() const;

private:
    const StandardDesign& design_;
    std::map<std::string_view, QWidget*> frames_;
    std::vector<std::unique_ptr<designation::DesignationRow>> rows_;
    std::vector<tk::ComboBox*> lookups_;
    int lines_ = 100;
};

}  // namespace coated
