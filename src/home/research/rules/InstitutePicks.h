// What the research institute picks on its own: the hero that rises and its sacrifices, the quick selection and the
// automatic pick of heroes to dismiss, the order of the dismissal list, and the first item a star-up is short of.
// None of them ever takes a locked hero or one held elsewhere (a saved lineup, the resonance tower): the player
// chooses those by hand or not at all.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data/Pairs.h"
#include "data/tables/GrowthTables.h"

namespace tarn {

/// An owned hero as the institute sees it.
struct InstituteHero {
    uint64_t id = 0;
    int configid = 0;
    int lv = 1;
    int star = 1;
    int race = 0;
    bool locked = false;
    bool inMainLineup = false;  ///< the first lineup of the player, which only orders the dismissal list
};

/// Whether a hero stands where taking it away would need the player's leave: a saved lineup or the resonance tower.
using HeldElsewhere = std::function<bool(const InstituteHero&)>;

/// The hero that rises and the three slots of sacrifices, in the order of the step's requirements.
struct StarUpSlots {
    std::optional<uint64_t> main;
    std::array<std::vector<uint64_t>, 3> sacrifices;
};

/// The main hero is the highest in level of the step's hero at its star. A slot for copies of the same or of a named
/// hero is filled from the highest level down; a slot for a race, or for any hero, is left to the player.
StarUpSlots fillStarUpSlots(const TAB_ElevateStar& step, std::span<const InstituteHero> owned,
                            const HeldElsewhere& heldElsewhere);

/// The first item of the step's own price that the player holds too few of; entries without an id or count are met.
std::optional<int> firstShortItem(List<ItemCount> price, const std::function<int64_t(int itemId)>& held);

/// The dismissal list: unlocked first, then outside the main lineup, lower star, lower level, race 1, 2, 3, 5, 4,
/// and instance id.
std::vector<InstituteHero> dismissalOrder(std::vector<InstituteHero> owned);

/// Most heroes chosen for one dismissal by hand.
inline constexpr size_t kDismissalLimit = 15;

/// Of the first fifteen of the dismissal list, those of three stars or fewer. Later heroes never stand in for those
/// that do not qualify.
std::vector<uint64_t> quickDismissal(std::span<const InstituteHero> listed, const HeldElsewhere& heldElsewhere);

/// Every hero below three stars, in roster order, then per race the three-star heroes beyond the first ten of the
/// dismissal list, the races in the order 2, 4, 1, 3, 5. Four stars and more are never picked.
std::vector<uint64_t> automaticDismissal(std::span<const InstituteHero> roster, const HeldElsewhere& heldElsewhere);

}  // namespace tarn
