/*
 * Checks the level ladders, where ids and levels must correspond, and the lists that need a first
 * value.
 */
#include "data/tables/PlayerTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_RoleExp) {
    table.refers(&TAB_RoleExp::HeroLvDrop, "TAB_Drop.DropID");
    table.check([](const TAB_RoleExp& row, DataCheck& check) {
        const int top = g_tab<TAB_RoleExp>().count();
        // An id above the row count reveals a gap: ids 1, 2 and 4 make three rows, so 4 fails.
        check.require(row.Level == row.id && row.id <= top, row, "Level", "levels are the ids, from 1 without gaps");
        check.require(row.Exp > 0 || row.id >= top, row, "Exp", "only the top level needs no experience");
    });
}

TARN_TABLE(TAB_Vip) {
    table.check([](const TAB_Vip& row, DataCheck& check) {
        // TAB_Vip::value() reads the front entry without testing for an empty list.
        check.require(!row.u_Configure.empty(), row, "u_Configure", "needs a value");
    });
}

TARN_TABLE(TAB_VipPrivilege) {
    table.check([](const TAB_VipPrivilege& row, DataCheck& check) {
        const auto below = g_tab<TAB_VipPrivilege>(row.id - 1);
        check.require(row.Vip == row.id - 1, row, "Vip", "must be one less than the row id");
        // VIP level 3 has id 4 and must need more than id 3 does. The lowest row has none below it
        // and passes.
        check.require(!below || below->VipExp < row.VipExp, row, "VipExp", "must rise with the level");
    });
}

TARN_TABLE(TAB_PurchaseTimes) {
    table.check([](const TAB_PurchaseTimes& row, DataCheck& check) {
        check.require(!row.u_Price.empty(), row, "u_Price", "needs a price");
    });
}

}  // namespace tarn
