/*
 * Gives sandpaper kinds by list index, and the grit list, frame caption and cutting-ability label
 * texts of each backing.
 */
#include "data/hard_material_sandpaper.h"

namespace data {

const SandpaperKind* sandpaperKind(int index) {
    if (index < 0 || index >= static_cast<int>(kSandpaperKinds.size())) return nullptr;
    return &kSandpaperKinds[static_cast<std::size_t>(index)];
}

std::span<const std::string_view> gritEntries(Backing backing) {
    if (backing == Backing::Paper) return kPaperGrits;
    return kClothGrits;
}

std::string_view cuttingAbilityCaption(Backing backing) {
    return backing == Backing::Paper ? "Режущая способность шкурки в г/мин, не менее"
                                     : "Режущая способность шкурки в куб.мм/мин, не менее";
}

std::optional<CuttingAbilityTexts> cuttingAbility(Backing backing, std::string_view grit) {
    const CuttingAbility* row = hard_material_checks::row(grit);
    if (!row) return std::nullopt;
    if (backing == Backing::Paper) {
        // A paper grit without a carbide value gives nothing. Corundum on paper is always the
        // fixed dash.
        if (row->paperCarbide.empty()) return std::nullopt;
        return CuttingAbilityTexts{std::string(kNoCorundumOnPaper),
                                   std::string(row->paperCarbide) + std::string(kValuePadding)};
    }
    // Example: grit "8" on cloth gives "248,8" and "125,0", each followed by the eight-space
    // padding.
    if (row->clothCorundum.empty()) return std::nullopt;
    return CuttingAbilityTexts{std::string(row->clothCorundum) + std::string(kValuePadding),
                               std::string(row->clothCarbide) + std::string(kValuePadding)};
}

}  // namespace data
