// The popup of a limited-time pack: opened by the server's offer, paid for on the desktop, closed once withdrawn.
#include <gmock/gmock.h>

#include "activities/recharge/rules/RechargeRules.h"
#include "cache/RechargeCache.h"
#include "cache/ServerClock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "net/NetWorkManager.h"
#include "proto/shop.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "widgets/Payment.h"

namespace tarn::test {
namespace {

constexpr const char* kOffer =
    R"(push RECHARGE_UPDATE_LIMITGIFTPACK_RESP optype: 1 rechargetype: 6 giftlist { giftid: 91 product: 3041 )"
    R"(costtype: 1 costnum: "18" currency: "cny" icon: "1" title: "启程礼包" award { objid: 8002 num: 300 } buymax: 1 })";

struct OpenGift : testing::Test {
    OpenGift() {
        driver.server().command(kOffer);
        driver.until("UIActivityOpenGift");
    }
    /// In place of the first offer, one that ends that many seconds from now.
    void openOfferEndingIn(int64_t seconds) {
        g_closeDlgWithName(route::UIActivityOpenGift);
        driver.server().command(fmt::format(
            "push RECHARGE_UPDATE_LIMITGIFTPACK_RESP optype: 1 rechargetype: 25 giftlist {{ giftid: 12 product: 4012 "
            "costtype: 1 costnum: \"30\" currency: \"cny\" surplustime: {} award {{ objid: 8002 num: 300 }} "
            "buymax: 1 }}",
            g_server_time() + seconds));
        driver.until("UIActivityOpenGift");
    }
    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(OpenGift, ShowsThePacksGoodsAndPriceAndPaysForIt) {
    EXPECT_EQ(driver.text("UIActivityOpenGift/Button_buy"), "￥18");
    EXPECT_EQ(driver.text("UIActivityOpenGift/Text_title"), "启程礼包");
    EXPECT_FALSE(driver.isShown("UIActivityOpenGift/Text_time"));  // an offer without an end
    driver.tap("UIActivityOpenGift/Button_buy");
    driver.until("UIReward");  // the server delivered the product
}

TEST_F(OpenGift, AnOfferWithAnEndCountsDownInHoursAndStopsAtZero) {
    openOfferEndingIn(90000);
    EXPECT_EQ(driver.text("UIActivityOpenGift/Text_time"), "剩余时间：25:00:00");
    driver.server().command(fmt::format("clock {}", driver.clock.nowSeconds() + 90001));
    driver.wait(1.5);
    EXPECT_EQ(driver.text("UIActivityOpenGift/Text_time"), "剩余时间：00:00:00");
}

// It writes its countdown every frame; once each digit has been drawn, that costs no allocation.
TEST_F(OpenGift, ItsCountdownAllocatesNothingOnceDrawn) {
    openOfferEndingIn(90000);
    DrawList list;
    const auto nextSecond = [&] {
        driver.clock.advance(1);
        Director::current().tick(1);
        Director::current().draw(list);
    };
    for (int second = 0; second < 10; ++second) nextSecond();
    std::vector<std::string> shown{driver.text("UIActivityOpenGift/Text_time")};
    size_t allocated = 0;
    for (int second = 0; second < 10; ++second) {
        const test::AllocationCounter allocations;
        nextSecond();
        allocated += allocations.count();
        shown.push_back(driver.text("UIActivityOpenGift/Text_time"));
    }
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size());
}

TEST_F(OpenGift, APackBoughtUpClosesItsPopup) {
    driver.server().command("push RECHARGE_UPDATE_LIMITGIFTPACK_RESP optype: 0 rechargetype: 6 giftid: 91");
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIActivityOpenGift));
}

/// The local server's offer: a shop purchase from level 25 opens a day's pack.
struct LimitedPack : testing::Test {
    LimitedPack() {
        driver.server().command("set lv 30");
        driver.server().command("grant 8002 5000");
        driver.wait(0.5);
        purchase.set_configid(1);
        purchase.set_position(1);
        purchase.set_count(1);
        NetWorkManager::sendMsg(purchase);
        driver.until("UIActivityOpenGift");
    }
    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
    shop::MSG_SHOP_BUY_GOODS_REQ purchase;
};

/// The day's pack goes when its time is over.
TEST_F(LimitedPack, APackThatAShopPurchaseOpenedIsWithdrawnWhenItsTimeIsOver) {
    EXPECT_EQ(driver.text("UIActivityOpenGift/Text_title"), "珍材礼包");
    EXPECT_EQ(driver.text("UIActivityOpenGift/Text_time"), "剩余时间：24:00:00");

    const uint32_t firstEnd = RechargeCache::openGiftList().at(25).front().surplustime();

    // Another purchase the same day opens nothing more.
    purchase.set_position(2);
    NetWorkManager::sendMsg(purchase);
    driver.wait(1.5);
    EXPECT_EQ(RechargeCache::openGiftList().at(25).size(), 1u);

    // A day later the offer has ended: the next purchase withdraws it and opens the new day's.
    g_closeDlgWithName(route::UIActivityOpenGift);
    driver.server().command(fmt::format("clock {}", driver.clock.nowSeconds() + 86400));
    purchase.set_position(3);
    NetWorkManager::sendMsg(purchase);
    driver.until("UIActivityOpenGift");
    ASSERT_EQ(RechargeCache::openGiftList().at(25).size(), 1u);
    EXPECT_GT(RechargeCache::openGiftList().at(25).front().surplustime(), firstEnd);
}

/// A pack bought while the client was away, whose withdrawal it did not hear: on coming back it learns that the pack
/// has gone, and an order for it that was already under way is refused without a charge.
TEST_F(LimitedPack, APackSoldWhileTheClientWasAwayGoesOnItsReturnAndAnOrderForItIsRefused) {
    const recharge::GiftPackageData pack = RechargeCache::openGiftList().at(25).front();

    driver.server().command("drop");
    driver.server().command(fmt::format("paid {}", pack.product()));
    const int64_t diamonds = std::stoll(driver.server().command("count 8002"));
    g_payFunc(orderOf(pack));
    driver.wait(0.5);
    EXPECT_THAT(driver.server().command("http-log"), testing::HasSubstr(fmt::format("gearid={}", pack.product())));
    EXPECT_EQ(std::stoll(driver.server().command("count 8002")), diamonds);

    // The client finds the connection lost, comes back and enters again.
    for (int second = 0; second < 90 && RechargeCache::openGiftList().contains(25); ++second) driver.wait(1);
    EXPECT_FALSE(RechargeCache::openGiftList().contains(25));
    EXPECT_FALSE(isScreenOpen(route::UIActivityOpenGift));
}

}  // namespace
}  // namespace tarn::test
