// Opens the replay viewer for the stored battles that the server sends, whichever screen asked for them.
#pragma once

#include "base/Service.h"
#include "base/Signal.h"

namespace tarn {

class Inbound;

class ReplayReplies : public Service<ReplayReplies> {
public:
    ReplayReplies();

    /// Set by a screen that asks for a battle only to show its statistics; the statistics popup clears it.
    bool isNotOpenFight = false;

private:
    void onMessage(const Inbound& message) const;

    Subscription m_messages;
};

}  // namespace tarn
