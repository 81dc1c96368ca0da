// A friendly battle with another player, played from the record that the player card has fetched:
//     playBattle(std::make_shared<SparMode>(), {getBattleData(reply.data())});
// Nothing is won or lost; the common result screens show how it went. The developers' spar plays the same way as an
// arena challenge: std::make_shared<SparMode>(FightType::Arena).
#pragma once

#include "battle/BattleMode.h"

namespace tarn {

class SparMode final : public BattleMode {
public:
    explicit SparMode(FightType type = FightType::Spar) : m_type(type) {}

    FightType type() const override { return m_type; }

    /// Only a result that opens by itself has to say which battle it is of.
    std::string description(const Battle& battle, BattleEnding ending) const override {
        return ending == BattleEnding::InBackground ? enemyName(battle) : std::string();
    }

private:
    FightType m_type;
};

}  // namespace tarn
