/*
 * Registers the chat, blocked word, name, area and video tables, without further rules.
 */
#include "data/tables/SocialTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Chat) {}

TARN_TABLE(TAB_ScreenWord) {}

TARN_TABLE(TAB_RandomName) {}

TARN_TABLE(TAB_Area) {}

TARN_TABLE(TAB_Video) {}

}  // namespace tarn
