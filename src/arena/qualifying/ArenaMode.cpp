/*
 * Supplies what an arena challenge does differently in battle: its description, the condition for
 * skipping and its result screen.
 */
#include "arena/qualifying/ArenaMode.h"

#include "arena/rules/QualifyingRules.h"
#include "battle/BattleHost.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/arena.h"

namespace tarn {
namespace {
constexpr TextId kSkipLocked{1105};
}  // namespace

std::string ArenaMode::description(const Battle& battle, BattleEnding) const {
    return enemyName(battle);
}

void ArenaMode::onSkip(BattleHost& host) {
    // Returning here leaves the battle running, as the base class's skip is not reached.
    if (!maySkipBattles(g_player.rank_atk_count)) return g_showTipsById(kSkipLocked);
    BattleMode::onSkip(host);
}

void ArenaMode::showResult(const Battle& battle, BattleEnding ending) {
    g_openDlgWithNameMore(route::UIArenaEnd, resultOf(battle, ending));
}

}  // namespace tarn
