// A battle against the guild's current boss, fought with the dungeon's own lineup. Played to its end it shows the
// dungeon's result screen; left before, the common victory or defeat screen.
#pragma once

#include <cstdint>

#include "battle/BattleMode.h"

namespace tarn {

class GuildBossMode final : public BattleMode {
public:
    explicit GuildBossMode(uint32_t chapter) : m_chapter(chapter) {}

    FightType type() const override { return FightType::GuildCopy; }
    int lineupType() const override;
    /// The boss's monsters, whose own power is the only one shown: the dungeon recommends none.
    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;

    std::string enemyName(const Battle& battle) const override;
    std::string description(const Battle& battle, BattleEnding ending) const override;
    void showResult(const Battle& battle, BattleEnding ending) override;

    uint32_t chapter() const { return m_chapter; }

private:
    uint32_t m_chapter;
};

/// Opens the battle screen on the boss; it returns to the dungeon.
void openGuildBossBattle(uint32_t chapter);

}  // namespace tarn
