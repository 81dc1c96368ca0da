/*
 * Finds a rank's reward band by a linear scan with both bounds inclusive.
 */
#include "arena/martial/LadderRewards.h"

#include "data/tables/ArenaTables.h"

namespace tarn {
namespace {
constexpr uint32_t kLastRewardedRank = 1000;
}

std::optional<int> rewardBandOf(uint32_t rank) {
    if (rank < 1 || rank > kLastRewardedRank) return std::nullopt;
    for (const TAB_WarArenaRank& band : g_tabSrc<TAB_WarArenaRank>()) {
        if (static_cast<int64_t>(rank) >= band.RankMin && static_cast<int64_t>(rank) <= band.RankMax) return band.id;
    }
    // A rank within 1 to 1000 still gets none when it falls between two bands.
    return std::nullopt;
}

}  // namespace tarn
