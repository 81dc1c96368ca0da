/*
 * Defines the attribute table, with no references or checks of its own.
 */
#include "data/tables/AttributeTable.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Attribute) {}

}  // namespace tarn
