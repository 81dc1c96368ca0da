#include "data/rules/Items.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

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
                                       {1002, 5}};
    std::vector<ItemCount> sample;
    for (size_t i = 0; i < count; ++i) sample.push_back(goods[i % goods.size()]);
    return sample;
}

/// The newcomer, with the first three unlock rewards claimed.
void claimTheFirstUnlocks(Driver& driver) {
    driver.server().command("set funid 7");
    driver.settle();
}

void showRewards(size_t count) {
    g_openDlgWithName(route::UIReward, {.rewards = toRewards(sampleGoods(count))});
}

const GalleryEntry reward{route::UIReward, Setting::Blank, [](Driver&) { showRewards(3); }};
const GalleryEntry rewardRow{"UIReward.four", Setting::Blank, [](Driver&) { showRewards(4); }};
const GalleryEntry rewardGrid{"UIReward.many", Setting::Blank, [](Driver&) { showRewards(11); }};

const GalleryEntry rewardBox{route::UIRewardBox, Setting::Blank,
                             [](Driver&) { g_openDlgWithName(route::UIRewardBox, {.rewards = sampleGoods(3)}); }};
const GalleryEntry fullRewardBox{"UIRewardBox.many", Setting::Blank,
                                 [](Driver&) { g_openDlgWithName(route::UIRewardBox, {.rewards = sampleGoods(7)}); }};

const GalleryEntry levelRewards{route::UILevelRewardBox, Setting::InGame, [](Driver& driver) {
                                    claimTheFirstUnlocks(driver);
                                    g_openDlgWithName(route::UILevelRewardBox);
                                }};

const GalleryEntry bigReward{route::UIBigReward, Setting::Blank,
                             [](Driver&) { g_openDlgWithName(route::UIBigReward, {.rewards = sampleGoods(22)}); }};

const GalleryEntry unlocks{route::UIOpenSystem, Setting::InGame, [](Driver& driver) {
                               claimTheFirstUnlocks(driver);
                               g_openDlgWithName(route::UIOpenSystem);
                           }};
const GalleryEntry unlockDetail{"UIOpenSystem.detail", Setting::InGame, [](Driver& driver) {
                                    unlocks.show(driver);
                                    driver.tap("UIOpenSystem/Cell_1/Image_func_icon");
                                }};

/// Where the newcomer finds more of his gold.
const GalleryEntry sources{route::UIGetAway, Setting::InGame,
                           [](Driver&) { g_openDlgWithName(route::UIGetAway, {.itemId = itemId::kGold}); }};

const GalleryEntry tooltip{
    std::string(route::UIItemTip.className()),
    Setting::InGame,
    [](Driver& driver) {
        bigReward.show(driver);
        driver.wait(0.5);
        g_openDlgWithName(route::UIItemTip, {.parent = driver.find("UIBigReward/Cell_14"), .goodsId = itemId::kGold},
                          Layer::_border);
    },
    {{"bare", "UIItemTip/Panel_touch", "a tip stands beside the icon that it tells of, which stays in sight"}}};

const GalleryEntry rule{route::UIRule, Setting::Blank,
                        [](Driver&) { g_openDlgWithName(route::UIRule, {.rule = RuleId{11}}); }};

const GalleryEntry recommended{route::UIRecommend, Setting::Blank,
                               [](Driver&) { g_openDlgWithName(route::UIRecommend); }};

const GalleryEntry sureAgain{route::UISureAgain, Setting::Blank, [](Driver&) {
                                 g_openDlgWithName(route::UISureAgain, {.text = "是否花费50钻石购买1次挑战次数？"});
                             }};

const GalleryEntry sureAgainCountdown{
    "UISureAgain.countdown", Setting::Blank, [](Driver&) {
        g_openDlgWithName(
            route::UISureAgain,
            {.text = "#C(#5F4A2F)所选的伙伴中有#C(#C0392B)5星及以上#C(#5F4A2F)的伙伴，遣散后将无法找回，是否继续？",
             .rich = true,
             .countdown = 5});
    }};

/// The friend is one of the four that every role begins with.
const GalleryEntry sureAgainCommon{
    route::UISureAgainCommon, Setting::Blank,
    [](Driver&) { g_openDlgWithName(route::UISureAgainCommon, {.text = "确定要将「半盏灯火」从好友中删除吗？"}); }};

}  // namespace
}  // namespace tarn
