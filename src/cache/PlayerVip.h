// The signed-in player's VIP level and what it allows.
#pragma once

#include "data/tables/PlayerTables.h"

namespace tarn {

int g_getPlayerVipLevel();
/// The daily allowance of a counted privilege.
int g_getVipCount(VipPrivilege privilege);
/// The privilege's row of one kind at the player's level.
RowRef<TAB_Vip> g_getVipData(VipPrivilege privilege, VipRowKind kind = VipRowKind{4});

}  // namespace tarn
