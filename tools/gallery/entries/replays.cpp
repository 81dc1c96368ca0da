#include "screens/routes/replays.h"

#include <algorithm>
#include <functional>

#include "battle/stage/Stage.h"
#include "data/tables/SkillTables.h"
#include "engine/render/Textures.h"
#include "screens/routes/battle.h"
#include "screens/routes/login.h"
#include "simulator/SampleBattles.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// Plays up to the first action that `wanted` accepts; the picture is taken a second into it.
void replayUntil(Driver& driver, const sim::SampleBattle& battle,
                 const std::function<bool(const TAB_EffectPerfor&, const BattleAction&)>& wanted) {
    const auto viewer = g_openDlgWithName(route::UIFight, {getBattleData(sim::sampleBattle(battle))}, Layer::_view);
    const auto arrived = [&wanted, &cursor = viewer->get<Stage>("Stage").cursor()] {
        const auto performance = g_tab<TAB_EffectPerfor>(cursor ? cursor->action().performanceId() : 0);
        return performance && wanted(*performance, cursor->action());
    };
    while (viewer && !arrived()) driver.step(0.2);
}
void replayUntil(Driver& driver, const sim::SampleBattle& battle, bool (*wanted)(const TAB_EffectPerfor&)) {
    replayUntil(driver, battle, [wanted](const TAB_EffectPerfor& row, const BattleAction&) { return wanted(row); });
}

/// An action that takes hit points: a blow, not a heal.
bool landsABlow(const TAB_EffectPerfor&, const BattleAction& action) {
    return std::ranges::any_of(action.target, [](const BattleTarget& target) { return target.off_hp < 0; });
}

/// The battles below are taken as a skill lands.
const Exemption kSkillLight{"faint", "UIFight/Panel_stage/Panel_scene/Panel_field/Panel_heros",
                            "a skill's light passes over the figures' levels for a moment as it lands"};

const GalleryEntry fight{std::string(route::UIFight.className()),
                         Setting::Blank,
                         [](Driver& driver) {
                             replayUntil(driver, {.seed = 3, .fightType = 5000}, [](const TAB_EffectPerfor& row) {
                                 return row.ActionType == ActionKind::Skill && row.WhetherMove != DashRule::None;
                             });
                         },
                         {kSkillLight}};

/// Five against five, as many as a formation fields, zoomed in on an ultimate.
const GalleryEntry ultimate{
    "UIFight.ultimate",
    Setting::Blank,
    [](Driver& driver) {
        replayUntil(driver, {.seed = 8, .defenderPositions = {1, 3, 5, 7, 9}, .fightType = 1003},
                    [](const TAB_EffectPerfor& row) { return row.Dark && row.WhetherMove != DashRule::None; });
    },
    {kSkillLight}};

/// Two formations that put three figures in one lane, on the narrow plates of a crowded field, as the first blow lands.
const GalleryEntry crowded{
    "UIFight.crowded", Setting::Blank, [](Driver& driver) {
        replayUntil(
            driver,
            {.seed = 3, .attackerPositions = {2, 5, 7, 8, 9}, .defenderPositions = {2, 4, 5, 6, 8}, .fightType = 1001},
            landsABlow);
    }};

/// Every figure under six kinds of buff from the first blow on: five icons on the usual plates and on the narrow ones
/// of a field with three figures in a lane.
void showManyBuffs(Driver& driver, std::vector<int> enemies) {
    replayUntil(driver, {.seed = 8, .defenderPositions = std::move(enemies), .fightType = 1001},
                [](const TAB_EffectPerfor&) { return true; });
    std::vector<BattleBuff> buffs;
    std::set<int> types;
    for (const TAB_Buffer& row : g_tabSrc<TAB_Buffer>()) {
        if (buffs.size() == 6) break;
        if (row.BuffIcon == 0 || !Textures::current().hasPicture(fmt::format("buff_{}.png", row.BuffIcon))) continue;
        if (types.insert(row.Type).second) buffs.push_back({.configid = row.id, .layers = 1});
    }
    Stage& stage = *driver.find("UIFight/Stage").as<Stage>();
    for (int position = 1; position <= kFieldPositions; ++position) {
        if (const auto hero = stage.heroAt(position); hero && hero->isAlive()) hero->changeBuff(buffs);
    }
}

// Taken once the words of the new buffs have come and gone.
const GalleryEntry buffs{"UIFight.buffs", Setting::Blank,
                         [](Driver& driver) {
                             showManyBuffs(driver, {1, 3, 5, 7, 9});
                         },
                         3};
const GalleryEntry crowdedBuffs{"UIFight.buffs_crowded", Setting::Blank,
                                [](Driver& driver) {
                                    showManyBuffs(driver, {1, 2, 3, 5, 8});
                                },
                                3};

