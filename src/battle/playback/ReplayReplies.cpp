/*
 * Listens from construction on for three kinds of reply, copies the battle in each with
 * getBattleData() and opens the fight dialog on the result, at most once for a message.
 */
#include "battle/playback/ReplayReplies.h"

#include "battle/playback/BattleRecord.h"
#include "net/FanOut.h"
#include "net/Inbound.h"
#include "proto/chapter.pb.h"
#include "proto/player.pb.h"
#include "proto/zone.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"

namespace tarn {

ReplayReplies::ReplayReplies()
    : m_messages(FanOut::current().join(ReceiverRank::UIMessageList,
                                        [this](const Inbound& message) { onMessage(message); })) {}

void ReplayReplies::onMessage(const Inbound& message) const {
    if (const auto* stored = message.success<player::MSG_PLAYER_PLAY_BACK_RESP>()) {
        // The flag stops only this kind of reply. It is not reset here, so it holds for later
        // replies too until something clears it.
        if (isNotOpenFight) return;
        g_openDlgWithName(route::UIFight, {getBattleData(stored->data())}, Layer::_view);
        g_manager().cleanUp(Layer::_window);
    } else if (const auto* crossServer = message.success<zone::MSG_ZONE_BATTLE_PLAY_BACK_RESP>()) {
        g_openDlgWithName(route::UIFight, {getBattleData(crossServer->data())}, Layer::_border);
    } else if (const auto* trial = message.success<chapter::MSG_CHAPTER_DEBUG_BATTLE_RESP>()) {
        g_openDlgWithNameMore(route::UIFight, {getBattleData(trial->data())}, Layer::_view);
    }
}

}  // namespace tarn
