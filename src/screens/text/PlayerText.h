// What other players write, made safe to draw: their markup may colour their words, and may show only pictures that
// the game ships.
#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"

namespace tarn {

/// A PNG among the game's resources, named by a relative path under "res/" with no "." or ".." part.
bool isShippedPicture(std::string_view path);

/// Markup written by another player, rewritten so that only its colours, underlines and shipped pictures act: any other
/// picture run, a sheet frame and every link show as the text that was written. `plain` colours the text before the
/// first marker. The result starts with a marker.
std::string playerMarkup(std::string_view markup, Color plain);

}  // namespace tarn
