// A battle against the guild's current boss, fought with the dungeon's own lineup. Played to its end it shows the
// result screen of where it was begun, the dungeon's or the earlier board's; left before, the common victory or defeat
// screen.
#pragma once

#include <cstdint>

#include "battle/BattleMode.h"
#include "proto/battle.pb.h"

namespace tarn {

class GuildBossMode final : public BattleMode {
public:
    /// Where the battle was begun, which its end shows and leads back to.
    enum class From { Dungeon, EarlierBoard };

    explicit GuildBossMode(uint32_t chapter, From from = From::Dungeon) : m_chapter(chapter), m_from(from) {}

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
    From m_from;
    /// The reply's record, which the earlier board's result replays.
    battle::BattleData m_fought;
};

/// Opens the battle screen on the boss; it returns to where it was begun.
void openGuildBossBattle(uint32_t chapter, GuildBossMode::From from = GuildBossMode::From::Dungeon);

}  // namespace tarn