/// A stage's ground, with one enemy against a full lineup, as its first blow lands.
const GalleryEntry lone{"UIFight.lone", Setting::Blank, [](Driver& driver) {
                            replayUntil(driver, {.seed = 6, .defenderPositions = {2}, .fightType = 1001},
                                        [](const TAB_EffectPerfor&) { return true; });
                        }};

/// Five against five in different formations, at the first skill that dashes.
const GalleryEntry full{"UIFight.full", Setting::Blank, [](Driver& driver) {
                            replayUntil(driver, {.seed = 8, .defenderPositions = {1, 3, 5, 7, 9}, .fightType = 1001},
                                        [](const TAB_EffectPerfor& row) {
                                            return row.ActionType == ActionKind::Skill &&
                                                   row.WhetherMove != DashRule::None;
                                        });
                        }};

/// A figure 0.6 s into its fall, as its light leaves it.
const GalleryEntry fallen{"UIFight.fallen", Setting::Blank,
                          [](Driver& driver) {
                              const auto viewer = g_openDlgWithName(
                                  route::UIFight, {getBattleData(sim::sampleBattle({.seed = 3, .fightType = 1003}))},
                                  Layer::_view);
                              const auto falling = [&stage = viewer->get<Stage>("Stage")] {
                                  for (int position = 1; position <= kFieldPositions; ++position) {
                                      const Handle<Hero> hero = stage.heroAt(position);
                                      if (hero && hero->figure().isIn(Pose::Death)) return true;
                                  }
                                  return false;
                              };
                              while (viewer && !falling()) driver.step(0.05);
                              driver.wait(0.6);
                          },
                          0};

// ---- The battle reports ----

/// The hub at a tab, once its list has come.
void openReports(Driver& driver, int fighttype) {
    g_openDlgWithName(route::UIVideo, {.type = fighttype}, Layer::_view);
    driver.until("UIVideo/ListView_video/Cell_1/Panel_video");
}

const GalleryEntry reports{route::UIVideo, Setting::Veteran, [](Driver& driver) { openReports(driver, 0); }};
const GalleryEntry rankedReports{"UIVideo.ranked", Setting::Veteran, [](Driver& driver) { openReports(driver, 16); }};

/// The reports that the veteran has kept over his days, and one of this morning's, collected from the hub.
const GalleryEntry collected{route::UIVideoCollect, Setting::Veteran, [](Driver& driver) {
                                 // The first six of the cast's: those of the arena and the cup.
                                 driver.server().command("reports-collected 6");
                                 openReports(driver, 20);
                                 driver.tap("UIVideo/ListView_video/Cell_1/Panel_video/Button_collect");
                                 g_closeDlgWithName(route::UIVideo);
                                 driver.step();
                                 openReports(driver, 0);
                                 g_openDlgWithName(route::UIVideoCollect, {}, Layer::_view);
                                 driver.until("UIVideoCollect/ListView_video/Cell_3/Panel_video");
                                 driver.wait(3);  // the toast of the collect is gone
                             }};

const GalleryEntry own{route::UIVideoRecords, Setting::Veteran, [](Driver& driver) {
                           openReports(driver, 0);
                           g_openDlgWithName(route::UIVideoRecords, {}, Layer::_view);
                           driver.until("UIVideoRecords/ListView_video/Cell_1/Panel_video");
                       }};

const GalleryEntry share{route::UIVideoShareTips, Setting::Veteran, [](Driver& driver) {
                             openReports(driver, 0);
                             driver.tap("UIVideo/ListView_video/Cell_1/Panel_video/Button_share");
                         }};

// ---- The prologue ----

/// Played until `shown` is, a tenth of a second a frame, its stories read as they come.
void playPrologue(Driver& driver, std::string_view shown) {
    g_openDlgWithName(route::UITheFirst, {.battleId = 1}, Layer::_tips);
    for (double played = 0; played < 300 && !driver.isShown(shown); played += 0.1) {
        if (driver.isShown("UIGuideFirst/Panel_touch_2")) driver.tap("UIGuideFirst/Panel_touch_2");
        driver.step(0.1);
    }
    driver.until(shown, 0.1);
}

/// The first battle's first taunt, over the apprentice who throws the first blow.
const GalleryEntry prologue{std::string(route::UITheFirst.className()), Setting::Blank,
                            [](Driver& driver) { playPrologue(driver, "UITheFirst/Panel_left"); }, 0.3};
/// The second battle once it can be skipped, a moment into a blow.
const GalleryEntry prologueLate{"UITheFirst.skippable", Setting::Blank, [](Driver& driver) {
                                    playPrologue(driver, "UITheFirst/Button_jump");
                                    driver.wait(1.2);
                                }};

}  // namespace
}  // namespace tarn
