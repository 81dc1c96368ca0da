/*
 * Passes the game's login, purchase and reporting calls to the Android shell and handles what the
 * shell calls back. A login result is parsed, turned into a check address and handed to
 * checkLogin. A purchase is remembered in m_purchase, ordered over HTTP and then passed to the
 * shell by pay, and sdk_MisOk reports from that same m_purchase. Longer arguments travel as one
 * joined text whose fields have no names, so their order is part of the agreement with the shell.
 */
#include "login/sdk/AndroidBridge.h"

#include <cmath>

#include "base/Clock.h"
#include "cache/GuildCache.h"
#include "cache/LoginCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "engine/scene/Director.h"
#include "login/sdk/EventCodes.h"
#include "net/HttpRequests.h"

namespace tarn {
namespace {
/// How far the scene makes way for the on-screen keyboard.
constexpr float kKeyboardLift = 300;

int64_t hundredths(double price) {
    return std::llround(price * 100);
}

// Empty for a player without a guild. pay replaces that with "default", while sdk_updateUserInfo
// sends it empty.
std::string ownGuildName() {
    const MyGuild* guild = GuildCache::myGuild();
    return guild ? guild->base.name() : std::string();
}
}  // namespace

AndroidBridge::AndroidBridge() {
    onCallback({"sdk_UserLoginResult"}, [this](const std::string& text) { sdk_UserLoginResult(text); });
    onCallback({"sdk_UserLoginOutLoginSuccess"}, [](const std::string&) { onLoggedOut(); });
    // The channel id arrives by callback, so it may still be unset when other calls need it;
    // gameExtra then uses empty text.
    onCallback({"sdk_setChannelId"}, [this](const std::string& id) { g_sdkChannelId = id; });
    onCallback({"sdk_setObbPath"}, [this](const std::string& path) { g_obb_path = path; });
    onCallback({"sdk_KeyBoardShow"},
               [](const std::string&) { Director::current().scene().setPositionY(kKeyboardLift); });
    // Sets the position to 0 instead of subtracting the lift, so repeated show and hide calls
    // cannot add up.
    onCallback({"sdk_KeyBoardHide"}, [](const std::string&) { Director::current().scene().setPositionY(0); });
}

void AndroidBridge::sdk_getObbPath() {
    // For other publishers no path is requested, and g_obb_path is set only if the shell reports
    // one unasked.
    if (publisher() == "quopal" || publisher() == "dunrow") callShell("getObbPath");
}

void AndroidBridge::sdk_UserLoginResult(std::string_view text) {
    const auto login = LoginResult::parse(text);
    // Text that does not parse ends the login attempt here, with no request sent.
    if (!login) return;
    std::string address = checkAddress("validationRole", *login);
    // For this publisher the phone details are kept and two more fields join the query. This must
    // happen before checkLogin, which takes the finished address.
    if (publisher() == "kovrapub") {
        g_sdk_phoneversion = login->phoneVersion;
        g_sdk_phoneType = login->phoneType;
        address = withQuery(std::move(address), {{"isadult", login->isAdult}, {"timestamp", login->timestamp}});
    }
    checkLogin(*login, address);
}

void AndroidBridge::sdk_updateUserInfo(RoleEvent event) {
    // Without a known player there is no role to report, so the shell is not called.
    if (!g_player.known()) return;
    const LoginCache& server = LoginCache::current();
    callShell("updateUserInfo",
              joinFields(',', {g_player.id, g_player.name, server.g_serverid, server.g_server_name, g_player.lv,
                               roleCreateTime(), g_player.vipLv, eventName(event), g_player.diamond, ownGuildName()}));
}

// Unlike sdk_updateUserInfo, this also runs without a known player. The last field is then empty
// rather than a number, and a missing creation time is replaced by the current time, so the count
// of fields stays the same.
void AndroidBridge::sdk_UserExit() {
    const LoginCache& server = LoginCache::current();
    callShell("userExitGame",
              joinFields(',', {g_player.id, g_player.name, server.g_serverid, server.g_server_name, g_player.lv,
                               g_role_create_time.value_or(Clock::current().nowSeconds()), g_player.medallv, "5",
                               g_player.known() ? std::to_string(g_player.diamond) : ""}));
}

// Purchases.

std::string AndroidBridge::gameExtra(const PurchaseOrder& order) const {
    // Joined with bars because pay places this text as a single field inside a comma-separated
    // list, where commas would split it.
    return joinFields('|', {g_sdkChannelId.value_or(""), g_player.id, g_sdkUserId, order.recharId, g_player.lv,
                            g_getPlayerVipLevel(), order.rechargeproduct, LoginCache::current().g_serverid});
}

void AndroidBridge::sdk_payFunc(const PurchaseOrder& order) {
    // Remembered before the publisher is tested, so the purchase is noted even where no order is
    // placed from here.
    m_purchase = {order.productName, order.price, order.currency};
    if (publisher() != "kovrapub") return;
    const std::string address =
        withQuery(serviceAddress("NewOrdermo"), {{"platform", "android"},
                                                 {"extends", gameExtra(order)},
                                                 {"user_id", g_sdkUserId},
                                                 {"app_id", m_login.appId},
                                                 {"title", order.productName},
                                                 {"money", hundredths(order.price)},
                                                 {"server", LoginCache::current().g_server_name},
                                                 {"role", g_player.name},
                                                 {"level", g_player.lv},
                                                 {"ip", m_login.ip}});
    // The order is captured by value, since the reply comes after this call has returned and the
    // caller's reference may be gone.
    m_ordering = g_requstReponse(address, [this, order](const std::optional<std::string>& reply) {
        payOrder(reply, [&](const std::string& id, const std::string& signature) { pay(order, id, signature); });
    });
}

// The second half of a purchase, run once payOrder has found an order id and a signature in the
// reply. It relies on sdk_payFunc having filled m_purchase.
void AndroidBridge::pay(const PurchaseOrder& order, const std::string& orderId, const std::string& signature) {
    const LoginCache& server = LoginCache::current();
    const std::string guild = ownGuildName();
    m_purchase->g_productName = order.rechargeproduct;
    // The price goes out in hundredths, so 4.99 is sent as 499. New or moved fields would shift
    // the ones behind them for the shell.
    callShell("payFuc", joinFields(',', {order.rechargeproduct, order.productName, order.productDes,
                                         hundredths(order.price), server.g_serverid, server.g_server_name, g_player.id,
                                         g_player.name, order.currency, gameExtra(order), g_player.lv, g_player.diamond,
                                         g_getPlayerVipLevel(), orderId, serviceAddress("android"),
                                         guild.empty() ? "default" : guild, roleCreateTime(), signature}));
}

// Analytics.

void AndroidBridge::sdk_uploadDatas(std::string_view eventName) {
    // An event without a code in the table is dropped silently.
    if (const auto code = eventCode(eventName, Platform::Android)) callShell("uploadDatas", *code);
}

// Needs a remembered purchase and a code for its event; if either is missing, neither the shell
// nor the server gets a report. The amount keeps two decimals here, so 5 is sent as "5.00", unlike
// the hundredths used in pay. m_purchase stays set afterwards.
void AndroidBridge::sdk_MisOk() {
    if (publisher() != "quopal" || !m_purchase) return;
    const auto code = eventCode(m_purchase->eventName(), Platform::Android);
    if (!code) return;
    callShell("uploadMDatas",
              joinFields(',', {*code, fmt::format("{:.2f}", m_purchase->g_amount), m_purchase->currencyInCapitals()}));
    g_sdk_uploadDatasByServer(m_purchase->eventName());
}

}  // namespace tarn
