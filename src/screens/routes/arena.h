// The arena and rank screens that earlier code opens.
#pragma once

#include <optional>

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

/// The qualifying arena. A building of the city.
inline const Route<> UIArena{"UIArena"};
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
/// The cup's winners, once after each cup.
inline const Route<> UIArenaHighWiner{"UIArenaHighWiner"};
/// The player's results of the last cup.
inline const Route<> UIArenaHighSettle{"UIArenaHighSettle"};
/// What the cup gives at its end, by rank.
inline const Route<> UIArenaHighReward{"UIArenaHighReward"};
/// Arena tickets for diamonds.
inline const Route<> UIArenaBuy{"UIArenaBuy"};

}  // namespace route

/// The arena's door: a free attack or a chest of attacks waits.
inline const NamedRedDot kArenaRedDot{"ArenaMain"};

}  // namespace tarn
