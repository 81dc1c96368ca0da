// Handles the replies of the login road that belong to no single screen (being logged in elsewhere, the tutorial's
// state, the lineups fetched again after a save), re-enters the game after a reconnection, and hands each message to
// the reactions that features register (`RegisterMessageReaction`). It sees each message before the caches do.
#pragma once

#include <vector>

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
    std::vector<Subscription> m_reactions;
    Subscription m_reentries;
};

}  // namespace tarn
