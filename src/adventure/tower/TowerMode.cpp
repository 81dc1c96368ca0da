/*
 * Supplies the tower's side of a battle: which floor is fought, what enemy is previewed, what
 * request goes out and how its reply and result are shown. `floor` is the shared source for the
 * preview and the description, following the player's progress until `challenge` pins a number in
 * `m_floor`. Replies and results that need no tower treatment are handed on to `BattleMode`.
 * `openTowerBattle` starts each battle screen with a fresh mode, hence with no pinned floor.
 */
#include "adventure/tower/TowerMode.h"

#include "base/Format.h"
#include "battle/BattleHost.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "battle/overlay/UICombat.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/tables/TrialTables.h"
#include "net/Inbound.h"
#include "proto/lineup.pb.h"
#include "proto/player.pb.h"
#include "proto/tower.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/idle.h"

namespace tarn {
namespace {
constexpr TextId kChallenge{179};
constexpr TextId kFloor{4761};  // 360 is the item tooltip's owned label
}  // namespace

std::string towerFloorName(const TextValue& floor) {
    return formatText(g_getStrById(kFloor), floor);
}

int TowerMode::lineupType() const {
    return lineup::TOWER;
}

int TowerMode::floor() const {
    // With 12 floors cleared and nothing sent, this gives 13. Once 13 has been challenged it stays
    // 13, even after a win raises the progress to 13.
    return m_floor.value_or(static_cast<int>(g_player.tower_process) + 1);
}

std::optional<EnemyPreview> TowerMode::enemyPreview() const {
    const auto row = g_tab<TAB_ClimbTower>(floor());
    // Past the last floor the table has no row, and the screen gets no preview.
    if (!row) return std::nullopt;
    return EnemyPreview::ofStage(towerFloorName(row->s_Name), row->Formationid, row->u_Monster,
                                 row->FightValueRecommend);
}

void TowerMode::challenge(BattleHost&, const Lineup&) {
    // Pinned before the request leaves, so that a reply cannot change the progress first. Each
    // further challenge with the same mode pins anew from the current progress.
    m_floor = static_cast<int>(g_player.tower_process) + 1;
    // The server fights the next floor with the saved lineup; the request names neither.
    FightCache::challenge(*this, tower::MSG_TOWER_CHALLENGE_REQ());
}

BattleOutcome TowerMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<tower::MSG_TOWER_CHALLENGE_RESP>();
    if (!fought) return BattleMode::readReply(reply);
    return BattleOutcome::of(*fought);
}

std::string TowerMode::description(const Battle&, BattleEnding) const {
    return formatText(g_getStrById(kChallenge), towerFloorName(floor()));
}

void TowerMode::onPlaybackBegun(BattleHost& host) {
    host.combat().showRewardsButton(
        [] { g_openDlgWithName(route::UIChapterRewardBox, {.Type = player::PT_Tower}, Layer::_view); },
        {.predicate = [] { return PlayerCache::reddotPlanPass(player::PT_Tower); }});
}

void TowerMode::showResult(const Battle& battle, BattleEnding ending) {
    // The test of the ending comes first, so `record` is read only for a battle that ended on the
    // screen. Losses go to the common result as well.
    if (ending == BattleEnding::OnScreen && battle.record->won())
        return void(g_openDlgWithNameMore(route::UITowerEnd, resultOf(battle, ending)));
    BattleMode::showResult(battle, ending);
}

void openTowerBattle(bool backToTower, bool challengeAtOnce) {
    route::LineArgs args{.mode = std::make_shared<TowerMode>(), .challengeAtOnce = challengeAtOnce};
    // Without `backToTower` the callback stays unset, and closing the battle opens nothing from
    // here.
    if (backToTower) args.onReturn = [] { g_openDlgWithName(route::UITower, {}, Layer::_view); };
    openBattle(std::move(args));
}

}  // namespace tarn
