#include "wheels/tip1.h"

#include <array>

#include "data/type1_sizes.h"

namespace {

using families::ListDesign;
using families::ListKind;

// D down the whole left side; H at the top of the middle column and T under it.
constexpr std::array<ListDesign, 3> kLists{
    ListDesign{ListKind::ListBox, {120, 240, 855, 2400}, "Метка1", "D"},
    ListDesign{ListKind::ListBox, {1275, 240, 615, 840}, "Метка2", "H", "H"},
    ListDesign{ListKind::ListBox, {1095, 1380, 975, 1230}, "Метка3", "T"},
};

// Load selects D "      3" by its text, then runs the refills of H and T and the labels
// once more; the state it leaves is that of the first cascade.
constexpr std::array<families::ChainDesign, 1> kChains{
    families::ChainDesign{data::type1Lists, kLists, "      3", true},
};

const std::array<families::DrawingDesign, 1> kDrawings{
    families::DrawingDesign{"Рисунок1", {2190, 210, 3015, 2295}, 1, data::type1Dimensions},
};

const families::DimensionWindowDesign& tip1Design() {
    static const families::DimensionWindowDesign d{
        .window = {"Tip1", "Тип 1", 5325, 2715, tk::Place::ScreenCentre},
        .background = QColor(255, 250, 215),
        .chains = kChains,
        .drawings = kDrawings,
    };
    return d;
}

}  // namespace

Tip1::Tip1() : families::DimensionWindow(tip1Design()) {}
