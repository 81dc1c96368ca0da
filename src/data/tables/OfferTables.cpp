/*
 * Checks shop goods for an existing item, ordered ranges and a known limit type; equal bounds are
 * valid and give a fixed amount or a single level.
 */
#include "data/tables/OfferTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_GiftPop) {}

TARN_TABLE(TAB_Gold) {}

TARN_TABLE(TAB_Goods) {
    table.refers(&TAB_Goods::ItemID, "TAB_Item");
    table.check([](const TAB_Goods& row, DataCheck& check) {
        check.require(row.MinNum <= row.MaxNum, row, "MinNum", "is above MaxNum");
        check.require(row.LvMin <= row.LvMax, row, "LvMin", "is above LvMax");
        check.require(row.LimitType >= 0 && row.LimitType <= 3, row, "LimitType", "expected 0 to 3");
    });
}

}  // namespace tarn
