/*
 * Builds and sends the requests of the login in the order of the road: account, server, scene. The
 * account requests are filled by one template, so a field added there reaches all three. Nothing
 * here waits for a reply; the screens and the reconnection decide when the next request is due.
 */
#include "login/account/LoginRequests.h"

#include "net/NetWorkManager.h"
#include "proto/login.pb.h"
#include "proto/player.pb.h"
#include "runtime/Resources.h"
#include "runtime/Versions.h"
#include "screens/Sdk.h"

namespace tarn {
namespace {

/// The three account requests share these fields. Those about the device are sent, but empty.
template <class Request>
Request accountRequest(const Credentials& credentials, const std::string& channel, bool markReview) {
    Request request;
    request.set_account(credentials.account);
    request.set_passwd(credentials.passwd);
    request.set_version(g_getVersionId());
    request.set_channel(channel);
    request.set_mac("");
    request.set_platform("");
    request.set_net("");
    request.set_device("");
    request.set_device_type("");
    request.set_imei("");
    request.set_uuid(markReview ? "1" : "");
    return request;
}
}  // namespace

// Returned rather than sent, because the register dialog attaches its own handler for the reply.
login::MSG_LOGIN_CREATE_ACCOUNT_REQ createAccountRequest(const Credentials& credentials) {
    return accountRequest<login::MSG_LOGIN_CREATE_ACCOUNT_REQ>(credentials, "", false);
}

void sendAccountLogin(const Credentials& credentials) {
    // The channel is a fixed "0" here, while the automatic entry sends the one that the SDK names.
    NetWorkManager::sendMsg(accountRequest<login::MSG_LOGIN_LOGIN_ACCOUNT_REQ>(credentials, "0", g_is_ios_check()));
}

void sendAutoEnter(const Credentials& credentials, std::string_view token, bool relogin) {
    // Without a channel from the SDK, the field goes out empty.
    const std::string channel = Sdk::current().g_sdkChannelId.value_or("");
    auto request = accountRequest<login::MSG_LOGIN_AUTOENTER_GAME_REQ>(credentials, channel, g_is_ios_check());
    request.set_token(std::string(token));
    request.set_relogin(relogin ? 1 : 0);
    NetWorkManager::sendMsg(request);
}

void sendEnterGame(uint32_t serverId) {
    login::MSG_LOGIN_ENTER_GAME_REQ request;
    request.set_serverid(serverId);
    NetWorkManager::sendMsg(request);
}

void sendEnterScene() {
    player::MSG_PLAYER_ENTER_SECEN_REQ request;
    request.set_channel(0);
    NetWorkManager::sendMsg(request);
}

}  // namespace tarn
