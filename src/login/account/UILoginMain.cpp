/*
 * Leads the player from the title screen into the game. A successful login saves the credentials
 * and shows the last server; the player may change it and then asks to enter. The reply leads to
 * the scene or, for a player without a role, to the making of one. The bag's reply ends the road:
 * the home frame opens and this screen closes. `m_credentials` holds the login in progress,
 * `m_selectServerId` the chosen server, and `m_entering` keeps a second request from being sent.
 */
#include "login/account/UILoginMain.h"

#include "cache/Caches.h"
#include "cache/LoginCache.h"
#include "data/Texts.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "login/HomeFrame.h"
#include "login/account/DailyEnters.h"
#include "login/account/LocalTexts.h"
#include "login/account/LoginRequests.h"
#include "login/account/ServerList.h"
#include "net/Inbound.h"
#include "platform/NativeShell.h"
#include "proto/player.pb.h"
#include "runtime/AudioUtils.h"
#include "runtime/Versions.h"
#include "screens/DlgManager.h"
#include "screens/Sdk.h"
#include "screens/Toasts.h"
#include "screens/WarmingAhead.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
const RegisterScreen<UILoginMain> registration;
/// Entering the game shows the city in the home frame, and the idle home is the tab most often taken first.
const LeadsTo leads{route::UILoginMain, {&route::UICity, &route::UIMainHome, &route::UIMainHomeTitle, &route::UIHook}};

constexpr TextId kAcceptAgreementsFirst{1603};
constexpr TextId kChooseAServer{3012};
constexpr TextId kLogIn{3010};
constexpr TextId kEnterGame{3011};
/// The companion of the story, standing between the title and the way in.
constexpr int kCompanionFigure = 91;
constexpr float kFigureScale = 0.6f;
// The position in this list is the number in the widget's name: text 1992 goes to `Text_decl0`,
// 1158 to `Text_decl4`. A further line needs a further label in the layout.
constexpr int kDeclarationLines[] = {1992, 1155, 1156, 1157, 1158};

bool onPhone() {
    return currentPlatform() != Platform::Desktop;
}

/// A player without a role sees the prologue first, where there is one.
void beginNewRole() {
    // The prologue is looked up by its registration, so a build without that screen goes directly
    // to the making of a role.
    if (ScreenClass::find(route::UITheFirst)) {
        g_openDlgWithName(route::UITheFirst, {.battleId = 1}, Layer::_tips);
    } else {
        g_openDlgWithName(route::UIRole);
    }
}
}  // namespace

void UILoginMain::onInit() {
    createNode();
    initCacheFile();
    widget<Label>("Text_verson").setText(g_getVersionId());
    drawLegalTexts();
    wire();
    // After a change of account the saved login is not used, or the desktop would log straight
    // back into the account just left.
    beginLogin(!args().switchAcount);
    AudioUtils::playMusic("login");
    addCompanionFigure();
}

void UILoginMain::onReopen(const Args&) {
    // Copied first because `switchAcount` clears `m_credentials`; otherwise the desktop would have
    // nothing left to log in with again.
    const Credentials known = m_credentials;
    switchAcount();
    onPhone() ? Sdk::current().sdk_UserLogin() : userLogin(known);
}

void UILoginMain::wire() {
    const auto opens = [this](std::string_view name, route::LegalText text) {
        addTouchEventListenerWithType(name, [text] { g_openDlgWithName(route::UILoginAgree, {text}); });
    };
    opens("Text_help_3", route::LegalText::Privacy);
    opens("Text_help_4", route::LegalText::UserAgree);
    addTouchEventListenerWithType("Button_login_show", [this] { showLogin(); }, {.text = kLogIn});
    addTouchEventListenerWithType("Button_change_login", [this] { showLogin(); });
    for (const char* name : {"Text_change_server", "Image_change_server"}) {
        addTouchEventListenerWithType(name, [] { g_openDlgWithName(route::UILoginServer); });
    }
    addTouchEventListenerWithType("Button_enter_game", [this] { enterGame(); }, {.text = kEnterGame});
    addTouchEventListenerWithType("Button_announcement", [] { g_openDlgWithName(route::UILoginNotice); });
}

void UILoginMain::drawLegalTexts() {
    widget<Label>("Text_help_3").setText(localText(kPrivacyTitle));
    widget<Label>("Text_help_4").setText(localText(kAgreementTitle));
    for (size_t i = 0; i < std::size(kDeclarationLines); ++i) {
        widget<Label>(fmt::format("Text_decl{}", i)).setText(localText(kDeclarationLines[i]));
    }
}

void UILoginMain::addCompanionFigure() {
    Widget& panel = widget("Panel_effect");
    // Emptied first, so that a repeated call leaves one figure in the panel and not two.
    panel.removeAllChildren();
    g_playUIeffect(kCompanionFigure, {.animation = "animation", .loop = Loop::Forever})
        .addTo(panel, {panel.width() / 2, 0})
        .setScale(kFigureScale);
}

// Logging in.

void UILoginMain::beginLogin(bool useSavedLogin) {
    // The screen starts as logged out and changes only when the reply arrives. On phones the SDK's
    // own dialog takes over, and the saved login is not read.
    showLoggedIn(false);
    if (onPhone()) return Sdk::current().sdk_UserLogin();
    if (useSavedLogin) userLogin(loadSavedLogin());
}

