/*
 * Checks how the client talks to a phone's shell: login results, logout, payments, role reports,
 * analytics and error reports. A Phone is a Driver with a platform and a publisher set, and the
 * tests compare the calls its simulated shell records with the fields or named arguments expected
 * there. The local server plays the web services as well, and its commands can replace the next
 * reply or show the requests made. Recorded calls and sent messages are emptied when read, so a
 * test reads them right before and after the action it measures.
 */
#include <gmock/gmock.h>

#include "base/Strings.h"
#include "cache/LoginCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/scene/Input.h"
#include "login/sdk/IosBridge.h"
#include "runtime/Config.h"
#include "screens/routes/login.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/drive/SimulatedShell.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using Arguments = ShellCall::NamedArguments;

// The comma in the product name tests that comma-joined fields stay in place. The two product ids
// differ so that a test can tell which one a publisher's payment uses.
const PurchaseOrder kOrder{.recharId = 1,
                           .productName = "gems, 60",
                           .productDes = "a few",
                           .price = 6,
                           .currency = "usd",
                           .rechargeproduct = "channel.gem60",
                           .commodityid = "store.gem60"};

struct Phone : Driver {
    Phone(Platform platform, const char* publisher) : Driver({.platform = platform}) {
        // The publisher is set once the Driver base is built, and has to be set again after a
        // relaunch because this constructor does not run a second time.
        Config::current().FAXINGNAME = publisher;
        shell().onPaid = {};
    }
    /// The calls that an action leads to.
    std::vector<ShellCall> callsOf(const std::function<void()>& action) {
        // Calls left over from earlier steps are thrown away first. The short wait after the
        // action leaves time for calls that come only after a server reply.
        shell().takeCalls();
        action();
        wait(0.1);
        return shell().takeCalls();
    }
    std::vector<ShellCall> buy() {
        return callsOf([] { Sdk::current().sdk_payFunc(kOrder); });
    }
};

// The fields are views into the call's own text, so the call must outlive them. A call with named
// arguments instead of a text makes std::get throw.
std::vector<std::string_view> fieldsOf(const ShellCall& call) {
    return msplit(std::get<std::string>(call.argument), ",");
}

TEST(LoginCheck, PassesOnlyOnAPlainSuccess) {
    for (const char* reply :
         {"success", "success,42", R"({"success": true})", R"({"status":"success"})", "success=1"}) {
        EXPECT_TRUE(reportsSuccess(reply)) << reply;
    }
    // Finding the word somewhere is not enough: "unsuccessful" contains it and must fail. Case
    // counts, and the value is compared whole, so "success=1" passes while "success=10" does not.
    for (const char* reply :
         {"", "SUCCESS", "unsuccessful", "no success", R"({"success": false})", R"({"success":0})", "success=10"}) {
        EXPECT_FALSE(reportsSuccess(reply)) << reply;
    }
}

TEST(LoginCheck, AnIdentityThatFailsIsNotTakenOver) {
    Phone phone(Platform::Android, "kovrapub");
    // Capturing begins before signing in, so a token logged during the sign-in would be caught.
    const test::CapturedLog log;
    phone.signIn();
    phone.sent();
    // One result carries a token that does not hold, the other lacks the token field. Neither may
    // replace the user already signed in or send a message to the game server.
    for (const char* result : {"app1,simulated,intruder,invalid-token", "app1,simulated,intruder"}) {
        phone.shell().post({"sdk_UserLoginResult", result});
        phone.wait(0.1);
    }
    EXPECT_EQ(Sdk::current().g_sdkUserId, "phone-user");
    EXPECT_THAT(phone.sent(), IsEmpty());
    EXPECT_THAT(phone.server().command("http-log"), HasSubstr("isadult=1"));
    EXPECT_THAT(log.text, Not(HasSubstr("token-1")));
}

TEST(Logout, ReturnsToTheLoginScreenFromAnywhere) {
    for (const Platform platform : {Platform::Android, Platform::Ios}) {
        Phone phone(platform, "kovrapub");
        phone.signIn();
        phone.tap("UILoginMain/Button_enter_game");
        // The first logout comes right after tapping the enter button, before a role exists; the
        // second below comes from inside the game.
        phone.callsOf([] { Sdk::current().sdk_UserLoginOut(); });
        EXPECT_FALSE(phone.isShown(route::UIRole));
        EXPECT_FALSE(phone.isShown("UILoginMain/Button_enter_game"));

        phone.tap("UILoginMain/Button_login_show");
        phone.login();
        Sdk::current().sdk_UserLoginOut();
        phone.until("UILoginMain/Button_enter_game", 2);
    }
}

TEST(Android, ReportsPaysAndExitsWithItsFieldsInPlace) {
    Phone phone(Platform::Android, "kovrapub");
    const auto early = phone.callsOf([&] { phone.key(Key::Escape); });
    // Before login there is no role, yet its empty fields still take their places. Dropping them
    // would shift what follows.
    EXPECT_THAT(fieldsOf(early.at(0)), ElementsAre("0", "", "0", "", "0", testing::_, "0", "5", ""));

    phone.login();
    // The comma in the server name must not split into an extra field: the report still has to
    // count 10.
    LoginCache::setServer(LoginCache::current().g_serverid, "east, west");
    const auto report = phone.callsOf([] { Sdk::current().sdk_updateUserInfo(RoleEvent::LevelUp); });
    const auto role = fieldsOf(report.at(0));
    ASSERT_EQ(role.size(), 10u);
    EXPECT_EQ(role[1], g_player.name);
    EXPECT_EQ(role[7], "LevelUp");

    const auto calls = phone.buy();
    const auto payment = fieldsOf(calls.at(0));
    // Asserted before indexing, as a shorter list would be read past its end. The count also shows
    // that the comma in the product name added no field.
    ASSERT_EQ(payment.size(), 18u);
    // The price of 6 is passed on in hundredths here, so 600.
    EXPECT_EQ(payment[3], "600");
    EXPECT_THAT(payment[14], testing::EndsWith("/master/GM/Payment/kovrapub/android"));
    EXPECT_EQ(payment[15], "default");
}

