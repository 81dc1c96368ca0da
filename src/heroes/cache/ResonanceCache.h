// The resonance tower: its base heroes and its opened slots, as the server last reported them. Slots open in order,
// so the opened ones are 1 to `openedSlots()`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "cache/Cache.h"
#include "proto/resonate.pb.h"

namespace tarn {

enum class ResonanceSlot { Locked, NextToOpen, Occupied, Cooling, Free };

class ResonanceCache final : public Cache<ResonanceCache> {
public:
    using Slots = std::map<uint32_t, resonate::Resonate>;

    /// The heroes whose lowest level the others borrow, in the server's order.
    static const std::vector<uint64_t>& baseHeroes() { return current().m_hero; }
    /// By slot number, from 1.
    static const Slots& slots() { return current().m_resonate; }
    static int openedSlots() { return static_cast<int>(slots().size()); }

    /// The slot that holds the hero; null when none does.
    static const resonate::Resonate* isResonateHero(uint64_t heroId);
    /// The lowest level among the base heroes that the hero cache holds; nothing before the tower has been reported.
    static std::optional<int> resonanceLevel();
    /// `now` is the device's clock in seconds: the tower measures its rests on it, not on the server's.
    static ResonanceSlot stateOf(int slot, int64_t now);
    /// Seconds of the slot's rest still to run; 0 when it is not resting.
    static int64_t restLeft(int slot, int64_t now);

    /// The next slot can be opened with what the bag holds. The city applies the building's level gate itself.
    static bool reddotGirdMatrial();

private:
    bool onMessage(const Inbound& message) override;

    std::vector<uint64_t> m_hero;
    Slots m_resonate;
};

}  // namespace tarn
