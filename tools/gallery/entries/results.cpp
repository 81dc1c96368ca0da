#include "battle/playback/BattleRecord.h"
#include "battle/results/ChapterVictory.h"
#include "battle/results/ResultScreen.h"
#include "screens/routes/battle.h"
#include "simulator/SampleBattles.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

route::BattleResultArgs sampleResult(int fightType, const std::vector<std::pair<int, int>>& goods = {}) {
    const BattleRecordPtr record = getBattleData(sim::sampleBattle({.seed = 2}));
    route::BattleResultArgs result{.battleData = record,
                                   .fight_des = "挑战：迷雾森林 第三层",
                                   .leftName = record->atk.name,
                                   .rightName = record->def.name,
                                   .fight_type = fightType};
    for (const auto& [id, count] : goods) {
        item::Award& award = result.award.emplace_back();
        award.set_configid(id);
        award.set_count(count);
    }
    return result;
}

const GalleryEntry win{std::string(route::UIWin.className()),
                       Setting::InGame,
                       [](Driver& driver) {
                           driver.server().command("set levelid 11");
                           driver.server().command("grant 8004 20");
                           driver.step();
                           const auto result = sampleResult(
                               1001, {{8001, 12800}, {8002, 20}, {8005, 3600}, {1001, 15}, {1400101, 1}, {1002, 2}});
                           g_openDlgWithNameMore(route::UIWin, asChapterVictory(result));
                       },
                       {atItsOwnLevel("the newcomer has just passed the stage after his, the first of a new area")}};

const GalleryEntry winWithoutMvp{
    "UIWin.dungeon", Setting::InGame, [](Driver&) {
        g_openDlgWithNameMore(route::UIWin, sampleResult(3000, {{8001, 50000}, {1001, 30}}));
    }};

const GalleryEntry winWithoutRewards{"UIWin.spar", Setting::InGame,
                                     [](Driver&) { g_openDlgWithNameMore(route::UIWin, sampleResult(100)); }};

const GalleryEntry lose{route::UILose, Setting::InGame,
                        [](Driver&) { g_openDlgWithNameMore(route::UILose, sampleResult(1001)); }};

const GalleryEntry statistics{route::UIFightData, Setting::InGame, [](Driver&) {
                                  route::FightDataArgs args = statisticsOf(sampleResult(100));
                                  args.leftWon = true;
                                  g_openDlgWithName(route::UIFightData, args);
                              }};

}  // namespace
}  // namespace tarn
