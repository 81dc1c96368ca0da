/*
 * Connects one handler to the key-released signal and passes a key down a chain of filters:
 * onRelease decides by text focus, setting and platform, onShortcut takes the named keys, and
 * onLetter gets the character keys that remain. The chain ends in a request to the server, a
 * screen opened or closed, or a change of local state. No reply is awaited here; answers reach the
 * screens and registered reactions by themselves.
 */
#include "devtools/DeveloperKeys.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "data/Tables.h"
#include "devtools/DeveloperScript.h"
#include "devtools/EncodeMedia.h"
#include "devtools/UIDebug.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "heroes/roster/UIMyHero.h"
#include "net/NetWorkManager.h"
#include "platform/NativeShell.h"
#include "proto/faction.pb.h"
#include "proto/hero.pb.h"
#include "proto/player.pb.h"
#include "runtime/AudioUtils.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/Sdk.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/routes/devtools.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr double kVolumeStep = 0.1;
// Finds the overlay among the children of the touch layer, so no other child there may carry this
// tag.
constexpr int kGuideOverlayTag = 555888555;

void changeVolume(double by) {
    // The lower bound is one step, not zero: Down at 0.1 gives 0.0, which is clamped back to 0.1,
    // so the keys cannot mute the music.
    AudioUtils::setMusicVolume(std::clamp(AudioUtils::getMusicVolume() + by, kVolumeStep, 1.0));
}

void enterSceneDirectly() {
    player::MSG_PLAYER_ENTER_SECEN_REQ request;
    request.set_channel(static_cast<uint32_t>(parseInteger(Sdk::current().g_sdkChannelId.value_or("")).value_or(0)));
    NetWorkManager::sendMsg(request);
    g_openDlgWithName(route::UILoading);
}

void sendGuildWarCommand(uint32_t command) {
    faction::MSG_FACTION_BATTLE_DEBUG_REQ request;
    request.set_command(command);
    NetWorkManager::sendMsg(request);
}

// Server and local state are set to the same finished step, the local one without waiting for an
// answer.
void switchTutorialOff() {
    g_openTips("已经关闭新手引导");
    g_closeDlgWithName(route::UIGuildTask);
    player::MSG_PLAYER_GUIDID_REQ request;
    request.set_guidid(Tutorial::kFinished);
    request.set_guidid2(0);
    NetWorkManager::sendMsg(request);
    Tutorial::current().g_is_guide_task = false;
    Tutorial::current().g_learn_id = Tutorial::kFinished;
}

void switchTutorialOn() {
    g_openTips("开启新手引导");
    // Set before the check below, which is given no step of its own to start from.
    Tutorial::current().g_learn_id = Tutorial::kFirstStep;
    Tutorial::current().g_checkNeedGuildTask();
}

/// Code cannot be loaded again in a running program, but what it reads can: the layouts, for the screens opened next,
/// and the tables, at their next use.
void reloadWhatCanBeReloaded() {
    Layouts::current().clear();
    Tables::current().reload();
    logInfo("重新载入代码文件完毕");
}

/// Each showing is a fresh panel, its layout read afresh. The older guide's state is never set, so it shows unset.
void toggleGuideOverlay() {
    if (const Handle<Node> shown = g_manager().layer(Layer::_touchLayer).childByTag(kGuideOverlayTag)) {
        // A panel goes through its own close(); another kind of node with the tag is merely
        // detached.
        if (const Handle<UIBase> panel = shown.as<UIBase>()) return panel->close();
        return shown->removeFromParent();
    }
    Layouts::current().clear();
    // The tag is how the next press finds the overlay; without it, a second press would open
    // another.
    if (const Handle<UIBase> overlay = g_openDlgWithNameMore(route::UIGuideDebug, {}, Layer::_touchLayer))
        overlay->setTag(kGuideOverlayTag);
}

void improveShownHero() {
    // The hero to improve is the one the open screen shows, so with that screen closed nothing is
    // sent.
    const Handle<UIMyHero> screen = findScreen<UIMyHero>();
    if (!screen) return;
    hero::MSG_HERO_AUTO_UP_REQ request;
    request.set_heroid(raw(screen->shown()));
    NetWorkManager::sendMsg(request);
}

void countPressOnDebugPanel() {
    const Handle<UIDebug> panel = findScreen<UIDebug>();
    if (panel && panel->countPress()) NetWorkManager::sendMsg(msg::MSGID_PLAYER_DEBUG_JSON_REQ);
}

void skipPrologue() {
    if (const Handle<UIBase> prologue = findScreen(route::UITheFirst)) prologue->closeUI();
    g_closeDlgWithName(route::UIGuideFirst);
    g_openDlgWithName(route::UIRole);
}
}  // namespace

// The handler captures this, so the object must stay where it is for as long as the subscription
// lives.
DeveloperKeys::DeveloperKeys()
    : m_keys(Director::current().input().keyReleased.connect([this](Key key) { onRelease(key); })) {}

void DeveloperKeys::onRelease(Key key) {
    // What is typed is no shortcut, and may be a password.
    if (Director::current().input().textFocus()) return;
    const bool developer = Config::current().DEVELOPER_KEYS;
    if (developer) logInfo("keyCode = {}", static_cast<int>(key));
    if (developer && currentPlatform() == Platform::Desktop) onShortcut(key);
    if (currentPlatform() == Platform::Android && key == Key::Escape) Sdk::current().sdk_UserExit();
}

void DeveloperKeys::onShortcut(Key key) {
    switch (key) {
        case Key::F1: return encodeMp3(Config::current().DEVELOPER_FOLDER, Config::current().DEVELOPER_FILE_KEY);
        case Key::F8: return reloadWhatCanBeReloaded();
        case Key::F9: return runDeveloperScript(readResource("src/debug_test").value_or(""));
        case Key::F10: return enterSceneDirectly();
        case Key::Up: return changeVolume(kVolumeStep);
        case Key::Down: return changeVolume(-kVolumeStep);
        case Key::KeypadMinus: return toggleGuideOverlay();
        default:
            // Keys numbered below Key::Delete are taken as character codes. Higher ones stop here,
            // because narrowing could turn them into a letter: a key numbered 353 would become 97,
            // which is 'a'.
            if (key < Key::Delete) onLetter(static_cast<char>(key));
    }
}

void DeveloperKeys::onLetter(char letter) {
    switch (letter) {
        case 'a': return sendGuildWarCommand(1);
        case 's': return sendGuildWarCommand(2);
        case 'd': return sendGuildWarCommand(3);
        case 'g': g_openDlgWithName(route::UIDebug, {}, Layer::_touchLayer); return;
        case 'w': return switchTutorialOff();
        case 'b': return switchTutorialOn();
        case 'm': return countPressOnDebugPanel();
        // Carries no body. The battle starts when the reply arrives, through the reaction
        // registered in DeveloperSpar.cpp.
        case 'i': return NetWorkManager::sendMsg(msg::MSGID_NFRIEND_CONSULT_REQ);
        case 'p': return improveShownHero();
        case 'q': return skipPrologue();
        default: return;
    }
}

}  // namespace tarn
