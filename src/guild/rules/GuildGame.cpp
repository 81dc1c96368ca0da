/*
 * Pure checks on a bit flag and on counters passed in; nothing is stored, so the answers are only
 * as fresh as the values handed over.
 */
#include "guild/rules/GuildGame.h"

#include <bit>

namespace tarn {

bool holdsCreature(uint32_t flag, int slot) {
    // The range test runs first and keeps the shift between 0 and 5.
    return slot >= 1 && slot <= kGameSlots && (flag >> (slot - 1) & 1u) != 0;
}

int creaturesFound(uint32_t flag) {
    // The mask is 0x3F: a flag of 0x45 counts 2, for bits 0 and 2, while bit 6 is dropped.
    return std::popcount(flag & ((1u << kGameSlots) - 1));
}

SearchAnswer searchAnswer(int64_t searchesLeft, int vipLevel) {
    if (searchesLeft != 0) return SearchAnswer::Send;
    return vipLevel < kGameVipThreshold ? SearchAnswer::OfferVip : SearchAnswer::NoneLeft;
}

bool mayRefresh(int64_t freeLeft, int64_t price, int64_t diamonds) {
    return freeLeft != 0 || price <= diamonds;
}

}  // namespace tarn
