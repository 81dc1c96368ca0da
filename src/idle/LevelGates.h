// The buttons of the idle screens that open with the player's level.
#pragma once

#include "cache/PlayerRecord.h"
#include "data/tables/UnlockTables.h"
#include "screens/Toasts.h"

namespace tarn {

/// Rows of TAB_Source.
enum class Gate {
    Dispatch = 11,
    FastBattle = 15,
    StageRanking = 26,
    Missions = 37,
    Milestones = 69,
    PowerGuide = 70,
    WorldLevel = 71,
    Chest = 76
};

inline constexpr TextId kOpensAtLevel{7};

inline int levelOf(Gate gate) {
    return g_tab<TAB_Source>(static_cast<int>(gate))->NeedPlayerLv;
}

inline bool isOpen(Gate gate) {
    return g_player.lv >= levelOf(gate);
}

/// A closed gate toasts its level.
inline bool passOrToast(Gate gate, TextId refusal = kOpensAtLevel) {
    if (!isOpen(gate)) g_showTipsById(refusal, {levelOf(gate)});
    return isOpen(gate);
}

}  // namespace tarn
