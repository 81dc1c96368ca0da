// The exchange shop against the local server: an offer that the currency held cannot pay asks nothing, each
// exchange activity has a tab of its own with its currency, offers and countdown, a sold-out offer takes no tap, and
// the shop takes its exchanges once, as it opens.
#include "activities/model/ActivityCache.h"
#include "data/Texts.h"
#include "engine/widgets/Widget.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;

struct ExchangeShop : testing::Test {
    ExchangeShop() {
        driver.waitFor("both exchanges' details",
                       [] { return ActivityCache::record(104) != nullptr && ActivityCache::record(107) != nullptr; });
    }

    void openShop() {
        g_openDlgWithName(route::UIActivityTitleHang, {.gmid = 104}, {Layer::_view, 8888});
        driver.step();
        driver.tap("UIActivityTitleHang/Button_exchange");
        driver.until("UIActivityShop");
        driver.wait(0.3);
    }

    /// The requests sent since the last look, with their fields.
    std::vector<std::string> sent() { return driver.sentWithFields(); }

    std::string tab(int cell) {
        return driver.text(fmt::format("UIActivityShop/ListView_tab/Cell_{}/Button_tab/Text_btn", cell));
    }
    bool tabChosen(int cell) {
        const auto tab = driver.find(fmt::format("UIActivityShop/ListView_tab/Cell_{}/Button_tab", cell));
        return tab && !tab.as<Widget>()->isBright();
    }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(ExchangeShop, AnOfferTheCurrencyCannotPayForSaysSoAndAsksNothing) {
    driver.server().command("set active_money_1 39");
    driver.step();
    openShop();
    driver.sent();
    driver.tap("UIActivityShop/ListView_goods/Cell_1");  // 40 a unit
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
    EXPECT_THAT(driver.toasts(), Contains("樱花币不足"));
    EXPECT_TRUE(driver.sent().empty());

    driver.tap("UIActivityShop/ListView_goods/Cell_2");  // 20 a unit: the dialog opens
    EXPECT_TRUE(isScreenOpen(route::UIShopBuy));
}

TEST_F(ExchangeShop, EachExchangeHasATabWithItsCurrencyOffersAndCountdown) {
    driver.server().command("set active_money_1 160");
    driver.server().command("set active_money_2 45");
    driver.step();
    openShop();
    EXPECT_EQ(driver.text("UIActivityShop/ListView_tab/Cell_1/Button_tab/Text_btn"), "挂机寻宝");
    EXPECT_EQ(driver.text("UIActivityShop/ListView_tab/Cell_2/Button_tab/Text_btn"), "灯会兑换");
    EXPECT_EQ(driver.text("UIActivityShop/Text_deposit"), "160");
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_1/Text_race"), "40");
    EXPECT_TRUE(tabChosen(1));
    EXPECT_FALSE(tabChosen(2));
    const std::string hammerCountdown = driver.text("UIActivityShop/Text_lasttime");
    // The page under the shop counts to the activity's own end, the shop past it by the activity's days on show.
    EXPECT_EQ(driver.text("UIActivityTitleHang/Text_time_des"),
              std::string(g_getStrById(TextId{1383})) + driver.text("UIActivityTitleHang/Text_over_time"));
    EXPECT_NE(driver.text("UIActivityTitleHang/Text_time_des"), hammerCountdown);

    driver.tap("UIActivityShop/ListView_tab/Cell_2/Button_tab");
    driver.wait(0.3);
    EXPECT_FALSE(tabChosen(1));
    EXPECT_TRUE(tabChosen(2));
    EXPECT_EQ(driver.text("UIActivityShop/Text_deposit"), "45");
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_1/Text_race"), "80");
    EXPECT_FALSE(driver.find("UIActivityShop/ListView_goods/Cell_4"));
    // Ten days and two on show against the hammer's seven and two.
    EXPECT_NE(driver.text("UIActivityShop/Text_lasttime"), hammerCountdown);

    // The second tab's offer goes out with its own activity.
    driver.tap("UIActivityShop/ListView_goods/Cell_2");
    driver.until("UIShopBuy");
    driver.sent();
    driver.tap("UIShopBuy/Button_buy");
    driver.wait(0.5);
    EXPECT_THAT(sent(), Contains("MSGID_ACTIVITY_ONREWARD_REQ gmid=107 index=2 count=1"));
    g_closeDlgWithName(route::UIReward);
    driver.step();
    EXPECT_EQ(driver.text("UIActivityShop/Text_deposit"), "15");
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_2/Text_lock"), "限购1/5");
}

// The shop counts a unit for each exchange answered, on the offer's cell and in the model; the shop is not drawn
// again from a fresh detail while it is open, so several units in one exchange count as one until it opens again.
TEST_F(ExchangeShop, TheLastUnitsOfAnOfferSellItOutInTheModelAndOnItsCell) {
    driver.server().command("set active_money_1 200");
    driver.step();
    openShop();
    const std::string limit = "UIActivityShop/ListView_goods/Cell_4/Text_lock";
    driver.tap("UIActivityShop/ListView_goods/Cell_4");  // diamonds, three at most
    driver.until("UIShopBuy");
    driver.tap("UIShopBuy/Button_add");
    driver.tap("UIShopBuy/Button_buy");
    driver.until("UIReward");
    g_closeDlgWithName(route::UIReward);
    driver.wait(0.5);
    EXPECT_EQ(driver.text(limit), "限购1/3");
    driver.tap("UIActivityShop/ListView_goods/Cell_4");
    driver.until("UIShopBuy");
    driver.tap("UIShopBuy/Button_buy");
    driver.until("UIReward");
    g_closeDlgWithName(route::UIReward);
    driver.wait(0.5);
    EXPECT_EQ(driver.text(limit), "限购3/3") << "counted on the fresh detail, which holds the two of the first";
    EXPECT_TRUE(driver.find("UIActivityShop/ListView_goods/Cell_4/Image_mask")->isVisible());
    driver.sent();
    driver.tap("UIActivityShop/ListView_goods/Cell_4");
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
    EXPECT_TRUE(driver.sent().empty());
}

// Once the activity has ended the page says so, while the shop counts on through the days that it stays on show.
TEST_F(ExchangeShop, AfterTheEndThePageSaysSoWhileTheShopCountsOn) {
    openShop();
    const int64_t ended = driver.clock.nowSeconds() - 60;
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(fmt::format(
        "list {{ gmid: 104 activityid: 1007 picture: 1 activityname: \"挂机寻宝\" endtime: {} delayday: 2 rule {{ "
        "index: 1 ruletype: 1023 condition: 5 award {{ configid: 1003 count: 2 }} cost {{ configid: 80031 count: 40 "
        "}} }} }}",
        ended));
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIActivityTitleHang/Text_time_des"),
              std::string(g_getStrById(TextId{1383})) + std::string(g_getStrById(TextId{1841})));
    EXPECT_NE(driver.text("UIActivityShop/Text_lasttime"), std::string(g_getStrById(TextId{1383})));
}

