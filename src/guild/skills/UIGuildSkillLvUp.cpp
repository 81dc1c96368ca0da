// The special gift skill has gained a level.
#include "data/tables/GuildTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/guild.h"

namespace tarn {
namespace {
constexpr int kLevelGained = 46;

class UIGuildSkillLvUp final : public Screen<route::UIGuildSkillLvUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // The row given is that of the level just reached. Without it the texts and icon stay as
        // the layout has them, and the popup can still be closed, since its touch handler is set
        // before this lookup.
        const auto row = g_tab<TAB_GuildPvpSkill>(args().row);
        if (!row) return;
        widget<Image>("Image_icon").setPicture(fmt::format("res/icon/Skill/skill_{}.png", row->Icon));
        if (const auto skill = g_tab<TAB_Skill>(row->Skillid)) widget<Label>("Text_skill_name").setText(skill->s_Name);
        // A row with Lv 5 shows 4 as the level left and 5 as the level reached.
        widget<Label>("Text_now_lv").setText(row->Lv - 1);
        widget<Label>("Text_next_lv").setText(row->Lv);
        GameEffect::createEffect(EffectKind::uieffect, kLevelGained, {.animation = "animation_1"})
            .centerIn(widget("Panel_skill_effect"));
    }
};

const RegisterScreen<UIGuildSkillLvUp> registration;
}  // namespace
}  // namespace tarn
