// The paid gift pages against the local server: a purchase counts for the gift pressed last, only when the claim
// reply is of the page's own activity, and a gift bought up to its limit offers no more.
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Sdk.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A phone whose player leaves every payment unfinished.
struct CancellingSdk : Sdk {
    void sdk_payFunc(const PurchaseOrder& order) override { orders.push_back(order.recharId); }
    std::vector<int> orders;
};

ClientStart androidStart{
    "a beginner logged in on Android", {.platform = Platform::Android}, [](Driver& driver) { driver.login(); }};

struct PaidGifts : testing::Test {
    PaidGifts() {
        driver.server().command("set catch_score 40");
        driver.waitFor("the gifts' detail", [] { return ActivityCache::record(231) != nullptr; });
        g_openDlgWithName(route::UIActivityTitlePrefer, {.gmid = 231}, {Layer::_view, 8888});
        driver.step();
    }
    std::string left(int row) {
        return driver.text(fmt::format("UIActivityTitlePrefer/ListView_rally/Cell_{}/Text_progress", row));
    }

    StartedClient client = androidStart.begin();
    Driver& driver = *client;
};

TEST_F(PaidGifts, ACancelledPaymentIsNotCountedByAnotherActivitysClaim) {
    CancellingSdk sdk;
    EXPECT_EQ(left(2), "剩余可购2次");
    driver.tap("UIActivityTitlePrefer/ListView_rally/Cell_2/Button_go");
    EXPECT_THAT(sdk.orders, ElementsAre(2002));
    // The summon mall's first task: a claim of another activity, while the payment never ends.
    activity::MSG_ACTIVITY_ONREWARD_REQ claim;
    claim.set_gmid(211);
    claim.set_index(1);
    claim.set_count(1);
    NetWorkManager::sendMsg(claim);
    driver.wait(0.5);
    ASSERT_GT(ActivityCache::record(211)->rule(0)->rewardstatus(), 0u);
    EXPECT_EQ(left(2), "剩余可购2次");
}

TEST_F(PaidGifts, ADeliveredGiftCountsForTheGiftPressedLast) {
    {
        CancellingSdk unfinished;
        driver.tap("UIActivityTitlePrefer/ListView_rally/Cell_1/Button_go");
    }
    driver.tap("UIActivityTitlePrefer/ListView_rally/Cell_3/Button_go");  // the simulated phone pays this one
    driver.until("UIReward");
    EXPECT_EQ(left(1), "剩余可购1次");
    EXPECT_EQ(left(3), "剩余可购2次");
    // The server delivered the third gift: its rule counts the purchase too.
    EXPECT_EQ(ActivityCache::record(231)->rule(2)->progress(), 1);
}

/// The gift rush on the desktop, where a purchase goes to the operations service and comes back as a delivery.
struct GiftRushOnTheDesktop : testing::Test {
    GiftRushOnTheDesktop() {
        driver.waitFor("the gifts' detail", [] { return ActivityCache::record(232) != nullptr; });
        g_openDlgWithName(route::UIActivityTitleGif, {.gmid = 232}, {Layer::_view, 8888});
        driver.step();
        driver.server().command("http-log");
    }
    std::string cell(std::string_view path) { return fmt::format("UIActivityTitleGif/ListView_rally/Cell_1/{}", path); }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(GiftRushOnTheDesktop, AGiftIsBoughtUpToItsLimitAndThenItsButtonAsksNothing) {
    EXPECT_EQ(driver.text(cell("Button_go/Text_btn")), "￥12");
    for (const std::string_view left : {"剩余可购2次", "剩余可购1次", "剩余可购0次"}) {
        driver.tap(cell("Button_go"));
        driver.step();
        const std::string asked = driver.server().command("http-log");
        EXPECT_THAT(asked, HasSubstr("/master/GM/Payment/PCChannel/android?"));
        EXPECT_THAT(asked, HasSubstr("product_id=gift_2011&amount=12"));
        EXPECT_THAT(asked, HasSubstr("gearid=2011"));
        driver.until("UIReward");
        EXPECT_EQ(driver.text(cell("Text_progress")), left);
        g_closeDlgWithName(route::UIReward);
        driver.wait(0.5);
    }
    EXPECT_EQ(driver.text("UIActivityTitleGif/ListView_rally/Cell_2/Text_progress"), "剩余可购2次");
    driver.tap(cell("Button_go"));
    driver.wait(0.5);
    EXPECT_THAT(driver.server().command("http-log"), Not(HasSubstr("PCChannel")));
    EXPECT_FALSE(isScreenOpen(route::UIReward));
}

}  // namespace
}  // namespace tarn::test
