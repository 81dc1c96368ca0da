// Reads the body skeletons of the player's heroes when their list first arrives, once in a run of the client. The
// first hero list or lineup list ends it; a lineup list that comes first reads nothing.
#pragma once

#include "base/Signal.h"
#include "proto/MessageId.h"

namespace tarn {

class ShapePreload {
public:
    ShapePreload();

private:
    void startCache(MessageId trigger);

    bool m_done = false;
    Subscription m_messages;
};

}  // namespace tarn
