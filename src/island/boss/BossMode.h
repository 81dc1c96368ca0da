// A battle against the dimension boss with its own lineup. The reply's place and damage are kept with the battle, so
// that its result shows them whether the battle ends on screen, after the player left and came back, or while no
// screen shows it.
#pragma once

#include "battle/BattleMode.h"

namespace tarn {

class BossMode final : public BattleMode {
public:
    explicit BossMode(int bossindex) : m_bossindex(bossindex) {}

    FightType type() const override { return FightType::DimensionBoss; }
    int lineupType() const override;
    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;
    void showResult(const Battle& battle, BattleEnding ending) override;

    struct Figures {
        int64_t rank = 0;
        int64_t curhurt = 0;
        int64_t sumhurt = 0;
    };
    const Figures& figures() const { return m_figures; }

private:
    int m_bossindex;
    Figures m_figures;
};

/// The boss's name: its row's first monster.
std::string bossName(int bossindex);

}  // namespace tarn
