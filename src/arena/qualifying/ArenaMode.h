// A challenge of the qualifying arena, played from the record of its reply. Its result is the arena's own, with both
// scores, whether it is watched to its end or ends in the background.
#pragma once

#include "battle/BattleMode.h"

namespace tarn {

class ArenaMode final : public BattleMode {
public:
    FightType type() const override { return FightType::Arena; }
    std::string description(const Battle& battle, BattleEnding ending) const override;
    /// Only from the attacks that unlock skipping; before them a toast says how many.
    void onSkip(BattleHost& host) override;
    void showResult(const Battle& battle, BattleEnding ending) override;
};

}  // namespace tarn
