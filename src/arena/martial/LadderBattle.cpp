#include "arena/martial/LadderBattle.h"

#include "arena/model/ZoneCache.h"
#include "battle/Battles.h"
#include "screens/Navigation.h"

namespace tarn {

route::LadderOpponent opponentOf(const PlayerBrief& entry) {
    return {.actorid = entry.actorid.value_or(0),
            .playerid = entry.playerid,
            .name = entry.name,
            .headid = entry.headid,
            .frameid = entry.frameid,
            .rank = entry.rank,
            .power = entry.power};
}

void MartialMode::showResult(const Battle& battle, BattleEnding /*ending*/) {
    // The mode lives as long as its battle, so the opponent is known however the battle ended.
    g_openDlgWithNameMore(route::UIMartialArtsWin,
                          {.battleData = battle.record, .award = battle.award, .fightdata = m_opponent});
}

void startLadderBattle(const route::LadderOpponent& opponent, const zone::MSG_ZONE_ARENA_BATTLE_RESP& reply) {
    ZoneCache::noteChallenge(reply.rank());
    playBattle(std::make_shared<MartialMode>(opponent), BattleOutcome::of(reply));
    g_closeDlgWithName(route::UIMartialArtsChallenge);
}

}  // namespace tarn
