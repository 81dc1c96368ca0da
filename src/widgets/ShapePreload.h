// Reads the body skeletons of the player's heroes when their list first arrives, once in a run of the client.
#pragma once

#include "base/Signal.h"

namespace tarn {

class ShapePreload {
public:
    ShapePreload();

private:
    void startCache();

    bool m_done = false;
    Subscription m_messages;
};

}  // namespace tarn
