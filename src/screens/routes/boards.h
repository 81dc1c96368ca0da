// The leaderboards' boards and their milestone boxes, which the leaderboard hub and the jump table open.
#pragma once

#include <cstdint>
#include <vector>

#include "proto/ranking.pb.h"
#include "screens/Route.h"

namespace tarn::route {

struct BoardArgs {
    /// The board's number on the wire: 4 power, 5 tower.
    uint32_t rankType = 0;
};
/// The power board under its podium, with the player's own place.
inline const Route<BoardArgs> UIFightRank{"UIFightRank"};
/// The tower board.
inline const Route<BoardArgs> UITowerRank{"UITowerRank"};
/// The qualifying arena's ranking as the arena last told it.
inline const Route<> UIArenaRank{"UIArenaRank"};

struct RankRewardArgs {
    uint32_t rankType = 0;
};
/// A board's milestone boxes with the first player to reach each.
inline const Route<RankRewardArgs> UIRankReward{"UIRankReward"};

struct RankShowArgs {
    std::vector<ranking::Record> achievers;
};
/// Everyone who reached a milestone, first first.
inline const Route<RankShowArgs> UIRankShow{"UIRankShow"};

}  // namespace tarn::route
