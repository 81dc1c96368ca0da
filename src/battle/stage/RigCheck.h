// The data check of figures and effects: playback waits on their events, so one that is missing would stall a battle.
#pragma once

#include <string>
#include <vector>

namespace tarn {

/// One line for each file, animation or event that the rows of heroes, monsters, artifacts, performances and buffs
/// need and do not find. Reads through the `Tables` and `Skeletons` services.
std::vector<std::string> rigFaults();

}  // namespace tarn
