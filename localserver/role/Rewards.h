// Giving and taking: counters, bag items and heroes alike, by their id in TAB_Item.
#pragma once

#include <cstdint>
#include <span>

#include "data/Pairs.h"
#include "localserver/role/Role.h"

namespace tarn::server {

/// A reply's `award` list.
using Awards = google::protobuf::RepeatedPtrField<item::Award>;

/// Without the runes that heroes wear.
int64_t amountOf(Role& role, int itemId);

/// Lists what was given in `awards`, if any. Player experience raises the level, which brings the level's reward.
void grant(Role& role, ItemCount gain, Awards* awards = nullptr);
void grant(Role& role, std::span<const ItemCount> gains, Awards* awards = nullptr);
/// Rolls a drop of TAB_Drop; 0 is none.
void grantDrop(Role& role, int dropId, Awards* awards = nullptr, int times = 1);

/// Refuses the request, with the code that fits the item, when the role has too little.
void charge(Role& role, ItemCount cost);
void charge(Role& role, std::span<const ItemCount> costs);
/// Takes from one record of the bag.
void consume(Role& role, uint64_t instanceId, int64_t count);

}  // namespace tarn::server
