/*
 * Reads the list of allowed pictures and stops the bake when another picture draws colour emoji.
 * `readAllowances` turns the lines into patterns with reasons; `refuseColourEmoji` walks each
 * picture's tree of layers, compares the offenders' names with the patterns and throws one report
 * for them all.
 */
#include "tools/bake/Allowances.h"

#include <algorithm>
#include <fstream>

#include <fnmatch.h>

#include "tools/bake/Mistake.h"

namespace tarn::bake {
namespace {

/// Shown in full; the rest are counted.
constexpr size_t kLinesShown = 20;

bool drawsColourEmoji(const Layer& layer) {
    // The default font depends on the kind: an emoji layer counts unless it names another font, a
    // text layer only if it names "emoji".
    const bool emojiFont = layer.text("font", layer.kind == "emoji" ? "emoji" : "title") == "emoji";
    if ((layer.kind == "emoji" || layer.kind == "text") && emojiFont) return true;
    return std::ranges::any_of(layer.children, drawsColourEmoji);
}

std::string glyphsOf(const Layer& layer) {
    if (layer.kind == "emoji" || layer.kind == "text") return drawsColourEmoji(layer) ? layer.content : "";
    std::string glyphs;
    for (const Layer& child : layer.children) {
        // Glyphs already in the list are skipped, so a picture that repeats one emoji names it
        // once.
        if (const std::string found = glyphsOf(child); !found.empty() && glyphs.find(found) == glyphs.npos) {
            glyphs += (glyphs.empty() ? "" : " ") + found;
        }
    }
    return glyphs;
}

}  // namespace

std::vector<Allowance> readAllowances(const std::filesystem::path& file) {
    std::vector<Allowance> allowances;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = line.substr(0, line.find(" #"));
        // The cut above needs a space before the #, so a comment at the very start of a line is
        // caught here.
        if (line.starts_with('#')) continue;
        const size_t start = line.find_first_not_of(' ');
        if (start == line.npos) continue;
        const size_t end = line.find(' ', start);
        const size_t reason = end == line.npos ? line.npos : line.find_first_not_of(' ', end);
        const std::string origin =
            fmt::format("{}:{}", (file.parent_path().filename() / file.filename()).string(), number);
        if (reason == line.npos) throw Mistake("{}: '{}' gives no reason", origin, line.substr(start));
        allowances.push_back({origin, line.substr(start, end - start), line.substr(reason)});
    }
    return allowances;
}

void refuseColourEmoji(const std::vector<Recipe>& recipes, const std::vector<Allowance>& allowances) {
    std::vector<std::string> refused;
    for (const Recipe& recipe : recipes) {
        if (!recipe.isPicture() || !drawsColourEmoji(recipe.root)) continue;
        const std::string name = recipe.fullName();
        const auto allows = [&](const Allowance& allowance) {
            // Without flags, * also matches slashes, so one pattern can cover a whole folder and
            // those below it.
            return fnmatch(allowance.pattern.c_str(), name.c_str(), 0) == 0;
        };
        if (std::ranges::none_of(allowances, allows)) {
            refused.push_back(
                fmt::format("{}: {} draws the colour emoji {}", recipe.origin, name, glyphsOf(recipe.root)));
        }
    }
    if (refused.empty()) return;
    std::string report;
    for (size_t i = 0; i < std::min(refused.size(), kLinesShown); ++i) report += refused[i] + "\n";
    // With 23 refused pictures, 20 lines are followed by "and 3 more".
    if (refused.size() > kLinesShown) report += fmt::format("and {} more\n", refused.size() - kLinesShown);
    throw Mistake("{}Draw these from the templates of art/templates/, or give a reason in art/emoji.allowed.", report);
}

}  // namespace tarn::bake
