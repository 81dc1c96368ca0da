// What the guild mini-game decides from its state: the slots that hold the creature, the counters left, and what a
// search or a refresh may do before it is sent.
#pragma once

#include <cstdint>

namespace tarn {

inline constexpr int kGameSlots = 6;
/// From this VIP level on, running out of searches offers no VIP page.
inline constexpr int kGameVipThreshold = 18;

/// Slots count from 1.
bool holdsCreature(uint32_t flag, int slot);
/// Of the six slots; bits above them count for nothing.
int creaturesFound(uint32_t flag);

enum class SearchAnswer { Send, OfferVip, NoneLeft };
SearchAnswer searchAnswer(int64_t searchesLeft, int vipLevel);
/// A free refresh goes first; with none left the price must be at hand.
bool mayRefresh(int64_t freeLeft, int64_t price, int64_t diamonds);

}  // namespace tarn
