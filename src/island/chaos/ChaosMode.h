// A challenge of a chaos realm's next level with the realm's own lineup. The request names the race only: the server
// fights the race's next level, which the mode keeps for its preview and its result.
#pragma once

#include "battle/BattleMode.h"
#include "data/Table.h"
#include "data/tables/IslandTables.h"

namespace tarn {

/// The row of a realm's level; empty when the table has none.
RowRef<TAB_ChaosLevel> chaosLevelRow(int race, int level);

class ChaosMode final : public BattleMode {
public:
    ChaosMode(int race, int level) : m_race(race), m_level(level) {}

    FightType type() const override { return FightType::ChaosRealm; }
    int lineupType() const override;
    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;
    std::string enemyName(const Battle& battle) const override;
    std::string description(const Battle& battle, BattleEnding ending) const override;

    int race() const { return m_race; }
    int level() const { return m_level; }

private:
    int m_race;
    int m_level;
};

}  // namespace tarn
