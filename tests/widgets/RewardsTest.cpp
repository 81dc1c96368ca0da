/*
 * Checks the popups that show items: the reward list, item details, the tooltip of a held cell,
 * the claimable box, the long list and the help page. The fixture enters at level 9 with 120 gold
 * and keeps a tutorial that counts the calls it gets. Awards go in through `award`, the driver
 * then taps or waits, and the outcome is read from the screens' texts, from which screens are open
 * and from those counters.
 */
#include "data/rules/Items.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "screens/Tutorial.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"
#include "tests/cache/Model.h"
#include "widgets/HomeSignals.h"
#include "widgets/ItemTips.h"
#include "widgets/Rewards.h"
#include "widgets/items/TooltipPlacement.h"

namespace tarn::test {
namespace {
constexpr int kSword = 1400105;
constexpr int kRune = 1401104;

// The first counter grows only if the reward popup is already closed when the check arrives, so a
// check made too early shows up as a missing count.
struct WatchingTutorial : Tutorial {
    void g_checkHaveLevelLearn() override { checksWithPopupGone += !isScreenOpen(route::UIReward); }
    void g_checkNeedGuildTask() override { ++dispatches; }

    int checksWithPopupGone = 0;
    int dispatches = 0;
};

struct Rewards : Model {
    Rewards() { enter("lv: 9 gold: 120"); }

    // Gives five of each id, in the order of the list; duplicates stay separate entries.
    static void award(const std::vector<int>& items) {
        AwardList awards;
        for (const int id : items) {
            awards.Add()->set_configid(id);
            awards.rbegin()->set_count(5);
        }
        g_award(awards);
    }

    /// A bare cell, above every screen.
    Widget& addCell() {
        Widget& cell = Director::current().scene().add<Widget>();
        cell.setName("Cell");
        cell.setSize({100, 100});
        cell.setPosition({200, 400});
        return cell;
    }

