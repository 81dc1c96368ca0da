/*
 * Registers the screen shake table, with no references or checks.
 */
#include "data/tables/ShakeTable.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_ShakeScreen) {}

}  // namespace tarn
