/*
 * Turns the cached gender into an image path for dialogue panels.
 */
#include "guide/PlayerPortrait.h"

#include <algorithm>

#include <fmt/format.h>

#include "cache/PlayerCache.h"
#include "data/tables/StoryTables.h"

namespace tarn {

std::string playerPortrait() {
    // Any gender below kPlayerPortrait is raised to it; higher values have no cap.
    return fmt::format("res/icon/HeroMvp/heromvp_{}.png", std::max<int64_t>(g_player.gender, kPlayerPortrait));
}

}  // namespace tarn
