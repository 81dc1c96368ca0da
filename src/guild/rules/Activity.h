// Where a member's activity total stands between the activity level claimed and the next.
#pragma once

#include <cstdint>

namespace tarn {

struct ActivityProgress {
    uint32_t level = 0;  ///< claimed; 0 before the first
    bool last = false;   ///< no level follows
    int64_t gained = 0;  ///< since the claimed level's threshold
    int64_t needed = 0;  ///< from that threshold to the next one's; at the last level, 0
    double percent = 0;  ///< of the way to the next level; full at the last
    bool claimable = false;
};

/// Reads the levels' thresholds; a level without a row counts as none claimed.
ActivityProgress activityProgress(int64_t total, uint32_t level);

}  // namespace tarn
