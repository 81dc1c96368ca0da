// The requests that lead from an authenticated connection into the game.
#pragma once

#include <cstdint>
#include <string_view>

#include "login/account/SavedLogin.h"

namespace login {
class MSG_LOGIN_CREATE_ACCOUNT_REQ;
}

namespace tarn {

login::MSG_LOGIN_CREATE_ACCOUNT_REQ createAccountRequest(const Credentials& credentials);
void sendAccountLogin(const Credentials& credentials);
/// After the SDK's login, or with `relogin` after a reconnection.
void sendAutoEnter(const Credentials& credentials, std::string_view token, bool relogin);
void sendEnterGame(uint32_t serverId);
void sendEnterScene();

}  // namespace tarn
