/*
 * Starts a purchase through the platform's channel and reports how it ended. On a phone,
 * Sdk::g_recharId carries the order from payOnPhone to g_showPayResponse, which logs the result
 * under it and clears it. The desktop path sends a single request and leaves that field alone.
 */
#include "widgets/Payment.h"

#include "base/Log.h"
#include "cache/LoginCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "net/GameHttp.h"
#include "platform/NativeShell.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {
constexpr TextId kPaid{1142};
constexpr TextId kPaymentFailed{1143};
constexpr TextId kPaymentCancelled{1144};
constexpr TextId kPaymentPending{1146};

constexpr int kOrderStarted = 0;

// Detached and without a callback, so a log request that fails has no effect on the purchase. The
// status is kOrderStarted at the start and the number of the PayResult at the end.
void logOrder(const std::string& service, int recharId, int status) {
    GameHttp::create(withQuery(service + "/master/GM/api/orderlog", {{"serverid", LoginCache::current().g_serverid},
                                                                     {"roleid", g_player.id},
                                                                     {"product", recharId},
                                                                     {"status", status}}))
        .detach();
}

void payOnPhone(PurchaseOrder order) {
    Sdk& sdk = Sdk::current();
    // Set before the SDK is called, because the result comes back as a bare PayResult that does
    // not name the order.
    sdk.g_recharId = order.recharId;
    if (order.productDes.empty()) order.productDes = order.productName;
    sdk.sdk_payFunc(order);
    sdk.sdk_updateUserInfo(RoleEvent::Pay);
    if (!g_is_ios_check()) logOrder(Config::current().console_ip_address, order.recharId, kOrderStarted);
}

void payOnDesktop(const PurchaseOrder& order) {
    const std::string url =
        withQuery(Config::current().console_ip_notice_address + "/master/GM/Payment/PCChannel/android",
                  {{"user_id", g_player.id},
                   {"product_id", order.rechargeproduct},
                   {"amount", order.price},
                   {"server_id", LoginCache::current().g_serverid},
                   {"gearid", order.recharId},
                   {"name", g_player.name},
                   {"level", g_player.lv},
                   {"viplevel", g_getPlayerVipLevel()}});
    // The answer is only written to the log; the player sees nothing of it from here.
    GameHttp::create(url, [](bool ok, const std::string& text) {
        logInfo("the purchase was {}: {}", ok ? "answered" : "not answered", text);
    }).detach();
}

// A number outside the enumerators matches no case and shows no toast, yet g_showPayResponse still
// logs it.
void announce(PayResult result) {
    switch (result) {
        case PayResult::Succeeded:
            g_showTipsById(kPaid);
            if (Config::current().FAXINGNAME == "quopal") Sdk::current().sdk_MisOk();
            break;
        case PayResult::Failed: g_showTipsById(kPaymentFailed); break;
        case PayResult::Cancelled: g_showTipsById(kPaymentCancelled); break;
        case PayResult::Pending: g_showTipsById(kPaymentPending); break;
        case PayResult::Silent: break;
    }
}
}  // namespace

// Takes the order by value, since the phone path may fill in its description.
void g_payFunc(PurchaseOrder order) {
    if (currentPlatform() == Platform::Desktop) return payOnDesktop(order);
    payOnPhone(std::move(order));
}

void g_showPayResponse(PayResult result) {
    // A result dropped here is not logged either, and g_recharId keeps its value.
    if (g_is_ios_check() || !DlgManager::available() || isScreenOpen(route::UILoading)) return;
    announce(result);
    // Reads and clears the id in one step. If order 12 is cancelled, product 12 is logged with
    // status 3; a second report without a new order would log product 0.
    logOrder(Config::current().pay_result_address, std::exchange(Sdk::current().g_recharId, 0),
             static_cast<int>(result));
}

}  // namespace tarn
