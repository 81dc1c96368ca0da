// Purchases, the device's registration, the shared requests and unlock rewards, against the local server.
#include <gmock/gmock.h>

#include "cache/PlayerRecord.h"
#include "net/ConnectionEvents.h"
#include "net/NetWorkManager.h"
#include "runtime/Config.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/routes/widgets.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "widgets/DeviceRegistration.h"
#include "widgets/Payment.h"
#include "widgets/PlayerRequests.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The overrides write into one list, so the order between different calls can be checked as well.
struct RecordingSdk : Sdk {
    void sdk_payFunc(const PurchaseOrder& order) override { calls.push_back("pay " + order.productDes); }
    void sdk_updateUserInfo(RoleEvent) override { calls.emplace_back("report"); }
    void sdk_MisOk() override { calls.emplace_back("paid"); }

    std::vector<std::string> calls;
};

std::string httpLog(Driver& driver) {
    // The step gives the client a turn to send what it has queued before the server's log is read.
    driver.step();
    return driver.server().command("http-log");
}

TEST(Payment, OnTheDesktopIsDeliveredAndShown) {
    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
    driver.server().command("set name a &gearid=6");
    driver.step();
    const int64_t diamonds = g_player.diamond;
    g_payFunc({.recharId = 1, .price = 6, .rechargeproduct = "diamond_60"});
    // The reward popup is the sign that the delivery has arrived; the balance is compared only
    // after it. The stock grows by 120 for this product, and the purchase also raises the VIP
    // level to 1.
    driver.until(route::UIReward);
    EXPECT_EQ(g_player.diamond, diamonds + 120);
    EXPECT_EQ(g_player.vipLv, 1);
}

TEST(Payment, OnAPhoneGoesThroughTheSdkAndLogsItsStartAndEnd) {
    // The platform decides the way a payment takes: on Android the order is handed to the SDK, and
    // the result comes back through `g_showPayResponse`.
    Driver driver({.platform = Platform::Android});
    RecordingSdk sdk;
    Config::current().FAXINGNAME = "quopal";
    g_payFunc({.recharId = 3, .productName = "gems"});
    EXPECT_THAT(httpLog(driver), HasSubstr("product=3&status=0"));
    g_showPayResponse(PayResult::Succeeded);
    EXPECT_THAT(httpLog(driver), HasSubstr("product=3&status=1"));
    // The first response used up the order, so this one is logged with product 0. It adds neither
    // a toast nor a call to the SDK.
    g_showPayResponse(PayResult::Silent);
    EXPECT_THAT(httpLog(driver), HasSubstr("product=0&status=4"));
    EXPECT_THAT(sdk.calls, ElementsAre("pay gems", "report", "paid"));
    EXPECT_THAT(driver.toasts(), ElementsAre("支付成功"));
}

TEST(DeviceRegistration, IsRepeatedOnlyUntilItSucceeds) {
    Driver driver({});
    driver.server().command("http-next roleOnly 500 broken");
    // The first answer is the prepared 500 and stores nothing; the second call gets the id; the
    // third leaves it as it is.
    for (const char* stored : {"", "device-1", "device-1"}) {
        g_getImeiID();
        driver.step();
        EXPECT_EQ(GameUserDefault::getString("IMEIID_GAME"), stored);
    }
}

TEST(PlayerRequests, CarryTheirDefaults) {
    const test::StartedClient client = test::beginnerLoggedIn.begin();
    std::vector<std::string> requests;
    // The listener sees a request as it is sent, so no step or reply is needed. It writes to
    // `requests`, which is declared first and so outlives it.
    const Subscription watching = NetWorkManager::events().sent.connect(
        [&](MessageId, const ProtoMessage* request) { requests.push_back(request->ShortDebugString()); });

    // The test ends before the server sees them.
    g_fightVideo(5'000'000'000);
    g_look_other_player(12);
    g_shareMsg({{"battleid", 7}}, ShareKind::BattleReport, chat::CHANNEL_SERVER);
    // The battle id of five thousand million does not fit 32 bits and must arrive whole. The
    // look-up adds the player's own instance and line type 1; the share wraps its table as `data`
    // beside the `_type` 3 of a battle report, with an empty context and player 0.
    EXPECT_THAT(requests, ElementsAre("battleid: 5000000000",
                                      fmt::format("playerid: 12 instance: {} linetype: 1", g_player.instance),
                                      R"(channel: CHANNEL_SERVER context: "" playerid: 0 )"
                                      R"(param: "{[\"_type\"]=3,[\"data\"]={[\"battleid\"]=7}}")"));
}

TEST(UnlockRewards, AreClaimedInPlaceAndListedLastTheNextTime) {
    test::StartedClient client = test::veteranLoggedIn.begin();
    Driver& driver = *client;
    g_openDlgWithName(route::UIOpenSystem);
    driver.tap("UIOpenSystem/Cell_1/Panel_item");
    driver.until("UIOpenSystem/Cell_1/Image_mask");
    // Empties the record of sent messages, so that the claim above is not mistaken for a second
    // one below.
    driver.sent();
    driver.tap("UIOpenSystem/Cell_1/Panel_item");
    EXPECT_THAT(driver.sent(), Not(Contains(HasSubstr("OPEN_FUN"))));

    driver.tap("UIOpenSystem/Cell_1/Image_func_icon");
    EXPECT_EQ(driver.text("Text_sys_name"), "勋章");
    // The first tap outside closes just the description panel; it takes another to close the
    // screen.
    driver.tapAt({10, 10});
    EXPECT_FALSE(driver.isShown("UIOpenSystem/Panel_tips"));
    driver.tapAt({10, 10});
    EXPECT_FALSE(isScreenOpen(route::UIOpenSystem));

    g_openDlgWithName(route::UIOpenSystem);
    driver.wait(0.5);
    // Cell_1 kept its place while the screen was open; opened anew, the claimed entry has moved to
    // cell 17.
    EXPECT_EQ(driver.text("UIOpenSystem/Cell_17/Text_name"), "勋章");
}

}  // namespace
}  // namespace tarn
