/*
 * Answers from the tables alone, keeping no state. Both milestone lookups walk TAB_BossLevelReward
 * in table order, so its rows have to stand in ascending damage.
 */
#include "data/rules/Island.h"

#include "base/Calendar.h"

namespace tarn {

bool isRealmOpen(const TAB_ChaosType& realm, int64_t serverTime) {
    // `u_Day` numbers Sunday 7, while localTime gives it as 0.
    constexpr int kSunday = 7;
    const int weekday = localTime(serverTime).weekday;
    return realm.u_Day.contains(weekday == 0 ? kSunday : weekday);
}

RowRef<TAB_BossLevelReward> nextDamageMilestone(int64_t totalDamage) {
    const auto next = findRow<TAB_BossLevelReward>([&](const auto& row) { return row.damage() > totalDamage; });
    return next ? next : g_tabSrc<TAB_BossLevelReward>().back();
}

RowRef<TAB_BossLevelReward> passedDamageMilestone(int64_t totalDamage) {
    RowRef<TAB_BossLevelReward> passed;
    for (const auto& row : g_tabSrc<TAB_BossLevelReward>()) {
        // No early exit: the last row exceeded wins, and below the first one the result stays
        // empty.
        if (totalDamage > row.damage()) passed = row;
    }
    return passed;
}

}  // namespace tarn
