// A guild war battle, whose record the challenge's reply brings: a win ends on the war's victory screen, a loss on the
// reward popup with what it still paid.
#pragma once

#include <string>

#include "battle/BattleMode.h"

namespace tarn {

class GuildWarMode final : public BattleMode {
public:
    explicit GuildWarMode(std::string fort) : m_fort(std::move(fort)) {}

    FightType type() const override { return FightType::GuildWar; }
    std::string enemyName(const Battle& battle) const override;
    /// The defender, as the record names it.
    std::string description(const Battle& battle, BattleEnding ending) const override;
    void showResult(const Battle& battle, BattleEnding ending) override;

private:
    std::string m_fort;
};

}  // namespace tarn
