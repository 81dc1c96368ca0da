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
// onInit draws the skill's icon, quality frame and name, then takes one of two forms, depending on
// whether the opener passed attributes. The attribute form fills a list; the other lays out the
// description as rich text, with its width and position computed in drawDescription. One effect is
// started before the content and a looping one after it, and closeUI clears up before the screen
// closes.
constexpr int kBurst = 12;
constexpr int kLight = 13;
constexpr float kDescriptionMargin = 20;

class UISkillActivate final : public Screen<route::UISkillActivate> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        GameEffect::createEffect(EffectKind::uieffect, kBurst, {.animation = "animation_1", .isRemove = false})
            .centerIn(widget("Panel_skill_effect"));
        const auto skill = g_tab<TAB_Skill>(args().skillId);
        if (!skill) fail("there is no skill {}", args().skillId);
        widget<Image>("Image_icon").setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill->Icon));
        // Frames run from 1 to 6, so a quality of 0 uses frame 1 and one of 9 uses frame 6.
        widget<Image>("Image_bg").setPicture(fmt::format("quality_bg_{}.png", std::clamp(skill->Quality, 1, 6)));
        widget<Label>("Text_skill_name").setText(skill->s_Name);
        // Presence decides, not content: an empty attribute list still hides the description and
        // shows a list without rows.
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
            drawDescription(skill->s_Describe);
        }
        GameEffect::createEffect(EffectKind::uieffect, kLight, {.animation = "animation", .loop = Loop::Forever})
            .centerIn(widget("Panel_light_effect"));
    }

    /// A short text stands on one centred line under the divider; a long one wraps at the place's width.
    void drawDescription(std::string_view markup) {
        auto& place = widget<Label>("Text_att");
        RichText& text = g_createRichLabelByCopy(place, markup);
        // The text is measured before its area is set. In a place 400 wide, a text of 250 gets 270
        // with the margin, while one of 900 is held to 400.
        const float width = std::min(place.width(), text.textSize().width + kDescriptionMargin);
        text.setAlign(HAlign::Center);
        text.setTextArea({width, 0});
        Node& divider = widget("Image_skill_gg");
        // Without a parent there is no coordinate space to convert the divider's position into.
        if (!text.parent()) return;
        // The divider may sit under another parent, so its middle goes through world coordinates
        // into the space of the text's parent.
        const float centre = text.parent()->toLocal(divider.toWorld({divider.width() / 2, 0})).x;
        // The position set is that of the anchor, so the anchor's share of the width is added
        // back. For centre 300 and width 270, anchor 0.5 gives 300 and anchor 0 gives 165; the
        // text covers 165 to 435 in both cases.
        text.setPositionX(centre - width / 2 + text.anchor().x * width);
    }

    // The panel's tap comes through here instead of calling close() directly, so that the list is
    // emptied and the effect call is made while the widgets still exist.
    void closeUI() override {
        widget<ListView>("ListView_att").removeAllItems();
        g_realease_heroup_uieffect();
        close();
    }
};

const RegisterScreen<UISkillActivate> registration;
}  // namespace
}  // namespace tarn
