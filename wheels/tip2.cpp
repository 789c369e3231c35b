/*
 * Builds two dimension windows from constant designs: Tip2 and Tip36 each get one chain of three
 * lists, a D drop-down followed by H and T list boxes, plus one section drawing with that type's
 * dimension data. The designs are function-local statics, so they are built on first use and
 * remain available to families::DimensionWindow for as long as the program runs.
 */
#include "wheels/tip2.h"

#include <array>

#include "data/type2_sizes.h"

namespace {

using families::ChainDesign;
using families::DimensionWindowDesign;
using families::DrawingDesign;
using families::ListDesign;
using families::ListKind;

// D at the top left, H to its right, T under D; the drawing on the right.
constexpr std::array<ListDesign, 3> kType2Lists{
    ListDesign{ListKind::DropDown, {120, 240, 780, 315}, "Метка5", "D", "D"},
    ListDesign{ListKind::ListBox, {1020, 240, 660, 1020}, "Метка8", "H"},
    ListDesign{ListKind::ListBox, {120, 915, 780, 780}, "Метка7", "T"},
};
// One chain links the type 2 size data to its lists in the order D, H, T.
constexpr std::array<ChainDesign, 1> kType2Chains{ChainDesign{data::type2Lists, kType2Lists}};
const std::array<DrawingDesign, 1> kType2Drawings{
    DrawingDesign{"Рисунок1", {1815, 240, 2535, 2295}, 2, data::type2Dimensions},
};

// D across the top; H and T side by side under it.
constexpr std::array<ListDesign, 3> kType36Lists{
    ListDesign{ListKind::DropDown, {120, 240, 1020, 315}, "Метка1", "D", "Комбо1"},
    ListDesign{ListKind::ListBox, {120, 915, 780, 1020}, "Метка2", "H", "H"},
    ListDesign{ListKind::ListBox, {1020, 915, 600, 1020}, "Метка3", "T"},
};
// The same three-list chain for type 36, with a different layout and label names.
constexpr std::array<ChainDesign, 1> kType36Chains{ChainDesign{data::type36Lists, kType36Lists}};
const std::array<DrawingDesign, 1> kType36Drawings{
    DrawingDesign{"Рисунок1", {1800, 240, 2535, 1695}, 36, data::type36Dimensions},
};

// Built once on the first call; each Tip2 receives a reference to this same object.
const DimensionWindowDesign& type2Design() {
    static const DimensionWindowDesign d{
        .window = {"Tip2", "Тип 2", 4470, 2790},
        .background = QColor(255, 250, 215),
        .chains = kType2Chains,
        .drawings = kType2Drawings,
    };
    return d;
}

const DimensionWindowDesign& type36Design() {
    static const DimensionWindowDesign d{
        .window = {"Tip36", "Тип 36", 4455, 2070},
        .background = QColor(255, 250, 215),
        .chains = kType36Chains,
        .drawings = kType36Drawings,
    };
    return d;
}

}  // namespace

Tip2::Tip2() : families::DimensionWindow(type2Design()) {}
// Built the same way as Tip2, from the type 36 design.
Tip36::Tip36() : families::DimensionWindow(type36Design()) {}
