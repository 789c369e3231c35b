#include "wheels/tip4.h"

#include <array>

#include "data/type4_sizes.h"

namespace {

using families::ListDesign;
using families::ListKind;

// D and H side by side at the top, T under D and U (the list F) under H; the drawing on the right.
constexpr std::array<ListDesign, 4> kLists{
    ListDesign{ListKind::DropDown, {120, 240, 660, 315}, "Метка5", "D", "D"},
    ListDesign{ListKind::ListBox, {900, 240, 555, 555}, "Метка8", "H"},
    ListDesign{ListKind::ListBox, {120, 1095, 660, 1290}, "Метка7", "T"},
    ListDesign{ListKind::ListBox, {900, 1095, 555, 555}, "Метка6", "U"},
};
constexpr std::array<families::ChainDesign, 1> kChains{families::ChainDesign{data::type4Lists, kLists}};
const std::array<families::DrawingDesign, 1> kDrawings{
    families::DrawingDesign{"Рисунок1", {1575, 240, 3015, 2415}, 4, data::type4Dimensions},
};

const families::DimensionWindowDesign& tip4Design() {
    static const families::DimensionWindowDesign d{
        .window = {"Tip4", "Тип 4", 4710, 2895},
        .background = QColor(255, 250, 215),
        .chains = kChains,
        .drawings = kDrawings,
    };
    return d;
}

}  // namespace

Tip4::Tip4() : families::DimensionWindow(tip4Design()) {}