TEST(Order, NothingIsPaidWithoutOne) {
    for (const auto& [platform, publisher] :
         {std::pair(Platform::Android, "kovrapub"), std::pair(Platform::Ios, "tembo")}) {
        Phone phone(platform, publisher);
        // One reply fails outright; the other succeeds but has nothing before its comma, so it
        // names no order. Both must end in a message to the player and no call to the shell.
        for (const char* reply : {"http-next NewOrdermo 500 broken", "http-next NewOrdermo 200 ,signature"}) {
            phone.server().command(reply);
            EXPECT_THAT(phone.buy(), IsEmpty()) << reply;
            EXPECT_THAT(phone.toasts(), Contains(g_getStrById(TextId{1857})));
        }
    }
}

TEST(Ios, EachPublisherLogsInAndPaysItsOwnWay) {
    // The rows differ in the shell method, in which of the order's two product ids is passed, in
    // how the amount is written and in the number of extra fields. The last row writes 6 where the
    // others write 6.00.
    const struct {
        const char *publisher, *method, *productId, *amount;
        size_t extraFields;
    } branches[] = {{"tembo", "doPay", "channel.gem60", "6.00", 9},
                    {"quopal", "parmWithAp", "store.gem60", "6.00", 9},
                    {"sarvex", "wjzf", "store.gem60", "6.00", 9},
                    {"dunrow", "ShowIAP", "store.gem60", "6.00", 10},
                    {"mirel", "doPay", "store.gem60", "6", 9}};
    for (const auto& branch : branches) {
        SCOPED_TRACE(branch.publisher);
        Phone phone(Platform::Ios, branch.publisher);
        phone.signIn();
        // Both sides are truth values: the id must match for every row but the first, where it
        // must not.
        EXPECT_EQ(Sdk::current().g_sdkUserId == "phone-user", branch.publisher != std::string_view("tembo"));
        // The id now holds the separator of gameExtra. Passed on as it is, it would split in two
        // and push the field count one over the expected number.
        Sdk::current().g_sdkUserId = "a|b";
        const auto calls = phone.buy();
        const auto pay = std::ranges::find(calls, branch.method, &ShellCall::method);
        ASSERT_NE(pay, calls.end());
        const auto& arguments = std::get<Arguments>(pay->argument);
        EXPECT_THAT(arguments,
                    testing::IsSupersetOf({Pair("productId", branch.productId), Pair("amount", branch.amount)}));
        EXPECT_EQ(msplit(arguments.at("gameExtra"), "|").size(), branch.extraFields);
    }
}

TEST(Ios, ThePaySwitchSelectsTheWebPayment) {
    Phone phone(Platform::Ios, "kovrapub");
    // The reply has to be set before buying, since the purchase is what asks for the switch.
    phone.server().command("http-next switchpay 200 1");
    EXPECT_EQ(phone.buy().at(0).method, "doH5");
}

TEST(Ios, OldPhonesAndOtherDevicesAreLowEnd) {
    // "iPhone 6" is low-end but "iPhone 6s" is not, so a match on the beginning of the name would
    // be wrong.
    for (const char* model : {"iPhone 6", "iPad Pro"}) EXPECT_TRUE(isLowEndModel(model)) << model;
    for (const char* model : {"iPhone 6s", "iPhone 7"}) EXPECT_FALSE(isLowEndModel(model)) << model;
}

TEST(Analytics, ReportsTheInstallOnceAndEachPurchase) {
    Phone phone(Platform::Ios, "quopal");
    const ShellCall install{"jvrcodm", Arguments{{"eventName", "ios001"}}};
    phone.login();
    EXPECT_THAT(phone.shell().takeCalls(), Contains(install));
    EXPECT_THAT(phone.buy(), Contains(ShellCall{
                                 "reDtm", Arguments{{"eventName", "ios023"}, {"amount", "6.00"}, {"proName", "USD"}}}));
    EXPECT_THAT(phone.sent(), Contains("MSGID_PLAYER_BURYINGPOINT_REQ"));

    phone.relaunch();
    // The install must stay unreported for the same publisher, so its name is put back after the
    // relaunch. Otherwise the missing call would prove nothing.
    Config::current().FAXINGNAME = "quopal";
    phone.signIn();
    EXPECT_THAT(phone.shell().takeCalls(), Not(Contains(install)));
}

TEST(ErrorReport, GoesToTheOperationsServiceFromAPhone) {
    const test::ExpectedErrors errors;
    Phone phone(Platform::Android, "kovrapub");
    phone.login();
    reportError("broken");
    // The step gives the report a chance to leave before the server's request log is read.
    phone.step();
    EXPECT_THAT(phone.server().command("http-log"), HasSubstr("clienterror"));
    EXPECT_THAT(errors.messages, ElementsAre("broken"));
}

}  // namespace
}  // namespace tarn
