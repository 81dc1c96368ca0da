// Today's guild war as the server last told it: the two sides with their forts and stars, the player's challenges, and
// the war ranking. Fort updates patch it; a won or lost challenge counts against the day's challenges.
#pragma once

#include <optional>

#include "cache/Cache.h"
#include "proto/factionwar.pb.h"

namespace tarn {

class GuildWarCache final : public Cache<GuildWarCache> {
public:
    /// None before an open reply has succeeded.
    static const std::optional<factionwar::MSG_FACTIONWAR_OPEN_RESP>& war() { return current().m_open; }
    static const std::optional<factionwar::MSG_FACTIONWAR_RANK_RESP>& ranking() { return current().m_rank; }

    bool onMessage(const Inbound& message) override;

private:
    /// The fort of that id on whichever side holds it.
    bool patch(const factionwar::MSG_FACTIONWAR_UPDATE_RESP& update);

    std::optional<factionwar::MSG_FACTIONWAR_OPEN_RESP> m_open;
    std::optional<factionwar::MSG_FACTIONWAR_RANK_RESP> m_rank;
};

}  // namespace tarn
