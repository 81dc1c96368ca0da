// What the three read-only views of a hero share: its head, job, basic attributes, break steps and skill slots, drawn
// into the widgets of the layout component HeroSheet.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "data/Pairs.h"
#include "engine/widgets/Widget.h"
#include "screens/routes/skills.h"

namespace tarn {

struct TAB_Hero;
struct TAB_ElevateStar;

namespace sheet {

inline constexpr int kSkillSlots = 4;
inline constexpr int kBreakSteps = 6;

/// A skill slot as a view shows it.
struct SkillShown {
    int group = 0;
    int lv = 1;
    bool unlocked = true;
};
using SkillSlots = std::array<std::optional<SkillShown>, kSkillSlots>;

/// The skills of a hero kind at a star: the groups of its row at the levels of that star's row. A slot without a group
/// or without a level at that star stays empty.
SkillSlots skillsAtStar(const TAB_Hero& hero, const TAB_ElevateStar& star);

/// The job badge, one frame for each of the four jobs.
void drawJob(Widget& image, int heroType);
/// The panels "Panel_att_2" to "Panel_att_5". A panel without a pair keeps what it showed.
void drawBasicAttributes(Node& root, std::span<const AttributeValue> attributes);
/// Step n shows its light while `reached` is at least n, and neither its light nor its socket above `exist`.
void drawBreakSteps(Node& root, int reached, int exist);
/// The slots "Image_skill_bg_1" to 4; a tap opens the skill's popup in `wording`.
void drawSkills(Node& root, const SkillSlots& slots, route::SkillWording wording);

}  // namespace sheet
}  // namespace tarn
