/*
 * Registers the hallow and resonance tables and ties levels and advancement steps to an existing
 * hallow.
 */
#include "data/tables/SacristyTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_HallowsRule) {}

TARN_TABLE(TAB_HallowsLevel) {
    table.refers(&TAB_HallowsLevel::Race, "TAB_HallowsRule");
}

TARN_TABLE(TAB_HallowsAdv) {
    table.refers(&TAB_HallowsAdv::Race, "TAB_HallowsRule");
    // Looked up by the Lv column, not by row id.
    table.refers(&TAB_HallowsAdv::NeedHallLv, "TAB_HallowsLevel.Lv");
}

TARN_TABLE(TAB_Resonance) {}

}  // namespace tarn
