#include "wheels/tip6.h"

#include <array>

#include "data/type6_sizes.h"

namespace {

using families::ListDesign;
using families::ListKind;

// D and H side by side at the top, T under D, P and then F under H; the drawing on the right.
constexpr std::array<ListDesign, 5> kLists{
    ListDesign{ListKind::DropDown, {120, 240, 660, 315}, "Метка5", "D", "D"},
    ListDesign{ListKind::ListBox, {900, 240, 525, 960}, "Метка8", "H"},
    ListDesign{ListKind::ListBox, {120, 915, 660, 555}, "Метка7", "T"},
    ListDesign{ListKind::ListBox, {900, 1440, 525, 735}, "Метка6", "P"},
    ListDesign{ListKind::ListBox, {900, 2415, 525, 555}, "Метка13", "F"},
};
constexpr std::array<families::ChainDesign, 1> kChains{families::ChainDesign{data::type6Lists, kLists}};
// The fillet's caption is part of the design and stays.
constexpr std::array<families::Caption, 1> kCaptions{families::Caption{"Метка12", "R5*"}};
const std::array<families::DrawingDesign, 1> kDrawings{
    families::DrawingDesign{"Рисунок1", {1545, 300, 3015, 2415}, 6, data::type6Dimensions, kCaptions},
};

const families::DimensionWindowDesign& tip6Design() {
    static const families::DimensionWindowDesign d{
        .window = {"Tip6", "Тип 6", 4680, 3000},
        .background = QColor(255, 250, 215),
        .chains = kChains,
        .drawings = kDrawings,
    };
    return d;
}

}  // namespace

Tip6::Tip6() : families::DimensionWindow(tip6Design()) {}
