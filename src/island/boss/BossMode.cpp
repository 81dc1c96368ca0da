/*
 * Connects the dimension boss to the general battle flow. challenge() sends the request,
 * readReply() takes the place and damage out of the answer and keeps them in the mode, and
 * showResult() hands them to the result dialog together with the battle's record. The figures are
 * all zero until a successful reply has been read, so showResult() relies on readReply() having
 * run first.
 */
#include "island/boss/BossMode.h"

#include "battle/FightCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/HeroTables.h"
#include "data/tables/IslandTables.h"
#include "net/Inbound.h"
#include "proto/dimensional.pb.h"
#include "proto/lineup.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/island.h"

namespace tarn {

// The name is empty when the boss has no row, the row has no monsters, or its first monster is
// unknown. The count is tested before front(), which needs at least one entry.
std::string bossName(int bossindex) {
    const auto row = g_tab<TAB_BossLevel>(bossindex);
    if (!row || row->u_Monster.count() == 0) return {};
    const auto monster = g_tab<TAB_Monster>(row->u_Monster.front().id);
    return monster ? std::string(monster->s_Name) : std::string();
}

int BossMode::lineupType() const {
    return lineup::DIMAENSIONAL;
}

// The enemy's name stays empty until the battle names it.
std::optional<EnemyPreview> BossMode::enemyPreview() const {
    const auto row = g_tab<TAB_BossLevel>(m_bossindex);
    // An unknown boss gives a blank preview, not an absent one.
    if (!row) return EnemyPreview{};
    EnemyPreview preview = EnemyPreview::ofStage({}, row->Formationid, row->u_Monster);
    preview.name.clear();
    return preview;
}

void BossMode::challenge(BattleHost&, const Lineup&) {
    FightCache::challenge(*this, msg::MSGID_DIMENSIONAL_ACK_REQ);
}

BattleOutcome BossMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<dimensional::MSG_DIMENSIONAL_ACK_RESP>();
    // A refusal or any other reply is left to the base class, and the figures stay as they were.
    if (!fought) return BattleMode::readReply(reply);
    m_figures = {.rank = fought->rank(), .curhurt = fought->curhurt(), .sumhurt = fought->sumhurt()};
    return BattleOutcome::of(*fought);
}

// Won or lost, on screen or not, the result is the boss's own.
void BossMode::showResult(const Battle& battle, BattleEnding) {
    g_openDlgWithName(route::UIReverseEnd, {.award = battle.award,
                                            .leftName = g_player.name,
                                            .rightName = battle.record->def.name,
                                            .rank = m_figures.rank,
                                            .curhurt = m_figures.curhurt,
                                            .sumhurt = m_figures.sumhurt,
                                            .battledata = battle.record});
}

}  // namespace tarn