    WatchingTutorial tutorial;
};

TEST_F(Rewards, ShowKnownItemsInOrderAndKeepTheFirstList) {
    award({});
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    // The unknown id 31337 gets no cell, so Cell_2 is the diamond's. The second award comes while
    // the popup is open and does not replace its list.
    award({itemId::kGold, 31337, itemId::kDiamond, itemId::kGold});
    award({kSword});
    EXPECT_EQ(driver.text("ListView_reward"), "5 金币 5 钻石 5 金币");

    const auto glow = dynamic_cast<GameEffect*>(driver.find("Cell_2/Panel_show_effect")->children().front());
    EXPECT_EQ(glow->animation(), "red_1");
    driver.wait(1.2);
    EXPECT_EQ(glow->animation(), "red_2");
}

TEST_F(Rewards, ALongListScrollsByItself) {
    award(std::vector(9, itemId::kGold));
    driver.wait(2.1);
    EXPECT_NEAR(driver.find("ListView_reward").as<ListView>()->percent(), 80, 1);
}

TEST_F(Rewards, ClosingAnnouncesANewLevelOnceAndOtherwiseAsksTheTutorial) {
    int announcements = 0;
    const Subscription listener = HomeSignals::current().levelChanged.connect([&] { ++announcements; });
    // The level rises from 9 to 11 before the popup opens; closing it then announces the level in
    // place of the tutorial's check. The second award finds no new level and gets the check.
    update("lv: 11");
    award({itemId::kGold});
    driver.tapAt({20, 20});
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(tutorial.checksWithPopupGone, 0);

    g_closeDlgWithName(route::UILevelUp);
    award({itemId::kGold});
    driver.wait(0.5);
    driver.tapAt({100, 640});  // on the list, beside its one cell
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(tutorial.checksWithPopupGone, 1);
}

TEST_F(Rewards, ATapOnAnItemSwapsThePopupForItsDetails) {
    award({kSword});
    driver.tap("Cell_1/Panel_item");
    award({kSword, kSword, kSword, itemId::kGold});
    driver.wait(0.5);
    driver.tap("Cell_4");
    // Both taps closed the popup before the tutorial was asked, hence two.
    EXPECT_EQ(tutorial.checksWithPopupGone, 2);
    // Equipment has a popup of its own; a reward is about the kind, so nothing there acts on a stack.
    EXPECT_EQ(driver.text("UITipsEquip/Text_name"), g_tab<TAB_Item>(kSword)->s_Name);
    EXPECT_FALSE(driver.isShown("UITipsEquip/Button_sell"));
    EXPECT_EQ(driver.text("UITipsItem/Text_name"), g_tab<TAB_Item>(itemId::kGold)->s_Name);
    EXPECT_FALSE(isScreenOpen(route::UIReward));
}

TEST_F(Rewards, UnderTheTutorialsMaskATapOnAnItemOnlyAdvancesIt) {
    g_showItemTips(addCell(), {.configid = itemId::kGold});
    tutorial.g_learn_id = 1001;
    g_openDlgWithName(route::UIGuildTask);
    // The tap moves the step from 1001 to 1002 and the cell's own details stay closed.
    driver.tap("Cell");
    EXPECT_EQ(tutorial.g_learn_id, 1002);
    EXPECT_EQ(tutorial.dispatches, 1);
    EXPECT_FALSE(isScreenOpen(route::UITipsItem));
}

TEST_F(Rewards, AHoldShowsTheTooltipAndIsNoTap) {
    int taps = 0;
    std::string owned;
    Widget& cell = addCell();
    // The tooltip is gone again when `hold` returns, so its text is sampled every 0.05 seconds
    // while the cell is held.
    cell.every(0.05f, [&] {
        if (isScreenOpen(route::UIItemTip)) owned = driver.text("Text_HaveNum");
    });

    // With `isInstance` a hold still counts as a tap. The second call replaces the handler, so the
    // hold and the tap below give one each: two.
    g_setTipsFunc(cell, kRune, {.isInstance = true, .endFunc = [&] { ++taps; }});
    driver.hold("Cell", 0.5);
    g_setTipsFunc(cell, itemId::kGold, {.endFunc = [&] { ++taps; }});
    driver.tap("Cell");
    driver.wait(0.5);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(owned, "");

    driver.hold("Cell", 0.5);
    EXPECT_EQ(owned, "120");
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(isScreenOpen(route::UIItemTip));
}

TEST(Tooltip, StaysOnTheScreen) {
    // A 400 by 200 tooltip for a 100 by 100 cell goes 10 past the cell's upper edge: 400 + 100 +
    // 10 = 510. From y = 930 its top would reach 1240, so it goes below instead: 930 - 10 - 200 =
    // 720. Across, it is centred if that fits (310 + 50 - 200 = 160), else it lines up with the
    // cell's left edge (50) or right edge (600 + 100 - 400 = 300).
    const auto place = [](float x, float y) { return placeTooltip({x, y, 100, 100}, {400, 200}, {720, 1280}); };
    EXPECT_EQ(place(50, 400), Vec2(50, 510));
    EXPECT_EQ(place(600, 930), Vec2(300, 720));
    EXPECT_EQ(place(310, 929), Vec2(160, 1039));
}

TEST_F(Rewards, OnlyTheConfirmButtonOfABoxClaimsIt) {
    int claims = 0;
    const route::RewardBoxArgs box{.rewards = {{itemId::kGold, 5}}, .onClaim = [&] { ++claims; }};
    g_openDlgWithName(route::UIRewardBox, box);
    driver.tapAt({20, 20});
    g_openDlgWithName(route::UIRewardBox, box);
    driver.tap("Button_Sure");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(isScreenOpen(route::UIRewardBox));
}

TEST_F(Rewards, TheLongListFillsEveryCellAndCountsOnlyWhatStacks) {
    // A hundred stacks of gold and one rune make 101 cells; the rune shows its name without a
    // count.
    std::vector<ItemCount> goods(100, {itemId::kGold, 7});
    goods.push_back({kRune, 1});
    g_openDlgWithName(route::UIBigReward, {goods});
    driver.wait(0.5);
    EXPECT_EQ(driver.text("Cell_100"), "7 金币");
    EXPECT_EQ(driver.text("Cell_101"), "闪耀符文");
}

// A screen opened by its name has one instance: a second list opened over the first shows the first, which stays.
TEST_F(Rewards, ASecondLongListOverTheFirstLeavesTheFirstAsItStands) {
    g_openDlgWithName(route::UIBigReward, {{{itemId::kGold, 7}}});
    g_openDlgWithName(route::UIBigReward, {{{kSword, 1}, {kRune, 1}}});
    driver.wait(0.5);
    EXPECT_EQ(std::ranges::count(driver.screens(), std::string_view(route::UIBigReward)), 1);
    EXPECT_EQ(driver.text("UIBigReward/ListView_sprite"), "7 金币");
}

TEST_F(Rewards, AHelpPageGivesATitleOnlyToAPairOfTexts) {
    // Six ids give four texts: the pair shows both, the single id its one, and the group of three
    // just its first, 3150.
    tables.replace("TAB_Rule", "u_describeid", {"1: {{73,74},{150},{3150,73,74}}"});
    g_openDlgWithName(route::UIRule, {RuleId{1}});
    EXPECT_EQ(driver.text("ListView_explain"), "确定 取消 前往 温馨提示");
}

}  // namespace
}  // namespace tarn::test
