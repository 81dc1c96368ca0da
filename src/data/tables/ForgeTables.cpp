#include "data/tables/ForgeTables.h"

#include "data/TableDefinition.h"
#include "data/tables/ItemTables.h"

namespace tarn {

TARN_TABLE(TAB_EquipComp) {
    table.refers(&TAB_EquipComp::NeeditemId, "TAB_Item");
    table.check([](const TAB_EquipComp& row, DataCheck& check) {
        const auto result = g_tab<TAB_Item>(row.id);
        check.require(result && result->ButtonType == ItemTab::Equipment, row, "NeeditemId",
                      "the row's id is no equipment");
        check.require(row.NeedNum > 0, row, "NeedNum", "needs at least one piece");
        check.require(row.u_Consume.size() == 1, row, "u_Consume", "expected one entry");
    });
}

TARN_TABLE(TAB_EquipSuitet) {
    table.refers(&TAB_EquipSuitet::u_Suite, &SetBonus::attribute, "TAB_Attribute");
    table.check([](const TAB_EquipSuitet& row, DataCheck& check) {
        check.require(row.id == row.Quality * 100 + row.Star, row, "Star", "the row id must be Quality * 100 + Star");
        check.require(row.u_Suite.size() == 3, row, "u_Suite", "expected three entries");
    });
}

TARN_TABLE(TAB_ForgeOpen) {
    table.check([](const TAB_ForgeOpen& row, DataCheck& check) {
        check.require(row.u_Cost.size() == 1, row, "u_Cost", "expected one entry");
    });
}

TARN_TABLE(TAB_ForgeLevel) {}

}  // namespace tarn
