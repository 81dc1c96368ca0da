// The bridge to the iOS shell, whose methods take named arguments and are named differently for each publisher.
#pragma once

#include "login/sdk/SdkBridge.h"

namespace tarn {

class IosBridge final : public SdkBridge {
public:
    IosBridge();

    void sdk_UserLogin() override;
    void sdk_UserLoginOut() override;
    void sdk_updateUserInfo(RoleEvent event) override;
    void sdk_payFunc(const PurchaseOrder& order) override;
    void sdk_getIosDevice() override;

private:
    using Arguments = ShellCall::NamedArguments;

    void sdk_uploadDatas(std::string_view eventName) override;
    void sdk_UserLoginResult(const LoginResult& login);
    void sdk_xqChangeUserLoginResult(const LoginResult& login);
    void checkUnlessInReview(const LoginResult& login, Amendment amend = {});
    /// The channel that the check's reply names, for the publisher that has it so.
    static Amendment channelFromReply();
    void reportPurchase();

    /// What every publisher's payment call carries. `extraProduct` is the product id that goes into "gameExtra".
    Arguments payment(const PurchaseOrder& order, const std::string& productId, const std::string& extraProduct) const;
    void payWithOrder(const PurchaseOrder& order);
    void payAsSwitched(const PurchaseOrder& order);
};

/// Whether a device of that model starts with the pictures' lower quality.
bool isLowEndModel(std::string_view model);

}  // namespace tarn
