/*
 * Ties the starter lineups to TAB_Hero; the other four tables add no rules here.
 */
#include "data/tables/PowerGuideTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Stronger) {}

TARN_TABLE(TAB_StrongerItem) {}

TARN_TABLE(TAB_StrongerHero) {}

TARN_TABLE(TAB_Recommend) {
    table.refers(&TAB_Recommend::u_Hero, "TAB_Hero");
}

TARN_TABLE(TAB_StrongerIntroduction) {}

}  // namespace tarn
