/*
 * Checks the popup that chooses a quantity and buys it, both for the shop and for an activity's
 * exchange. No server runs: the client connects to a scripted peer, which takes the requests and
 * delivers the replies that a case prepares. The player's gold is set by feeding in an update
 * message, and `offer` gives the same goods for either route. An exchange closes the popup when it
 * is sent, while a shop purchase keeps it open until a reply grants the goods.
 */
#include "engine/widgets/Widget.h"
#include "proto/activity.pb.h"
#include "proto/shop.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/widgets.h"
#include "tests/cache/Model.h"
#include "tests/support/ScriptedPeer.h"

namespace tarn::test {
namespace {
constexpr int kGold = 8001;

/// The client's own fan-out, so that replies reach the callbacks of their requests.
struct ShopBuy : testing::Test {
    // The connection must stand before a case taps Buy, or the peer would have no request to
    // expect; hence the wait after authenticating.
    ShopBuy() {
        NetWorkManager::connect(peer.address());
        peer.authenticate();
        pollUntil(NetWorkManager::isConnected);
        holdGold(9000);
    }
    static void holdGold(int gold) {
        receive<player::MSG_PLAYER_UPDATE_RESP>(fmt::format("player {{ id: 7 gold: {} }}", gold));
    }

    /// 9000 gold pays for four pieces, and the offer has seven left.
    static route::ShopBuyOffer offer(route::ShopBuyRoute from = route::ShopBuyRoute::Shop) {
        // The two routes use different fields: the shop sends `shopId` and `position`, the
        // activity `gmid` and `index`.
        return {.from = from,
                .costid = kGold,
                .price = 2000,
                .max_buy = 10,
                .buy_count = 3,
                .itemId = 1001,
                .num = 5,
                .shopId = 2,
                .position = 4,
                .gmid = 31,
                .index = 6};
    }
    std::string quantity() const { return driver.text("UIShopBuy/Text_quantity"); }
    bool isGrey(std::string_view name) const {
        return driver.find(fmt::format("UIShopBuy/{}", name)).as<Widget>()->isGrey();
    }

    Driver driver{{.withServer = false}};
    ScriptedPeer peer;
};

TEST_F(ShopBuy, TheQuantityStaysBetweenOneAndWhatTheHoldingAndTheLimitAllow) {
    g_openDlgWithName(route::UIShopBuy, offer());
    EXPECT_EQ(quantity(), "1");
    EXPECT_EQ(driver.text("UIShopBuy/Text_left"), "剩余可购买：7");
    EXPECT_TRUE(isGrey("Button_reduce"));
    // Six taps, but the quantity stops after three of them, at 4; four pieces at 2000 cost 8000.
    for (int tap = 0; tap < 6; ++tap) driver.tap("UIShopBuy/Button_add");
    EXPECT_EQ(quantity(), "4");
    EXPECT_EQ(driver.text("UIShopBuy/Text_total"), "8000");
    EXPECT_TRUE(isGrey("Button_add"));
    EXPECT_TRUE(isGrey("Button_max"));

    // A drag far beyond either end of the bar stops at the lowest or highest quantity.
    driver.drag("UIShopBuy/Image_thumb", {-900, 0});
    EXPECT_EQ(quantity(), "1");
    driver.drag("UIShopBuy/Image_thumb", {900, 0});
    EXPECT_EQ(quantity(), "4");
    driver.tap("UIShopBuy/Button_reduce");
    EXPECT_EQ(quantity(), "3");
    EXPECT_FALSE(isGrey("Button_max"));
}

TEST_F(ShopBuy, AnOfferThatCannotBePaidOpensAtNoneAndStillSends) {
    // One gold short of a single piece, so the usual lower bound of one gives way to zero.
    holdGold(1999);
    g_openDlgWithName(route::UIShopBuy, offer(route::ShopBuyRoute::Activity));
    EXPECT_EQ(quantity(), "0");
    for (const char* button : {"Button_reduce", "Button_add", "Button_max"}) EXPECT_TRUE(isGrey(button)) << button;
    driver.tap("UIShopBuy/Button_buy");
    const auto request = peer.expect<activity::MSG_ACTIVITY_ONREWARD_REQ>();
    EXPECT_EQ(request.count(), 0u);
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
}

TEST_F(ShopBuy, AnExchangeClosesAtOnceWithItsRule) {
    g_openDlgWithName(route::UIShopBuy, offer(route::ShopBuyRoute::Activity));
    driver.tap("UIShopBuy/Button_add");
    driver.tap("UIShopBuy/Button_buy");
    const auto request = peer.expect<activity::MSG_ACTIVITY_ONREWARD_REQ>();
    EXPECT_EQ(request.gmid(), 31u);
    EXPECT_EQ(request.index(), 6u);
    EXPECT_EQ(request.count(), 2u);
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
}

TEST_F(ShopBuy, AShopPurchaseWaitsForItsReplyAndARefusalKeepsTheChoice) {
    g_openDlgWithName(route::UIShopBuy, offer());
    driver.tap("UIShopBuy/Button_max");
    driver.tap("UIShopBuy/Button_buy");
    driver.tap("UIShopBuy/Button_buy");  // waits for the reply: sends nothing more
    const auto request = peer.expect<shop::MSG_SHOP_BUY_GOODS_REQ>();
    EXPECT_EQ(request.configid(), 2u);
    EXPECT_EQ(request.position(), 4u);
    EXPECT_EQ(request.count(), 4u);

    peer.deliver(parsed<shop::MSG_SHOP_BUY_GOODS_RESP>("returncode: 1021"));
    // The delivered reply is handled during this step; the checks must come after it.
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIShopBuy));
    EXPECT_EQ(quantity(), "4");
    EXPECT_FALSE(isScreenOpen(route::UIReward));

    // The refusal also ended the wait, so the same button sends again, still for four.
    driver.tap("UIShopBuy/Button_buy");
    EXPECT_EQ(peer.expect<shop::MSG_SHOP_BUY_GOODS_REQ>().count(), 4u);
    // Four pieces of five items each make the 20; a reply without a return code counts as success.
    peer.deliver(parsed<shop::MSG_SHOP_BUY_GOODS_RESP>("award { configid: 1001 count: 20 }"));
    driver.step();

    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

}  // namespace
}  // namespace tarn::test
