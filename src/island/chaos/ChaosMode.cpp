/*
 * Ties one race and level to a battle: the table row supplies the preview, the enemy's name and
 * the description, while challenge and readReply handle the exchange with the server. The row is
 * looked up anew each time, and each user has its own answer for a missing one.
 */
#include "island/chaos/ChaosMode.h"

#include "base/Format.h"
#include "battle/FightCache.h"
#include "data/Texts.h"
#include "net/Inbound.h"
#include "proto/chaos.pb.h"
#include "proto/lineup.pb.h"

namespace tarn {
namespace {
constexpr TextId kChallengeOf{179};
}  // namespace

RowRef<TAB_ChaosLevel> chaosLevelRow(int race, int level) {
    for (const TAB_ChaosLevel& row : g_tabSrc<TAB_ChaosLevel>()) {
        // The scan matches race and level, then fetches the row again by id to return a RowRef.
        // The first match wins.
        if (row.Race == race && row.Level == level) return g_tab<TAB_ChaosLevel>(row.id);
    }
    return {};
}

int ChaosMode::lineupType() const {
    return lineup::CHAOS;
}

std::optional<EnemyPreview> ChaosMode::enemyPreview() const {
    const auto row = chaosLevelRow(m_race, m_level);
    // A missing row gives a blank preview, not an absent one.
    if (!row) return EnemyPreview{};
    return EnemyPreview::ofStage(row->s_Name, row->Formationid, row->u_Monster, row->ShowCombat);
}

void ChaosMode::challenge(BattleHost&, const Lineup&) {
    chaos::MSG_CHAOS_BATTLE_REQ request;
    request.set_race(static_cast<uint32_t>(m_race));
    FightCache::challenge(*this, request);
}

BattleOutcome ChaosMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<chaos::MSG_CHAOS_BATTLE_RESP>();
    // Anything but a successful chaos reply is left to the base class.
    if (!fought) return BattleMode::readReply(reply);
    return BattleOutcome::of(*fought);
}

std::string ChaosMode::enemyName(const Battle& battle) const {
    const auto row = chaosLevelRow(m_race, m_level);
    return row ? std::string(row->s_Name) : BattleMode::enemyName(battle);
}

std::string ChaosMode::description(const Battle&, BattleEnding) const {
    const auto row = chaosLevelRow(m_race, m_level);
    return row ? formatText(g_getStrById(kChallengeOf), row->s_Name) : std::string();
}

}  // namespace tarn
