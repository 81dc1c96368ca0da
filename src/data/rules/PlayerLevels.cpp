/*
 * Applies experience level by level and checks a fast battle's yield against the level's cap, both
 * from TAB_RoleExp.
 */
#include "data/rules/PlayerLevels.h"

#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/tables/PlayerTables.h"

namespace tarn {

LevelProgress gainExperience(LevelProgress progress, int64_t gain) {
    progress.exp += gain;
    for (const int top = g_tab<TAB_RoleExp>().count(); progress.level < top; ++progress.level) {
        const int64_t needed = g_tab<TAB_RoleExp>(progress.level)->Exp;
        // Exactly the needed amount crosses the level and leaves 0.
        if (progress.exp < needed) break;
        progress.exp -= needed;
    }
    return progress;
}

bool fastBattleOverflowsRisk(int playerLevel, int64_t riskHeld, int idleDropId) {
    const int64_t gain = kFastBattleMinutes * dropAmountOf(idleDropId, itemId::kRiskValue, DropAmount::Most);
    // Filling the cap exactly is no overflow: with a limit of 1000 and a gain of 240, 760 held
    // passes and 761 does not.
    return riskHeld > g_tab<TAB_RoleExp>(playerLevel)->RiskValueLimit - gain;
}

}  // namespace tarn
