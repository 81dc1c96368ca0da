#include "battle/Battles.h"
#include "battle/line/UILine.h"
#include "battle/overlay/UICombat.h"
#include "home/card/SparMode.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/idle.h"
#include "simulator/SampleBattles.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

BattleRecordPtr sampleRecord() {
    return getBattleData(sim::sampleBattle({.seed = 2}));
}

/// The veteran's next stage on the chapter line, where he stands on every screen, from the idle screen's challenge.
void showStage(Driver& driver) {
    throughTheBar(driver, route::UIHook);
    driver.tap("UIHook/Button_challenge");
    driver.until("UILine");
}

const GalleryEntry lineup{route::UILine, Setting::Veteran, showStage};

/// With the lineup as it was saved: one filled anew would raise the power, whose notice would pass over the opening.
const GalleryEntry opening{"UILine.opening", Setting::Veteran, [](Driver& driver) {
                               showStage(driver);
                               driver.tap("UILine/Button_challenge");
                           }};

const GalleryEntry fighting{"UILine.battle", Setting::Veteran, [](Driver& driver) {
                                playBattle(std::make_shared<SparMode>(), {sampleRecord()});
                                driver.wait(4.4, 0.1);
                            }};

/// The overlay over the veteran's duel: the sample lineup is his, and weaker than all that he has.
const GalleryEntry overlay{
    "UILine.overlay", Setting::Veteran, [](Driver&) {
        playBattle(std::make_shared<SparMode>(), {sampleRecord()});
        const auto screen = UILine::of(FightType::Spar);
        screen->holdPlayback();
        screen->combat().showRewardsButton([] {}, {});
        screen->combat().playDribbleNum({.dribblenum = 5, .hurtcount = -128400, .timescale = 1.5f});
    }};

}  // namespace
}  // namespace tarn
