/*
 * Carries one seat's challenge through a battle: the preview from the seat's table row, the
 * request with seat, count and lineup, the reply turned into an outcome, and the result screen's
 * arguments. The rules that may stop a challenge stand apart as a plain function that takes every
 * value, the time included, from its caller.
 */
#include "adventure/temple/TempleMode.h"

#include "battle/FightCache.h"
#include "data/tables/AdventureTables.h"
#include "net/Inbound.h"
#include "proto/temple.pb.h"

namespace tarn {

std::optional<EnemyPreview> TempleMode::enemyPreview() const {
    const auto seat = g_tab<TAB_Temple>(m_pos);
    if (!seat) return std::nullopt;
    EnemyPreview preview =
        EnemyPreview::ofStage(seat->s_Name, seat->Formationid, seat->u_Monster, seat->FightValueRecommend);
    // Replaces the table's name, so the preview names the seat's present holder.
    preview.name = m_rightname;
    return preview;
}

void TempleMode::challenge(BattleHost&, const Lineup& lineup) {
    temple::MSG_TEMPLE_CHALLENGE_REQ request;
    request.set_pos(static_cast<uint32_t>(m_pos));
    request.set_evolutioncount(static_cast<uint32_t>(m_count));
    request.set_linetype(static_cast<uint32_t>(lineup.formationid));
    FightCache::challenge(*this, request);
}

BattleOutcome TempleMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<temple::MSG_TEMPLE_CHALLENGE_RESP>();
    // Anything but a successful challenge reply is left to the base class.
    if (!fought) return BattleMode::readReply(reply);
    // The seat brings no items: the title comes as an appearance of its own.
    return {getBattleData(fought->data()), {}};
}

route::BattleResultArgs TempleMode::resultOf(const Battle& battle, BattleEnding ending) const {
    route::BattleResultArgs args = BattleMode::resultOf(battle, ending);
    // Only the battle screen hears of the title; a battle that ended without it presents none.
    if (ending == BattleEnding::InBackground) args.appearanceData.reset();
    return args;
}

// The first refusal that applies wins, so a player who is both cooling down and without a count
// hears of the cooldown.
TempleRefusal checkTempleChallenge(int rank, int needArena, int64_t failedAt, int cooldown, int64_t now,
                                   std::optional<int> count) {
    if (rank > needArena) return TempleRefusal::Rank;
    // The seat opens at the exact second: failed at 1000 with a cooldown of 600, it refuses at
    // 1599 and allows at 1600.
    if (failedAt + cooldown > now) return TempleRefusal::Cooldown;
    if (!count) return TempleRefusal::NoCount;
    return TempleRefusal::None;
}

}  // namespace tarn
