#pragma once
// The family of sandpaper product windows (sheets, discs, belts, bobbins, flap wheels, cones and
// tubes): a sentence over the standard buttons, one or two example frames whose designation row
// is explained by bordered labels hung from its elements, the code of the sandpaper standard
// with what it chooses, and optionally a type list with its description and the drawing and size
// table that the type switches. Each window is a descriptor plus its own handlers on top.
#include <QColor>
#include <span>
#include <string_view>
#include <vector>

#include "data/sandpaper_products.h"
#include "families/pieces.h"
#include "families/table_window.h"
#include "toolkit/picture_stack.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"

class QGroupBox;
class QLabel;

namespace tk {
class ComboBox;
class ListBox;
class PictureButton;
}  // namespace tk

namespace families {

// An example frame: its designation row and the labels that explain the elements. The element
// boxes are named `elements(i)` and the labels `labels(i)`, i from 1.
struct ExampleFrameDesign {
    const data::ProductExample* example;
    tk::Tw place;
    std::string_view elements = "Элемент";
    std::string_view labels = "Пояснение";
    int rowTopTw = 360;
    bool rowRight = false;  // the row stands at the right, leaving room under its first element
};

// What the code of the sandpaper standard chooses.
enum class StandardChoice {
    Label,      // its standard is written into a label; every standard button stays shown
    OneButton,  // only the button of the code is shown, all buttons standing at one place
};

struct StandardRowDesign {
    StandardChoice choice;
    std::string_view caption;  // the bordered label before the code list
    tk::Tw captionPlace;
    tk::Tw code;               // the code list Комбо1
    std::string_view shownName;  // the label after the list: Метка18, or the "ГОСТ" label
    std::string_view shownText;
    tk::Tw shownPlace;
};

// A type list with the label before it and the label its Click writes the description to.
struct TypeRowDesign {
    std::string_view caption;
    tk::Tw captionPlace;
    QColor captionBackground;     // invalid: transparent, without border
    std::span<const data::ProductType> types;
    tk::Tw combo;                 // Комбо2
    std::string_view description; // Метка20, Метка16
    tk::Tw descriptionPlace;
    QColor descriptionBackground;  // invalid: transparent, without border
};

// Drawings and size tables of which the type shows one each: the first for the first type,
// the second for every other text.
struct TypeSwitchDesign {
    std::array<TableDrawingDesign, 2> drawings;
    std::array<TableDesign, 2> tables;
};

struct ProductDesign {
    tk::WindowDesign window;
    const data::SandpaperProduct* product;
    QColor background;           // of the window, set by Load
    QColor frameBackground = {};  // of the example frames; invalid: the window's, given by Load
    tk::Tw intro = {};           // the sentence over the buttons; empty: none
    double introPoints = 8.25;
    Qt::Alignment introAlign = Qt::AlignCenter;
    std::span<const tk::Tw> buttons;  // one place per standard button; a single place: all of them there
    StandardRowDesign standard;
    std::span<const ExampleFrameDesign> frames;
    const TypeRowDesign* type = nullptr;
    const TypeSwitchDesign* typeSwitch = nullptr;
    std::span<const NoteDesign> notes = {};
    std::span<const NoteDesign> headings = {};  // bordered, centred (column headings)
    std::vector<TableDesign> tables = {};
    std::span<const TableDrawingDesign> drawings = {};
};

class ProductWindow : public tk::Window {
    Q_OBJECT
public:
    explicit ProductWindow(const ProductDesign& design);
    void load() override;

    const ProductDesign& productDesign() const { return design_; }

    // Algorithm of the code list: the standard label, or the one button of the code.
    void AA();
    // Algorithm of the type list: the description, then what the type switches.
    void AB();

protected:
    tk::ComboBox* codeList() const { return code_; }
    tk::ComboBox* typeList() const { return type_; }
    QLabel* typeDescription() const { return description_; }
    // Called by AB after the description with the type text, for what the window adds.
    virtual void typeChosen(const QString&) {}

private:
    void buildFrame(const ExampleFrameDesign& f);

    const ProductDesign& design_;
    std::vector<QGroupBox*> frames_;
    std::vector<tk::PictureButton*> buttons_;
    tk::ComboBox* code_ = nullptr;
    QLabel* shown_ = nullptr;
    tk::ComboBox* type_ = nullptr;
    QLabel* description_ = nullptr;
    tk::PictureStack drawings_, tables_;
};

// A list box that only displays sizes: filled once, typing selects nothing.
tk::ListBox* sizeList(QWidget* parent, std::string_view name, const tk::Tw& place,
                      std::span<const std::string_view> entries);
// Refills a size list with the entries (cleared first).
void refill(tk::ListBox* list, std::span<const std::string_view> entries);

// Where the explaining labels of a designation row go: each hangs under its element on a straight
// vertical leader, so that no label covers another's leader above it and no two labels touch; of
// all the ways (each label reaching outwards, centred or inwards from its leader, in its own width
// or wrapped to `narrow`), the one that ends highest. Pixels of the frame: `anchors` are the
// leader columns, labels go from `top` down between `left` and `right`, `gap` apart.
std::vector<QRect> hangLabels(const std::vector<int>& anchors, const std::vector<QSize>& sizes,
                              const std::vector<QSize>& narrow, int top, int left, int right, int gap);

}  // namespace families
