// One finger on the screen.
#pragma once

#include "engine/Geometry.h"

namespace tarn {

/// All points are in world space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// A node's answer to a touch that begins.
enum class TouchClaim {
    Ignore,   ///< hears no more of it
    Share,    ///< follows it, and the nodes beneath are asked too
    Swallow,  ///< follows it, and the nodes beneath never see it
};

}  // namespace tarn
