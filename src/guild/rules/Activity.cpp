/*
 * Looks up the claimed level's threshold and the next one's, and measures the activity total
 * between them.
 */
#include "guild/rules/Activity.h"

#include <algorithm>

#include "data/tables/GuildTables.h"

namespace tarn {

ActivityProgress activityProgress(int64_t total, uint32_t level) {
    ActivityProgress progress;
    const auto claimed = level > 0 ? g_tab<TAB_GuildMembersLv>(level) : RowRef<TAB_GuildMembersLv>{};
    progress.level = claimed ? level : 0;
    const int64_t base = claimed ? claimed->LvActive : 0;
    progress.gained = total - base;
    const auto next = g_tab<TAB_GuildMembersLv>(int64_t{progress.level} + 1);
    progress.last = !next;
    if (!next) {
        // The last row's threshold less itself.
        progress.needed = 0;
        progress.percent = 100;
        return progress;
    }
    progress.needed = next->LvActive - base;
    // With thresholds of 100 and 300, a total of 150 has gained 50 of 200, so 25 percent.
    // Thresholds that do not rise count as full, which avoids dividing by zero.
    progress.percent = progress.needed > 0 ? std::clamp(progress.gained * 100.0 / progress.needed, 0.0, 100.0) : 100;
    progress.claimable = total >= next->LvActive;
    return progress;
}

}  // namespace tarn
