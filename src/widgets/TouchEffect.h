// The sparkle under the player's finger, from the first entry into the game on.
#pragma once

#include "base/Signal.h"
#include "engine/Geometry.h"

namespace tarn {

class TouchEffect {
public:
    TouchEffect();

private:
    void sparkleAt(Vec2 point);

    bool m_hasEnteredGame = false;
    Subscription m_touches;
};

}  // namespace tarn
