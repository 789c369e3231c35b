#pragma once
// The dimension windows of the wheel types: chains of dependent lists over a section
// drawing. A click on a list refills the lists that depend on it, selects entry 0 of each
// (which raises their own click and so runs the rest of the cascade) and then writes the
// chosen values onto the drawing. What a window lists and writes comes from its data chain
// (data/dependent_lists.h); where its controls stand comes from its design below. A new
// window of this kind is a new chain and a new design, nothing else.
#include <QColor>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "families/pieces.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"
#include "data/dependent_lists.h"
#include "data/wheel_sections.h"

class QLabel;
class QGroupBox;

namespace art {
class SectionDrawing;
}

namespace families {

// A rectangle of the design in twips, relative to the window's client area or to the frame
// that holds the control.
using Twips = tk::Tw;

enum class ListKind {
    ListBox,   // a list box
    DropDown,  // a drop-down list with edit field
};

// One list of a chain, in the order of the chain's lists; its objectName is the name the
// chain gives it ("D", "H", "Список2").
struct ListDesign {
    ListKind kind = ListKind::ListBox;
    Twips place;
    std::string_view heading;      // objectName of the centred heading label right above the list
    std::string_view headingText;  // "D"
    // Entry of a list box, or edit text of a drop-down, that the design puts there; Load
    // replaces it before the window is first shown.
    std::string_view design = {};
    // Typed characters are swallowed (only Backspace passes), so typing never selects.
    bool keyFilter = true;
    // The list whose click refills this one, by its index in the chain; -1: the list before.
    // Lists refilled by the same click are all cleared and filled first, then selected in order.
    int refilledBy = -1;
    std::string_view frame = {};  // objectName of the frame that holds it; empty: the window
};

// A chain of lists and the data behind it.
struct ChainDesign {
    const data::DependentLists& (*lists)();
    std::span<const ListDesign> places;  // one per list of the chain
    // Load selects this entry of the first list by its text (empty: entry 0) ...
    std::string_view loadEntry = {};
    // ... and then, when set, refills every later list once more and writes the labels again.
    bool loadRepeats = false;
};

// The picture box with the section drawing; its value labels are named by the dimensions.
struct DrawingDesign {
    std::string_view name;  // "Рисунок1"
    Twips place;
    int type = 0;  // wheel type drawn
    std::vector<data::Dimension> (*dimensions)() = nullptr;
    std::span<const Caption> captions = {};  // design captions of its labels
    std::string_view frame = {};
};

struct DimensionWindowDesign {
    tk::WindowDesign window;
    QColor background;  // of the window, set by Load
    std::span<const FrameDesign> frames = {};
    std::span<const ChainDesign> chains = {};  // Load goes through them in order
    std::span<const DrawingDesign> drawings = {};
    std::span<const NoteDesign> notes = {};
    double fontPoints = 8.25;  // window font, "MS Sans Serif" bold
    int headingHeight = 240;   // twips
};

class DimensionWindow : public tk::Window {
    Q_OBJECT
public:
    explicit DimensionWindow(const DimensionWindowDesign& design);

    // Load: background colours, then the first list of every chain selected with its cascade.
    void load() override;

    // The click of a list: refills the lists it feeds (each selecting its entry 0), then
    // writes the labels of its chain.
    void listClicked(std::size_t chain, std::size_t list);
    // Clears one list, adds its entries for the lists before it and selects entry 0
    // (raising its click). False when the list came out empty.
    bool refill(std::size_t chain, std::size_t list);
    // Writes the chain's label texts onto the drawing, up to the first unreadable value.
    void writeLabels(std::size_t chain);

    // Text of the chosen entry of a list, the one every lookup reads. For a drop-down it is the
    // selected entry, never what its edit field holds: a half-erased or pasted diameter would
    // otherwise list sizes the series does not permit.
    QString listText(std::size_t chain, std::size_t list) const;

private:
    struct Chain {
        const ChainDesign* design = nullptr;
        const data::DependentLists* data = nullptr;
        std::vector<QWidget*> lists;
    };

    QWidget* parentFor(std::string_view frame);
    void buildList(std::size_t chain, std::size_t list, const ListDesign& place);
    std::vector<std::string> texts(std::size_t chain, std::size_t upTo) const;
    std::size_t feeder(std::size_t chain, std::size_t list) const;

    const DimensionWindowDesign& design_;
    std::vector<Chain> chains_;
};

}  // namespace families
