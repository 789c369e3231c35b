#pragma once
// The six sandpaper standards of the coated-abrasives overview: list entries, names,
// purposes and the windows they open, and the product buttons of the overview.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace data {

// Line break of the texts built at run time in the sandpaper windows: a line feed
// followed by a carriage return.
inline constexpr std::string_view kRuntimeLineBreak = "\n\r";

// Purposes; the first is shared by 5009-82 and 6456-82, the last has three lines.
inline constexpr std::string_view kPurpose1 =
    "Для абразивной обработки различных материалов без охлаждения или с применением смазочно-охлаждающих жидкостей на основе масла, керосина, уайт-спирита.";
inline constexpr std::string_view kPurpose2 =
    "Для абразивной обработки различных материалов с применением и без применения смазочно-охлаждающей жидкости.";
inline constexpr std::string_view kPurpose3 =
    "Для абразивной обработки различных материалов с применением и без применения смазочно-охлаждающей жидкости на основе воды, масла, керосина и т.п.";
inline constexpr std::string_view kPurpose4 =
    "Для абразивной обработки труднообрабатываемых и различных других материалов без охлаждения или с применением смазочно-охлаждающих жидкостей для:" "\n\r"
    "- неводостойкой – на основе масла, керосина, уайт-спирита;" "\n\r"
    "- водостойких – на основе масла, керосина, уайт-спирита и воды.";

// One standard: the exact list entry (leading spaces right-align the numbers), the
// sandpaper's name, its purpose (empty for 344-85) and the window the roll button opens.
struct SandpaperStandard {
    std::string_view entry;
    std::string_view name;
    std::string_view purpose;
    std::string_view window;
};

inline constexpr std::array<SandpaperStandard, 6> kSandpaperStandards{{
    {"    344-85", "Шкурка шлифовальная бумажная для контроля истираемости резины", "", "F344"},
    {"  5009-82", "Шкурка шлифовальная тканевая", kPurpose1, "F5009"},
    {"  6456-82", "Шкурка шлифовальная бумажная", kPurpose1, "F6456"},
    {"10054-82", "Шкурка шлифовальная бумажная водостойкая", kPurpose2, "F10054"},
    {"13344-79", "Шкурка шлифовальная тканевая водостойкая", kPurpose3, "F13344"},
    {"27181-86", "Шкурка шлифовальная для обработки труднообрабатываемых материалов", kPurpose4, "F27181"},
}};

// Entry selected when the overview is built ("27181-86").
inline constexpr int kDefaultSandpaperIndex = 5;

// A product button of the lower frame, left to right: the button, the caption label
// under it with its text, and the product window it opens.
struct SandpaperProductButton {
    std::string_view button;
    std::string_view label;
    std::string_view caption;
    std::string_view window;
};

inline constexpr std::array<SandpaperProductButton, 6> kSandpaperProductButtons{{
    {"Комманда2", "Метка6", "Диски", "F_disk"},
    {"Комманда3", "Метка7", "Листы", "F_list"},
    {"Комманда4", "Метка8", "Ленты бесконечные", "F_lenta"},
    {"Комманда7", "Метка11", "Бобины", "F_bobina"},
    {"Комманда5", "Метка9", "Круги лепестковые", "F_krug_l"},
    {"Комманда6", "Метка10", "Конусы и трубки  ", "F_konus"},
}};

// The row whose entry equals `entry` exactly (spaces included), or nothing. Its name
// and purpose are what the overview writes into Метка2 and Метка1.
std::optional<SandpaperStandard> sandpaperStandard(std::string_view entry);

// The window of the standard whose entry equals `entry` exactly, or nothing.
std::optional<std::string_view> sandpaperStandardWindow(std::string_view entry);

// The lines of a run-time text (split at each line feed + carriage return).
std::vector<std::string_view> runtimeLines(std::string_view text);

namespace sandpaper_checks {

constexpr bool rowsFilled() {
    for (std::size_t i = 0; i < kSandpaperStandards.size(); ++i) {
        const auto& s = kSandpaperStandards[i];
        if (s.entry.empty() || s.name.empty() || s.window.empty()) return false;
        if (s.purpose.empty() != (i == 0)) return false;  // only 344-85 has no purpose
        for (std::size_t j = 0; j < i; ++j)
            if (kSandpaperStandards[j].entry == s.entry) return false;
    }
    for (const auto& b : kSandpaperProductButtons)
        if (b.button.empty() || b.label.empty() || b.caption.empty() || b.window.empty()) return false;
    return true;
}

}  // namespace sandpaper_checks

static_assert(sandpaper_checks::rowsFilled());
static_assert(kSandpaperStandards[kDefaultSandpaperIndex].entry == "27181-86");

}  // namespace data
