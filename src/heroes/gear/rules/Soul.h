// How a slot of the equipment soul stands: its soul level, the level that the hero's stars give its fixed skill, and
// the length of that skill's ladder. The soul adds its levels on top of the stars', so the slot is at its top once
// the two together reach the ladder's length; the server refuses a raise from there.
#pragma once

#include <string_view>

#include "proto/hero.pb.h"

namespace tarn {

/// The least quality of a piece whose slot's soul opens and rises.
inline constexpr int kSoulQuality = 5;

struct SoulSlot {
    int slot = 0;
    /// -1 while closed.
    int soul = -1;
    /// The fixed skill's level from the stars, at least 1.
    int skill = 1;
    int group = 0;
    /// The number of levels of the skill group.
    int top = 0;
    /// The piece worn in the slot; 0 for none.
    int worn = 0;

    bool atTop() const { return soul + skill >= top; }
    /// The name of the skill at the stars' level; empty for a group without rows.
    std::string_view skillName() const;
};

/// Slots count from 1. Fails for a slot that the hero's row lacks.
SoulSlot soulSlotOf(const hero::Hero& hero, int slot);

}  // namespace tarn
