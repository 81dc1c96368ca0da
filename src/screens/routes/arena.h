// The arena and rank screens that earlier code opens.
#pragma once

#include <memory>
#include <optional>

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/battle.h"

namespace arena {
class MSG_ARENA_RANK_LOOK_RESP;
}

namespace tarn {
namespace route {

/// The qualifying arena. A building of the city.
inline const Route<> UIArena{"UIArena"};
/// Arena tickets for diamonds, from the qualifying arena and the hub.
inline const Route<> UIArenaBuy{"UIArenaBuy"};
/// The rank lists; a door of the city.
inline const Route<> UIRank{"UIRank"};

/// The cross-server cup's mark, as the cross-server menu gives it.
inline constexpr int kCrossServerCup = 5001;

struct ArenaMainArgs {
    /// Set for the cross-server cup, whose page hides the tabs.
    std::optional<int> _type;
    /// 1 the qualifying arena, 2 the champion cup.
    int selectPage = 1;
};
/// The arena hub: the podium, standing and dates of the qualifying arena, the champion cup, or the cross-server cup.
inline const Route<ArenaMainArgs> UIArenaMain{"UIArenaMain"};

struct CupArgs {
    /// Set for the cross-server cup.
    std::optional<int> _type;
};
/// The champion cup's own screen, local or cross-server.
inline const Route<CupArgs> UIArenaHigh{"UIArenaHigh"};
/// The cup's ranking with its praise.
inline const Route<CupArgs> UIArenaHighRank{"UIArenaHighRank"};
struct CupBetArgs {
    /// 1 the attacker, 2 the defender.
    int side = 1;
    /// Set for the cross-server cup.
    std::optional<int> _type;
};
/// The stake on a side of the match open for betting.
inline const Route<CupBetArgs> UIArenaHighGuessCost{"UIArenaHighGuessCost"};
/// Writes a comment that scrolls over the cup's screen.
inline const Route<> UIArenaHighBullet{"UIArenaHighBullet"};
/// The player's bets of the cup, with their matches' replays.
inline const Route<CupArgs> UIArenaHighGuess{"UIArenaHighGuess"};
/// The player's own matches of the cup, with the points each brought.
inline const Route<CupArgs> UIArenaHighRecords{"UIArenaHighRecords"};
/// Tells that a round of the cup is about to be fought, and leads to the cup.
inline const Route<CupArgs> UIArenaHighTips{"UIArenaHighTips"};
/// The cup's winners, once after each cup.
inline const Route<> UIArenaHighWiner{"UIArenaHighWiner"};
/// The player's results of the last cup.
inline const Route<> UIArenaHighSettle{"UIArenaHighSettle"};
/// What the cup gives at its end, by rank.
inline const Route<> UIArenaHighReward{"UIArenaHighReward"};
/// The outcome of a challenge in the qualifying arena: both scores and their changes, and the awards. Several may
/// stand at once.
inline const Route<BattleResultArgs> UIArenaEnd{"UIArenaEnd"};
struct ArenaInforArgs {
    std::shared_ptr<const arena::MSG_ARENA_RANK_LOOK_RESP> look;
};
/// A player of the qualifying arena with his heroes, who may be challenged from here.
inline const Route<ArenaInforArgs> UIArenaInfor{"UIArenaInfor"};
/// The player's fights in the qualifying arena, with their replays.
inline const Route<> UIArenaVideo{"UIArenaVideo"};

}  // namespace route

/// The arena's door: a free attack or a chest of attacks waits.
inline const NamedRedDot kArenaRedDot{"ArenaMain"};

}  // namespace tarn