// The shop keeps the exchanges that it opened with: one withdrawn or renamed meanwhile changes no tab, and the next
// opening takes the exchanges as they are then.
TEST_F(ExchangeShop, TheShopTakesItsExchangesOnceAsItOpens) {
    openShop();
    EXPECT_EQ(tab(1), "挂机寻宝");
    EXPECT_EQ(tab(2), "灯会兑换");
    receive<activity::MSG_ACTIVITY_DELETE_RESP>("gmid: 104");
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(
        "list { gmid: 107 activityid: 1007 picture: 2 activityname: \"元宵兑换\" rule { index: 1 ruletype: 1023 "
        "condition: 5 progress: 1 award { configid: 1003 count: 2 } cost { configid: 80032 count: 70 } } }");
    driver.wait(0.3);
    EXPECT_EQ(tab(1), "挂机寻宝");
    EXPECT_EQ(tab(2), "灯会兑换");

    g_closeDlgWithName(route::UIActivityShop);
    driver.step();
    g_openDlgWithName(route::UIActivityShop);
    driver.wait(0.3);
    EXPECT_EQ(tab(1), "元宵兑换");
    EXPECT_FALSE(driver.find("UIActivityShop/ListView_tab/Cell_2"));
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_1/Text_race"), "70");
}

}  // namespace
}  // namespace tarn::test
