// How one of the player's own ladder reports reads: whose side it shows, how it went for the player, and the rank that
// it left him.
#pragma once

#include <cstdint>

#include "arena/model/ZoneCache.h"
#include "data/Texts.h"

namespace tarn {

struct OwnReportLine {
    /// The other player: the defender when the player attacked, else the attacker.
    const FightSide* shown = nullptr;
    int64_t shownPower = 0;
    TextId result;
    bool playerWon = false;
    /// Either a text with the rank filled in, or a text followed by the rank.
    TextId rankText;
    bool rankFilled = false;
    int64_t rank = 0;
};

/// The player attacked when the report's attacker is his own actor; a report read before the ladder told him his
/// actor is read as one that he defended.
OwnReportLine ownReportLine(const LadderReport& report);

}  // namespace tarn
