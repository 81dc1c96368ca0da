// What waits in the forge: a smelting reward, and equipment that the bag holds enough pieces to compose.
#pragma once

#include <cstdint>

namespace tarn {

bool reddotEquipMelting();
/// Whether the forge can make one of that item.
bool reddotEquipCompose(int64_t resultId);
/// Whether it can make any equipment of that `ItemType`.
bool reddotEquipTabs(int itemType);

}  // namespace tarn
