// The player's portrait in the tutorial's talks and stories.
#pragma once

#include <string>

namespace tarn {

/// The portrait of the player's gender. Before the role is made (the prologue) the player has none, and stands as the
/// first.
std::string playerPortrait();

}  // namespace tarn
