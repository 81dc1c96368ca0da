// What the client knows of two city features that the server runs: the two prize wheels of the treasure street and
// the gold touch's three offers. The server decides every draw, price, refill and reward; this keeps what the replies
// say, and answers the red dots over it. Its screens read it and redraw on `changed`.
#pragma once

#include <cstdint>
#include <vector>

#include "cache/Cache.h"
#include "proto/activity.pb.h"
#include "proto/turntable.pb.h"

namespace tarn {

/// One wheel as the replies left it: `rewardlist` holds its eight cells in order and `loglist` its winners.
using WheelRecord = turntable::TableData;

class LuckyState final : public Cache<LuckyState> {
public:
    static constexpr uint32_t kOrdinaryWheel = 1;
    static constexpr uint32_t kHighWheel = 2;
    static constexpr uint32_t kFreeGoldOffer = 1;

    /// The records of a wheel, in the order of the info reply; empty before it, and for a wheel that it left out.
    /// Every reader takes the first. Type 1 is the ordinary wheel, any other the high one.
    static const std::vector<WheelRecord>& wheels(uint32_t wheelType);
    /// The first record of a wheel; null when it has none.
    static const WheelRecord* wheel(uint32_t wheelType);
    /// The gold touch's offers, in reply order; empty before the first reply.
    static const std::vector<activity::GoldData>& goldOffers();

    /// The turntable screen's own change: the free refresh, once its time has come.
    static void setFree(uint32_t wheelType, uint32_t free);

    // The red dots.
    /// Box `index` (from 1) of a wheel is unclaimed and its score reached.
    static bool reddotLuckyStage(uint32_t wheelType, int64_t index, int64_t score);
    /// Any box of a wheel, by its row of TAB_Turnbox.
    static bool reddotLuckyTabs(uint32_t wheelType);
    /// Any box of either wheel.
    static bool reddotLuckyHome();
    /// The free offer has uses left.
    static bool reddotFreeGold();

    bool onMessage(const Inbound& message) override;

private:
    std::vector<WheelRecord>& listOf(uint32_t wheelType) {
        return wheelType == kOrdinaryWheel ? m_lowboxreward : m_higboxreward;
    }

    std::vector<WheelRecord> m_lowboxreward;
    std::vector<WheelRecord> m_higboxreward;
    std::vector<activity::GoldData> m_goldDataList;
};

}  // namespace tarn
