/*
 * Stages the ends of battles: victories, a defeat and the statistics behind a victory. The battles
 * are simulated from a fixed seed, so a picture does not hang on chance. sampleResult makes the
 * data, the defeat swaps in the record of lostRecord, and endOn brings the client to the battle's
 * end and opens the result there. The record, not the entry, decides between UIWin and UILose.
 */
#include "battle/playback/BattleRecord.h"
#include "battle/results/ChapterVictory.h"
#include "battle/results/ResultScreen.h"
#include "screens/routes/adventure.h"
#include "screens/routes/battle.h"
#include "screens/routes/idle.h"
#include "simulator/SampleBattles.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Endings.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

// With no goods the award list stays empty, as the spar needs; {{8001, 50000}, {1001, 30}} gives
// two awards in that order. Both sides' names come from the simulated record.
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

/// A defeat: the sample lineup, far below its foes.
BattleRecordPtr lostRecord() {
    BattleRecordPtr record = getBattleData(sim::sampleBattle({.seed = 2, .attackerLevel = 20, .defenderLevel = 90}));
    // The defeat's entry rests on this: should a change to the simulator let level 20 beat level
    // 90, endOn would open the victory instead, so it fails here with the cause.
    if (record->won()) fail("the sample lineup wins even so");
    return record;
}

/// The victory or defeat at the end of its battle; the chapter's battle from the idle screen's challenge, through the
/// sortie.
void endOn(Driver& driver, route::BattleResultArgs result, bool chapterVictory = false) {
    const auto type = static_cast<FightType>(result.fight_type);
    // Only a chapter battle is reached through the bar here; an entry for another type makes its
    // own way first, as the dungeon's does.
    if (type == FightType::Chapter) throughTheBar(driver, route::UIHook);
    const bool won = result.battleData->won();
    endBattleOn(
        driver, type, result.battleData,
        [result, won, chapterVictory] {
            // A defeat leaves before chapterVictory is looked at, so the flag matters only for a
            // won record. The captures are copies, so the callback does not lean on endOn's
            // locals.
            if (!won) return void(g_openDlgWithNameMore(route::UILose, result));
            g_openDlgWithNameMore(route::UIWin, chapterVictory ? asChapterVictory(result) : result);
        },
        won ? route::UIWin.className() : route::UILose.className());
}

const GalleryEntry win{
    std::string(route::UIWin.className()),
    Setting::InGame,
    [](Driver& driver) {
        driver.server().command("set levelid 11");
        driver.server().command("grant 8004 20");
        driver.step();
        endOn(driver,
              sampleResult(1001, {{8001, 12800}, {8002, 20}, {8005, 3600}, {1001, 15}, {1400101, 1}, {1002, 2}}), true);
    },
    {atItsOwnLevel("the newcomer has just passed the stage after his, the first of a new area")}};

/// Fought from the daily dungeons, which the adventure's tab leads to.
const GalleryEntry winWithoutMvp{"UIWin.dungeon", Setting::InGame, [](Driver& driver) {
                                     throughTheBar(driver, route::UIAdventure);
                                     driver.tap("UIAdventure/Panel_Tran_1");
                                     driver.until("UIAdventureDaily");
                                     endOn(driver, sampleResult(3000, {{8001, 50000}, {1001, 30}}));
                                 }};

const GalleryEntry winWithoutRewards{
    "UIWin.spar",
    Setting::InGame,
    [](Driver& driver) { endOn(driver, sampleResult(100)); },
    {{kReached, "UIWin",
      "a spar begins from a player's card, which closes as the battle begins, with the chat it was opened from: its "
      "result stands over the city beneath them"}}};

const GalleryEntry lose{route::UILose, Setting::InGame, [](Driver& driver) {
                            route::BattleResultArgs result = sampleResult(1001);
                            // Replaced before endOn, which asks this record who won to choose the
                            // screen.
                            result.battleData = lostRecord();
                            endOn(driver, result);
                        }};

/// From the victory's button, as a player asks for them.
const GalleryEntry statistics{route::UIFightData, Setting::InGame, [](Driver& driver) {
                                  // Plays the spar's entry whole and goes on from its victory, so
                                  // a change to that entry changes this picture too.
                                  winWithoutRewards.show(driver);
                                  driver.tap("UIWin/Button_data");
                                  driver.until("UIFightData");
                              }};

}  // namespace
}  // namespace tarn
