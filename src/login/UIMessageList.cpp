/*
 * Listens to incoming messages without belonging to a screen, and keeps the login going when the
 * connection has to be made anew. A wanted re-entry sends the automatic login; its reply leads to
 * the request for the last server, and the reply to that ends the reconnection and enters the
 * scene. Apart from this, the stored state of the tutorial is taken over when it arrives, which
 * can lead to a reminder about the idle chest. The handlers are static and keep their state in the
 * caches, `NetWorkManager` and `Tutorial`.
 */
#include "login/UIMessageList.h"

#include "cache/Cache.h"
#include "cache/LoginCache.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/rules/Vip.h"
#include "data/tables/GuideTables.h"
#include "login/account/LoginRequests.h"
#include "net/ConnectionEvents.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "platform/NativeShell.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/Sdk.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"
#include "screens/routes/idle.h"

namespace tarn {
namespace {
constexpr int32_t kLoggedInElsewhere = 1007;
constexpr float kSecondsBeforeRestart = 0.4f;
constexpr TextId kChestNearlyFull{152};
constexpr double kNearlyFull = 0.8;

// Called only while a reconnection is under way, so that the same replies during an ordinary login
// do not send these requests a second time. Without a last server there is nowhere to return to,
// and the game is reset.
void continueReentry(const Inbound& message) {
    if (message.is(msg::MSGID_LOGIN_AUTOENTER_GAME_RESP)) {
        const login::Server* server = LoginCache::getLastServer();
        server ? sendEnterGame(server->id()) : NetWorkManager::resetGame();
    } else if (message.is(msg::MSGID_LOGIN_ENTER_GAME_RESP)) {
        NetWorkManager::finishReconnecting();
        sendEnterScene();
        Tutorial::current().reentered();
    }
}

void remindOfIdleChest() {
    const auto cap = vipRow(VipPrivilege::IdleHours, static_cast<int>(g_player.vipLv));
    // Whole hours, rounded down. With a cap of 10 the reminder starts at 8: 28799 seconds still
    // count as 7 hours, 28800 as 8.
    const int64_t hours = (g_server_time() - g_player.boxaward_time) / 3600;
    if (!cap || static_cast<double>(hours) < kNearlyFull * cap->u_Configure[0]) return;
    g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kChestNearlyFull)),
                                           .onOk = [] { g_openDlgWithName(route::UIHook, {}, Layer::_view); }});
}

void takeTutorialState(const player::MSG_PLAYER_GETGUIDE_RESP& stored) {
    Tutorial& tutorial = Tutorial::current();
    // The client already stands at the stored step, so resuming would only repeat it. A stored 0
    // never counts as a match.
    if (stored.guide2() != 0 && static_cast<int>(stored.guide2()) == tutorial.g_learn_id) return;
    // A `guide1` of 0 means that no step is stored, and the tutorial starts from the beginning.
    tutorial.resumeAt(stored.guide1() == 0 ? Tutorial::kFirstStep : static_cast<int>(stored.guide1()));
    if (tutorial.isFinished()) remindOfIdleChest();

    const auto step = g_tab<TAB_Guide>(tutorial.g_learn_id);
    if (step && step->activity == 1) return;
    // A marked screen takes care of the tutorial's task itself, so the check is not started from
    // here as well.
    if (isMarkedScreenOpen(route::kHoldsTheTutorialTask)) return;
    tutorial.g_checkNeedGuildTask();
}

}  // namespace

UIMessageList::UIMessageList()
    : m_messages(FanOut::current().join(ReceiverRank::UIMessageList, onMessage)),
      m_reactions(joinMessageReactions()),
      m_reentries(NetWorkManager::events().reentryWanted.connect(loginAutoEnter)) {}

void UIMessageList::loginAutoEnter() {
    const Sdk& sdk = Sdk::current();
    const bool desktop = currentPlatform() == Platform::Desktop;
    // On the desktop the account is read from storage again; elsewhere the SDK's user id stands
    // for both account and password. The final `true` marks the request as a re-entry.
    sendAutoEnter(desktop ? loadSavedLogin() : Credentials{sdk.g_sdkUserId, sdk.g_sdkUserId}, sdk.g_sdkTokenId, true);
}

void UIMessageList::onMessage(const Inbound& message) {
    if (message.is(msg::MSGID_LOGIN_CKLICOFFLINE_NOTICE) && message.returnCode() == kLoggedInElsewhere) {
        g_delay(kSecondsBeforeRestart, NetWorkManager::resetGame);
    }
    // Stands before the success test, so the lineups are fetched again after a refused save too.
    if (message.is(msg::MSGID_LINEUP_SAVE_RESP)) NetWorkManager::sendMsg(msg::MSGID_LINEUP_LIST_REQ);
    if (!message.succeeded()) return;

    if (NetWorkManager::isReconnecting()) continueReentry(message);
    if (const auto* stored = message.as<player::MSG_PLAYER_GETGUIDE_RESP>()) takeTutorialState(*stored);
    if (message.is(msg::MSGID_PLAYER_GETGUIDIDREWARD_RESP)) Tutorial::current().g_checkNeedGuildTask();
}

}  // namespace tarn
