// The adventure hub: its locks, its entries and the trial's shortcut into a pending skill choice.
#include "adventure/dungeons/InstanceCache.h"
#include "base/Format.h"
#include "cache/TrialSkillChoice.h"
#include "data/Texts.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/adventure.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

// Opens the adventure hub for a player of a chosen level and taps its entries, then reads locks,
// red dots, toasts and the screens that open. The tests on dots hand in the dungeon record before
// open(), so the hub is built with it. The pending skill choice is shared state in
// TrialSkillChoice, which the last test switches on and off while the hub is open.
struct Hub : Model {
    void open(std::string_view player) {
        enter(player);
        g_openDlgWithName(route::UIAdventure, {}, Layer::_view);
        driver.step();
    }
    bool toasted(std::string_view text) const { return std::ranges::count(driver.toasts(), text) > 0; }
};

TEST_F(Hub, BelowItsLevelAnEntryIsLockedShowsNoDotAndOnlySaysWhenItOpens) {
    // The same record lights the dot at level 34 in the next test, so its absence here is the work
    // of the lock.
    receive<instance::MSG_INSTANCE_GETINFO_RESP>("instancelist { instancetype: ist_money difficulty: 0 }");
    open("lv: 14 fightpower: 50000");
    EXPECT_TRUE(driver.isShown("UIAdventure/Panel_Tran_1/Text_lock"));
    EXPECT_FALSE(isRedDotShown(*driver.find("UIAdventure/Panel_Tran_1")));
    driver.tap("UIAdventure/Panel_Tran_1");
    EXPECT_TRUE(toasted(formatText(g_getStrById(TextId{7}), 15)));
    EXPECT_FALSE(isScreenOpen(route::UIAdventureDaily));
}

TEST_F(Hub, AnOpenEntryShowsItsDotAndOpensItsScreen) {
    receive<instance::MSG_INSTANCE_GETINFO_RESP>("instancelist { instancetype: ist_money difficulty: 0 }");
    open("lv: 34 fightpower: 50000");
    driver.step(0.2);
    EXPECT_FALSE(driver.isShown("UIAdventure/Panel_Tran_1/Text_lock"));
    EXPECT_TRUE(isRedDotShown(*driver.find("UIAdventure/Panel_Tran_1")));
    EXPECT_TRUE(driver.isShown("UIAdventure/Panel_Tran_4/Text_lock")) << "the temple opens at 35";
    driver.tap("UIAdventure/Panel_Tran_1");
    EXPECT_TRUE(isScreenOpen(route::UIAdventureDaily));
}

TEST_F(Hub, APendingSkillChoiceIsOfferedFromTheTrialsEntryOnly) {
    open("lv: 40");
    TrialSkillChoice::setSkillChoicePending(true);
    TrialSkillChoice::startSkillNotice();
    // The dungeons' entry is tapped first to show that a pending choice does not divert it. Its
    // page is then closed so that the hub takes the next tap.
    driver.tap("UIAdventure/Panel_Tran_1");
    EXPECT_TRUE(isScreenOpen(route::UIAdventureDaily));
    EXPECT_FALSE(isScreenOpen(route::UIAdventureTrialSelect));
    g_closeDlgWithName(route::UIAdventureDaily);
    driver.tap("UIAdventure/Panel_Tran_2");
    EXPECT_TRUE(isScreenOpen(route::UIAdventureTrialSelect));
    EXPECT_FALSE(isScreenOpen(route::UIAdventureTrial));
    EXPECT_FALSE(TrialSkillChoice::trialSkill().advnoticetime) << "the city's countdown stops";
    EXPECT_FALSE(TrialSkillChoice::trialSkill().skill.empty()) << "a fresh offer";

    g_closeDlgWithName(route::UIAdventureTrialSelect);
    // With nothing pending, the same entry leads to the trial's own screen again.
    TrialSkillChoice::setSkillChoicePending(false);
    driver.tap("UIAdventure/Panel_Tran_2");
    EXPECT_TRUE(isScreenOpen(route::UIAdventureTrial));
}

}  // namespace
}  // namespace tarn::test
