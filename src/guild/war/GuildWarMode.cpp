/*
 * Supplies the names for a guild war battle and chooses its closing screen, looking first at how
 * it ended and then at who won.
 */
#include "guild/war/GuildWarMode.h"

#include "screens/Navigation.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {

std::string GuildWarMode::enemyName(const Battle& battle) const {
    // A fort name given at construction goes before the base's name; an empty one falls back to
    // it.
    return m_fort.empty() ? BattleMode::enemyName(battle) : m_fort;
}

std::string GuildWarMode::description(const Battle& battle, BattleEnding) const {
    return battle.record->def.name;
}

void GuildWarMode::showResult(const Battle& battle, BattleEnding ending) {
    // Tested before the outcome, so neither popup opens here for such an ending.
    if (ending == BattleEnding::InBackground) return BattleMode::showResult(battle, ending);
    if (battle.record->won()) {
        g_openDlgWithNameMore(route::UIGuildWarWin, resultOf(battle, ending));
        return;
    }
    AwardList awards;
    for (const item::Award& award : battle.award) *awards.Add() = award;
    g_openDlgWithNameMore(route::UIReward, {toRewards(awards)});
}

}  // namespace tarn
