// The red dots of features not built yet, kept here until they are. Each feature's door or tab asks its own by name
// (`screens/routes/<feature>.h`), and the answers are in RedDotsToCome.cpp. A feature that is built moves its dots
// and their answers to its own folder and deletes them here; answered in both places, its dot stops the client at
// start-up, which names the two. Parts and slots count from 1; a hero that is not listed or lacks a row has none.
#pragma once

#include <cstdint>

namespace tarn {

// Hero equipment.
bool reddotHeroEquip(uint64_t id);
/// Something in the bag fills the part, or beats what is worn there.
bool reddotEquipPart(uint64_t id, int part);
bool reddotHeroRunePart(uint64_t id, int slot);
/// Unlike `reddotDoSoul`, it also counts a slot that is still locked.
bool reddotSoulTab(uint64_t id);
bool reddotDoSoul(uint64_t id, int slot);

}  // namespace tarn
