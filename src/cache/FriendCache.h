// Friends, blocked players, gifts and friend requests.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "cache/Cache.h"
#include "proto/nfriend.pb.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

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
