/*
 * Turns what the separate checks report on the shown scene into findings of one form, and holds
 * them against a text file of known faults. A finding and a line of the file match on entry, size,
 * rule and widget together; the measured detail plays no part. Verdicts and look-ups point at the
 * lines inside the `KnownFaults` that gave them, so it must outlive them.
 */
#include "tools/gallery/Findings.h"

#include <fstream>

#include "base/Strings.h"
#include "engine/scene/Director.h"
#include "platform/Files.h"
#include "tools/drive/Eyesores.h"
#include "tools/drive/Inspection.h"

namespace tarn {
namespace {

/// "path: what" as the older checks write it.
Finding fromLine(const GalleryEntry& entry, std::string_view size, std::string_view rule, std::string_view line) {
    // Only the first ": " splits: "A/B: too small: 8" gives the widget "A/B" and the detail "too
    // small: 8". Without one, the whole line is the widget; the detail needs its own test, as npos
    // + 2 would wrap round to 1.
    const size_t colon = line.find(": ");
    return {entry.name, std::string(size), std::string(rule), std::string(line.substr(0, colon)),
            colon == std::string_view::npos ? std::string() : std::string(line.substr(colon + 2))};
}

// The words are views into `text` and last no longer than it does.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (size_t at = 0; at < text.size();) {
        const size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it; the minimum turns npos into the end of the text.
        const size_t end = std::min(text.find_first_of(" \t", start), text.size());
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}
}  // namespace

std::string Finding::describe() const {
    return fmt::format("{} {} {} {}: {}", entry, size, rule, widget, detail);
}

// Lines of the known faults are compared with this very text, so another format would leave them
// all unmatched.
std::string sizeName(Size frame) {
    return fmt::format("{:.0f}x{:.0f}", frame.width, frame.height);
}

std::vector<Finding> lookAt(const GalleryEntry& entry, Driver& driver) {
    const std::string size = sizeName(Director::current().viewport().frameSize());
    std::vector<Finding> found;
    for (const std::string& line : findBlemishes(Director::current().scene()))
        found.push_back(fromLine(entry, size, "blemish", line));
    for (const std::string& line : findCoveredControls()) found.push_back(fromLine(entry, size, "unreachable", line));
    // Not const, so that the strings can be moved out; `size` is copied, as each finding needs it.
    for (Eyesore& eyesore : findEyesores(driver)) {
        found.push_back(
            {entry.name, size, std::move(eyesore.rule), std::move(eyesore.widget), std::move(eyesore.detail)});
    }
    // The entry of a notice shows it on purpose.
    const Exemption itsOwnNotice{"notice", entry.className(), "the notice is what the entry shows"};
    // Runs after all three checks, so an exemption can drop a blemish or an unreachable control
    // too.
    std::erase_if(found, [&](const Finding& finding) {
        return itsOwnNotice.covers(finding.rule, finding.widget) ||
               std::ranges::any_of(entry.exemptions, [&](const Exemption& exemption) {
                   // An exemption for "UIBag/Panel" takes in "UIBag/Panel/Text" but not
                   // "UIBag/Panel_root".
                   return exemption.covers(finding.rule, finding.widget);
               });
    });
    return found;
}

std::string KnownFaults::Line::describe() const {
    return fmt::format("{} {} {} {} | {}", entry, size, rule, widget, fault);
}

KnownFaults KnownFaults::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) fail("cannot read {}", file.string());
    KnownFaults known;
    std::string text;
    // Blank and comment lines are counted too, so the number is the one an editor shows.
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string_view line = trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t bar = line.find('|');
        const auto fields = words(line.substr(0, bar));
        const std::string_view fault = bar == std::string_view::npos ? "" : trim(line.substr(bar + 1));
        // None of the four fields may hold a blank, as it would make a fifth. The fault may, and
        // may hold further bars.
        if (fields.size() != 4 || fault.empty()) {
            fail("{}:{}: a known fault is \"ENTRY SIZE RULE WIDGET | FAULT\", not \"{}\"", file.string(), number, line);
        }
        // Copied, because the views point into `text`, which the next `getline` overwrites.
        known.m_lines.push_back({number, std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                                 std::string(fields[3]), std::string(fault)});
    }
    return known;
}

std::filesystem::path KnownFaults::file() {
    // `canonical` follows links, so the parent is that of the real bundle directory; it throws if
    // there is none.
    return std::filesystem::canonical(programDirectory() / "bundle").parent_path() / "tools/gallery/known-faults.txt";
}

KnownFaults::Verdict KnownFaults::judge(std::string_view entry, std::string_view size,
                                        std::vector<Finding> found) const {
    Verdict verdict;
    // Starts with every line of the entry at that size; each match strikes one out, and what
    // remains is mended.
    std::vector<const Line*> lines = of(entry, size);
    for (Finding& finding : found) {
        // Searches the full list rather than `lines`, so a second finding on the same widget is
        // still known after its line was struck out.
        if (const Line* line = find(finding)) {
            std::erase(lines, line);
            verdict.known.emplace_back(line, std::move(finding));
        } else {
            verdict.faults.push_back(std::move(finding));
        }
    }
    verdict.mended = std::move(lines);
    return verdict;
}

const KnownFaults::Line* KnownFaults::find(const Finding& finding) const {
    const auto line = std::ranges::find_if(m_lines, [&](const Line& known) { return known.names(finding); });
    // The first match wins, so a repeated line is never matched and `judge` counts it as mended.
    return line == m_lines.end() ? nullptr : &*line;
}

std::vector<const KnownFaults::Line*> KnownFaults::of(std::string_view entry, std::string_view size) const {
    std::vector<const Line*> found;
    for (const Line& line : m_lines) {
        if (line.entry == entry && line.size == size) found.push_back(&line);
    }
    return found;
}

}  // namespace tarn
