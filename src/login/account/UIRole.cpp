/*
 * Collects a gender and a name and asks the server to create the role. The gender buttons set
 * m_gender, which the random name, the picture and the request all read. A successful reply stores
 * the creation time, asks to enter the scene and reports the new role to the SDK, but leaves the
 * screen open; onMessage closes it once the entry has succeeded. Turning back instead informs the
 * server and lets the login screen accept another entry.
 */
#include "login/account/UIRole.h"

#include "base/Random.h"
#include "cache/LoginCache.h"
#include "cache/PlayerCache.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "login/account/LoginRequests.h"
#include "login/account/UILoginMain.h"
#include "login/startup/VersionCheck.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/InputFields.h"
#include "screens/Sdk.h"
#include "screens/Toasts.h"
#include "screens/text/BlockedWords.h"

namespace tarn {
namespace {
const RegisterScreen<UIRole> registration;

constexpr TextId kNameNotAllowed{494};
constexpr TextId kStartAdventure{3029};
}  // namespace

void UIRole::onInit() {
    createNode();
    addTouchEventListenerWithType("Panel_root", [this] { closeUI(); });
    addTouchEventListenerWithType("Button_back", [this] { closeUI(); });
    addTouchEventListenerWithType("Button_man", [this] { selectPlayer(Gender::Male); });
    addTouchEventListenerWithType("Button_women", [this] { selectPlayer(Gender::Female); });
    addTouchEventListenerWithType("Button_change", [this] { randomName(); });
    addTouchEventListenerWithType("Button_role", [this] { sureCreate(); }, {.text = kStartAdventure});
    g_replaceInputFiled(widget<EditBox>("TextField_name"), {.fontColor = kFieldInk});
    // The gender comes first, because randomName draws a name for m_gender.
    selectPlayer(Gender::Male);
    randomName();
}

void UIRole::randomName() {
    widget<EditBox>("TextField_name").setText(randomPlayerName(m_gender, Random::current()));
}

// The gender's number picks the picture file here and is sent as configid in sureCreate, so the
// enum values are tied to both. The name in the field stays as it was.
void UIRole::selectPlayer(Gender gender) {
    m_gender = gender;
    const bool male = gender == Gender::Male;
    widget("Button_man").setBright(male);
    widget("Image_man_select").setVisible(male);
    widget("Button_women").setBright(!male);
    widget("Image_women_select").setVisible(!male);
    widget<Image>("Image_4").setPicture(fmt::format("res/icon/Role/role_{}.png", static_cast<int>(gender)));
}

void UIRole::sureCreate() {
    const std::string& name = widget<EditBox>("TextField_name").text();
    // An empty name is ignored without a message, while a blocked name or one containing a space
    // brings up a tip.
    if (name.empty()) return;
    if (!g_checkDesIsOk(name) || name.find(' ') != std::string::npos) return g_showTipsById(kNameNotAllowed);
    PlayerCache::beginNewRole(name);

    player::MSG_PLAYER_CREATE_PLAYER_REQ request;
    request.set_name(name);
    request.set_configid(static_cast<uint32_t>(m_gender));
    // Province and city are set separately, each only if its code is known; otherwise the field
    // stays unset in the request.
    if (const auto& version = VersionCheck::current().g_versionData) {
        if (version->proCode) request.set_province(*version->proCode);
        if (version->cityCode) request.set_city(*version->cityCode);
    }
    // The reply may arrive after the player has turned back. self is then empty and nothing below
    // runs, so no entry is requested for a closed screen.
    send(request, [self = whileOpen(*this)](const player::MSG_PLAYER_CREATE_PLAYER_RESP& created) {
        if (!self || !succeeded(created)) return;
        // Stored before sdk_updateUserInfo, whose report includes the role's creation time.
        Sdk::current().g_role_create_time = created.createtime();
        sendEnterScene();
        Sdk::current().sdk_updateUserInfo(RoleEvent::CreateRole);
    });
}

void UIRole::closeUI() {
    NetWorkManager::sendMsg(msg::MSGID_LOGIN_BACK_REQ);
    // The login screen ignores its own entering state only after this call has cleared m_entering;
    // without it the flag would stay set after turning back.
    if (const auto login = findScreen<UILoginMain>()) login->allowEntering();
    close();
}

/// Whoever asked to enter the scene, the role exists once it has been entered.
void UIRole::onMessage(const Inbound& message) {
    if (message.success<player::MSG_PLAYER_ENTER_SECEN_RESP>()) close();
}

}  // namespace tarn
