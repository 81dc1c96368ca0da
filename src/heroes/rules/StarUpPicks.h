// What a star-up consumes: the picks of each material slot, and the cost lists that the requests carry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hero {
class CostIndex;
}

namespace tarn {

/// As the requests number them.
enum class CostKind { ItemUnit = 0, Hero = 1 };

/// A hero, or one unit of an item record: a record is listed once for each unit used.
struct CostEntry {
    CostKind ctype = CostKind::Hero;
    uint64_t id = 0;

    friend bool operator==(const CostEntry&, const CostEntry&) = default;
};
using CostList = std::vector<CostEntry>;

void writeCosts(hero::CostIndex& index, std::span<const CostEntry> costs);

/// A hero, or one unit of a substitute card. Units of one bag record share its id and differ in their number, from
/// 1, so that two records of the same race and star are never taken for one another.
struct StarUpPick {
    CostKind kind = CostKind::Hero;
    uint64_t id = 0;
    int unit = 0;

    static StarUpPick hero(uint64_t id) { return {CostKind::Hero, id, 0}; }
    static StarUpPick card(uint64_t recordId, int unit) { return {CostKind::ItemUnit, recordId, unit}; }
    CostEntry cost() const { return {kind, id}; }
    friend bool operator==(const StarUpPick&, const StarUpPick&) = default;
};

/// The picks of each material slot, counted from 0 here.
struct StarUpNeedHeros {
    std::vector<std::vector<StarUpPick>> slots;

    explicit StarUpNeedHeros(size_t slotCount = 0) : slots(slotCount) {}
    /// Some slot holds it.
    bool holds(const StarUpPick& pick) const;
    /// A slot other than `slot` holds it.
    bool heldByOtherSlot(size_t slot, const StarUpPick& pick) const;
    /// One list a slot, in slot order.
    std::vector<CostList> costs() const;
};

/// One offer of a material slot, with what the auto-pick weighs.
struct PickCandidate {
    StarUpPick pick;
    int configid = 0;  ///< 0 for a card unit
    bool locked = false;
    /// In the resonance tower or a protected lineup.
    bool heldElsewhere = false;
    /// In any saved lineup at all.
    bool inLineup = false;
};

struct AutoPickRule {
    int need = 0;
    /// The star-up tab leaves heroes of unprotected lineups to be picked; the material picker does not.
    bool skipsAnyLineup = false;
    /// Of each run of offers of one kind, the first this many are kept back; a card unit's kind is "card".
    std::optional<int> keepsFirstOfEachRun;
};

/// The picks that fill `slot` up to `rule.need`, walking the offers in their order; the slot's own picks stay first.
/// Locked heroes, heroes held elsewhere, anything that another slot holds and a second unit of a record that this
/// slot holds are never taken.
std::vector<StarUpPick> autoPick(std::span<const PickCandidate> offers, const StarUpNeedHeros& choice, size_t slot,
                                 const AutoPickRule& rule);

}  // namespace tarn
