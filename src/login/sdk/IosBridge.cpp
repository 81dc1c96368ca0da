/*
 * Passes login, purchases and reports to the iOS shell as named arguments and receives its answers
 * under several callback names. methodsOf supplies the shell's method names for the current
 * publisher. Login results are checked with the service or, while g_is_ios_check holds, mostly
 * taken over directly. Purchases split by publisher: some call the shell at once, others first
 * wait for an HTTP reply. sdk_payFunc fills m_purchase, which reportPurchase reads later.
 */
#include "login/sdk/IosBridge.h"

#include "base/Clock.h"
#include "base/NumberText.h"
#include "base/Random.h"
#include "cache/LoginCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "data/Texts.h"
#include "login/sdk/EventCodes.h"
#include "net/NetWorkManager.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"

namespace tarn {
namespace {
constexpr TextId kGoodsName{943};
constexpr const char* kLoggedOut = "sdk_UserLoginOutLoginSuccess";

constexpr std::string_view kLowEndPhones[] = {"iPhone 1G",        "iPhone 3G",     "iPhone 3GS", "iPhone 4",
                                              "Verizon iPhone 4", "iPhone 4S",     "iPhone 5",   "iPhone 5C",
                                              "iPhone 5S",        "iPhone 6 Plus", "iPhone 6"};

struct ShellMethods {
    const char* login;
    const char* logout;
    const char* reportRole;
    const char* askDevice;
};

// The last row serves each publisher not named above it, among them mirel and tembo.
ShellMethods methodsOf(std::string_view publisher) {
    if (publisher == "quopal") return {"jvlogin", "jvlout", "jvstinfo", "getDecie"};
    if (publisher == "sarvex") return {"wjlogin", "wjlgout", "wjstinfo", "gameInit"};
    if (publisher == "dunrow") return {"zvlogin", "zvlout", "doSetGameInfo", "getDeviceType"};
    return {"doLogin", "doLogout", "doSetGameInfo", "getIosDevice"};
}

std::string twoDecimals(double price) {
    return fmt::format("{:.2f}", price);
}

// Where both sets have a key, the value from more wins, because merge leaves existing keys alone.
// Given orderId "" in arguments and "42" in more, the result holds "42". Both are taken by value,
// so the caller's sets do not change.
ShellCall::NamedArguments with(ShellCall::NamedArguments arguments, ShellCall::NamedArguments more) {
    more.merge(arguments);
    return more;
}
}  // namespace

// Listed names are compared whole: "iPhone 6" matches, "iPhone 6s" does not. A model without
// "iPhone" in its name also counts as low-end.
bool isLowEndModel(std::string_view model) {
    return model.find("iPhone") == std::string_view::npos || std::ranges::count(kLowEndPhones, model) > 0;
}

IosBridge::IosBridge() {
    // Wraps a handler so that it runs only for text that parses as a login result; other text is
    // dropped.
    const auto onLogin = [this](std::initializer_list<std::string_view> names,
                                std::function<void(const LoginResult&)> handler) {
        onCallback(names, [handler = std::move(handler)](const std::string& text) {
            if (const auto login = LoginResult::parse(text)) handler(*login);
        });
    };
    onLogin({"sdk_UserLoginResult"}, [this](const LoginResult& login) { sdk_UserLoginResult(login); });
    // These callbacks go straight to the common check, without the tembo and mirel cases that
    // sdk_UserLoginResult handles.
    onLogin({"jvLgbk", "wjLgbk", "zvlback"}, [this](const LoginResult& login) { checkUnlessInReview(login); });
    onLogin({"sdk_xqChangeUserLoginResult"}, [this](const LoginResult& login) { sdk_xqChangeUserLoginResult(login); });
    onCallback({kLoggedOut, "jvlguBk", "wjlguBk", "zvlgoutbk"}, [](const std::string&) {
        // The server is told before the local logout handling starts.
        NetWorkManager::sendMsg(msg::MSGID_LOGIN_BACK_REQ);
        onLoggedOut();
    });
    // The flag is only ever raised here: a later answer with a newer model does not clear it.
    onCallback({"sdk_setIosDevice", "jvstDevice", "wjstDevice", "zvsetDevice"},
               [this](const std::string& model) { g_is_low_ios |= isLowEndModel(model); });
    onCallback({"jvbsok"}, [this](const std::string&) { reportPurchase(); });
}

// The answer comes back through one of the device callbacks registered in the constructor.
void IosBridge::sdk_getIosDevice() {
    callShell(methodsOf(publisher()).askDevice);
}

// Logging in and out.

void IosBridge::sdk_UserLogin() {
    // For this publisher another shell call goes ahead of the login itself, and which one depends
    // on g_is_ios_check.
    if (publisher() == "quopal") callShell(g_is_ios_check() ? "jvnbk" : "enterLogin");
    // The shell is given the names to call back, which must be among those registered in the
    // constructor or the answer reaches no handler.
    callShell(methodsOf(publisher()).login,
              Arguments{{"callBack", "sdk_UserLoginResult"}, {"loginOutCallBack", kLoggedOut}});
}

void IosBridge::sdk_UserLoginOut() {
    callShell(methodsOf(publisher()).logout, Arguments{{"callBack", kLoggedOut}});
}

// Gives checkLogin a step that takes the channel from the service's reply. For publishers other
// than mirel it is empty, and the channel stays as it was parsed.
SdkBridge::Amendment IosBridge::channelFromReply() {
    if (publisher() != "mirel") return {};
    return [](LoginResult& login, std::string_view reply) { login.channelId = commaField(reply, 2); };
}

// The amendment needs a service reply, so it is applied only on the checkLogin path; takeOver uses
// the login as parsed.
void IosBridge::checkUnlessInReview(const LoginResult& login, Amendment amend) {
    g_is_ios_check() ? takeOver(login) : checkLogin(login, checkAddress("validationRoleIOS", login), std::move(amend));
}

void IosBridge::sdk_UserLoginResult(const LoginResult& login) {
    // tembo never reaches checkUnlessInReview, so its login goes to the service whatever
    // g_is_ios_check says. Its channel is fixed, and its user id is taken from the reply rather
    // than from the shell's text.
    if (publisher() != "tembo") return checkUnlessInReview(login, channelFromReply());
    static constexpr const char* kChannel = "777";
    checkLogin(login,
               withQuery(serviceAddress("validationRoleIOS"), {{"channel_id", kChannel}, {"login_token", login.token}}),
               [](LoginResult& passed, std::string_view reply) {
                   passed.channelId = kChannel;
                   passed.userId = commaField(reply, 2);
               });
}

void IosBridge::sdk_xqChangeUserLoginResult(const LoginResult& login) {
    // The player may be in the middle of a game when the account changes. If there is no login
    // screen to reset, the game goes back to it, and only then is the new account checked.
    if (!resetLoginScreen()) g_manager().backLogin();
    checkLogin(login, checkAddress("validationRole", login), channelFromReply());
}

void IosBridge::sdk_updateUserInfo(RoleEvent event) {
    if (!g_player.known()) return;
    // The argument values are texts, so numbers are converted first. Unlike in the Android report,
    // fields are found by name and their order does not matter.
    callShell(methodsOf(publisher()).reportRole,
              Arguments{{"gameUserId", std::to_string(g_player.id)},
                        {"gameUserName", g_player.name},
                        {"gameServerId", std::to_string(LoginCache::current().g_serverid)},
                        {"gameServerName", LoginCache::current().g_server_name},
                        {"gameUserLevel", std::to_string(g_player.lv)},
                        {"gameUserVipLevel", std::to_string(g_getPlayerVipLevel())},
                        {"gameRoleCreateAt", std::to_string(roleCreateTime())},
                        {"uploadType", std::string(eventName(event))},
                        {"money", std::to_string(g_player.diamond)},
                        {"vplvex", std::to_string(g_player.vipexp)},
                        {"fightpow", std::to_string(g_player.fightpower)}});
}

// Purchases.

IosBridge::Arguments IosBridge::payment(const PurchaseOrder& order, const std::string& productId,
                                        const std::string& extraProduct) const {
    // The product appears twice, and callers choose each value. sdk_payFunc sends commodityid as
    // productId with rechargeproduct in gameExtra, payWithOrder uses rechargeproduct for both, and
    // payAsSwitched uses commodityid for both.
    const LoginCache& server = LoginCache::current();
    return {{"productId", productId},
            {"productName", order.productName},
            {"productDes", order.productDes},
            {"amount", twoDecimals(order.price)},
            {"serverId", std::to_string(server.g_serverid)},
            {"serverName", server.g_server_name},
            {"gameUserId", std::to_string(g_player.id)},
            {"gameUserName", g_player.name},
            {"gameCurrency", order.currency},
            {"gameExtra",
             joinFields('|', {g_sdkChannelId.value_or(""), g_player.id, g_sdkUserId, order.recharId, g_player.name,
                              g_player.lv, g_getPlayerVipLevel(), extraProduct, server.g_serverid})},
            {"gameUserLevel", std::to_string(g_player.lv)}};
}

void IosBridge::sdk_payFunc(const PurchaseOrder& order) {
    if (publisher() == "quopal") callShell("ardentTrustBetterMotherboardAutodial");
    // Must come before the branches, since it replaces the whole purchase and would wipe out a
    // g_productName set there.
    m_purchase = {order.productName, order.price, order.currency};
    // orderId and gameSign start out empty so that both keys are present; the dunrow branch
    // replaces them by way of with.
    Arguments inStore =
        with(payment(order, order.commodityid, order.rechargeproduct), {{"orderId", ""}, {"gameSign", ""}});

    if (publisher() == "quopal") {
        m_purchase->g_productName = order.commodityid;
        callShell("parmWithAp",
                  with(inStore, {{"url", Config::current().quopal_notify_address + "/master/GM/Payment/quopal/ios"}}));
    } else if (publisher() == "sarvex") {
        m_purchase->g_productName = order.commodityid;
        callShell("wjzf", with(inStore, {{"uuu", ""},
                                         {"gemNum", std::to_string(g_getNumberFromString(order.productName))},
                                         {"goodsName", std::string(g_getStrById(kGoodsName))}}));
    } else if (publisher() == "dunrow") {
        // Appended before with copies inStore, so the suffix reaches the shell.
        inStore["gameExtra"] += "|ios";
        // This order id is made on the device: the seconds followed directly by the random number.
        // At second 1700000000 with 42 drawn it is "170000000042".
        const std::string orderId =
            fmt::format("{}{}", Clock::current().nowSeconds(), Random::current().between(1, 10000));
        callShell("ShowIAP", with(inStore, {{"orderId", orderId}, {"gameSign", "no"}, {"url", "rad"}}));
    } else {
        // tembo fetches an order first; the remaining publishers let a switch on the service
        // choose the shell method.
        publisher() == "tembo" ? payWithOrder(order) : payAsSwitched(order);
    }
}

void IosBridge::payWithOrder(const PurchaseOrder& order) {
    const std::string address =
        withQuery(serviceAddress("NewOrdermo"), {{"platform", "ios"},
                                                 {"game_area", LoginCache::current().g_serverid},
                                                 {"game_level", g_player.lv},
                                                 {"game_price", twoDecimals(order.price)},
                                                 {"game_role_id", g_player.id},
                                                 {"game_role_name", g_player.name},
                                                 {"product", order.recharId},
                                                 {"guid", g_sdkUserId},
                                                 {"subject", order.productName}});
    // Built now and copied into the callback, so the payment carries the level and server as they
    // were at the purchase, even if the reply is slow.
    const Arguments arguments = payment(order, order.rechargeproduct, order.rechargeproduct);
    m_ordering = GameHttp::create(address, [arguments](bool ok, const std::string& reply) {
        // A failed request is handed on as an empty reply, so payOrder deals with both cases.
        payOrder(ok ? reply : "", [&](const std::string& id, const std::string& signature) {
            callShell("doPay", with(arguments, {{"orderId", id}, {"gameSign", signature}, {"url", ""}}));
        });
    });
}

void IosBridge::payAsSwitched(const PurchaseOrder& order) {
    // The amount here replaces the two-decimal one from payment, since with prefers the second
    // set: 4.5 is sent as "4.5", not "4.50".
    const Arguments arguments =
        with(payment(order, order.commodityid, order.commodityid), {{"amount", fmt::format("{}", order.price)},
                                                                    {"url", "mobile/business/create_order"},
                                                                    {"callSuc", "sdk_paySuccess"},
                                                                    {"callFail", "sdk_payFail"}});
    const std::string address =
        withQuery(Config::current().console_ip_notice_address + "/master/GM/api/switchpay", {{"id", 100}});
    m_ordering = GameHttp::create(address, [arguments](bool ok, const std::string& reply) {
        // Only a successful reply that reads as the number 1, with surrounding blanks allowed,
        // selects doH5. A failed request or another value such as "0" falls back to doPay, with
        // the same arguments.
        callShell(ok && parseReal(trim(reply)) == 1 ? "doH5" : "doPay", arguments);
    });
}

// Analytics.

void IosBridge::sdk_uploadDatas(std::string_view eventName) {
    // Events without an iOS code are not sent.
    if (const auto code = eventCode(eventName, Platform::Ios)) callShell("jvrcodm", Arguments{{"eventName", *code}});
}

// Runs when the shell calls jvbsok, and does nothing unless a purchase is remembered.
void IosBridge::reportPurchase() {
    if (publisher() != "quopal" || !m_purchase) return;
    Arguments report{{"amount", twoDecimals(m_purchase->g_amount)}, {"proName", m_purchase->currencyInCapitals()}};
    // A missing code only leaves eventName out; the shell and the server still get their reports.
    // On Android, sdk_MisOk stops in that case.
    if (const auto code = eventCode(m_purchase->eventName(), Platform::Ios)) report["eventName"] = *code;
    callShell("reDtm", report);
    g_sdk_uploadDatasByServer(m_purchase->eventName());
}

}  // namespace tarn
