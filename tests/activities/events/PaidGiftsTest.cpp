// The paid gift pages against the local server: a purchase counts for the gift pressed last, and only when the claim
// reply is of the page's own activity.
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Sdk.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

/// A phone whose player leaves every payment unfinished.
struct CancellingSdk : Sdk {
    void sdk_payFunc(const PurchaseOrder& order) override { orders.push_back(order.recharId); }
    std::vector<int> orders;
};

struct PaidGifts : testing::Test {
    PaidGifts() {
        driver.login();
        driver.server().command("set catch_score 40");
        driver.waitFor("the gifts' detail", [] { return ActivityCache::record(231) != nullptr; });
        g_openDlgWithName(route::UIActivityTitlePrefer, {.gmid = 231}, {Layer::_view, 8888});
        driver.step();
    }
    std::string left(int row) {
        return driver.text(fmt::format("UIActivityTitlePrefer/ListView_rally/Cell_{}/Text_progress", row));
    }

    Driver driver{{.platform = Platform::Android}};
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

}  // namespace
}  // namespace tarn::test
