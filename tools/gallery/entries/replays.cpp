#include "battle/stage/Stage.h"
#include "localserver/battle/SampleBattles.h"
#include "screens/routes/battle.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// Plays up to the first action that `wanted` accepts; the picture is taken a second into it.
void replayUntil(Driver& driver, const server::SampleBattle& battle, bool (*wanted)(const TAB_EffectPerfor&)) {
    const auto viewer = g_openDlgWithName(route::UIFight, {getBattleData(server::sampleBattle(battle))}, Layer::_view);
    const auto arrived = [wanted, &cursor = viewer->get<Stage>("Stage").cursor()] {
        const auto performance = g_tab<TAB_EffectPerfor>(cursor ? cursor->action().performanceId() : 0);
        return performance && wanted(*performance);
    };
    while (viewer && !arrived()) driver.step(0.2);
}

const GalleryEntry fight{route::UIFight, Setting::Blank, [](Driver& driver) {
                             replayUntil(driver, {.seed = 3, .fightType = 5000}, [](const TAB_EffectPerfor& row) {
                                 return row.ActionType == ActionKind::Skill && row.WhetherMove != DashRule::None;
                             });
                         }};

const GalleryEntry ultimate{
    "UIFight.ultimate", Setting::Blank, [](Driver& driver) {
        replayUntil(driver, {.seed = 4, .unitsPerSide = 9, .fightType = 1003},
                    [](const TAB_EffectPerfor& row) { return row.Dark && row.WhetherMove != DashRule::None; });
    }};

}  // namespace
}  // namespace tarn
