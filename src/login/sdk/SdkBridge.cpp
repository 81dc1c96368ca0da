#include "login/sdk/SdkBridge.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/NumberText.h"
#include "login/account/UILoginMain.h"
#include "login/account/UIRole.h"
#include "login/sdk/AndroidBridge.h"
#include "login/sdk/IosBridge.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "runtime/Analytics.h"
#include "runtime/Config.h"
#include "screens/DlgManager.h"
#include "screens/Toasts.h"
#include "screens/overlays/Spinner.h"
#include "screens/routes/guide.h"
#include "screens/routes/login.h"
#include "widgets/Payment.h"

namespace tarn {
namespace {
constexpr TextId kOrderFailed{1857};
constexpr float kLogoutSeconds = 1;
}  // namespace

std::unique_ptr<Sdk> createSdk() {
    switch (currentPlatform()) {
        case Platform::Android: return std::make_unique<AndroidBridge>();
        case Platform::Ios: return std::make_unique<IosBridge>();
        case Platform::Desktop: break;
    }
    return std::make_unique<Sdk>();
}

SdkBridge::SdkBridge()
    : m_shell(NativeShell::current().callbacks.connect([this](const ShellCallback& callback) {
          if (const auto found = m_callbacks.find(callback.name); found != m_callbacks.end())
              found->second(callback.argument);
      })),
      m_analytics(Analytics::current().events.connect([this](std::string_view name) {
          if (publisher() == "quopal") sdk_uploadDatas(name);
      })),
      m_resets(g_manager().resetting.connect([this] {
          if (publisher() == "mirel") sdk_UserLoginOut();
      })) {
    onCallback({"g_showPayResponse"}, [](const std::string& code) {
        g_showPayResponse(static_cast<PayResult>(parseInteger(code).value_or(0)));
    });
}

const std::string& SdkBridge::publisher() {
    return Config::current().FAXINGNAME;
}

void SdkBridge::callShell(std::string method, decltype(ShellCall::argument) argument) {
    NativeShell::current().call({std::move(method), std::move(argument)});
}

void SdkBridge::onCallback(std::initializer_list<std::string_view> names,
                           std::function<void(const std::string&)> handler) {
    for (const std::string_view name : names) m_callbacks.emplace(name, handler);
}

// Logging in and out.

std::string SdkBridge::serviceAddress(std::string_view operation) {
    return fmt::format("{}/master/GM/Payment/{}/{}", Config::current().sdk_ip_address, publisher(), operation);
}

std::string SdkBridge::checkAddress(std::string_view operation, const LoginResult& login) {
    return withQuery(serviceAddress(operation), {{"app_id", login.appId},
                                                 {"channel_id", login.channelId},
                                                 {"user_id", login.userId},
                                                 {"login_token", login.token}});
}

void SdkBridge::checkLogin(LoginResult login, const std::string& address, Amendment amend) {
    m_checking = GameHttp::create(
        address, [this, login = std::move(login), amend = std::move(amend)](bool ok, const std::string& reply) mutable {
            if (!ok || !reportsSuccess(reply)) return logWarning("the SDK service has not accepted the login");
            if (amend) amend(login, reply);
            takeOver(login);
        });
}

void SdkBridge::takeOver(LoginResult login) {
    m_login = std::move(login);
    g_sdkUserId = m_login.userId;
    g_sdkTokenId = m_login.token;
    g_sdkChannelId = m_login.channelId;
    if (!NetWorkManager::isConnected()) return NetWorkManager::connect(Config::current().CONNECT_IP_ADDRESS);
    if (const auto screen = findScreen<UILoginMain>()) screen->sdkUserLogin(g_sdkUserId, g_sdkTokenId);
}

bool SdkBridge::resetLoginScreen() {
    const auto screen = findScreen<UILoginMain>();
    if (!screen) return false;
    if (const auto creation = findScreen<UIRole>()) creation->closeUI();
    // A new player's prologue, and its story, stand over the login screen.
    if (const Handle<UIBase> prologue = findScreen(route::UITheFirst)) prologue->closeUI();
    g_closeDlgWithName(route::UIGuideFirst);
    screen->switchAcount();
    return true;
}

void SdkBridge::onLoggedOut() {
    if (resetLoginScreen()) return;
    g_createLoadingImg();
    g_delay(kLogoutSeconds, [] {
        g_removeLoadingImg();
        g_manager().backLogin();
    });
}

// Purchases and reports.

void SdkBridge::payOrder(const std::optional<std::string>& reply,
                         const std::function<void(const std::string&, const std::string&)>& pay) {
    const std::string id = commaField(reply.value_or(""), 1);
    id.empty() ? g_showTipsById(kOrderFailed) : pay(id, commaField(*reply, 2));
}

std::string SdkBridge::Purchase::eventName() const {
    return fmt::format("Buy {} golds", g_getNumberFromString(g_productName));
}

std::string SdkBridge::Purchase::currencyInCapitals() const {
    std::string capitals = g_currency;
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return capitals;
}

std::string_view SdkBridge::eventName(RoleEvent event) {
    switch (event) {
        case RoleEvent::EnterGame: return "EnterGame";
        case RoleEvent::CreateRole: return "CreateRole";
        case RoleEvent::LevelUp: return "LevelUp";
        case RoleEvent::Pay: break;
    }
    return "Pay";
}

int64_t SdkBridge::roleCreateTime() {
    if (!g_role_create_time) g_role_create_time = Clock::current().nowSeconds();
    return *g_role_create_time;
}

std::string SdkBridge::joinFields(char separator, std::initializer_list<TextValue> values) {
    std::vector<std::string> fields;
    for (const TextValue& value : values) std::ranges::replace(fields.emplace_back(value.text()), separator, ' ');
    return fmt::format("{}", fmt::join(fields, std::string_view(&separator, 1)));
}

void g_sdk_uploadDatasByServer(std::string_view eventName) {
    player::MSG_PLAYER_BURYINGPOINT_REQ request;
    request.set_key(std::string(eventName));
    NetWorkManager::sendMsg(request);
}

}  // namespace tarn
