// What the client asks of the publisher's SDK. This base is the desktop, which has none; a phone's bridge shadows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"

namespace tarn {

enum class RoleEvent { EnterGame, CreateRole, LevelUp, Pay };

struct PurchaseOrder {
    int recharId = 0;  ///< the recharge entry by which the server delivers
    std::string productName;
    std::string productDes;
    double price = 0;
    std::string currency;
    std::string rechargeproduct;  ///< the channel's product id, on Android
    std::string commodityid;      ///< the store's product id, on iOS
};

class Sdk : public Service<Sdk> {
public:
    virtual ~Sdk() = default;

    virtual void sdk_UserLogin() {}
    virtual void sdk_UserLoginOut() {}
    virtual void sdk_updateUserInfo(RoleEvent /*event*/) {}
    virtual void sdk_payFunc(const PurchaseOrder& /*order*/) {}
    /// A purchase has succeeded.
    virtual void sdk_MisOk() {}
    virtual void sdk_UserExit() {}
    virtual void sdk_openUrl(std::string_view /*address*/) {}

    // The answers to these come later, into the fields below.
    virtual void sdk_getChannelId() {}
    virtual void sdk_getObbPath() {}
    virtual void sdk_getIosDevice() {}

    /// Of the last login that has passed the SDK service's check. Never log the token.
    std::string g_sdkUserId;
    std::string g_sdkTokenId;
    std::optional<std::string> g_sdkChannelId;
    std::optional<std::string> g_obb_path;
    /// The product of the purchase whose outcome is still to come; 0 for none.
    int g_recharId = 0;
    /// Of the role that was made in this run, in seconds since the epoch.
    std::optional<int64_t> g_role_create_time;
    bool g_is_low_ios = false;
    std::string g_sdk_phoneType = "windows";
    std::string g_sdk_phoneversion;
};

}  // namespace tarn
