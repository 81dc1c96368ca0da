// A friendly battle with another player, played from the record that the player card has fetched:
//     playBattle(std::make_shared<SparMode>(), {getBattleData(reply.data())});
// Nothing is won or lost; the common result screens show how it went.
#pragma once

#include "battle/BattleMode.h"

namespace tarn {

class SparMode final : public BattleMode {
public:
    FightType type() const override { return FightType::Spar; }

    /// Only a result that opens by itself has to say which battle it is of.
    std::string description(const Battle& battle, BattleEnding ending) const override {
        return ending == BattleEnding::InBackground ? enemyName(battle) : std::string();
    }
};

}  // namespace tarn
