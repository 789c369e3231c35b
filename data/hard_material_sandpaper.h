#pragma once
// Sandpaper for hard-to-machine materials (27181-86): its four kinds and what each kind
// shows (example designation, base label, bond explanation, sizes, materials table),
// the places of the connectors that follow the example row, and the cutting ability of
// cloth and paper sandpaper by grit.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace data {

// What an element of a designation example stands for; the window gives each its colour.
enum class ElementRole { Size, Base, Grade, Grit, Bond, Class, Standard };

struct ExampleElement {
    std::string_view text;
    ElementRole role;
};

// The materials table shown under the headings, one of three.
enum class MaterialsPicture { Cloth, WaterproofCloth, Paper };

// Number n of the picture И<n> that a kind shows.
constexpr int pictureNumber(MaterialsPicture p) { return static_cast<int>(p) + 1; }

struct SandpaperKind {
    std::string_view entry;                     // text of the kind list
    std::string_view frame;                     // the example frame shown
    std::span<const ExampleElement> example;    // left to right
    std::string_view baseLabel;                 // Метка31
    bool bondShown;                             // Метка35 and its two connector lines
    std::string_view lengthHeading;
    std::string_view row1Widths, row1Lengths;   // Метка40, Метка39
    bool row2Shown;
    std::string_view row2Widths, row2Lengths;   // Метка41, Метка42 (kept when hidden)
    bool footnotesShown;                        // Метка43
    MaterialsPicture picture;
    std::string_view baseHeading;               // Метка49
};

// Cloth rows differ by their size element alone, and so do the paper rows.
constexpr std::array<ExampleElement, 7> clothExample(std::string_view size) {
    return {{
        {size, ElementRole::Size},
        {"У2Р", ElementRole::Base},
        {"14А", ElementRole::Grade},
        {"25-П", ElementRole::Grit},
        {"С", ElementRole::Bond},
        {"А", ElementRole::Class},
        {"ГОСТ 27181-86", ElementRole::Standard},
    }};
}
constexpr std::array<ExampleElement, 6> paperExample(std::string_view size) {
    return {{
        {size, ElementRole::Size},
        {"Л2", ElementRole::Base},
        {"51С", ElementRole::Grade},
        {"М50", ElementRole::Grit},
        {"А", ElementRole::Class},
        {"ГОСТ 27181-86", ElementRole::Standard},
    }};
}
inline constexpr auto kExampleCloth = clothExample("795х40");
inline constexpr auto kExampleWaterproofCloth = clothExample("В 795х40");
inline constexpr auto kExamplePaperRoll = paperExample("В 1200х50");
inline constexpr auto kExamplePaperSheet = paperExample("Л 280х310");

inline constexpr std::string_view kClothWidths = "615; 645; 675; 705; 735; 765; 795; 825";
inline constexpr std::string_view kClothLengths = "30*; 40**; 50***";
inline constexpr std::string_view kWideClothWidths = "1100; 1200; 1250; 1300; 1350; 1400";
inline constexpr std::string_view kWideClothLengths = "20*; 30**; 40***";

// The kind list, in order; its index drives the window.
inline constexpr std::array<SandpaperKind, 4> kSandpaperKinds{{
    {"Неводостойкая тканевая (в рулонах)", "Рамка1", kExampleCloth, "Марка ткани", true, "Длина, м",
     kClothWidths, kClothLengths, true, kWideClothWidths, kWideClothLengths, true, MaterialsPicture::Cloth,
     "Артикул ткани (обозначение ткани)"},
    {"Водостойкая тканевая (в рулонах)", "Рамка2", kExampleWaterproofCloth, "Марка ткани", true, "Длина, м",
     kClothWidths, kClothLengths, true, kWideClothWidths, kWideClothLengths, true,
     MaterialsPicture::WaterproofCloth, "Артикул ткани (обозначение ткани)"},
    {"Водостойкая бумажная (в рулонах)", "Рамка3", kExamplePaperRoll, "Марка бумаги", false, "Длина, м",
     "1200", "50; 100", false, "", "", false, MaterialsPicture::Paper, "Марка бумаги (обозначение бумаги)"},
    {"Водостойкая бумажная (в листах)", "Рамка4", kExamplePaperSheet, "Марка бумаги", false, "Длина, мм",
     "230", "280", true, "280; 310", "310", false, MaterialsPicture::Paper, "Марка бумаги (обозначение бумаги)"},
}};

// The kind at `index` of the list, or nothing outside 0 to 3.
const SandpaperKind* sandpaperKind(int index);

// Left edges (twips from the window's left edge) of the four example frames.
inline constexpr std::array<int, 4> kExampleFrameLefts{600, 360, 840, 840};

