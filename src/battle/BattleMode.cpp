/*
 * Holds the defaults that a battle mode falls back on: finishing through the host when the record
 * ends or is skipped, and opening the common result screen with arguments gathered from the
 * battle, the player and the overridable name and description.
 */
#include "battle/BattleMode.h"

#include "battle/BattleHost.h"
#include "data/tables/BattleTables.h"
#include "net/Inbound.h"
#include "screens/Navigation.h"

namespace tarn {

// Reached when a mode sends a challenge without overriding this; FightCache::settle then finds no
// record and reports the challenge as failed.
BattleOutcome BattleMode::readReply(const Inbound& reply) {
    fail("fight type {} cannot read a battle from message {}", static_cast<int>(type()), static_cast<int>(reply.id()));
}

void BattleMode::onRecordEnd(BattleHost& host) {
    host.finish();
}

bool BattleMode::offersSkip() const {
    const auto ground = g_tab<TAB_FightGround>(static_cast<int>(type()));
    // A fight type without a row offers the button at any level.
    return !ground || g_player.lv >= ground->JumpLv;
}

void BattleMode::onSkip(BattleHost& host) {
    host.finish();
}

void BattleMode::showResult(const Battle& battle, BattleEnding ending) {
    g_openDlgWithNameMore(battle.record->won() ? route::UIWin : route::UILose, resultOf(battle, ending));
}

route::BattleResultArgs BattleMode::resultOf(const Battle& battle, BattleEnding ending) const {
    return {.battleData = battle.record,
            .fight_des = description(battle, ending),
            .leftName = g_player.name,
            .rightName = enemyName(battle),
            .fight_type = static_cast<int>(type()),
            .award = battle.award,
            .appearanceData = m_appearance};
}

}  // namespace tarn
