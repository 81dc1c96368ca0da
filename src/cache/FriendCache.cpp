/*
 * Keeps the player's friends, blocked players, waiting gifts and received requests in lists
 * indexed by a record's ftype, and answers questions from them. Replies arrive in onMessage: a
 * list reply rebuilds the lists, while updates, deletions and gift replies edit single records,
 * partly through file and remove. The red dots are worked out from the lists on each call and
 * stored nowhere. The set of players asked during this login lies beside the lists, and a list
 * reply leaves it alone.
 */
#include "cache/FriendCache.h"

#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/Tunables.h"

namespace tarn {
namespace {
using namespace nfriend;

constexpr MessageId kReads[] = {
    msg::MSGID_NFRIEND_DO_APPLY_RESP, msg::MSGID_NFRIEND_UPDATE_RESP,  msg::MSGID_NFRIEND_DELETE_RESP,
    msg::MSGID_NFRIEND_LIST_RESP,     msg::MSGID_NFRIEND_PRESENT_RESP, msg::MSGID_NFRIEND_GETPRESENT_RESP,
};
const RegisterCache<FriendCache> registration{ReceiverRank::FriendCache, kReads};
}  // namespace

bool FriendCache::isFriendList(int64_t playerId) {
    return findRecord(myFriendData(), &Friend::id, playerId) != nullptr;
}

bool FriendCache::isInBlackList(int64_t playerId) {
    return findRecord(myBlackList(), &Friend::id, playerId) != nullptr;
}

void FriendCache::noteGiftGiven(uint32_t playerId) {
    modify([playerId](FriendCache& self) {
        if (Friend* record = findRecord(self.m_lists[ft_friend], &Friend::id, playerId)) record->set_present(1);
    });
}

GiftCollection FriendCache::giftsToCollect() {
    GiftCollection collection;
    int64_t count = getpresentnum();
    // Each is taken before the limit is tested, so a list at the limit already still names its first gift.
    for (const Friend& waiting : giftFriend()) {
        collection.ids.push_back(waiting.id());
        // With 8 collected today and five waiting, the count goes to 9, then 10, so two ids are
        // returned and atLimit is set. With 2 collected and three waiting it ends at 5 and atLimit
        // stays false.
        if (++count >= kDailyGifts) {
            collection.atLimit = true;
            break;
        }
    }
    return collection;
}

std::optional<TextId> FriendCache::friendRequestRefusal() {
    if (std::ssize(myFriendData()) >= tunable(Tunable::FriendCapacity)) return TextId{4225};
    if (g_player.friend_apply_count >= tunable(Tunable::FriendApplications)) return TextId{4224};
    return std::nullopt;
}

// Only records whose present field is still 0 count, so the number can be lower than the length of
// giftFriend().
RedDotState FriendCache::reddotGiftNum() {
    return RedDotState::counting(static_cast<int>(std::ranges::count(giftFriend(), 0u, &Friend::present)));
}

RedDotState FriendCache::reddotApplyNum() {
    return RedDotState::counting(static_cast<int>(myApplyList().size()));
}

RedDotState FriendCache::reddotFriendMain() {
    const RedDotState gifts = reddotGiftNum();
    // The requests are consulted only when the gift state tests false; the two counts are never
    // added together.
    return gifts ? gifts : reddotApplyNum();
}

/// A player is in one list only, but that a friend stays a friend.
void FriendCache::file(const Friend& record) {
    for (const uint32_t kind : {ft_black, ft_gift, ft_apply}) {
        if (kind != record.ftype()) removeRecords(m_lists[kind], &Friend::id, record.id());
    }
    if (record.ftype() == ft_black || record.ftype() == ft_gift) m_myApplyedList.erase(record.id());
    // An ftype past the array would index outside m_lists, so such a record is not stored.
    if (record.ftype() < m_lists.size()) putRecord(m_lists[record.ftype()], &Friend::id, record);
}

void FriendCache::remove(uint32_t kind, uint32_t playerId) {
    if (kind != ft_friend && kind != ft_black && kind != ft_apply) return;
    bool removed = removeRecords(m_lists[kind], &Friend::id, playerId);
    // The gift goes with the friend it belongs to. Either removal is enough to count as removed.
    if (kind == ft_friend) removed |= removeRecords(m_lists[ft_gift], &Friend::id, playerId);
    // Once this mark is erased, isInAppList answers false for him again.
    if (removed && kind != ft_apply) m_myApplyedList.erase(playerId);
}

bool FriendCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<MSG_NFRIEND_LIST_RESP>()) {
        // The reply replaces every list, so records it does not name are gone afterwards.
        m_lists = {};
        for (const Friend& record : list->player()) {
            if (record.ftype() < m_lists.size()) m_lists[record.ftype()].push_back(record);
        }
        m_presentnum = list->presentnum();
        m_getpresentnum = list->getpresentnum();
    } else if (const auto* update = message.success<MSG_NFRIEND_UPDATE_RESP>()) {
        // An update about the player himself is never filed.
        if (update->has_player() && update->player().id() != g_player.id) file(update->player());
    } else if (message.success<MSG_NFRIEND_DO_APPLY_RESP>()) {
        // Nothing is kept of it, but the dots of the requests are asked again.
    } else if (const auto* gone = message.success<MSG_NFRIEND_DELETE_RESP>()) {
        remove(gone->ftype(), gone->playerid());
    } else if (const auto* given = message.success<MSG_NFRIEND_PRESENT_RESP>()) {
        for (const uint32_t id : given->friendid()) {
            if (Friend* record = findRecord(m_lists[ft_friend], &Friend::id, id)) record->set_present(1);
        }
        m_presentnum = given->presentnum();
    } else if (const auto* collected = message.success<MSG_NFRIEND_GETPRESENT_RESP>()) {
        for (const uint32_t id : collected->friendid()) removeRecords(m_lists[ft_gift], &Friend::id, id);
        m_getpresentnum = collected->getpresentnum();
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn
