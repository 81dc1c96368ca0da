// The extreme trial's battle: one boss of the current chapter, fought with the trial's own lineup. The result leads
// back to the activity screen that the challenge came from.
#pragma once

#include <cstdint>
#include <string>

#include "battle/BattleMode.h"

namespace tarn {

class TrialMode final : public BattleMode {
public:
    /// `boss` from 1 to 3; `enemy` the boss's name.
    TrialMode(uint32_t boss, std::string enemy) : m_boss(boss), m_enemy(std::move(enemy)) {}

    FightType type() const override { return FightType::AwakeningTrial; }
    int lineupType() const override;

    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;

    std::string enemyName(const Battle& battle) const override;
    /// A win shows its rewards, a loss the common defeat screen.
    void showResult(const Battle& battle, BattleEnding ending) override;

    uint32_t boss() const { return m_boss; }

private:
    uint32_t m_boss;
    std::string m_enemy;
};

}  // namespace tarn
