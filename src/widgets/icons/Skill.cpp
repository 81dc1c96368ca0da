/*
 * Finds the row for a skill's level by counting through the table, then draws plate, picture and
 * number and opens the popup on a tap. `m_lv` is both the counter and the level finally shown.
 */
#include "widgets/icons/Skill.h"

#include "base/Log.h"
#include "data/tables/SkillTables.h"
#include "screens/Navigation.h"
#include "screens/routes/skills.h"
#include "widgets/icons/IconParts.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {

constexpr icon::ImagePart kPicture{"Image_skill_icon", icon::kMiddle, {86, 86}, icon::kPictureZ};
constexpr icon::TextPart kLevel{"Text_lv", {90, 6}, {1, 0}, 24};

}  // namespace

Skill::Skill(int skillId, int lv, bool isHide) : m_skillId(skillId) {
    setName("Skill");
    setSize(icon::kPlate.size);

    const TAB_Skill* shown = nullptr;
    for (const TAB_Skill& row : g_tabSrc<TAB_Skill>()) {
        // With `lv` 5 and a group of three rows, the third is shown and `m_lv` ends at 3. With
        // `lv` 0 the loop stops at once, and the icon stays empty.
        if (m_lv >= lv) break;
        if (row.GroupID != skillId) continue;
        shown = &row;
        ++m_lv;
    }
    if (!shown) {
        logWarning("no skill {}", skillId);
        return;
    }

    icon::addImage(*this, icon::kPlate, qualityPlatePicture(shown->Quality));
    icon::addImage(*this, kPicture, skillIconPath(shown->Icon));
    if (!isHide) icon::addText(*this, kLevel, std::to_string(m_lv));
    addTouchEventListenerWithType(*this, [this] {
        g_openDlgWithName(route::UITipsSkill, {m_skillId, m_lv, route::SkillWording::Unlocked}, Layer::_tips);
    });
}

}  // namespace tarn
