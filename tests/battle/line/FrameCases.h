// The frames that players have, for tests over a table of sizes.
#pragma once

#include "engine/Geometry.h"

namespace tarn::test {

inline constexpr Size kPlayersFrames[] = {{720, 1280}, {720, 1560}, {1080, 1920}};

}  // namespace tarn::test
