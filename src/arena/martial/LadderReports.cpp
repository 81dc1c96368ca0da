/*
 * Turns one ladder report into the line shown to the player, first settling which side was his and
 * then choosing powers, texts and rank from that side.
 */
#include "arena/martial/LadderReports.h"

namespace tarn {
namespace {
constexpr TextId kAttackWon{832};
constexpr TextId kAttackLost{833};
constexpr TextId kDefenceWon{924};
constexpr TextId kDefenceLost{925};
constexpr TextId kRoseTo{1159};
constexpr TextId kRankNow{1294};
}  // namespace

OwnReportLine ownReportLine(const LadderReport& report) {
    const bool attacked = ZoneCache::isMe(report.atk.id);
    // True when both agree: he attacked and the attacker won, or he defended and the attacker
    // lost.
    const bool playerWon = attacked == report.atkwin;
    OwnReportLine line;
    line.shown = attacked ? &report.def : &report.atk;
    line.shownPower = attacked ? report.def_power : report.atk_power;
    line.playerWon = playerWon;
    line.result = attacked ? (playerWon ? kAttackWon : kAttackLost) : (playerWon ? kDefenceWon : kDefenceLost);
    line.rankFilled = playerWon;
    line.rankText = playerWon ? kRoseTo : kRankNow;
    // The offset is added to the player's own side, so off_rank 100 with atk_rank 7 gives 107 when
    // he attacked.
    line.rank = int64_t{report.off_rank} + (attacked ? report.atk_rank : report.def_rank);
    return line;
}

}  // namespace tarn
