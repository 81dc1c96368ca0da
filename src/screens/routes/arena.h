// The arena and rank screens that earlier code opens.
#pragma once

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

/// A building of the city.
inline const Route<> UIArena{"UIArena"};
/// The rank lists; a door of the city.
inline const Route<> UIRank{"UIRank"};

}  // namespace route

/// The arena's door: a free attack or a chest of attacks waits.
inline const NamedRedDot kArenaRedDot{"ArenaMain"};

}  // namespace tarn
