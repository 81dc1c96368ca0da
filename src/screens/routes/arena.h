// The arena and rank screens that earlier code opens.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

/// A building of the city.
inline const Route<> UIArena{"UIArena"};
/// The rank lists; a door of the city.
inline const Route<> UIRank{"UIRank"};

}  // namespace tarn::route
