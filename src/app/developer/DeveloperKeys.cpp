/*
 * Turns released keys into shortcuts for development. onRelease drops a key while a text field has
 * the focus, logs any other, and on a desktop hands it to onShortcut, which deals with the special
 * keys and leaves plain characters to onLetter. On Android only Escape has an effect, through the
 * SDK's exit. Most shortcuts act at once through free functions that send a message, open or close
 * a screen or change the tutorial's state; the count of presses on the debug panel is kept from
 * one key to the next.
 */
#include "app/developer/DeveloperKeys.h"

#include "app/developer/DeveloperScript.h"
#include "app/developer/EncodeMedia.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "net/NetWorkManager.h"
#include "platform/NativeShell.h"
#include "proto/faction.pb.h"
#include "proto/player.pb.h"
#include "runtime/AudioUtils.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Sdk.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr double kVolumeStep = 0.1;
constexpr int kPressesForDump = 10;
constexpr int kGuideOverlayTag = 555888555;
const Route<> kUIDebug{"UIDebug"};
const Route<> kUIGuideDebug{"UIGuideDebug"};

void changeVolume(double by) {
    // The lower bound is one step, so the Down key stops at 0.1 and never mutes the music. From
    // 0.95 the Up key gives 1.0.
    AudioUtils::setMusicVolume(std::clamp(AudioUtils::getMusicVolume() + by, kVolumeStep, 1.0));
}

void enterSceneDirectly() {
    player::MSG_PLAYER_ENTER_SECEN_REQ request;
    // A channel id that is missing or is no number is sent as 0.
    request.set_channel(static_cast<uint32_t>(parseInteger(Sdk::current().g_sdkChannelId.value_or("")).value_or(0)));
    NetWorkManager::sendMsg(request);
    g_openDlgWithName(route::UILoading);
}

void sendGuildWarCommand(uint32_t command) {
    faction::MSG_FACTION_BATTLE_DEBUG_REQ request;
    request.set_command(command);
    NetWorkManager::sendMsg(request);
}

void switchTutorialOff() {
    g_openTips("已经关闭新手引导");
    g_closeDlgWithName(route::UIGuildTask);
    player::MSG_PLAYER_GUIDID_REQ request;
    // The server is told and the local state is set without waiting for a reply, so the tutorial
    // counts as finished here at once.
    request.set_guidid(Tutorial::kFinished);
    request.set_guidid2(0);
    NetWorkManager::sendMsg(request);
    Tutorial::current().g_is_guide_task = false;
    Tutorial::current().g_learn_id = Tutorial::kFinished;
}

void switchTutorialOn() {
    g_openTips("开启新手引导");
    // Changes the local step only and sends nothing itself. The step is set first, so that the
    // check that follows sees it.
    Tutorial::current().g_learn_id = Tutorial::kFirstStep;
    Tutorial::current().g_checkNeedGuildTask();
}

void toggleGuideOverlay() {
    // The tag is how the next press finds the overlay again: one that is found is removed,
    // otherwise a new one is opened and tagged. If none could be opened there is nothing to tag.
    if (const Handle<Node> shown = g_manager().layer(Layer::_touchLayer).childByTag(kGuideOverlayTag))
        return shown->removeFromParent();
    if (const Handle<UIBase> overlay = g_openDlgWithNameMore(kUIGuideDebug, {}, Layer::_touchLayer))
        overlay->setTag(kGuideOverlayTag);
}

void skipPrologue() {
    if (const Handle<UIBase> prologue = findScreen(route::UITheFirst)) prologue->closeUI();
    g_closeDlgWithName(route::UIGuideFirst);
    g_openDlgWithName(route::UIRole);
}
}  // namespace

DeveloperKeys::DeveloperKeys()
    : m_keys(Director::current().input().keyReleased.connect([this](Key key) { onRelease(key); })) {}

void DeveloperKeys::onRelease(Key key) {
    // What is typed is no shortcut, and may be a password.
    if (Director::current().input().textFocus()) return;
    logInfo("keyCode = {}", static_cast<int>(key));
    if (currentPlatform() == Platform::Desktop) onShortcut(key);
    if (currentPlatform() == Platform::Android && key == Key::Escape) Sdk::current().sdk_UserExit();
}

void DeveloperKeys::onShortcut(Key key) {
    switch (key) {
        case Key::F1: return encodeMp3(Config::current().DEVELOPER_FOLDER, Config::current().DEVELOPER_FILE_KEY);
        case Key::F8: Layouts::current().clear(); return logInfo("重新载入代码文件完毕");
        // A script that cannot be read runs as empty text.
        case Key::F9: return runDeveloperScript(readResource("src/debug_test").value_or(""));
        case Key::F10: return enterSceneDirectly();
        case Key::Up: return changeVolume(kVolumeStep);
        case Key::Down: return changeVolume(-kVolumeStep);
        case Key::KeypadMinus: return toggleGuideOverlay();
        default:
            // Values below Delete are taken as character codes, so the cast is meant for them
            // alone. onLetter matches lower-case letters and ignores the rest.
            if (key < Key::Delete) onLetter(static_cast<char>(key));
    }
}

void DeveloperKeys::onLetter(char letter) {
    switch (letter) {
        case 'a': return sendGuildWarCommand(1);
        case 's': return sendGuildWarCommand(2);
        case 'd': return sendGuildWarCommand(3);
        case 'g': g_openDlgWithName(kUIDebug, {}, Layer::_touchLayer); return;
        case 'w': return switchTutorialOff();
        case 'b': return switchTutorialOn();
        case 'm': return countPressOnDebugPanel();
        case 'i': return NetWorkManager::sendMsg(msg::MSGID_NFRIEND_CONSULT_REQ);
        case 'q': return skipPrologue();
        default: return;
    }
}

void DeveloperKeys::countPressOnDebugPanel() {
    const Handle<UIBase> panel = findScreen(kUIDebug);
    if (!panel) return;
    // The count belongs to one opening of the panel, so a new panel starts again from zero.
    if (!m_debugPanel.is(*panel)) m_presses = 0;
    m_debugPanel = panel;
    // The request goes out on the 10th press, the 20th and so on, as the count is not reset after
    // sending.
    if (++m_presses % kPressesForDump == 0) NetWorkManager::sendMsg(msg::MSGID_PLAYER_DEBUG_JSON_REQ);
}

}  // namespace tarn
