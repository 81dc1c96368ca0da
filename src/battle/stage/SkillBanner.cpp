/*
 * Slides a caster's picture and a skill's name into a panel over a strip coloured by side, then
 * hides the panel again.
 */
#include "battle/stage/SkillBanner.h"

#include "engine/actions/Action.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {

constexpr int kStripEffect = 24;
constexpr float kSlideSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr int kHideTimer = 1;

// Stops a slide still under way before starting over, transparent and 100 to the right of `rest`.
void slideIn(Node& node, Vec2 rest) {
    node.stopAllActions();
    node.setPosition(rest + Vec2{100, 0});
    node.setOpacity(0);
    node.runAction(act::spawn(act::moveTo(kSlideSeconds, rest), act::fadeIn(kSlideSeconds)));
}

}  // namespace

// The resting places are read once, before a slide moves the nodes; read during a slide, they
// would drift with each show.
SkillBanner::SkillBanner(Node& layout)
    : m_panel(layout.get("Panel_skill_show")),
      m_nameRest(m_panel->get("Text_skill_show_name").position()),
      m_iconRest(m_panel->get("Image_skill_icon").position()) {
    hide();
}

void SkillBanner::show(std::string_view skill, std::string_view icon, Facing side) {
    Node& holder = m_panel->get("Panel_skill_stat_effect");
    holder.removeAllChildren();
    GameEffect::createEffect(EffectKind::uieffect, kStripEffect, {.animation = side == Facing::Right ? "blue" : "red"})
        .centerIn(holder);

    auto& name = m_panel->get<Label>("Text_skill_show_name");
    auto& head = m_panel->get<Image>("Image_skill_icon");
    name.setText(skill);
    head.setPicture(icon);
    slideIn(name, m_nameRest);
    slideIn(head, m_iconRest);
    m_panel->setVisible(true);
    // Hidden after 0.2 + 0.5 = 0.7 seconds, which leaves half a second at rest.
    m_panel->after(
        kSlideSeconds + kHoldSeconds, [panel = m_panel] { panel->setVisible(false); }, kHideTimer);
}

}  // namespace tarn
