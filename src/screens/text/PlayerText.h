// What other players write, made safe to draw: their markup may colour their words, and may show only pictures that
// the game ships.
#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"

namespace tarn {

class Label;

/// A PNG among the game's resources, named by a relative path under "res/" with no "." or ".." part.
bool isShippedPicture(std::string_view path);

/// Markup written by another player, rewritten so that only its colours, underlines and shipped pictures act: any other
/// picture run, a sheet frame and every link show as the text that was written. `plain` colours the text before the
/// first marker. The result starts with a marker.
std::string playerMarkup(std::string_view markup, Color plain);

/// A name that another player chose, of a player or a guild, in a label of one line with a width: written as it is
/// (a plain label draws no markup), and cut short with "…" where even the label's smallest size would not hold it.
void setNameText(Label& label, std::string_view name);

}  // namespace tarn
