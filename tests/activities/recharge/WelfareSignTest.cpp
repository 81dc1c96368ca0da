// The daily sign-in against the local server: claims in order, the mark that moves on, days not yet due, and the
// refresh after a refused claim.
#include "activities/model/ActivityCache.h"
#include "proto/activity.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kSignIn = 105;

struct WelfareSign : testing::Test {
    WelfareSign() {
        driver.wait(0.5);
        g_openDlgWithName(route::UIWelfareTitleSign, {.gmid = kSignIn}, {Layer::_view, 8888});
        driver.wait(0.5);
        driver.sent();
    }
    std::string cell(size_t day, std::string_view widget) const {
        return fmt::format("UIWelfareTitleSign/ListView_days/Cell_{}/{}", day, widget);
    }
    bool shown(size_t day, std::string_view widget) const { return driver.isShown(cell(day, widget)); }
    bool glows(size_t day) const {
        const Handle<Node> glow = driver.find(cell(day, "Panel_glow"));
        return glow && !glow->children().empty();
    }
    void passADay();
    void closeRewards() {
        while (isScreenOpen(route::UIReward)) {
            g_closeDlgWithName(route::UIReward);
            driver.wait(0.2);
        }
    }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(WelfareSign, AClaimOfTodayTicksItAndMovesTheMarkOn) {
    EXPECT_TRUE(shown(1, "Image_today"));
    EXPECT_FALSE(shown(2, "Image_today"));
    driver.tap(fmt::format("UIWelfareTitleSign/ListView_days/Cell_{}", 1));
    driver.wait(0.5);
    // The claim changes the activity, which is fetched again with the recharge products.
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_ACTIVITY_ONREWARD_REQ", "MSGID_RECHARGE_GETRECHARGELIST_REQ",
                                           "MSGID_ACTIVITY_GETDATA_REQ"));
    closeRewards();
    EXPECT_TRUE(shown(1, "Image_claimed"));
    EXPECT_FALSE(shown(1, "Image_today"));
    EXPECT_TRUE(shown(2, "Image_today"));

    // A claimed day only shows what it gave.
    driver.tap(fmt::format("UIWelfareTitleSign/ListView_days/Cell_{}", 1));
    driver.wait(0.3);
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_TRUE(isScreenOpen(route::UITipsItem));
}

TEST_F(WelfareSign, ADayAfterTheFirstUnclaimedIsNotYetDue) {
    driver.tap(fmt::format("UIWelfareTitleSign/ListView_days/Cell_{}", 3));
    driver.wait(0.3);
    EXPECT_THAT(driver.sent(), IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains("还未到签到日期"));
    EXPECT_TRUE(isScreenOpen(route::UITipsItem));
}

/// The next day: the server refreshes the activity, and the second day is reached.
void WelfareSign::passADay() {
    driver.server().command(fmt::format("clock {}", driver.clock.nowSeconds() + 86400));
    driver.server().command(
        "push ACTIVITY_NOTICECNANGE_RESP changelist { gmid: 105 activityid: 1003 outside: 1 inside: 1 }");
}

TEST_F(WelfareSign, ARefusedClaimLetsTheNextRefreshDraw) {
    EXPECT_TRUE(glows(1));
    EXPECT_FALSE(glows(2));
    driver.server().command("refuse ACTIVITY_ONREWARD_REQ 1129");
    driver.tap(fmt::format("UIWelfareTitleSign/ListView_days/Cell_{}", 1));
    driver.wait(0.5);
    EXPECT_THAT(driver.sent(), ElementsAre("MSGID_ACTIVITY_ONREWARD_REQ"));

    passADay();
    // The new day fetches every activity again, one detail after another, before the page draws.
    driver.waitFor(
        "the second day to glow", [&] { return glows(2); }, 5);
}

TEST_F(WelfareSign, TheRefreshThatAClaimCausesIsSkippedAndTheNextDayStillDraws) {
    driver.tap(fmt::format("UIWelfareTitleSign/ListView_days/Cell_{}", 1));
    driver.wait(0.5);
    closeRewards();
    EXPECT_TRUE(shown(2, "Image_today"));
    EXPECT_FALSE(glows(2));
    passADay();
    driver.waitFor(
        "the second day to glow", [&] { return glows(2); }, 5);
}

}  // namespace
}  // namespace tarn::test
