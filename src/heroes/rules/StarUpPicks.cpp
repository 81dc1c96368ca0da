/*
 * Fills material slots with picks and turns picks into the cost lists of a request. autoPick reads
 * the present choice without changing it and returns the slot's new picks; costs drops their unit
 * numbers, and writeCosts appends one such list to a protobuf message.
 */
#include "heroes/rules/StarUpPicks.h"

#include <algorithm>

#include "proto/hero.pb.h"

namespace tarn {

void writeCosts(hero::CostIndex& index, std::span<const CostEntry> costs) {
    for (const CostEntry& cost : costs) {
        hero::CostData& entry = *index.add_costdata();
        entry.set_ctype(static_cast<uint32_t>(cost.ctype));
        entry.set_id(cost.id);
    }
}

bool StarUpNeedHeros::holds(const StarUpPick& pick) const {
    return std::ranges::any_of(slots, [&](const auto& picks) { return std::ranges::count(picks, pick) > 0; });
}

bool StarUpNeedHeros::heldByOtherSlot(size_t slot, const StarUpPick& pick) const {
    for (size_t other = 0; other < slots.size(); ++other) {
        if (other != slot && std::ranges::count(slots[other], pick) > 0) return true;
    }
    return false;
}

std::vector<CostList> StarUpNeedHeros::costs() const {
    std::vector<CostList> lists;
    for (const auto& picks : slots) {
        CostList& list = lists.emplace_back();
        std::ranges::transform(picks, std::back_inserter(list), &StarUpPick::cost);
    }
    return lists;
}

std::vector<StarUpPick> autoPick(std::span<const PickCandidate> offers, const StarUpNeedHeros& choice, size_t slot,
                                 const AutoPickRule& rule) {
    std::vector<StarUpPick> picks = slot < choice.slots.size() ? choice.slots[slot] : std::vector<StarUpPick>{};
    // The signed size lets a need of 0 or less count as full at once, and the slot's own picks
    // come back unchanged.
    const auto full = [&] { return std::ssize(picks) >= rule.need; };
    const auto takes = [&](const PickCandidate& offer) {
        // The unit number is left out here, so units 1 and 2 of record 9 cannot share this slot.
        // choice.holds compares it, so unit 2 stays free while another slot holds unit 1.
        const bool sameRecordHeld = std::ranges::any_of(
            picks, [&](const StarUpPick& held) { return held.kind == offer.pick.kind && held.id == offer.pick.id; });
        return offer.pick.id != 0 && !sameRecordHeld && !offer.locked && !offer.heldElsewhere &&
               !(rule.skipsAnyLineup && offer.inLineup) && !choice.holds(offer.pick);
    };
    // A run is a stretch of offers of one kind: one hero config id, or card units.
    int runLength = 0;
    for (size_t i = 0; i < offers.size() && !full(); ++i) {
        const bool continues = i > 0 && offers[i].configid == offers[i - 1].configid;
        runLength = continues ? runLength + 1 : 1;
        // Keeping 1 of the config ids 5, 5, 8 passes over the first 5 and the 8. Locked offers
        // count towards the run too.
        if (rule.keepsFirstOfEachRun && runLength <= *rule.keepsFirstOfEachRun) continue;
        if (takes(offers[i])) picks.push_back(offers[i].pick);
    }
    return picks;
}

}  // namespace tarn
