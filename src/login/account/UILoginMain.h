// The login screen, and the conductor of the road from the account to the city.
#pragma once

#include "login/account/SavedLogin.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"

namespace login {
class Server;
}

namespace tarn {

class UILoginMain final : public Screen<route::UILoginMain> {
public:
    /// The desktop's login; without an account it sends nothing.
    void userLogin(Credentials credentials);
    /// A phone's login, once the SDK service has accepted the token.
    void sdkUserLogin(const std::string& userId, std::string_view token);
    /// The SDK has logged out: back to waiting for a login.
    void switchAcount();

    void changeServer(uint32_t serverId);
    void enterGame();
    /// The player has turned back from role creation.
    void allowEntering() { m_entering = false; }

private:
    void onInit() override;
    /// The connection was made anew, and knows no account.
    void onReopen(const Args& newer) override;
    void onMessage(const Inbound& message) override;

    void wire();
    void drawLegalTexts();
    void addCompanionFigure();
    void beginLogin(bool useSavedLogin);
    void showLogin();
    void showLoggedIn(bool loggedIn);
    void drawServer(const login::Server* server);
    void onLoggedIn();
    void onEnterReply(int32_t returnCode);

    Credentials m_credentials;
    std::optional<uint32_t> m_selectServerId;
    /// An enter request is out, or has been granted.
    bool m_entering = false;
};

}  // namespace tarn
