// Shown after a slot's soul rose a level: the piece with its new soul level, and the skill as it stands now.
#include "base/Format.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "heroes/gear/rules/Soul.h"
#include "screens/Screen.h"
#include "screens/TakenPlace.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
// Everything happens once in onInit: the slot's soul record is read from the hero, then the piece,
// the soul level and the resulting skill are drawn from that one copy. Nothing is sent to the
// server, and a tap on the panel closes the screen.
constexpr TextId kSoulLevel{1319};
constexpr TextId kSkillRose{1559};
constexpr int kCelebration = 80;

class UIEquipSoulUp final : public Screen<route::UIEquipSoulUp> {
    void onInit() override {
        createNode();
        m_soul.emplace(route::UIEquipSoul);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        GameEffect::createEffect(EffectKind::uieffect, kCelebration, {.animation = "animation_1"})
            .centerIn(widget("Panel_skill_effect"));
        const SoulSlot soul = soulSlotOf(heroOf(HeroId{args().heroId}), args().slot);
        // An empty slot has worn 0 and no item row to read a star from, so the icon is skipped.
        if (soul.worn != 0)
            showIcon(widget("Panel_equip"), {.configid = soul.worn, .star = g_tab<TAB_Item>(soul.worn)->Star});
        widget<Label>("Text_soul_lv").setText(formatText(g_getStrById(kSoulLevel), soul.soul));
        // The soul adds its levels to the skill's own, capped at top: skill 3 with soul 2 and top
        // 4 gives 4, not 5.
        const int level = std::min(soul.skill + soul.soul, soul.top);
        placeInSlot(widget("Panel_skill_icon"), create<Skill>(soul.group, level));
        const auto levels = LocalData::skillModel(soul.group);
        if (levels.empty()) fail("skill group {} has no levels", soul.group);
        // The position asked for is at least 1, even when the computed level is 0, while the name
        // text below still shows the computed level.
        const TAB_Skill& row = *levels.nthOrLast(std::max(level, 1));
        widget<Label>("Text_skill_name").setText(formatText(g_getStrById(kSkillRose), row.s_Name, level));
        widget<Label>("Text_skill_des").setText(row.s_Describe);
    }

    std::optional<TakenPlace> m_soul;
};

const RegisterScreen<UIEquipSoulUp> registration;
}  // namespace
}  // namespace tarn
