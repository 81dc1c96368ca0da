// The arena's door in the city with its red dot, the champion cup's window on the activity bar, and what follows the
// cups wherever the player is: the week's winners once a cup has ended, and the pay-out of a bet.
#include <algorithm>

#include "arena/model/ArenaCache.h"
#include "arena/model/TournamentCache.h"
#include "arena/rules/CupSchedule.h"
#include "battle/Battles.h"
#include "cache/ArenaSeason.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "data/rules/Goals.h"
#include "data/tables/ArenaTables.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/arena.h"
#include "widgets/Doors.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

bool isArenaChestWaiting() {
    const auto rewards = g_tab<TAB_QualifyingReward>(TAB_QualifyingReward::kRow);
    for (int number = 1; rewards && rewards->u_TimeReward.hasNth(number); ++number) {
        const int needed = rewards->u_TimeReward.nth(number).challenges;
        if (chestState(number, needed, g_player.rank_atk_count, g_player.rank_award_flag) == GoalState::Claimable) {
            return true;
        }
    }
    return false;
}

/// A free attack is left, or a chest of attacks waits.
bool reddotArenaMain() {
    return g_getVipCount(VipPrivilege::FreeArenaAttacks) > g_player.rank_free_atk_num || isArenaChestWaiting();
}

/// The days of the cup's two evenings, by the device clock: the city's bar offers the cup meanwhile.
bool isChampionWindowOpen() {
    const int64_t since = Clock::current().nowSeconds() - ArenaCache::current().starTime;
    constexpr int64_t kDay = cupweek::kDay;
    return (since > 2 * kDay && since < 3 * kDay) || (since > 5 * kDay && since < 6 * kDay);
}

const AnswerRedDot arenaDot{kArenaRedDot, reddotArenaMain};
const AnswerArenaSeasonStart seasonStart{[] { return ArenaCache::current().starTime; }};
const AnswerRedDot championWindow{kChampionWindowOpen, isChampionWindowOpen};

// The arena building leads to the hub, from whose first tab the qualifying arena is entered; a battle of the arena
// that runs in the background is resumed instead.
const RegisterDoor door{route::UIArena,
                        {.dot = RedDot{[] { return kArenaRedDot(); }},
                         .admits = [] { return !resumeBattle(FightType::Arena); },
                         .open = [] { g_openDlgWithName(route::UIArenaMain, {}, Layer::_view); },
                         .opens = []() -> const RouteName& { return route::UIArenaMain; }}};

void showWinners() {
    g_openDlgWithName(route::UIArenaHighWiner);
}
const RegisterCacheSubscriber localWinners{[] { return ArenaHighCache::current().winnersDue.connect(showWinners); }};
const RegisterCacheSubscriber zoneWinners{[] { return ZoneChampion::current().winnersDue.connect(showWinners); }};

const RegisterMessageReaction<arena::MSG_ARENA_CHAMP_GUESS_AWARD_RESP> localPayOut{
    [](const arena::MSG_ARENA_CHAMP_GUESS_AWARD_RESP& payOut) { g_award(payOut.award()); }};
const RegisterMessageReaction<zone::MSG_ZONE_CHAMP_GUESS_AWARD_RESP> zonePayOut{
    [](const zone::MSG_ZONE_CHAMP_GUESS_AWARD_RESP& payOut) { g_award(payOut.award()); }};

}  // namespace
}  // namespace tarn
