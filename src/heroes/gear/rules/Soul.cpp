/*
 * Gathers into one value what the hero record and the skill tables say about a soul slot. The
 * group must be known first, as the ladder's length is counted from it.
 */
#include "heroes/gear/rules/Soul.h"

#include <algorithm>

#include "base/Error.h"
#include "data/LocalData.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"

namespace tarn {

std::string_view SoulSlot::skillName() const {
    const auto levels = LocalData::skillModel(group);
    return levels.empty() ? std::string_view{} : levels.nthOrLast(std::max(skill, 1))->s_Name;
}

SoulSlot soulSlotOf(const hero::Hero& hero, int slot) {
    const auto row = g_tab<TAB_Hero>(hero.configid());
    if (!row || !row->u_SkillID.hasNth(slot)) fail("hero {} has no skill slot {}", hero.configid(), slot);
    SoulSlot state{.slot = slot, .group = row->u_SkillID.nth(slot)};
    state.top = static_cast<int>(LocalData::skillModel(state.group).count());
    // A list too short for the slot leaves the defaults: soul -1, skill 1, worn 0.
    if (slot <= hero.soul_hole_size()) state.soul = hero.soul_hole(slot - 1);
    if (slot <= hero.fixed_skill_size())
        state.skill = std::max<int>(1, static_cast<int>(hero.fixed_skill(slot - 1).lv()));
    if (slot <= hero.equip_hole_size()) state.worn = static_cast<int>(hero.equip_hole(slot - 1));
    return state;
}

}  // namespace tarn
