#include "activities/model/ActivityCache.h"
#include "cache/ServerClock.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// What the newcomer has recharged: a tier of 30 yuan and a daily gift of 6, which the recharge centre and the cards
/// that count his recharges both show.
void payTheNewcomersRecharges(Driver& driver) {
    for (const char* command : {"paid 2", "paid 3011"}) driver.server().command(command);
    driver.wait(0.5);
    // Each recharge changes the cards' records: the second is counted once its details are fetched again.
    driver.settle();
    driver.waitFor(
        "the activities' details", [] { return !ActivityCache::isFetching(); }, 5);
}

/// A player of VIP 3 who has bought a tier, some daily gifts and the small card.
void openRecharge(Driver& driver, int page) {
    payTheNewcomersRecharges(driver);
    while (isScreenOpen(route::UIReward)) {
        g_closeDlgWithName(route::UIReward);
        driver.wait(0.2);
    }
    holdTheNewcomersPurse(driver);
    g_openDlgWithName(route::UIRechargeTitle, {.selectPage = page}, {Layer::_view, 9999});
    driver.wait(0.5);
}

const GalleryEntry recharge{route::UIRechargeTitle, Setting::InGame, [](Driver& driver) { openRecharge(driver, 1); }};
const GalleryEntry vip{"UIRechargeTitle.vip", Setting::InGame, [](Driver& driver) { openRecharge(driver, 2); }};
const GalleryEntry daily{"UIRechargeTitle.daily", Setting::InGame, [](Driver& driver) { openRecharge(driver, 3); }};
const GalleryEntry shop{"UIRechargeTitle.shop", Setting::InGame, [](Driver& driver) { openRecharge(driver, 4); }};

void closeRewards(Driver& driver) {
    while (isScreenOpen(route::UIReward)) {
        g_closeDlgWithName(route::UIReward);
        driver.wait(0.2);
    }
}

/// A welfare page by its route, as the welfare hall opens it: on the view layer, with its record's gmid.
void openPage(Driver& driver, const route::ActivityPageRoute& page, uint32_t gmid) {
    driver.wait(0.5);
    g_openDlgWithName(page, {.gmid = gmid}, {Layer::_view, 8888});
    driver.wait(0.6);
}

/// The welfare hall's pages stand under its band of tabs, and the hall behind them is their backdrop.
constexpr std::string_view kUnderTheHall = "a page of the welfare hall, whose own backdrop lies behind it";

/// Three days in, the first one claimed.
const GalleryEntry signIn{std::string(route::UIWelfareTitleSign.className()),
                          Setting::InGame,
                          [](Driver& driver) {
                              driver.server().command(fmt::format("clock {}", driver.clock.nowSeconds() + 2 * 86400));
                              driver.server().command(
                                  "push ACTIVITY_NOTICECNANGE_RESP changelist { gmid: 105 "
                                  "activityid: 1003 outside: 1 inside: 1 }");
                              openPage(driver, route::UIWelfareTitleSign, 105);
                              driver.tap("UIWelfareTitleSign/ListView_days/Cell_1");
                              driver.wait(0.5);
                              closeRewards(driver);
                              holdTheNewcomersPurse(driver);
                          },
                          {{"bare", "UIWelfareTitleSign/Panel_root/Panel_cover", kUnderTheHall}}};

/// Bought by the newcomer: three tiers reached, the first claimed.
const GalleryEntry fund{std::string(route::UIWelfareFund.className()),
                        Setting::InGame,
                        [](Driver& driver) {
                            driver.server().command("paid 3001");
                            driver.wait(0.5);
                            closeRewards(driver);
                            openPage(driver, route::UIWelfareFund, 206);
                            driver.tap("UIWelfareFund/ListView_tiers/1/Button_get");
                            driver.wait(0.5);
                            closeRewards(driver);
                            holdTheNewcomersPurse(driver);
                        },
                        {{"bare", "UIWelfareFund/Panel_root/Panel_cover", kUnderTheHall}}};
/// Activated three days ago, the first day claimed.
const GalleryEntry silverCard{
    std::string(route::UIWelfareSilverCard.className()),
    Setting::InGame,
    [](Driver& driver) {
        driver.server().command("paid 2");
        driver.wait(0.5);
        closeRewards(driver);
        driver.server().command(fmt::format("clock {}", driver.clock.nowSeconds() + 2 * 86400));
        driver.server().command(
            "push ACTIVITY_NOTICECNANGE_RESP changelist { gmid: 204 "
            "activityid: 1009 outside: 1 inside: 4 }");
        openPage(driver, route::UIWelfareSilverCard, 204);
        driver.tap("UIWelfareSilverCard/Button_get");
        driver.wait(0.5);
        closeRewards(driver);
        holdTheNewcomersPurse(driver);
    },
    {{"bare", "UIWelfareSilverCard/Panel_root/Panel_cover", kUnderTheHall}}};
/// Not yet activated: the newcomer's 36 yuan towards 98.
const GalleryEntry goldCard{std::string(route::UIWelfareGoldCard.className()),
                            Setting::InGame,
                            [](Driver& driver) {
                                payTheNewcomersRecharges(driver);
                                closeRewards(driver);
                                holdTheNewcomersPurse(driver);
                                openPage(driver, route::UIWelfareGoldCard, 205);
                            },
                            {{"bare", "UIWelfareGoldCard/Panel_root/Panel_cover", kUnderTheHall}}};

/// One small weekly gift bought of two.
const GalleryEntry weekly{std::string(route::UIWelfareWeek.className()),
                          Setting::InGame,
                          [](Driver& driver) {
                              driver.server().command("paid 3021");
                              driver.wait(0.5);
                              closeRewards(driver);
                              holdTheNewcomersPurse(driver);
                              openPage(driver, route::UIWelfareWeek, 202);
                          },
                          {{"bare", "UIWelfareWeek/Panel_root/Panel_cover", kUnderTheHall}}};

/// A day's offer of rare materials, some hours after it opened.
std::string openedPack() {
    return fmt::format(
        R"(push RECHARGE_UPDATE_LIMITGIFTPACK_RESP optype: 1 rechargetype: 25 giftlist {{ giftid: 12 product: 4012 )"
        R"(costtype: 1 costnum: "30" currency: "cny" icon: "8" title: "珍材礼包" describe: "24小时内限购一次" )"
        R"(surplustime: {} award {{ objid: 8002 num: 300 }} award {{ objid: 1001 num: 65 }} )"
        R"(award {{ objid: 1003 num: 2 }} rechargetype: 25 buymax: 1 }})",
        g_server_time() + 17 * 3600 + 25 * 60);
}

/// Offered as the server opens it.
const GalleryEntry openGift{route::UIActivityOpenGift, Setting::InGame, [](Driver& driver) {
                                driver.server().command(openedPack());
                                driver.until("UIActivityOpenGift");
                                driver.wait(0.6);
                            }};

}  // namespace
}  // namespace tarn
