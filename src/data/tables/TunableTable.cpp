/*
 * Registers the table of loose values, with no rules on them.
 */
#include "data/tables/TunableTable.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_GlobleValue) {}

}  // namespace tarn
