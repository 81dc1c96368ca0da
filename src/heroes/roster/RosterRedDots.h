// The red dots of a hero's growth: on the home bar's hero tab, the roster's cells and the hero screen's tabs.
#pragma once

#include <cstdint>

namespace tarn {

/// The hero tab: something to collect, or a hero of the main lineup that can grow.
bool reddotMainLineup();
/// Some hero of the main lineup can grow.
bool reddotHeroTabMain();
bool reddotHeroEach(uint64_t id);
/// The next level or breakthrough is affordable.
bool reddotHeroUpper(uint64_t id);

}  // namespace tarn
