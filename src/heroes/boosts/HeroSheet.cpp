/*
 * Fills the shared hero widgets from table rows and values handed in, and keeps no state between
 * calls. skillsAtStar() prepares the slots that drawSkills() shows; a view may change them in
 * between, for example to mark a skill as locked.
 */
#include "heroes/boosts/HeroSheet.h"

#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "widgets/icons/IconPictures.h"

namespace tarn::sheet {
namespace {
constexpr int kFirstJobFrame = 27;
}

SkillSlots skillsAtStar(const TAB_Hero& hero, const TAB_ElevateStar& star) {
    SkillSlots slots;
    for (int n = 1; n <= kSkillSlots; ++n) {
        // Columns are counted from 1 and slots from 0, so the second skill lands in slots[1]. A
        // skipped slot stays empty and drawSkills() hides it.
        if (!hero.u_SkillID.hasNth(n) || hero.u_SkillID.nth(n) == 0 || !star.u_Unlock.hasNth(n)) continue;
        slots[n - 1] = SkillShown{.group = hero.u_SkillID.nth(n), .lv = star.u_Unlock.nth(n).level};
    }
    return slots;
}

void drawJob(Widget& image, int heroType) {
    if (heroType < 1 || heroType > kJobCount) fail("no job {}", heroType);
    // Job 1 takes common_28.png and job 4, if it is the last, common_31.png.
    static_cast<Image&>(image).setPicture(fmt::format("common_{}.png", kFirstJobFrame + heroType));
}

void drawBasicAttributes(Node& root, std::span<const AttributeValue> attributes) {
    for (const int id : attribute::kBasic) {
        const auto pair = std::ranges::find(attributes, id, &AttributeValue::id);
        if (pair == attributes.end()) continue;
        Node& panel = root.get(fmt::format("Panel_att_{}", id));
        panel.get<Label>("Text_att_num").setText(attributeValueText(id, static_cast<double>(pair->value)));
        panel.get<Label>("Text_att_name").setText(attributeName(id));
        panel.get<Image>("Image_att_icon").setPicture(attributeIconPath(id));
    }
}

void drawBreakSteps(Node& root, int reached, int exist) {
    for (int n = 1; n <= kBreakSteps; ++n) {
        root.get(fmt::format("Image_step_bg_{}", n)).setVisible(n <= exist);
        // With 4 steps existing and 2 reached, sockets 1 to 4 show and lights 1 and 2; a reached
        // count above exist lights nothing further.
        root.get(fmt::format("Image_step_{}", n)).setVisible(n <= exist && n <= reached);
    }
}

void drawSkills(Node& root, const SkillSlots& slots, route::SkillWording wording) {
    for (int n = 1; n <= kSkillSlots; ++n) {
        auto& frame = root.get<Image>(fmt::format("Image_skill_bg_{}", n));
        const auto& shown = slots[n - 1];
        const auto row = shown ? LocalData::skillModel(shown->group, shown->lv) : RowRef<TAB_Skill>{};
        // An empty slot and a skill without a table row at that level are both hidden, and nothing
        // below runs without a row.
        frame.setVisible(bool(row));
        if (!row) continue;
        auto& icon = frame.get<Image>("Image_skill_icon");
        frame.setPicture(qualityPlatePicture(row->Quality));
        icon.setPicture(skillIconPath(row->Icon));
        frame.get<Label>("Text_skill_lv").setText(shown->lv);
        // Both cases set the colour, so a redraw after an unlock clears the earlier gray.
        if (shown->unlocked) {
            g_disGray(frame);
            g_disGray(icon);
        } else {
            g_gray(frame);
            g_gray(icon);
        }
        // A locked skill opens with the locked wording, whatever the view asked for.
        const route::SkillWording asked = shown->unlocked ? wording : route::SkillWording::Locked;
        // Captured by value, since the slots belong to the caller and may be gone by the time of
        // the tap.
        addTouchEventListenerWithType(icon, [group = shown->group, lv = shown->lv, asked] {
            g_openDlgWithName(route::UITipsSkill, {group, lv, asked}, Layer::_tips);
        });
    }
}

}  // namespace tarn::sheet
