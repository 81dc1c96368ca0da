// A ladder challenge, from its reply to its result: the hub and the opponent's detail both start it, and the battle
// screen shows it, in front or in the background.
#pragma once

#include "arena/model/Briefs.h"
#include "battle/BattleMode.h"
#include "proto/zone.pb.h"
#include "screens/routes/ladder.h"

namespace tarn {

/// What the martial arena keeps of an entry of the ladder.
route::LadderOpponent opponentOf(const PlayerBrief& entry);

class MartialMode final : public BattleMode {
public:
    explicit MartialMode(route::LadderOpponent opponent) : m_opponent(std::move(opponent)) {}

    FightType type() const override { return FightType::MartialArena; }
    int lineupType() const override { return lineup::ZONEARENA; }
    /// Won or lost, the ladder's own result screen, with the rewards that the challenge reply listed.
    void showResult(const Battle& battle, BattleEnding ending) override;

    const route::LadderOpponent& opponent() const { return m_opponent; }

private:
    route::LadderOpponent m_opponent;
};

/// After a successful challenge: the ladder takes the new rank and one attempt fewer, and the battle plays.
void startLadderBattle(const route::LadderOpponent& opponent, const zone::MSG_ZONE_ARENA_BATTLE_RESP& reply);

}  // namespace tarn
