// VIP levels, the daily limits that grow with them, and the prices of repeated purchases.
#pragma once

#include <vector>

#include "data/tables/PlayerTables.h"

namespace tarn {

int vipLevelOf(int64_t vipExp);

/// The privilege's base plus the extra of that level. A base counts only when its row comes before the extra's.
int vipCount(VipPrivilege privilege, int vipLevel);
/// The privilege's first row for that level, whatever its kind.
RowRef<TAB_Vip> vipRow(VipPrivilege privilege, int vipLevel);
/// The privilege's row number `vipLevel` + 1, for the privileges that begin with one row for each level.
RowRef<TAB_Vip> vipRowByPosition(VipPrivilege privilege, int vipLevel);
/// The lines of a level's privilege page.
std::vector<RowRef<TAB_Vip>> vipPrivilegeLines(int vipLevel);

/// The ids of TAB_PurchaseTimes.
enum class PriceLadder { TowerSweep = 1, FastBattle = 2, GuildBoss = 9, WorldBoss = 12, ChaosRealm = 13 };

constexpr PriceLadder dailyInstanceLadder(int instanceType) {
    return PriceLadder{instanceType + 2};
}

/// Diamonds for one more purchase today; past the ladder's end, its last price.
int nextPurchasePrice(PriceLadder ladder, int64_t purchasesMade);

}  // namespace tarn
