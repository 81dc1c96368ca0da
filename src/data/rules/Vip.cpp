/*
 * Answers questions about VIP levels and privileges by scanning the tables from the top, so the
 * order of the rows matters to the results.
 */
#include "data/rules/Vip.h"

#include <algorithm>

namespace tarn {

int vipLevelOf(int64_t vipExp) {
    const List<TAB_VipPrivilege> levels = g_tabSrc<TAB_VipPrivilege>();
    // Relies on rows that rise in `VipExp`: the first row above the player's experience ends the
    // search.
    for (const TAB_VipPrivilege& level : levels) {
        if (level.VipExp == vipExp) return level.Vip;
        // With level 1 at 100, 50 experience gives 1 - 1 = 0. The `max` keeps a first row of level
        // 0 from giving -1.
        if (level.VipExp > vipExp) return std::max(level.Vip, 1) - 1;
    }
    return levels.empty() ? 0 : levels.back().Vip;
}

int vipCount(VipPrivilege privilege, int vipLevel) {
    int base = 0;
    for (const TAB_Vip& row : g_tabSrc<TAB_Vip>()) {
        if (row.VIPType != privilege) continue;
        if (row.Type == VipRowKind::Base) base = row.value();
        if (row.Type == VipRowKind::Extra && row.param == vipLevel) return base + row.value();
    }
    return base;
}

RowRef<TAB_Vip> vipRow(VipPrivilege privilege, int vipLevel) {
    return findRow<TAB_Vip>([&](const TAB_Vip& row) { return row.VIPType == privilege && row.param == vipLevel; });
}

RowRef<TAB_Vip> vipRowByPosition(VipPrivilege privilege, int vipLevel) {
    int position = 0;
    // The counter moves only on rows of this privilege, since the left test fails first on the
    // others.
    return findRow<TAB_Vip>([&](const TAB_Vip& row) { return row.VIPType == privilege && position++ == vipLevel; });
}

std::vector<RowRef<TAB_Vip>> vipPrivilegeLines(int vipLevel) {
    std::vector<RowRef<TAB_Vip>> lines;
    for (const TAB_Vip& row : g_tabSrc<TAB_Vip>()) {
        if (row.Type == VipRowKind::AtLevel && row.param == vipLevel && !row.s_Description.empty())
            lines.emplace_back(row);
    }
    return lines;
}

int nextPurchasePrice(PriceLadder ladder, int64_t purchasesMade) {
    const List<int> prices = g_tab<TAB_PurchaseTimes>(static_cast<int>(ladder))->u_Price;
    // The first purchase asks for price 1. With five prices, seven purchases clamp to 5 and ask
    // for price 6, which yields the last one.
    return prices.nthOrLast(std::clamp<int64_t>(purchasesMade, 0, prices.count()) + 1);
}

}  // namespace tarn
