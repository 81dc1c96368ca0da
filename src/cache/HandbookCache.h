// The heroes ever collected, and whether the handbook's reward for each has been claimed.
#pragma once

#include <vector>

#include "cache/Cache.h"
#include "proto/hero.pb.h"

namespace tarn {

class HandbookCache final : public Cache<HandbookCache> {
public:
    static const std::vector<hero::HandBook>& bookinfo() { return current().m_bookinfo; }
    /// False also for a hero that has not been collected.
    static bool isRewardWaiting(int64_t heroConfigId);
    static void markRewardClaimed(int64_t heroConfigId);

    static bool reddotHandbook();
    static bool reddotHandbookRace(int race);
    /// Of a hero's cards, only that of the highest star shown carries the dot.
    static bool reddotHandbookHero(int heroConfigId, int star);

    bool onMessage(const Inbound& message) override;

private:
    std::vector<hero::HandBook> m_bookinfo;
};

}  // namespace tarn
