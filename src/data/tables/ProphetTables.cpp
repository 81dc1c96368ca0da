/*
 * Ties the prophet tables' drop columns to real drops and holds all cards to one price item.
 */
#include "data/tables/ProphetTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_ProphetCrystal) {
    table.refers(&TAB_ProphetCrystal::Dropid, "TAB_Drop.DropID");
    table.refers(&TAB_ProphetCrystal::EnDropid, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_ProphetCards) {
    table.refers(&TAB_ProphetCards::Dropid, "TAB_Drop.DropID");
    table.check([](const TAB_ProphetCards& row, DataCheck& check) {
        // Only the item ids are compared, so amounts may differ from card to card; without a row 1
        // every card fails.
        const auto first = g_tab<TAB_ProphetCards>(1);
        check.require(first && first->u_Demand.id == row.u_Demand.id, row, "u_Demand",
                      "every card is paid in the item of row 1");
    });
}

TARN_TABLE(TAB_ProphetExchange) {}

}  // namespace tarn
