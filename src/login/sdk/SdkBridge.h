// What the bridges to the Android and iOS shells share: the login check, a logout, and the purchase in progress.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Format.h"
#include "base/Strings.h"
#include "login/sdk/LoginResult.h"
#include "net/GameHttp.h"
#include "platform/NativeShell.h"
#include "screens/Sdk.h"

namespace tarn {

/// The bridge of the running platform, or the desktop's lack of one.
std::unique_ptr<Sdk> createSdk();

class SdkBridge : public Sdk {
protected:
    /// The last purchase that was begun.
    struct Purchase {
        std::string g_productName;
        double g_amount = 0;
        std::string g_currency;

        /// "Buy 680 golds".
        std::string eventName() const;
        std::string currencyInCapitals() const;
    };
    /// Lets a publisher amend the login from the reply that accepted it.
    using Amendment = std::function<void(LoginResult&, std::string_view reply)>;

    SdkBridge();

    virtual void sdk_uploadDatas(std::string_view eventName) = 0;

    static const std::string& publisher();
    static void callShell(std::string method, decltype(ShellCall::argument) argument = {});
    /// Names a function that the shell may call. Calls by any other name are ignored.
    void onCallback(std::initializer_list<std::string_view> names, std::function<void(const std::string&)> handler);

    /// The address of an operation of the SDK service.
    static std::string serviceAddress(std::string_view operation);
    static std::string checkAddress(std::string_view operation, const LoginResult& login);
    /// Asks the SDK service, and takes the login over if it passes. A newer check ends the one before.
    void checkLogin(LoginResult login, const std::string& address, Amendment amend = {});
    void takeOver(LoginResult login);
    /// Returns the login screen to waiting for a login; false when that screen is not open.
    static bool resetLoginScreen();
    static void onLoggedOut();

    /// Calls `pay` with the order's id and signature, or says that no order could be made.
    static void payOrder(const std::optional<std::string>& reply,
                         const std::function<void(const std::string& id, const std::string& signature)>& pay);

    static std::string_view eventName(RoleEvent event);
    /// When the role was not made in this run, the time of the first report stands in.
    int64_t roleCreateTime();
    /// Joins the values, with the separator blanked out of each so that none can shift those after it.
    static std::string joinFields(char separator, std::initializer_list<TextValue> values);

    LoginResult m_login;
    std::optional<Purchase> m_purchase;
    /// An order request; a newer purchase ends the one before.
    Subscription m_ordering;

private:
    StringMap<std::function<void(const std::string&)>> m_callbacks;
    Subscription m_checking;
    Subscription m_shell;
    Subscription m_analytics;
    Subscription m_resets;
};

/// Tells the game server of an analytics event.
void g_sdk_uploadDatasByServer(std::string_view eventName);

}  // namespace tarn
