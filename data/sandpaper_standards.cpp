/*
 * Looks up standards by their exact list entry, padding spaces included, and splits run-time texts
 * at each line feed plus carriage return.
 */
#include "data/sandpaper_standards.h"

namespace data {

std::optional<SandpaperStandard> sandpaperStandard(std::string_view entry) {
    for (const SandpaperStandard& s : kSandpaperStandards)
        if (s.entry == entry) return s;
    return std::nullopt;
}

std::optional<std::string_view> sandpaperStandardWindow(std::string_view entry) {
    if (auto s = sandpaperStandard(entry)) return s->window;
    return std::nullopt;
}

std::vector<std::string_view> runtimeLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const auto at = text.find(kRuntimeLineBreak);
        // Text without a break gives one line, and empty text gives one empty line. A trailing
        // break leaves a final empty line, so "a\n\r" gives "a" and "".
        lines.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return lines;
        text.remove_prefix(at + kRuntimeLineBreak.size());
    }
}

}  // namespace data
