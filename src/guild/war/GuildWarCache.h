// Today's guild war as the server last told it: the two sides with their forts and stars, the player's challenges, and
// the war ranking. Fort updates patch the side that the map shows; a won or lost challenge counts against the day's
// challenges.
#pragma once

#include <optional>

#include "cache/Cache.h"
#include "proto/factionwar.pb.h"

namespace tarn {

/// The side whose forts the war's map shows.
enum class WarSide { Enemy, Own };

class GuildWarCache final : public Cache<GuildWarCache> {
public:
    /// None before an open reply has succeeded.
    static const std::optional<factionwar::MSG_FACTIONWAR_OPEN_RESP>& war() { return current().m_open; }
    static const std::optional<factionwar::MSG_FACTIONWAR_RANK_RESP>& ranking() { return current().m_rank; }
    /// The enemy's after each open reply of a guild that takes part; the map switches it.
    static WarSide sideShown() { return current().m_side; }
    static void showSide(WarSide side) {
        modify([side](GuildWarCache& self) { self.m_side = side; });
    }

    bool onMessage(const Inbound& message) override;

private:
    /// The stars and buff, and the fort of that id on the side shown. Both sides may number their forts alike, so a
    /// fort of the other side is left as it was, until the next open reply.
    bool patch(const factionwar::MSG_FACTIONWAR_UPDATE_RESP& update);

    std::optional<factionwar::MSG_FACTIONWAR_OPEN_RESP> m_open;
    std::optional<factionwar::MSG_FACTIONWAR_RANK_RESP> m_rank;
    WarSide m_side = WarSide::Enemy;
};

}  // namespace tarn
