/*
 * Checks item and drop rows, including the id scheme that ties the rows of one drop together.
 */
#include "data/tables/ItemTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Item) {
    table.refers(&TAB_Item::u_SourceID, "TAB_Source");
    table.refers(&TAB_Item::UseID, "TAB_Source");
    table.refers(&TAB_Item::DropID, "TAB_Drop.DropID");
    table.refers(&TAB_Item::HeroID, "TAB_Hero");
    table.check([](const TAB_Item& row, DataCheck& check) {
        check.require(row.Quality >= 1 && row.Quality <= 6, row, "Quality", "expected 1 to 6");
        // An item without a compose rule passes, and the short circuit keeps the absent rule from
        // being read.
        check.require(!row.u_ComposeID || row.u_ComposeID->pieces > 0, row, "u_ComposeID", "needs at least one piece");
    });
}

TARN_TABLE(TAB_Drop) {
    table.refers(&TAB_Drop::DropItemID, "TAB_Item");
    table.check([](const TAB_Drop& row, DataCheck& check) {
        // Integer division strips the row's number: 120503 / 100 is 1205. The number must stay
        // within 0 to 99, since a hundredth step gives 120600, which belongs to drop 1206.
        check.require(row.id / 100 == row.DropID, row, "DropID", "the row id must be DropID * 100 + the row's number");
        check.require(row.MinDropNum <= row.MaxDropNum, row, "MinDropNum", "is above MaxDropNum");
    });
}

TARN_TABLE(TAB_Currency) {}

TARN_TABLE(TAB_Gm) {}

}  // namespace tarn
