// The growth fund and the 30-day cards against the local server: what a purchase changes, read from the refreshed
// record only.
#include "activities/model/ActivityCache.h"
#include "engine/widgets/Widget.h"
#include "net/NetWorkManager.h"
#include "proto/activity.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Logs in a beginner, raises the level to 35 and closes any reward popup before a test opens its
// page. The client is declared before the driver because the reference is bound to what the client
// holds.
struct WelfarePages : testing::Test {
    WelfarePages() {
        driver.server().command("set lv 35");
        driver.wait(0.5);
        closePopups();
    }
    void open(const route::ActivityPageRoute& page, uint32_t gmid) {
        g_openDlgWithName(page, {.gmid = gmid}, {Layer::_view, 8888});
        driver.wait(0.5);
        // Reading the sent requests also empties the list, so a test's next check sees just what
        // happened after the page opened.
        driver.sent();
    }
    // Has the server report the product as paid without pressing a button on the page, so what
    // changes on screen comes from the refreshed record.
    void pay(int product) {
        driver.server().command(fmt::format("paid {}", product));
        driver.wait(0.5);
        closePopups();
        driver.sent();  // the detail requests of the refreshed activities
    }
    void closePopups() {
        for (const RouteName* popup : {static_cast<const RouteName*>(&route::UIReward)}) {
            // Loops because another reward may show once one is closed; the wait gives the closing
            // time to take effect.
            while (isScreenOpen(*popup)) {
                g_closeDlgWithName(*popup);
                driver.wait(0.2);
            }
        }
    }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

// The same tier is pressed twice. After an unrelated purchase it sends no request and shows a
// toast; after product 3001 it sends exactly one claim, which can be checked so strictly because
// pay emptied the list.
TEST_F(WelfarePages, TheFundCountsAsBoughtOnlyWhenItsPurchaseRuleSaysSo) {
    open(route::UIWelfareFund, 206);
    pay(2);  // diamonds: any other purchase leaves the fund unbought
    driver.tap("UIWelfareFund/ListView_tiers/1/Button_get");
    driver.wait(0.3);
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains("购买基金后才能领取返利"));

    pay(3001);
    EXPECT_EQ(driver.text("UIWelfareFund/Button_buy"), "已购买");
    driver.tap("UIWelfareFund/ListView_tiers/1/Button_get");
    driver.wait(0.3);
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_ACTIVITY_ONREWARD_REQ"));
}

TEST_F(WelfarePages, ACardShowsItsActivationAsSoonAsTheServerRefreshesIt) {
    open(route::UIWelfareGoldCard, 205);
    EXPECT_TRUE(driver.isShown("UIWelfareGoldCard/Panel_recharge"));
    EXPECT_EQ(driver.text("UIWelfareGoldCard/Text_progress"), "已累计充值：0元");

    pay(4);  // 128 yuan, past the threshold of 98
    EXPECT_TRUE(driver.isShown("UIWelfareGoldCard/Panel_claim"));
    EXPECT_FALSE(driver.isShown("UIWelfareGoldCard/Panel_recharge"));
    driver.tap("UIWelfareGoldCard/Button_get");
    driver.wait(0.5);
    EXPECT_THAT(driver.sent(), Contains("MSGID_ACTIVITY_ONREWARD_REQ"));
    // The claim's reward popup is closed before the page is read again.
    closePopups();
    EXPECT_EQ(driver.text("UIWelfareGoldCard/Text_claimed"), "已领取1天");
    // The one day reached is claimed.
    EXPECT_TRUE(driver.find("UIWelfareGoldCard/Button_get").as<Widget>()->isGrey());
}

// A claim for activity 105 is sent while the weekly page is open. Its reply must leave the count
// at 2; the purchase made from the page then takes it to 1.
TEST_F(WelfarePages, AWeeklyGiftCountsTheConfirmationOfItsOwnPurchaseOnly) {
    open(route::UIWelfareWeek, 202);
    constexpr const char* kLeft = "UIWelfareWeek/ListView_gifts/1/Text_left";
    EXPECT_EQ(driver.text(kLeft), "剩余2次");
    activity::MSG_ACTIVITY_ONREWARD_REQ signIn;  // another activity's claim
    signIn.set_gmid(105);
    signIn.set_index(1);
    signIn.set_count(1);
    // Sent past the page, which has pressed nothing yet, so a page that counted any claim reply
    // would already show one gift fewer.
    NetWorkManager::sendMsg(signIn);
    driver.wait(0.3);
    closePopups();
    EXPECT_EQ(driver.text(kLeft), "剩余2次");

    driver.tap("UIWelfareWeek/ListView_gifts/1/Button_price");  // the desktop's payment, delivered by the server
    driver.wait(1);
    closePopups();
    EXPECT_EQ(driver.text(kLeft), "剩余1次");
    EXPECT_EQ(driver.text("UIWelfareWeek/ListView_gifts/2/Text_left"), "剩余1次");
}

}  // namespace
}  // namespace tarn::test
