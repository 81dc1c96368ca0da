#include "data/Texts.h"
#include "data/rules/Items.h"
#include "screens/routes/adventure.h"
#include "screens/routes/framework.h"
#include "screens/routes/guild.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

/// What a reward of many kinds holds, each kind once: the first few are what a smaller reward holds.
std::vector<ItemCount> sampleGoods(size_t count) {
    const std::vector<ItemCount> goods{{itemId::kDiamond, 300},
                                       {33515, 1},
                                       {itemId::kGold, 1250000},
                                       {1400105, 2},
                                       {1001, 80},
                                       {1611407, 15},
                                       {1003, 10},
                                       {1401104, 1},
                                       {itemId::kHeroExp, 64000},
                                       {3001, 3},
                                       {1002, 5},
                                       {1008, 2},
                                       {1014, 3},
                                       {1017, 5},
                                       {1011, 30},
                                       {8027, 200},
                                       {1013, 4},
                                       {1000916, 1},
                                       {1006, 2},
                                       {3003, 1},
                                       {1612408, 10},
                                       {1016, 2}};
    if (count > goods.size()) fail("the samples hold {} kinds of goods, not {}", goods.size(), count);
    return {goods.begin(), goods.begin() + static_cast<std::ptrdiff_t>(count)};
}

/// The newcomer, with the first three unlock rewards claimed.
void claimTheFirstUnlocks(Driver& driver) {
    driver.server().command("set funid 7");
    driver.settle();
}

/// What a box of the bag held, over the bag where it was opened.
auto showRewards(size_t count) {
    return [count](Driver& driver) {
        throughTheBar(driver, route::UIBag);
        driver.wait(0.5);
        g_openDlgWithName(route::UIReward, {.rewards = toRewards(sampleGoods(count))});
    };
}

const GalleryEntry reward{route::UIReward, Setting::InGame, showRewards(3)};
const GalleryEntry rewardRow{"UIReward.four", Setting::InGame, showRewards(4)};
const GalleryEntry rewardGrid{"UIReward.many", Setting::InGame, showRewards(11)};

/// What a chest of the arena's day holds, over the arena whose strip of chests shows it. (The day's missions show one
/// too, but their dialog's title would show beside the box's.)
auto showRewardBox(size_t count) {
    return [count](Driver& driver) {
        GalleryEntry::named("UIArena.daily").show(driver);
        driver.wait(0.5);
        g_openDlgWithName(route::UIRewardBox, {.rewards = sampleGoods(count)});
    };
}
const GalleryEntry rewardBox{route::UIRewardBox, Setting::Veteran, showRewardBox(3)};
const GalleryEntry fullRewardBox{"UIRewardBox.many", Setting::Veteran, showRewardBox(7)};

/// For a popup that no screen of the game opens: it stands over the city.
Exemption openedByNoScreen(std::string_view popup) {
    return {kReached, popup, "no screen of the game opens it: it stands over the city"};
}

const GalleryEntry levelRewards{std::string(route::UILevelRewardBox.className()),
                                Setting::InGame,
                                [](Driver& driver) {
                                    claimTheFirstUnlocks(driver);
                                    g_openDlgWithName(route::UILevelRewardBox);
                                },
                                {openedByNoScreen("UILevelRewardBox")}};

const GalleryEntry bigReward{std::string(route::UIBigReward.className()),
                             Setting::InGame,
                             [](Driver&) { g_openDlgWithName(route::UIBigReward, {.rewards = sampleGoods(22)}); },
                             {openedByNoScreen("UIBigReward")}};

const GalleryEntry unlocks{std::string(route::UIOpenSystem.className()),
                           Setting::InGame,
                           [](Driver& driver) {
                               claimTheFirstUnlocks(driver);
                               g_openDlgWithName(route::UIOpenSystem);
                           },
                           {openedByNoScreen("UIOpenSystem")}};
const GalleryEntry unlockDetail{"UIOpenSystem.detail",
                                Setting::InGame,
                                [](Driver& driver) {
                                    unlocks.show(driver);
                                    driver.tap("UIOpenSystem/Cell_1/Image_func_icon");
                                },
                                {openedByNoScreen("UIOpenSystem")}};

/// Where the newcomer finds more of his gold, over the forge's equipment page, whose composing costs gold and opens it
/// when the gold runs short.
const GalleryEntry sources{route::UIGetAway, Setting::InGame, [](Driver& driver) {
                               g_openDlgWithName(route::UIEquip, {.page = 1}, Layer::_view);
                               driver.until("UIEquip");
                               driver.wait(0.5);
                               g_openDlgWithName(route::UIGetAway, {.itemId = itemId::kGold}, Layer::_tips);
                           }};

const GalleryEntry tooltip{
    std::string(route::UIItemTip.className()),
    Setting::InGame,
    [](Driver& driver) {
        // Beside the gold of the bag's box, whose icon opens it.
        reward.show(driver);
        driver.until("UIReward/ListView_reward/Cell_3");
        driver.wait(1);
        g_openDlgWithName(route::UIItemTip,
                          {.parent = driver.find("UIReward/ListView_reward/Cell_3"), .goodsId = itemId::kGold},
                          Layer::_border);
    },
    {{"bare", "UIItemTip/Panel_touch", "a tip stands beside the icon that it tells of, which stays in sight"}}};

/// The fast battle's rules over the idle line. (Its dialog, whose question mark opens them, would show its title beside
/// theirs.)
const GalleryEntry rule{route::UIRule, Setting::InGame, [](Driver& driver) {
                            throughTheBar(driver, route::UIHook);
                            driver.wait(0.5);
                            g_openDlgWithName(route::UIRule, {.rule = RuleId{11}});
                        }};

const GalleryEntry recommended{std::string(route::UIRecommend.className()),
                               Setting::InGame,
                               [](Driver&) { g_openDlgWithName(route::UIRecommend); },
                               {openedByNoScreen("UIRecommend")}};

/// Over the daily dungeons, which sell further attempts for diamonds.
const GalleryEntry sureAgain{route::UISureAgain, Setting::InGame, [](Driver& driver) {
                                 throughTheBar(driver, route::UIAdventure);
                                 driver.tap("UIAdventure/Panel_Tran_1");
                                 driver.until("UIAdventureDaily");
                                 driver.wait(0.5);
                                 g_openDlgWithName(route::UISureAgain, {.text = "是否花费50钻石购买1次挑战次数？"});
                             }};

/// Over the heroes whose parting it warns of.
const GalleryEntry sureAgainCountdown{
    "UISureAgain.countdown", Setting::InGame, [](Driver& driver) {
        throughTheBar(driver, route::UIMyHeroBag);
        driver.wait(0.5);
        g_openDlgWithName(
            route::UISureAgain,
            {.text = "#C(#5F4A2F)所选的伙伴中有#C(#C0392B)5星及以上#C(#5F4A2F)的伙伴，遣散后将无法找回，是否继续？",
             .rich = true,
             .countdown = 5});
    }};

/// The friend is one of the four that every role begins with. Over the city: the friends' screen asks its own deletion
/// in UISureAgain, and the screens that ask in this dialog (the guild's game, badge and ranks) word other questions.
const GalleryEntry sureAgainCommon{
    std::string(route::UISureAgainCommon.className()),
    Setting::Veteran,
    [](Driver&) { g_openDlgWithName(route::UISureAgainCommon, {.text = "确定要将「半盏灯火」从好友中删除吗？"}); },
    {{kReached, "UISureAgainCommon",
      "its sample is a friend's deletion, which no screen of the game asks in this dialog: it stands over the city"}}};

}  // namespace
}  // namespace tarn
