// Celebrates a skill that a hero has just gained or raised: its icon and name, and its description, or for an opened
// soul the attributes that the soul adds.
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr int kBurst = 12;
constexpr int kLight = 13;

class UISkillActivate final : public Screen<route::UISkillActivate> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        GameEffect::createEffect(EffectKind::uieffect, kBurst, {.animation = "animation_1", .isRemove = false})
            .centerIn(widget("Panel_skill_effect"));
        const auto skill = g_tab<TAB_Skill>(args().skillId);
        if (!skill) fail("there is no skill {}", args().skillId);
        widget<Image>("Image_icon").setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill->Icon));
        widget<Image>("Image_bg").setPicture(fmt::format("quality_bg_{}.png", std::clamp(skill->Quality, 1, 6)));
        widget<Label>("Text_skill_name").setText(skill->s_Name);
        const bool attributes = args().attributes.has_value();
        widget("ListView_att").setVisible(attributes);
        widget("Text_att").setVisible(!attributes);
        widget("Image_black").setVisible(!attributes);
        widget("Image_black_0").setVisible(attributes);
        if (attributes) {
            auto& list = widget<ListView>("ListView_att");
            for (const auto& [id, value] : *args().attributes) {
                Widget& row = list.addClone(widget("Panel_att_1"));
                row.setVisible(true);
                row.get<Label>("Text_att_name").setText(attributeName(id));
                row.get<Label>("Text_att_num").setText("+" + attributeValueText(id, static_cast<double>(value)));
            }
        } else {
            g_createRichLabelByCopy(widget<Label>("Text_att"), skill->s_Describe, {.wrap = true});
        }
        GameEffect::createEffect(EffectKind::uieffect, kLight, {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget("Panel_light_effect"));
    }

    void closeUI() override {
        widget<ListView>("ListView_att").removeAllItems();
        g_realease_heroup_uieffect();
        close();
    }
};

const RegisterScreen<UISkillActivate> registration;
}  // namespace
}  // namespace tarn
