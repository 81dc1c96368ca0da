/*
 * Requires a TAB_Return row to list at least one returned item, and sets no condition on
 * TAB_Exchange.
 */
#include "data/tables/ConversionTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Return) {
    table.check([](const TAB_Return& row, DataCheck& check) {
        check.require(!row.u_ItemReturn.empty(), row, "u_ItemReturn", "needs an item to show");
    });
}

TARN_TABLE(TAB_Exchange) {}

}  // namespace tarn
