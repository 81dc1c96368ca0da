// The popup that explains a skill.
#pragma once

#include <optional>

#include "screens/Route.h"

namespace tarn::route {

/// Which condition the popup adds to the description.
enum class SkillWording { Locked = 0, Unlocked = 1, Handbook = 999 };

struct SkillTipsArgs {
    /// A row of TAB_Skill, or else a group that is read at `lv`.
    int skillId = 0;
    int lv = 1;
    std::optional<SkillWording> wording;
};
inline const Route<SkillTipsArgs> UITipsSkill{"UITipsSkill"};

}  // namespace tarn::route
