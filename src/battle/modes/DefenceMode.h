// The battle screen without a battle: it edits the main lineup or one that other players fight against.
#pragma once

#include "battle/BattleMode.h"

namespace tarn {

class DefenceMode final : public BattleMode {
public:
    explicit DefenceMode(int lineupType) : m_lineupType(lineupType) {}

    FightType type() const override { return FightType::LineupOnly; }
    int lineupType() const override { return m_lineupType; }

private:
    int m_lineupType;
};

}  // namespace tarn
