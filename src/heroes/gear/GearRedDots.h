// The red dots of a hero's equipment, runes and equipment souls: on the hero screen's equipment tab, its slots and the
// soul page. Parts and slots count from 1; a hero that is not listed or lacks a row has none.
#pragma once

#include <cstdint>

namespace tarn {

/// Any part or rune slot of the hero has a dot.
bool reddotHeroEquip(uint64_t id);
/// Something in the bag fills the part, or beats what is worn there.
bool reddotEquipPart(uint64_t id, int part);
bool reddotHeroRunePart(uint64_t id, int slot);
/// Unlike `reddotDoSoul`, it also counts a slot that is still locked.
bool reddotSoulTab(uint64_t id);
bool reddotDoSoul(uint64_t id, int slot);

}  // namespace tarn
