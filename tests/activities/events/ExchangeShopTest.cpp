// The exchange shop against the local server: an offer that the currency held cannot pay asks nothing, each
// exchange activity has a tab of its own with its currency, offers and countdown, a sold-out offer takes no tap, and
// the tabs and offers follow the activity model while the shop is open.
#include "activities/model/ActivityCache.h"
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
    // The page under the shop counts the exchange to the same end, past the activity's own by its days on show.
    EXPECT_EQ(driver.text("UIActivityTitleHang/Text_time_des"), hammerCountdown);
    EXPECT_NE(driver.text("UIActivityTitleHang/Text_time_des"),
              "兑换剩余时间：" + driver.text("UIActivityTitleHang/Text_over_time"));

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

TEST_F(ExchangeShop, TheLastUnitsOfAnOfferSellItOutInTheModelAndOnItsCell) {
    driver.server().command("set active_money_1 200");
    driver.step();
    openShop();
    driver.tap("UIActivityShop/ListView_goods/Cell_4");  // diamonds, three at most
    driver.until("UIShopBuy");
    driver.tap("UIShopBuy/Button_max");
    driver.tap("UIShopBuy/Button_buy");
    driver.until("UIReward");
    g_closeDlgWithName(route::UIReward);
    driver.wait(0.5);
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_4/Text_lock"), "限购3/3");
    EXPECT_TRUE(driver.find("UIActivityShop/ListView_goods/Cell_4/Image_mask")->isVisible());
    driver.sent();
    driver.tap("UIActivityShop/ListView_goods/Cell_4");
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
    EXPECT_TRUE(driver.sent().empty());
}

TEST_F(ExchangeShop, TheTabsAndOffersFollowTheExchangesWhileTheShopIsOpen) {
    driver.server().command("set active_money_2 45");
    driver.step();
    openShop();
    driver.tap("UIActivityShop/ListView_tab/Cell_2/Button_tab");
    driver.wait(0.3);
    ASSERT_TRUE(driver.find("UIActivityShop/ListView_goods/Cell_3"));

    // The hammer's exchange is withdrawn: its tab goes, and the festival's stays chosen with its offers.
    receive<activity::MSG_ACTIVITY_DELETE_RESP>("gmid: 104");
    driver.wait(0.3);
    EXPECT_EQ(tab(1), "灯会兑换");
    EXPECT_FALSE(driver.find("UIActivityShop/ListView_tab/Cell_2"));
    EXPECT_TRUE(tabChosen(1));
    EXPECT_EQ(driver.text("UIActivityShop/Text_deposit"), "45");
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_1/Text_race"), "80");

    // It is published again: its tab comes back in front, and the festival's offers stay in view.
    receive<activity::MSG_ACTIVITY_NOTICECNANGE_RESP>("changelist { gmid: 104 activityid: 1007 outside: 2 inside: 3 }");
    driver.waitFor("the hammer's detail", [] { return ActivityCache::record(104) != nullptr; });
    driver.wait(0.3);
    EXPECT_EQ(tab(1), "挂机寻宝");
    EXPECT_EQ(tab(2), "灯会兑换");
    EXPECT_TRUE(tabChosen(2));
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_1/Text_race"), "80");

    // A fresh detail of the festival with one offer left, at another price and under another name.
    receive<activity::MSG_ACTIVITY_GETDATA_RESP>(
        "list { gmid: 107 activityid: 1007 picture: 2 activityname: \"元宵兑换\" rule { index: 1 ruletype: 1023 "
        "condition: 5 progress: 1 award { configid: 1003 count: 2 } cost { configid: 80032 count: 70 } } }");
    driver.wait(0.3);
    EXPECT_EQ(tab(2), "元宵兑换");
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_1/Text_race"), "70");
    EXPECT_EQ(driver.text("UIActivityShop/ListView_goods/Cell_1/Text_lock"), "限购1/5");
    EXPECT_FALSE(driver.find("UIActivityShop/ListView_goods/Cell_2"));

    // With no exchange left the shop shows no tab and no offer.
    receive<activity::MSG_ACTIVITY_DELETE_RESP>("gmid: 104");
    receive<activity::MSG_ACTIVITY_DELETE_RESP>("gmid: 107");
    driver.wait(0.3);
    EXPECT_FALSE(driver.find("UIActivityShop/ListView_tab/Cell_1"));
    EXPECT_FALSE(driver.find("UIActivityShop/ListView_goods/Cell_1"));
}

}  // namespace
}  // namespace tarn::test
