/*
 * Describes the type 41 and 42 cutting-off wheel window entirely as constant design data and hands
 * it to DimensionWindow; the constructor adds nothing. Each frame gets a chain, which pairs a data
 * source with that frame's list designs, and a drawing tied to the frame by name.
 */
#include "tools/tip41.h"

#include <array>

#include "data/type41_sizes.h"

namespace {

using families::ListDesign;
using families::ListKind;

constexpr std::array<families::FrameDesign, 2> kFrames{
    families::FrameDesign{"Рамка1", "Тип 41", {120, 60, 2775, 4485}, QColor(230, 220, 220)},
    families::FrameDesign{"Рамка2", "Тип 42", {2955, 60, 3255, 4485}, QColor(230, 220, 220)},
};

// In each frame the diameters, then the lists the diameter alone refills; the drawing below.
constexpr std::array<ListDesign, 3> kType41Lists{
    ListDesign{.place = {120, 480, 900, 2070}, .heading = "Метка1", .headingText = "D", .frame = "Рамка1"},
    ListDesign{.place = {1080, 480, 780, 2070}, .heading = "Метка2", .headingText = "T", .refilledBy = 0,
               .frame = "Рамка1"},
    ListDesign{.place = {1920, 480, 735, 1380}, .heading = "Метка3", .headingText = "H", .refilledBy = 0,
               .frame = "Рамка1"},
};
// List indices count from 0 within each chain, so refilledBy = 0 points every later list at the D
// list. H and K share the column at x 2040: H ends at 480 + 1000 = 1480 and K starts at 1720.
constexpr std::array<ListDesign, 4> kType42Lists{
    ListDesign{.place = {120, 480, 900, 2070}, .heading = "Метка7", .headingText = "D", .frame = "Рамка2"},
    ListDesign{.place = {1080, 480, 900, 2070}, .heading = "Метка8", .headingText = "U=E", .refilledBy = 0,
               .frame = "Рамка2"},
    ListDesign{.place = {2040, 480, 1080, 1000}, .heading = "Метка9", .headingText = "H", .refilledBy = 0,
               .frame = "Рамка2"},
    ListDesign{.place = {2040, 1720, 1080, 830}, .heading = "Метка10", .headingText = "K", .refilledBy = 0,
               .frame = "Рамка2"},
};
// Chain order follows frame order: the first chain pairs type41Lists with the Рамка1 lists, the
// second pairs type42Lists with the Рамка2 lists.
constexpr std::array<families::ChainDesign, 2> kChains{
    families::ChainDesign{data::type41Lists, kType41Lists},
    families::ChainDesign{data::type42Lists, kType42Lists},
};

// The last field places each drawing in Рамка1 or Рамка2. Both drawings sit at y 2670, below the
// lists, which end at 480 + 2070 = 2550.
const std::array<families::DrawingDesign, 2> kDrawings{
    families::DrawingDesign{"Рисунок1", {120, 2670, 2535, 1695}, 41, data::type41Dimensions, {}, "Рамка1"},
    families::DrawingDesign{"Рисунок2", {240, 2670, 2775, 1695}, 42, data::type42Dimensions, {}, "Рамка2"},
};

constexpr std::array<families::NoteDesign, 1> kNotes{
    families::NoteDesign{"Метка18", "Размеры, заключенные в скобках, применять не рекомендуется.", {120, 4605, 6090, 300}},
};

const families::DimensionWindowDesign& tip41Design() {
    static const families::DimensionWindowDesign d{
        .window = {"Tip41", "Тип 41, 42", 6330, 4965},
        .background = QColor(255, 250, 215),
        .frames = kFrames,
        .chains = kChains,
        .drawings = kDrawings,
        .notes = kNotes,
    };
    return d;
}

}  // namespace

Tip41::Tip41() : families::DimensionWindow(tip41Design()) {}
