/*
 * Carries a guild boss fight through the battle hooks: the preview, the request, the reply and the
 * result. The preview follows the boss level in the guild cache, while the name and the dungeon's
 * result use the chapter given at construction; opened on chapter 3 with the boss now at 4, it
 * previews 4 and names 3. The reply's battle data is kept in the mode, so reading the reply must
 * come before showing the result.
 */
#include "guild/boss/GuildBossMode.h"

#include "base/Format.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/tables/GuildBattleTables.h"
#include "net/Inbound.h"
#include "proto/faction.pb.h"
#include "proto/lineup.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"

namespace tarn {
namespace {
constexpr TextId kChallenge{179};

/// The row of the guild's current boss, which the battle screen shows whatever chapter the mode was opened on.
RowRef<TAB_GuildLevel> currentBoss() {
    return g_tab<TAB_GuildLevel>(static_cast<int>(GuildCache::bossLevel()));
}
}  // namespace

int GuildBossMode::lineupType() const {
    return lineup::FACTIONLEVEL;
}

std::optional<EnemyPreview> GuildBossMode::enemyPreview() const {
    const auto boss = currentBoss();
    // An empty preview, not nullopt, when the table has no row for the boss level.
    if (!boss) return EnemyPreview{};
    return EnemyPreview::ofStage(boss->s_Name, boss->Formationid, boss->u_Monster);
}

void GuildBossMode::challenge(BattleHost&, const Lineup&) {
    // The server fights with the saved lineup; the request carries nothing.
    FightCache::challenge(*this, faction::MSG_FACTION_LEVEL_REQ());
}

// Any reply other than a successful one of this fight goes to the base mode, and the data kept
// from before stays unchanged.
BattleOutcome GuildBossMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<faction::MSG_FACTION_LEVEL_RESP>();
    if (!fought) return BattleMode::readReply(reply);
    m_fought = fought->data();
    return BattleOutcome::of(*fought);
}

std::string GuildBossMode::enemyName(const Battle& battle) const {
    const auto boss = g_tab<TAB_GuildLevel>(static_cast<int>(m_chapter));
    return boss ? std::string(boss->s_Name) : BattleMode::enemyName(battle);
}

std::string GuildBossMode::description(const Battle& battle, BattleEnding) const {
    return formatText(g_getStrById(kChallenge), enemyName(battle));
}

void GuildBossMode::showResult(const Battle& battle, BattleEnding ending) {
    // Tested first, so a battle left early gets the common screen wherever it was begun.
    if (ending == BattleEnding::InBackground) return BattleMode::showResult(battle, ending);
    if (m_from == From::EarlierBoard) {
        const route::GuildBattleEndArgs args{.battles = {m_fought}, .fightDes = enemyName(battle)};
        g_openDlgWithName(battle.record->won() ? route::UIGuildWin : route::UIGuildFail, args);
        return;
    }
    g_openDlgWithName(
        route::UIGuildCopiesEnd,
        {.battleData = battle.record, .notes = battle.record->notes, .award = battle.award, .leveleid = m_chapter});
}

void openGuildBossBattle(uint32_t chapter, GuildBossMode::From from) {
    const bool earlier = from == GuildBossMode::From::EarlierBoard;
    // Only the flag is captured, so the way back does not depend on the mode object.
    openBattle({.mode = std::make_shared<GuildBossMode>(chapter, from), .onReturn = [earlier] {
                    if (earlier) {
                        g_openDlgWithName(route::UIGuildMatch, {}, Layer::_view);
                    } else {
                        g_openDlgWithName(route::UIGuildCopies, {}, Layer::_view);
                    }
                }});
}

}  // namespace tarn
