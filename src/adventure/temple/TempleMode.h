// A challenge of a temple seat with the main lineup, for the count of the player's choice. Its victory presents the
// title that the seat brings, if the server grants it.
#pragma once

#include <string>

#include "battle/BattleMode.h"

namespace tarn {

class TempleMode final : public BattleMode {
public:
    TempleMode(int pos, int count, std::string rightname)
        : m_pos(pos), m_count(count), m_rightname(std::move(rightname)) {}

    FightType type() const override { return FightType::Temple; }
    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;
    std::string enemyName(const Battle&) const override { return m_rightname; }
    std::string description(const Battle&, BattleEnding) const override { return m_rightname; }

protected:
    route::BattleResultArgs resultOf(const Battle& battle, BattleEnding ending) const override;

private:
    int m_pos;
    int m_count;
    /// The holder's name, or the seat's while none holds it.
    std::string m_rightname;
};

/// The challenge's rules, apart from the screen: what stops it before the lineup opens.
enum class TempleRefusal { None, Rank, Cooldown, NoCount };
/// `rank` 0 means none; times are the server's, in seconds.
TempleRefusal checkTempleChallenge(int rank, int needArena, int64_t failedAt, int cooldown, int64_t now,
                                   std::optional<int> count);

}  // namespace tarn
