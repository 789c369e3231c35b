#pragma once
// Sound index (ЗИ) against hardness grade for four tool families, as the sound index
// window (Zwuk) shows them. Every table is looked up by the exact entry text of its
// list. A cell holds one index, two or three alternatives joined by "; ", or "-" where
// the standard gives none. Two-character grades carry two leading spaces so that they
// line up with the three-character ones; all letters are Cyrillic.
#include <array>
#include <optional>
#include <string_view>

namespace data {

// A row by grit group: coarser than 8, 6 to М40, finer than М40.
struct SoundIndexRow {
    std::string_view grade;
    std::string_view coarse;  // "свыше 8"
    std::string_view medium;  // "6 - М40"
    std::string_view fine;    // "менее М40"
    friend bool operator==(const SoundIndexRow&, const SoundIndexRow&) = default;
};

// Ceramic bond, white and normal corundum.
inline constexpr std::array<SoundIndexRow, 13> soundIndexCorundum{{
    {"  М1", "35; 37", "33; 35", "33; 35"},
    {"  М2", "39; 41", "37; 39", "35; 37"},
    {"  М3", "41; 43", "41; 43", "39; 41"},
    {"СМ1", "45; 47", "43; 45", "41; 43"},
    {"СМ2", "49", "45; 47", "43; 45"},
    {"  С1", "51", "49", "45; 47"},
    {"  С2", "53", "49; 51", "47; 49"},
    {"СТ1", "55", "51; 53", "49"},
    {"СТ2", "57", "53", "51"},
    {"СТ3", "59", "55", "53"},
    {"  Т1", "61", "55; 57", "-"},
    {"  Т2", "61", "57", "-"},
    {"  ВТ", "63", "-", "-"},
}};

// Ceramic bond, green silicon carbide; the two finer columns equal the corundum table.
inline constexpr std::array<SoundIndexRow, 13> soundIndexGreenCarbide{{
    {"  М1", "-", "33; 35", "33; 35"},
    {"  М2", "47", "37; 39", "35; 37"},
    {"  М3", "49", "41; 43", "39; 41"},
    {"СМ1", "51", "43; 45", "41; 43"},
    {"СМ2", "53", "45; 47", "43; 45"},
    {"  С1", "55", "49", "45; 47"},
    {"  С2", "57", "49; 51", "47; 49"},
    {"СТ1", "59", "51; 53", "49"},
    {"СТ2", "-", "53", "51"},
    {"СТ3", "-", "55", "53"},
    {"  Т1", "-", "55; 57", "-"},
    {"  Т2", "-", "57", "-"},
    {"  ВТ", "-", "-", "-"},
}};

// A row of a table by hardness alone.
struct SoundIndexCell {
    std::string_view grade;
    std::string_view index;
};

// Roughing wheels of structure 5 on bakelite bond of normal corundum.
inline constexpr std::array<SoundIndexCell, 8> soundIndexRoughing{{
    {"  С2", "33; 35"},
    {"СТ1", "33; 35"},
    {"СТ2", "35; 37"},
    {"СТ3", "35; 37"},
    {"  Т1", "37"},
    {"  Т2", "37"},
    {"  ВТ", "39"},
    {"  ЧТ", "41"},
}};

// Vulcanite-bond tools of corundum materials.
inline constexpr std::array<SoundIndexCell, 4> soundIndexVulcanite{{
    {"СМ", "19; 21"},
    {"  С", "23; 25"},
    {"СТ", "27; 29; 31"},
    {"  Т", "33; 35"},
}};

// The row of the corundum or green-carbide table with exactly this grade, or nothing.
std::optional<SoundIndexRow> soundIndexCorundumRow(std::string_view grade);
std::optional<SoundIndexRow> soundIndexGreenCarbideRow(std::string_view grade);

// The cell of the roughing or vulcanite table with exactly this grade, or nothing.
std::optional<std::string_view> soundIndexRoughingCell(std::string_view grade);
std::optional<std::string_view> soundIndexVulcaniteCell(std::string_view grade);

}  // namespace data
