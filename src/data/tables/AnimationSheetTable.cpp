/*
 * Defines the sheet table, with no references or checks of its own.
 */
#include "data/tables/AnimationSheetTable.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_RoleCsbPath) {}

}  // namespace tarn