// x (twips) of the vertical lines of the base, grade and grit connectors; the starts of
// their horizontal feet are at the same x. The cloth kinds put the base connector at
// 1920, the paper kinds 360 twips further right.
struct KindConnectors {
    int base, grade, grit;
    bool operator==(const KindConnectors&) const = default;
};
constexpr KindConnectors kindConnectors(int index) {
    const int x = index >= 2 ? 2280 : 1920;
    return {x, x + 360, x + 840};
}

// ---- cutting ability ---------------------------------------------------------------------

enum class Backing { Cloth, Paper };

// Entry 0 of the backing list is cloth; any other entry is paper.
constexpr Backing backingOfIndex(int index) { return index != 0 ? Backing::Paper : Backing::Cloth; }

inline constexpr std::array<std::string_view, 2> kBackingEntries{"Тканиевая", "Бумажная"};

// Values by grit: electrocorundum and silicon carbide on cloth (cubic millimetres per
// minute), silicon carbide on paper (grams per minute); empty where there is none.
struct CuttingAbility {
    std::string_view grit;
    std::string_view clothCorundum;
    std::string_view clothCarbide;
    std::string_view paperCarbide;
};

inline constexpr std::array<CuttingAbility, 16> kCuttingAbility{{
    {"50", "540,0", "283,0", ""},
    {"40", "526,0", "258,0", ""},
    {"32", "517,0", "256,0", ""},
    {"25", "530,0", "230,0", ""},
    {"20", "480,0", "207,0", ""},
    {"16", "452,0", "179,0", ""},
    {"12", "396,0", "160,0", ""},
    {"10", "324,0", "146,0", ""},
    {"8", "248,8", "125,0", ""},
    {"6", "147,0", "80,0", ""},
    {"5; М63", "60,0", "55,0", ""},
    {"4; М50", "33,0", "37,8", ""},
    {"М63", "", "", "0,132"},
    {"М50", "", "", "0,122"},
    {"М40", "6,6", "27,0", "0,112"},
    {"М28", "2,3", "19,0", "0,038"},
}};

inline constexpr std::array<std::string_view, 14> kClothGrits{
    "50", "40", "32", "25", "20", "16", "12", "10", "8", "6", "5; М63", "4; М50", "М40", "М28"};
inline constexpr std::array<std::string_view, 4> kPaperGrits{"М63", "М50", "М40", "М28"};

// The grit list of a backing, in list order.
std::span<const std::string_view> gritEntries(Backing backing);

// Caption of the cutting ability frame for a backing.
std::string_view cuttingAbilityCaption(Backing backing);

// The spaces that keep a number off the right edge of its right-aligned label, and the
// dash written for electrocorundum on paper (a hyphen and eleven spaces).
inline constexpr std::string_view kValuePadding = "        ";
inline constexpr std::string_view kNoCorundumOnPaper = "-           ";

struct CuttingAbilityTexts {
    std::string corundum;  // Метка7
    std::string carbide;   // Метка8
    bool operator==(const CuttingAbilityTexts&) const = default;
};

// The two label texts for a grit of a backing: each value followed by the padding (the
// paper dash as it is), or nothing when the grit has no value of that backing. The
// padding is part of the result, so writing it again never makes a label grow.
std::optional<CuttingAbilityTexts> cuttingAbility(Backing backing, std::string_view grit);

namespace hard_material_checks {

constexpr const CuttingAbility* row(std::string_view grit) {
    for (const auto& r : kCuttingAbility)
        if (r.grit == grit) return &r;
    return nullptr;
}

// Every grit of a list has the values of its backing; every row is in some list.
constexpr bool gritListsMatchTable() {
    for (auto g : kClothGrits)
        if (!row(g) || row(g)->clothCorundum.empty() || row(g)->clothCarbide.empty()) return false;
    for (auto g : kPaperGrits)
        if (!row(g) || row(g)->paperCarbide.empty()) return false;
    for (const auto& r : kCuttingAbility) {
        bool listed = false;
        for (auto g : kClothGrits) listed = listed || g == r.grit;
        for (auto g : kPaperGrits) listed = listed || g == r.grit;
        if (!listed) return false;
    }
    return true;
}

constexpr bool kindsConsistent() {
    for (std::size_t i = 0; i < kSandpaperKinds.size(); ++i) {
        const auto& k = kSandpaperKinds[i];
        bool hasBond = false;
        for (const auto& e : k.example) hasBond = hasBond || e.role == ElementRole::Bond;
        if (hasBond != k.bondShown) return false;  // bond explained exactly when the row has one
        if (k.example.back().role != ElementRole::Standard) return false;
        if (k.footnotesShown && !k.row2Shown) return false;
    }
    return true;
}

}  // namespace hard_material_checks

static_assert(hard_material_checks::gritListsMatchTable());
static_assert(hard_material_checks::kindsConsistent());
static_assert(kNoCorundumOnPaper.size() == 12 && kValuePadding.size() == 8);

}  // namespace data
