/*
 * Checks, sends and answers challenges of the qualifying arena. challengeRival stores the rival
 * and sends the request; the reply comes back through the `challenged` signal of ArenaCache to
 * showChallenge, which is connected outside any screen.
 */
#include "arena/qualifying/ArenaChallenge.h"

#include "arena/model/ArenaCache.h"
#include "arena/qualifying/ArenaMode.h"
#include "arena/rules/QualifyingRules.h"
#include "battle/Battles.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "cache/PlayerVip.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/arena.h"

namespace tarn {
namespace {

/// Wherever the player is: the battle, or its result at once, and the standing asked for again.
void showChallenge(const arena::MSG_ARENA_RANK_CHALLENGE_RESP& reply) {
    BattleOutcome outcome = BattleOutcome::of(reply);
    auto mode = std::make_shared<ArenaMode>();
    // The flag is read when the reply arrives, so a change of the box after sending still counts.
    if (g_arenaSkipsBattles) {
        mode->showResult(Battle{std::move(outcome), mode}, BattleEnding::OnScreen);
    } else {
        playBattle(std::move(mode), std::move(outcome));
    }
    // Both requests go out whether the battle is played or skipped, since the fight may have
    // changed the ranking and the standing.
    NetWorkManager::sendMsg(msg::MSGID_ARENA_RANK_LIST_REQ);
    NetWorkManager::sendMsg(msg::MSGID_ARENA_INIT_REQ);
}

const RegisterCacheSubscriber challenges{[] { return ArenaCache::current().challenged.connect(showChallenge); }};

}  // namespace

void openTicketPurchase() {
    g_openDlgWithName(route::UIArenaBuy);
}

bool checkArenaAttack() {
    if (mayChallenge(g_getVipCount(VipPrivilege::FreeArenaAttacks), g_player.rank_free_atk_num,
                     ItemCache::getItemCount(arenarules::kTicket)))
        return true;
    g_showItemNotEnough(arenarules::kTicket);
    return false;
}

bool challengeRival(const PlayerBrief& rival) {
    if (!checkArenaAttack()) return false;
    // An attack is spent: a second tap before the reply would fight twice.
    if (NetWorkManager::isAwaiting(static_cast<MessageId>(msg::MSGID_ARENA_RANK_CHALLENGE_REQ))) return false;
    arena::MSG_ARENA_RANK_CHALLENGE_REQ request;
    request.set_playerid(rival.playerid);
    // The rival is stored before the request leaves, so that he is in place when the reply is
    // handled.
    ArenaCache::setOther(rival);
    NetWorkManager::sendMsg(request);
    return true;
}

}  // namespace tarn
