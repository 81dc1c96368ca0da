// What one star-up changed: the hero and its power before and after, its four main attributes, the skills it raised.
#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/Skill.h"

namespace tarn {
namespace {
constexpr int kStarUpEffect = 10;

class UIMyHeroStarUP final : public Screen<route::UIMyHeroStarUP> {
    void onInit() override {
        createNode();
        const auto& last = args().lastHeroData;
        const auto& now = args().newHeroData;
        if (!last || !now) fail("the star-up result needs the hero before and after");
        addTouchEventListenerWithType("Panel_touch", [this] { closeUI(); });
        widget("Image_arrow_3").setVisible(false);
        // Behind the two portraits; it holds its last pose until the popup goes.
        Node& behind = widget("Panel_starup_effect");
        m_effect = GameEffect::createEffect(EffectKind::uieffect, kStarUpEffect,
                                            {.animation = "animation_1", .isRemove = false})
                       .addTo(behind, behind.size().at(kAnchorCenter), -1);
        showIcon(widget("Panel_hero_now"), iconOf(*last));
        showIcon(widget("Panel_hero_next"), iconOf(*now));
        widget<Label>("Text_fight_now").setText(last->fight());
        widget<Label>("Text_fight_next").setText(now->fight());
        auto& list = widget<ListView>("ListView_att");
        for (const int id : attribute::kBasic) {
            Node& line = list.addClone(widget("Panel_att"));
            line.get<Image>("Image_att_icon").setPicture(attributeIconPath(id));
            line.get<Label>("Text_att").setText(attributeName(id));
            line.get<Label>("Text_att_now").setText(HeroCache::getHeroAttValue(*last, id));
            line.get<Label>("Text_att_next").setText(HeroCache::getHeroAttValue(*now, id));
        }
        drawSkills(*last, *now);
        AudioUtils::playEffect("ui_getgoodsmall");
    }

    void drawSkills(const hero::Hero& last, const hero::Hero& now) {
        const TAB_Hero& kind = *g_tab<TAB_Hero>(last.configid());
        std::vector<SkillRise> rises;
        // Each step raises what it raises; a jump of several stars adds them up.
        for (int star = static_cast<int>(last.star()); star < static_cast<int>(now.star()); ++star) {
            for (const SkillRise& rise : skillRisesOfStarUp(kind.StarID, star)) {
                const auto held = std::ranges::find(rises, rise.slot, &SkillRise::slot);
                if (held == rises.end())
                    rises.push_back(rise);
                else
                    held->to = rise.to;
            }
        }
        const size_t count = rises.size();
        if (count == 0) closeUpAroundNote();
        widget("Text_no_change").setVisible(count == 0);
        widget("Text_des_2").setVisible(count > 0);
        widget("Image_arrow_3").setVisible(count == 1 || count == 4);
        widget("Panel_skill_allup").setVisible(count > 1);
        widget("Panel_skill").setVisible(count == 1);
        const auto groupOf = [&](const SkillRise& rise) {
            return kind.u_SkillID.hasNth(rise.slot) ? kind.u_SkillID.nth(rise.slot) : 0;
        };
        if (count == 1) {
            placeInSlot(widget("Panel_skill_now"), create<Skill>(groupOf(rises[0]), rises[0].from));
            placeInSlot(widget("Panel_skill_next"), create<Skill>(groupOf(rises[0]), rises[0].to));
            return;
        }
        // Two or more: each raised skill at its new level, for as many skills as the hero has.
        for (size_t i = 1; i <= 4; ++i) {
            Node& panel = widget(fmt::format("Panel_skill_up_{}", i));
            const bool shown = i <= count && i <= kind.u_SkillID.size();
            panel.setVisible(shown);
            if (shown) placeInSlot(panel, create<Skill>(groupOf(rises[i - 1]), rises[i - 1].to));
        }
    }

    /// With no skill raised the band holds only the note: it takes the note's height, and what stands above it in the
    /// frame comes down by the room that the heading and the skills would have taken.
    void closeUpAroundNote() {
        Node& band = widget("Panel_skill_rise");
        Node& note = widget("Text_no_change");
        Node& frame = *band.parent();
        const float spare = band.height() - note.height();
        if (spare <= 0) return;
        const float top = band.boundingBox().top();
        for (Node* child : frame.children()) {
            if (child != &band && child->boundingBox().y >= top - 1) child->setPositionY(child->position().y - spare);
        }
        band.setSize({band.width(), note.height()});
        note.setPositionY(note.position().y - spare / 2);
        frame.setSize({frame.width(), frame.height() - spare});
    }

    void closeUI() override {
        if (m_effect) m_effect->removeFromParent();
        g_realease_heroup_uieffect();
        close();
    }

    Handle<GameEffect> m_effect;
};

const RegisterScreen<UIMyHeroStarUP> registration;
}  // namespace
}  // namespace tarn
