// The bridge to the Android shell, whose methods take nothing or one comma-separated text.
#pragma once

#include "login/sdk/SdkBridge.h"

namespace tarn {

// Calls that pass on nothing, or just one value, are written inline; those that gather player,
// server or order data are in the source file.
class AndroidBridge final : public SdkBridge {
public:
    // Registers the shell's callbacks, so the bridge has to exist before the shell answers.
    AndroidBridge();

    void sdk_UserLogin() override { callShell("userLogin"); }
    void sdk_UserLoginOut() override { callShell("userLoginOut"); }
    void sdk_updateUserInfo(RoleEvent event) override;
    void sdk_payFunc(const PurchaseOrder& order) override;
    void sdk_MisOk() override;
    void sdk_UserExit() override;
    void sdk_openUrl(std::string_view address) override { callShell("openUrl", std::string(address)); }
    void sdk_getChannelId() override { callShell("getChannelId"); }
    void sdk_getObbPath() override;

private:
    void sdk_uploadDatas(std::string_view eventName) override;
    void sdk_UserLoginResult(std::string_view text);

    std::string gameExtra(const PurchaseOrder& order) const;
    // Runs from the order's HTTP reply, not directly from sdk_payFunc.
    void pay(const PurchaseOrder& order, const std::string& orderId, const std::string& signature);
};

}  // namespace tarn
