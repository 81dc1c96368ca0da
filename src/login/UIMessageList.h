// Handles the replies that belong to no single screen, and re-enters the game after a reconnection. It sees each
// message before the caches do.
#pragma once

#include "base/Signal.h"

namespace tarn {

class Inbound;

class UIMessageList {
public:
    UIMessageList();

private:
    static void onMessage(const Inbound& message);
    static void loginAutoEnter();

    Subscription m_messages;
    Subscription m_reentries;
};

}  // namespace tarn
