/*
 * Performs the companion's turn as one skeleton effect at the field's centre, whose animation
 * events drive the rest. A launch event sends the orbs of its group; a back event reports the
 * arrival, returns the camera and ends the turn.
 */
#include "battle/stage/Hearten.h"

namespace tarn {
namespace {
constexpr float kScale = 0.6f;
}

Hearten::Hearten(UnitHost& host, Facing facing) : Performer(host, facing, kScale) {
    setName("Hearten");
}

bool Hearten::canPerform(const TAB_EffectPerfor& performance) const {
    return !performance.u_StartEffect.empty();
}

void Hearten::attack(const AttackOrder& /*order*/) {
    const auto performance = g_tab<TAB_EffectPerfor>(getNowActionData().performanceId());
    // Taking the front needs a non-empty u_StartEffect, which is the condition that canPerform
    // tests.
    Skeleton& effect = playOverField({.effect = performance->u_StartEffect.front().effect}, host().field().center());
    effect.onEvent([this, &effect](std::string_view name) { eventfunc(AnimationEvent(name), effect); });
    beginTurn({});
}

void Hearten::eventfunc(const AnimationEvent& event, const Node& effect) {
    if (event.contains(AnimationEvent::kLaunch)) {
        if (const auto performance = performanceOfGroup(event.group())) orbEffect(*performance, {});
    } else if (event.contains(AnimationEvent::kBack)) {
        host().arrived(effect);
        host().camareBack();
        figheBegin();
    }
}

Vec2 Hearten::launchPointIn(const Node& space) const {
    return space.toLocal(toWorld({}));
}

}  // namespace tarn
