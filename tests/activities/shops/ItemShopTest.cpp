// The item shop against the local server: the refresh's checks and buttons, the one-piece purchase and its refusals.
#include "cache/ItemCache.h"
#include "cache/ServerClock.h"
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "engine/widgets/Widget.h"
#include "proto/shop.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::Not;

// The server's grant and take commands, the item count and the goods' price all refer to the
// currency by this one id.
constexpr int kDiamond = 8002;

// The members are initialised before the constructor's body runs, so the client is already logged
// in and the driver bound to it when the body grants currency and opens the shop. Tests then
// change the shop by pushing server replies and act on it by tapping widgets by path.
struct ItemShop : testing::Test {
    ItemShop() {
        driver.server().command("grant 8002 5000");
        driver.step();
        g_openDlgWithName(route::UIShop, {}, Layer::_view);
        driver.wait(0.5);
        // Reading the sent messages also empties the record, so the requests made by opening the
        // shop are not counted by a test's first check.
        driver.sent();
    }

    /// The shop as the server might have left it; the client takes a refresh reply of the same shop in whole.
    void pushShop(const std::function<void(shop::Shop&)>& change) {
        // The change works on a copy, and the cached shop follows only when the pushed reply
        // arrives. Fields that the change leaves alone keep the values of the moment, so
        // successive pushes add up. The shop must already be cached, since the pointer is not
        // checked.
        shop::Shop shop = *ShopCache::getShopData(1);
        change(shop);
        driver.server().command("push SHOP_RENOVATE_RESP shop { " + shop.ShortDebugString() + " }");
        driver.wait(0.2);
    }
    bool toasted(int textId) { return std::ranges::count(driver.toasts(), g_getStrById(TextId{textId})) > 0; }
    // The call takes the messages out of the record, so each call answers only for what was sent
    // since the last reading.
    bool sentRefresh() { return std::ranges::count(driver.sent(), "MSGID_SHOP_RENOVATE_REQ") > 0; }
    // Positions count from 1, as in the widget names. The slot must exist, because the result of
    // the search is dereferenced at once.
    Widget& slot(int position) { return *driver.find(fmt::format("UIShop/Panel_goods_{}", position)).as<Widget>(); }

    // The client is declared before the driver because the driver's reference is taken from it.
    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

// The limit is tested before the free refreshes: with 10 of 10 made and one free left, the free
// button is still shown but answers with a text.
TEST_F(ItemShop, AtTheLimitBothButtonsSayNoAndSendNothing) {
    pushShop([](shop::Shop& shop) {
        shop.set_reset_count(10);
        shop.set_freecount(1);
    });
    EXPECT_TRUE(driver.isShown("UIShop/Button_refresh_free"));
    driver.tap("UIShop/Button_refresh_free");
    EXPECT_TRUE(toasted(3905));
    EXPECT_FALSE(sentRefresh());

    // The count of 10 survives from the first push, so only the free refresh disappears and the
    // paid button takes over.
    pushShop([](shop::Shop& shop) { shop.set_freecount(0); });
    EXPECT_FALSE(driver.isShown("UIShop/Button_refresh_free"));
    Widget& paid = *driver.find("UIShop/Button_refresh_pay").as<Widget>();
    EXPECT_FALSE(paid.isBright());
    driver.tap("UIShop/Button_refresh_pay");
    EXPECT_FALSE(sentRefresh());
    EXPECT_EQ(driver.text("UIShop/Text_refresh_count"), "10/10");
}

TEST_F(ItemShop, WithoutFreeRefreshesAndCurrencyNothingIsSentButAFreeOneNeedsNone) {
    // The amount is read from the client's own count, which brings the balance to exactly zero
    // whatever the account started with.
    driver.server().command(fmt::format("take {} {}", kDiamond, ItemCache::getItemCount(kDiamond)));
    driver.wait(0.2);
    pushShop([](shop::Shop& shop) { shop.set_freecount(0); });
    driver.tap("UIShop/Button_refresh_pay");
    EXPECT_FALSE(sentRefresh());
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));  // where diamonds come from
    g_closeDlgWithName(route::UIGetAway);

    // The balance is still zero here, so a request can go out only if the free path skips the
    // currency check.
    pushShop([](shop::Shop& shop) { shop.set_freecount(1); });
    driver.tap("UIShop/Button_refresh_free");
    driver.wait(0.3);
    EXPECT_TRUE(sentRefresh());
}

