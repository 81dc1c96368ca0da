/*
 * Answers VIP questions from the level held in `g_player`, which is read afresh on each call.
 */
#include "cache/PlayerVip.h"

#include "cache/PlayerRecord.h"
#include "data/rules/Vip.h"

namespace tarn {

int g_getPlayerVipLevel() {
    return static_cast<int>(g_player.vipLv);
}

int g_getVipCount(VipPrivilege privilege) {
    return vipCount(privilege, g_getPlayerVipLevel());
}

RowRef<TAB_Vip> g_getVipData(VipPrivilege privilege, VipRowKind kind) {
    return findRow<TAB_Vip>([&](const TAB_Vip& row) {
        // `param` holds the level, so all three columns must match.
        return row.VIPType == privilege && row.Type == kind && row.param == g_player.vipLv;
    });
}

}  // namespace tarn
