// A difficulty of a daily dungeon, fought with the main lineup. The battle screen goes back to the dungeons on the
// kind that was shown.
#pragma once

#include "battle/BattleMode.h"

namespace tarn {

struct TAB_Instance;

class DailyMode final : public BattleMode {
public:
    explicit DailyMode(int level) : m_level(level) {}

    FightType type() const override { return FightType::DailyInstance; }
    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;
    std::string description(const Battle& battle, BattleEnding ending) const override;

private:
    /// A row of TAB_Instance.
    int m_level;
};

/// The battle screen on a difficulty, back to the kind's page when it closes.
void openDungeonBattle(const TAB_Instance& level);

}  // namespace tarn
