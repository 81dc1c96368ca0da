// Friends, blocked players, gifts and friend requests.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "cache/Cache.h"
#include "data/TextId.h"
#include "proto/nfriend.pb.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

/// The gifts that collecting all takes, and whether it stops at the day's limit.
struct GiftCollection {
    std::vector<uint32_t> ids;
    bool atLimit = false;
};

class FriendCache final : public Cache<FriendCache> {
public:
    using Friends = std::vector<nfriend::Friend>;

    static const Friends& myFriendData() { return current().m_lists[nfriend::ft_friend]; }
    static const Friends& myBlackList() { return current().m_lists[nfriend::ft_black]; }
    static const Friends& giftFriend() { return current().m_lists[nfriend::ft_gift]; }
    /// Requests received.
    static const Friends& myApplyList() { return current().m_lists[nfriend::ft_apply]; }
    /// Gifts given and collected today.
    static int64_t presentnum() { return current().m_presentnum; }
    static int64_t getpresentnum() { return current().m_getpresentnum; }

    static bool isFriendList(int64_t playerId);
    static bool isInBlackList(int64_t playerId);
    /// Whether the player has asked this one during this login.
    static bool isInAppList(int64_t playerId) { return current().m_myApplyedList.contains(playerId); }
    static void noteRequestSent(int64_t playerId) {
        modify([playerId](FriendCache& self) { self.m_myApplyedList.insert(playerId); });
    }
    /// A gift to this friend has gone out; he counts as given until a list says otherwise, whatever the reply.
    static void noteGiftGiven(uint32_t playerId);

    /// Gifts a day of each kind, given and collected.
    static constexpr int kDailyGifts = 10;
    /// In list order, from those that wait, each taken before the collected ones and those taken are tested against
    /// the limit: at the limit already it takes the first.
    static GiftCollection giftsToCollect();
    /// Why a friend request may not go: a full friend list before the day's requests used up.
    static std::optional<TextId> friendRequestRefusal();

    static RedDotState reddotGiftNum();
    static RedDotState reddotApplyNum();
    static RedDotState reddotFriendMain();

    bool onMessage(const Inbound& message) override;

private:
    void file(const nfriend::Friend& record);
    void remove(uint32_t kind, uint32_t playerId);

    std::array<Friends, nfriend::ft_max> m_lists;
    std::set<int64_t> m_myApplyedList;
    int64_t m_presentnum = 0;
    int64_t m_getpresentnum = 0;
};

}  // namespace tarn
