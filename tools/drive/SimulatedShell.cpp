/*
 * Plays the phone's shell for the client: call() records what is asked and at once posts a reply
 * for the methods it knows; others are recorded and get none. Payments go through pay(), which
 * tells onPaid of the purchase before it posts the response.
 */
#include "tools/drive/SimulatedShell.h"

#include <algorithm>

#include "base/Strings.h"

namespace tarn {
namespace {
constexpr size_t kExtraInPaymentText = 9;
constexpr size_t kRechargeIdInExtra = 3;
}  // namespace

void SimulatedShell::call(const ShellCall& call) {
    m_calls.push_back(call);
    const auto is = [&](std::initializer_list<std::string_view> methods) {
        return std::ranges::count(methods, call.method) > 0;
    };
    if (is({"userLogin", "doLogin", "jvlogin", "wjlogin", "zvlogin"})) post({"sdk_UserLoginResult", loginResult});
    if (is({"userLoginOut", "doLogout", "jvlout", "wjlgout", "zvlout"})) post({"sdk_UserLoginOutLoginSuccess"});
    if (is({"getIosDevice", "getDecie", "gameInit", "getDeviceType"})) post({"sdk_setIosDevice", deviceModel});
    if (is({"getChannelId"})) post({"sdk_setChannelId", "simulated"});
    if (is({"getObbPath"})) post({"sdk_setObbPath"});
    if (is({"payFuc", "doPay", "doH5", "parmWithAp", "wjzf", "ShowIAP"})) pay(call);
}

void SimulatedShell::pay(const ShellCall& call) {
    const auto* text = std::get_if<std::string>(&call.argument);
    // The recharge id is the fourth part, between bars, of the tenth comma-separated field: an
    // extra of `a|b|c|7` gives `7`. Named arguments hold the extra under `gameExtra` instead.
    const std::string extra(text ? msplit(*text, ",").at(kExtraInPaymentText)
                                 : std::get<ShellCall::NamedArguments>(call.argument).at("gameExtra"));
    if (onPaid) onPaid(std::string(msplit(extra, "|").at(kRechargeIdInExtra)));
    post({"g_showPayResponse", "1"});
    if (call.method == "parmWithAp") post({"jvbsok"});
}

}  // namespace tarn
