// The colour emoji font is for chat. Pictures are drawn from templates; the list of art/emoji.allowed names those that
// may still draw emoji, each pattern with its reason, until they are drawn too.
#pragma once

#include <filesystem>

#include "tools/bake/Recipe.h"

namespace tarn::bake {

struct Allowance {
    std::string origin;   ///< File and line.
    std::string pattern;  ///< As in the shell, matched against the whole name of a picture or a frame.
    std::string reason;
};

/// One pattern a line, then its reason; # starts a comment. A missing file allows nothing.
std::vector<Allowance> readAllowances(const std::filesystem::path& file);

/// Fails, naming the recipes' lines, when a picture that no allowance matches draws a glyph of the colour emoji font.
void refuseColourEmoji(const std::vector<Recipe>& recipes, const std::vector<Allowance>& allowances);

}  // namespace tarn::bake
