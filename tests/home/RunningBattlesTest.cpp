/*
 * Starts two battles straight in the fight cache, without the screens that lead to them, and
 * checks that Button_tower and tab 9 each open the running battle of their own type.
 */
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "battle/modes/ChapterMode.h"
#include "screens/DlgManager.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "simulator/SampleBattles.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {

struct TowerMode final : BattleMode {
    FightType type() const override { return FightType::Tower; }
};

void beginBattle(std::shared_ptr<BattleMode> mode) {
    FightCache::begin(std::move(mode), {getBattleData(sim::sampleBattle({.seed = 2, .unitsPerSide = 3}))});
}

TEST_F(VeteranHome, TheTowerAndTheSortieTabLeadBackToTheirRunningBattles) {
    beginBattle(std::make_shared<TowerMode>());
    beginBattle(std::make_shared<ChapterMode>());
    driver.tap("Button_tower");
    EXPECT_TRUE(isBattleScreenOpen(FightType::Tower));

    driver.tap("Button_btn_func9");
    EXPECT_FALSE(isBattleScreenOpen(FightType::Tower));
    EXPECT_FALSE(isScreenOpen(route::UIHook));
    // Searched by type as well as by route, so that the handle is the chapter's battle and no
    // other.
    const Handle<UIBase> chapter = g_manager().findMore(route::UILine, static_cast<int>(FightType::Chapter));
    ASSERT_TRUE(chapter);

    // Hidden by hand: a second tap on tab 9 must keep the same battle screen and leave the chat
    // hidden, while tab 6 shows it again.
    findScreen(route::UIMainHomeChat)->setVisible(false);
    driver.tap("Button_btn_func9");
    EXPECT_TRUE(chapter && chapter->isRunning());
    EXPECT_FALSE(driver.isShown("Button_chat"));

    driver.tap("Button_btn_func6");
    EXPECT_FALSE(isBattleScreenOpen(FightType::Chapter));
    EXPECT_TRUE(isBattleRunning(FightType::Chapter));
    EXPECT_TRUE(driver.isShown("Button_chat"));
}

}  // namespace
}  // namespace tarn::test