TEST_F(ItemShop, OnlyTheSlotBoughtFlipsAgainAndARefusalBuysNothing) {
    // The repeated field counts from 0 and the slots from 1, so index 2 should hold position 3.
    // The assertion stops the test if the server orders them otherwise.
    const goods::Goods& third = ShopCache::getShopData(1)->goods(2);
    ASSERT_EQ(third.position(), 3u);
    // The refusal covers one request only: the second purchase below succeeds without lifting it.
    driver.server().command("refuse SHOP_BUY_GOODS_REQ 1029");
    driver.tap("UIShop/Panel_goods_3");
    driver.until("UISureAgain");
    driver.tap("UISureAgain/Button_Sure");
    driver.wait(0.5);
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    EXPECT_FALSE(driver.isShown("UIShop/Panel_goods_3/Image_sold_out"));

    driver.tap("UIShop/Panel_goods_3");
    driver.until("UISureAgain");
    driver.tap("UISureAgain/Button_Sure");
    // Waiting for the reply instead of a fixed time catches the flip half way, while the slot's
    // horizontal scale is still below 1.
    driver.waitFor("the purchase's reply", [] { return isScreenOpen(route::UIReward); });
    EXPECT_LT(slot(3).scale().x, 1.0f);
    for (const int other : {1, 2, 4, 5, 6}) EXPECT_EQ(slot(other).scale().x, 1.0f) << other;
    // The sold-out mark is checked after the flip has had time to end.
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown("UIShop/Panel_goods_3/Image_sold_out"));

    // Sold out: a tap asks nothing.
    g_closeDlgWithName(route::UIReward);
    driver.tap("UIShop/Panel_goods_3");
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UISureAgain));
}

TEST_F(ItemShop, APieceThatCannotBePaidForAsksNothing) {
    driver.server().command(fmt::format("take {} {}", kDiamond, ItemCache::getItemCount(kDiamond)));
    driver.wait(0.2);
    const shop::Shop& shop = *ShopCache::getShopData(1);
    const auto paidInDiamonds =
        std::ranges::find_if(shop.goods(), [](const goods::Goods& goods) { return goods.costid() == kDiamond; });
    // Without this check a shop with no goods priced in diamonds would lead to reading past the
    // end of the list.
    ASSERT_NE(paidInDiamonds, shop.goods().end());
    driver.tap(fmt::format("UIShop/Panel_goods_{}", paidInDiamonds->position()));
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UISureAgain));
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    EXPECT_THAT(driver.sent(), Not(Contains("MSGID_SHOP_BUY_GOODS_REQ")));
}

TEST_F(ItemShop, TheCountdownStopsAtZeroOnceTheIntervalHasPassed) {
    EXPECT_FALSE(driver.isShown("UIShop/Panel_countdown"));
    // The time sent is the start of the 7200-second interval. Here 7230 seconds have passed, which
    // leaves -30, and the text must stop at zero.
    driver.server().command(
        fmt::format("push SHOP_UPDATE_RESP configid: 1 nextfreetime: {} freecount: 2", g_server_time() - 7200 - 30));
    driver.wait(0.2);
    EXPECT_EQ(driver.text("UIShop/Text_countdown"), "00:00:00");
    // One second into the interval 7199 seconds are left, shown as 01:59:59.
    const int64_t lastFree = g_server_time() - 1;
    driver.server().command(fmt::format("push SHOP_UPDATE_RESP configid: 1 nextfreetime: {} freecount: 2", lastFree));
    driver.wait(0.2);
    // The wait may cross a second of the server's clock.
    const int64_t left = 7200 - (g_server_time() - lastFree);
    EXPECT_EQ(driver.text("UIShop/Text_countdown"),
              fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

}  // namespace
}  // namespace tarn::test