void UILoginMain::showLogin() {
    if (onPhone()) return Sdk::current().sdk_UserLogin();
    g_openDlgWithName(route::UILogin);
}

// The credentials are kept even before the server has accepted them, since `onLoggedIn` saves them
// from here.
void UILoginMain::userLogin(Credentials credentials) {
    m_credentials = std::move(credentials);
    // With nothing saved the account is empty; no request goes out, and the login button stays.
    if (!m_credentials.account.empty()) sendAccountLogin(m_credentials);
}

void UILoginMain::sdkUserLogin(const std::string& userId, std::string_view token) {
    // The SDK gives no password, so the user id fills both fields, as it does when re-entering
    // after a reconnection.
    m_credentials = {userId, userId};
    sendAutoEnter(m_credentials, token, false);
}

// Returns the screen to its state before a login. The server list and the role dialog belong to
// the account being left, so they close with it.
void UILoginMain::switchAcount() {
    m_credentials = {};
    m_entering = false;
    showLoggedIn(false);
    g_manager().closeWindowByName(route::UILoginServer);
    g_manager().closeWindowByName(route::UIRole);
}

void UILoginMain::onLoggedIn() {
    saveLogin(m_credentials);
    // A new login makes any earlier request to enter void, so the button works again.
    m_entering = false;
    showLoggedIn(true);
    // May be null for a player who has not chosen a server yet; `drawServer` then asks for a
    // choice.
    drawServer(LoginCache::getLastServer());
    if (isScreenOpen(route::UILogin)) g_closeDlgWithName(route::UILogin);
}

void UILoginMain::showLoggedIn(bool loggedIn) {
    widget("Button_login_show").setVisible(!loggedIn);
    widget("Panel_ready_login").setVisible(loggedIn);
    // Changing the account by this button is offered on the desktop only.
    widget("Button_change_login").setVisible(loggedIn && !onPhone());
}

// Choosing a server and entering it.

void UILoginMain::changeServer(uint32_t serverId) {
    LoginCache::setLastServer(serverId);
    drawServer(LoginCache::getServerInfoById(serverId));
}

// Null means that no server is chosen: the default message stands in for the drawing, the name
// becomes a request to choose, and `enterGame` finds `m_selectServerId` empty. The cache is told
// only of a real server.
void UILoginMain::drawServer(const login::Server* server) {
    m_selectServerId = server ? std::optional(server->id()) : std::nullopt;
    const login::Server& shown = server ? *server : login::Server::default_instance();
    widget<Label>("Text_server_name_fu").setText(shown.title());
    widget<Label>("Text_server_name").setText(server ? std::string_view(shown.name()) : g_getStrById(kChooseAServer));
    drawServerStatus(widget<Image>("Image_server_icon"), shown);
    widget("Image_23").setVisible(isNewOrRecommended(shown));
    if (!server) return;
    LoginCache::setServer(server->id(), server->name());
}

void UILoginMain::enterGame() {
    if (!widget<CheckBox>("CheckBox_help").isChecked()) return g_showTipsById(kAcceptAgreementsFirst);
    if (!m_selectServerId) return g_showTipsById(kChooseAServer);
    // `std::exchange` sets the flag and returns its old value, so the first tap sends the request
    // and further taps do nothing while it is pending.
    if (!std::exchange(m_entering, true)) sendEnterGame(*m_selectServerId);
}

void UILoginMain::onEnterReply(int32_t returnCode) {
    // Has to come before the general test for errors, since a missing role arrives as an error
    // code but leads on to making one.
    if (returnCode == msg::ERR_PLAYER_NO_EXIST) return beginNewRole();
    if (returnCode != 0) return allowEntering();
    // Entering the server is only half of the way; the scene has to be asked for separately, and
    // its reply brings the player's data.
    sendEnterScene();
    Sdk::current().sdk_updateUserInfo(RoleEvent::EnterGame);
}

/// The road into the game answers requests that several screens and the reconnection send, so it follows every reply.
void UILoginMain::onMessage(const Inbound& message) {
    if (message.is(msg::MSGID_LOGIN_LOGIN_ACCOUNT_RESP, msg::MSGID_LOGIN_AUTOENTER_GAME_RESP)) {
        if (message.succeeded()) onLoggedIn();
    } else if (message.is(msg::MSGID_LOGIN_ENTER_GAME_RESP)) {
        onEnterReply(message.returnCode());
    } else if (const auto* scene = message.as<player::MSG_PLAYER_ENTER_SECEN_RESP>()) {
        // The visit is counted here because this reply is the first on the road to carry the
        // player's id.
        message.succeeded() ? countDailyEnter(scene->player().id()) : allowEntering();
    } else if (message.is(msg::MSGID_ITEM_BAG_RESP)) {
        // The bag's reply serves as the sign that the game can be shown. The home screens are
        // opened before this one closes, and `close()` stays last because nothing may follow on a
        // closed screen.
        g_manager().closeWindowByName(route::UILogin);
        openHomeFrame();
        close();
    }
}

}  // namespace tarn
