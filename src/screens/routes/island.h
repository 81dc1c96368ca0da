// The relic island's screens: its menu and the modes it leads to.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/chaos.pb.h"
#include "proto/item.pb.h"
#include "proto/maze.pb.h"
#include "proto/ranking.pb.h"
#include "screens/Route.h"

namespace tarn {

struct BattleRecord;

namespace route {

/// The island's menu: a row for each of its three modes, behind their gates. A building of the city.
inline const Route<> UIIsland{"UIIsland"};
/// The chaos realm's race of the day.
inline const Route<> UIChaos{"UIChaos"};
struct ChaosMainArgs {
    int race = 0;  ///< the realm, 1 to 5, also its race
};
/// A realm's ten levels, challenged, swept and bought for.
inline const Route<ChaosMainArgs> UIChaosMain{"UIChaosMain"};

struct ChaosTipsArgs {
    int64_t cost = 0;  ///< diamonds for one challenge
    int64_t freeCount = 0;
    int64_t extraCount = 0;
    /// After the prompt has closed, on its confirm.
    std::function<void()> onOk;
};
/// Asked for when a challenge finds none at hand.
inline const Route<ChaosTipsArgs> UIChaosTips{"UIChaosTips"};

struct ChaosRankArgs {
    std::vector<chaos::ChaosActor> loglist;  ///< best first
};
/// The chaos realm's ranking and its reward bands.
inline const Route<ChaosRankArgs> UIChaosRank{"UIChaosRank"};

/// The dimension boss that the whole server fights.
inline const Route<> UIReverse{"UIReverse"};

struct ReverseEndArgs {
    std::vector<item::Award> award;
    std::string leftName;
    std::string rightName;
    int64_t rank = 0;     ///< the player's place on the damage ranking after the battle
    int64_t curhurt = 0;  ///< the battle's damage
    int64_t sumhurt = 0;  ///< the player's total
    std::shared_ptr<const BattleRecord> battledata;
};
/// The result of a battle against the dimension boss, won or lost.
inline const Route<ReverseEndArgs> UIReverseEnd{"UIReverseEnd"};

struct ReverseHurtRewardArgs {
    int64_t hurtsum = 0;  ///< the server's total when it opened
};
/// The rewards of the server's damage tiers.
inline const Route<ReverseHurtRewardArgs> UIReverseHurtReward{"UIReverseHurtReward"};

struct ReverseRankArgs {
    std::vector<ranking::Ranker> ranker;  ///< best first
};
/// The damage ranking, the first three on a podium.
inline const Route<ReverseRankArgs> UIReverseRank{"UIReverseRank"};

struct ReverseRewardArgs {
    std::optional<int64_t> myrank;
    int bossindex = 0;
};
/// The rewards of the ranking's places, with the lucky one.
inline const Route<ReverseRewardArgs> UIReverseReward{"UIReverseReward"};

struct ReverseRuleArgs {
    int bossindex = 0;
};
/// The boss's story.
inline const Route<ReverseRuleArgs> UIReverseRule{"UIReverseRule"};

/// The boss's shop, for its own currency.
inline const Route<> UIReverseShop{"UIReverseShop"};

/// The illusion maze's layer: its 25 cells in the fog, its bosses, heroes and counters.
inline const Route<> UIMaze{"UIMaze"};
/// The choice of the heroes who enter the maze, before its first layer.
inline const Route<> UIMazeLine{"UIMazeLine"};

/// A cell of the layer, 1 to 25, with its event's parameter.
struct MazeCellArgs {
    int pos = 0;
    int parm = 0;
};
/// A question with three answers.
inline const Route<MazeCellArgs> UIMazeEvent{"UIMazeEvent"};
/// A treasure box that a key opens.
inline const Route<MazeCellArgs> UIMazeOpenBox{"UIMazeOpenBox"};
/// A diviner, who tells a fortune for a price.
inline const Route<MazeCellArgs> UIMazeDivine{"UIMazeDivine"};
/// The goods of a riddle-shop cell.
inline const Route<MazeCellArgs> UIMazeRiddles{"UIMazeRiddles"};

struct MazeFightArgs {
    int bossId = 0;             ///< 1 to 5
    std::vector<int> bossData;  ///< the layer's five monsters
    int pos = 0;                ///< the boss's cell
};
/// Before a boss fight: the hero who fights and the boss, with their health, and the choice to skip playback.
inline const Route<MazeFightArgs> UIMazeFight{"UIMazeFight"};

struct MazeHpArgs {
    int type = 1;  ///< 1 a healing potion on a hero, 2 an exorcism on a boss
};
/// Spends a healing potion or an exorcism.
inline const Route<MazeHpArgs> UIMazeHp{"UIMazeHp"};

/// Every goods of the maze, with the time to its reset.
inline const Route<> UIMazeShop{"UIMazeShop"};
struct MazeStoreArgs {
    std::vector<maze::MazeGoods> goods;
};
/// The merchant that a summon brought.
inline const Route<MazeStoreArgs> UIMazeStore{"UIMazeStore"};

struct MazeRewardArgs {
    int64_t index = 0;  ///< kill goals claimed
    int64_t killnum = 0;
};
/// The kill goals with their rewards.
inline const Route<MazeRewardArgs> UIMazeReward{"UIMazeReward"};

struct MazeGetArgs {
    std::vector<maze::SumReward> reward;
};
/// What the layer just left gave.
inline const Route<MazeGetArgs> UIMazeGet{"UIMazeGet"};

struct MazeRankArgs {
    std::optional<std::vector<ranking::Ranker>> loglist;  ///< none when the ranking is empty
};
/// The maze's ranking.
inline const Route<MazeRankArgs> UIMazeRank{"UIMazeRank"};

}  // namespace route
}  // namespace tarn
