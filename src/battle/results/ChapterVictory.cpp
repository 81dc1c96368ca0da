/*
 * Completes the arguments of a victory screen from the player's progress. asChapterVictory() fills
 * in the hint and the button text at once, but hands over openFollowUps() as the action for
 * leaving. That function reads the progress again when it runs.
 */
#include "battle/results/ChapterVictory.h"

#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Campaign.h"
#include "data/rules/Drops.h"
#include "data/tables/ItemTables.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {

constexpr TextId kStagesToReward{1820};
constexpr TextId kRewardReached{1821};
constexpr TextId kToNewArea{1882};

bool isInNewArea() {
    return g_tab<TAB_Level>(g_player.levelid) && beginsArea(static_cast<int>(g_player.levelid));
}

std::optional<std::string> extraRewardHint() {
    // A missing link, be it the stage, its drop rows or the item, means no hint.
    const auto stage = nextExtraReward(static_cast<int>(g_player.exta_award_levelid));
    if (!stage) return std::nullopt;
    const List<TAB_Drop> drop = dropRows(stage->ExtraDropid);
    if (drop.empty()) return std::nullopt;
    // The last row of the drop names the reward.
    const auto item = g_tab<TAB_Item>(drop.back().DropItemID);
    if (!item) return std::nullopt;

    // Testing this first keeps the difference below above 0: at level 17 with the reward at 20,
    // the hint says 3.
    if (g_player.levelid >= stage->id) return formatText(g_getStrById(kRewardReached), item->s_Name);
    return formatText(g_getStrById(kStagesToReward), stage->id - g_player.levelid, item->s_Name);
}

void openFollowUps() {
    g_openDlgWithName(route::UIHookExp, {}, Layer::_view);
    HomeSignals::current().stageWon.emit();
    if (isInNewArea()) g_openDlgWithName(route::UIMap, {.needGuide = true});
}

}  // namespace

route::BattleResultArgs asChapterVictory(route::BattleResultArgs result) {
    result.hint = extraRewardHint();
    if (isInNewArea()) result.sureText = kToNewArea;
    result.onLeave = openFollowUps;
    return result;
}

}  // namespace tarn
