// The tower slot that a test places its hero in, whatever the profile's tower already holds.
#pragma once

#include <optional>

#include "heroes/cache/ResonanceCache.h"

namespace tarn::test {

/// The first opened slot that takes a hero at that time, if any.
inline std::optional<int> freeTowerSlot(int64_t now) {
    for (const auto& [slot, record] : ResonanceCache::slots()) {
        if (ResonanceCache::stateOf(slot, now) == ResonanceSlot::Free) return slot;
    }
    return std::nullopt;
}

}  // namespace tarn::test
