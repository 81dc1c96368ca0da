// What earlier code asks of the adventure modes and the dispatch missions.
#pragma once

#include "proto/nfriend.pb.h"
#include "proto/ranking.pb.h"
#include "proto/temple.pb.h"
#include "proto/tower.pb.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/battle.h"
#include "screens/routes/battlescreen.h"

namespace tarn {
namespace route {

/// The adventure modes, behind their tab of the home bar.
inline const Route<> UIAdventure{"UIAdventure"};

struct AdventureDailyArgs {
    /// The kind of dungeon shown first, 1 to 5.
    int _type = 1;
};
/// The daily dungeons.
inline const Route<AdventureDailyArgs> UIAdventureDaily{"UIAdventureDaily"};
/// The endless trial.
inline const Route<> UIAdventureTrial{"UIAdventureTrial"};
/// The otherworld invasion's grid map.
inline const Route<> UIChampion{"UIChampion"};
/// The choice between the two final layers of the invasion.
inline const Route<> UIChampionDifficulty{"UIChampionDifficulty"};
/// The end of an invasion run, when the final layer's reward is claimed.
inline const Route<> UIChampionOver{"UIChampionOver"};
struct ChampionCellArgs {
    /// The cell's location on the grid, 1 to 19.
    int position = 0;
};
/// The fight preview of a rival or a cave guardian.
inline const Route<ChampionCellArgs> UIChampionFight{"UIChampionFight"};
/// The heroes that a hire cell offers.
inline const Route<ChampionCellArgs> UIChampionHelp{"UIChampionHelp"};
/// The choice of a relic.
inline const Route<ChampionCellArgs> UIChampionSelect{"UIChampionSelect"};
/// The relics held in the invasion.
inline const Route<> UIChampionBag{"UIChampionBag"};
/// A healing pool or a revival cell.
inline const Route<ChampionCellArgs> UIChampionRecover{"UIChampionRecover"};
/// The revival potion, used on the invasion's heroes.
inline const Route<> UIChampionRevive{"UIChampionRevive"};
/// A shop cell.
inline const Route<ChampionCellArgs> UIChampionShop{"UIChampionShop"};
/// The invasion's heroes with what life they have left.
inline const Route<> UIChampionSpriteBag{"UIChampionSpriteBag"};

/// The temple's seats.
inline const Route<> UITemple{"UITemple"};
struct TempleBossArgs {
    /// The seat, 1 to 6.
    int pos = 0;
    /// The player's arena rank and last failed challenge, as the seats' screen last heard them.
    int arenarank = 0;
    int64_t faildtime = 0;
    /// Whether the player holds any seat.
    bool holdsASeat = false;
};
/// One seat of the temple in detail.
inline const Route<TempleBossArgs> UITempleBoss{"UITempleBoss"};
struct TempleRecordsArgs {
    std::vector<temple::ChallengeLog> loglist;
};
/// A seat's challenges, each with its replay.
inline const Route<TempleRecordsArgs> UITempleRecords{"UITempleRecords"};

struct TrialSelectArgs {
    bool canclose = false;
    /// The choice goes on to the next battle.
    bool openline = false;
    /// The choice begins a new run, at today's start level.
    bool isreset = false;
    /// The heroes shown, by lineup slot; without them, those of the saved trial lineup.
    std::vector<uint64_t> heroes;
};
/// The endless trial's choice of a skill.
inline const Route<TrialSelectArgs> UIAdventureTrialSelect{"UIAdventureTrialSelect"};

struct TempleRewardArgs {
    std::shared_ptr<const player::AppearanceData> data;
    /// For its statistics button.
    FightDataArgs statistics;
};
/// Presents a title that a battle has won; on the view layer.
inline const Route<TempleRewardArgs> UITempleReward{"UITempleReward"};

struct TrialEndArgs {
    std::vector<battle::NoteItem> notes;
    std::vector<item::Award> award;
};
/// What an ended run of the endless trial brought.
inline const Route<TrialEndArgs> UIAdventureTrialEnd{"UIAdventureTrialEnd"};
struct TrialRankArgs {
    int ctype = 1;
    /// The line's ranking as last received, in the server's order; empty before any came.
    std::vector<ranking::Ranker> rankdata;
};
/// The ranking of a trial line and its rank rewards.
inline const Route<TrialRankArgs> UIAdventureTrialRank{"UIAdventureTrialRank"};
struct TrialRewardArgs {
    int ctype = 1;
};
/// What the trial pays: the daily rewards of the next levels, the rank bands and the first-clear milestones.
inline const Route<TrialRewardArgs> UIAdventureTrialReward{"UIAdventureTrialReward"};
/// The heroes that friends lend for the trial, and the own hero lent to them.
inline const Route<> UIAdventureTrialHelp{"UIAdventureTrialHelp"};
/// The race line that comes next, and when.
inline const Route<> UIAdventureTrialType{"UIAdventureTrialType"};

/// The climbing tower; a building of the city.
inline const Route<> UITower{"UITower"};
struct TowerFloorArgs {
    int layer = 0;
};
/// A floor's rewards, recommended power and its two notable clears.
inline const Route<TowerFloorArgs> UITowerMessage{"UITowerMessage"};
struct TowerRecordsArgs {
    /// The clear with the lowest power, then the latest; either may be missing.
    std::vector<tower::FightRecord> loglist;
};
inline const Route<TowerRecordsArgs> UITowerVideo{"UITowerVideo"};
/// A won floor, with the way on to the next; a further instance on the window layer.
inline const Route<BattleResultArgs> UITowerEnd{"UITowerEnd"};
struct RisksDispatchArgs {
    /// The mission sent, and its row of TAB_AdventureMission.
    uint64_t id = 0;
    int configid = 0;
};
/// The heroes sent on a dispatch mission.
inline const Route<RisksDispatchArgs> UIRisksDispatch{"UIRisksDispatch", {{kClosedWithBattleScreen, 4}}};

}  // namespace route

inline const NamedRedDot kAdventureRedDot{"AdventureCache::reddotMainHome"};
/// A dispatch mission is complete.
inline const NamedRedDot kDispatchRedDot{"AdventureCache::reddotRisks"};
/// The tower's door: a sweep is free, or a milestone of the climb waits.
inline const NamedRedDot kTowerRedDot{"TowerMain"};

}  // namespace tarn
