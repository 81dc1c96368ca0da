/*
 * Carries the current action from an animation event to its targets and tells the host when the
 * turn is over. An event names a group, which leads through the step's fire data to a performance
 * row; its start effects release the orbs, or the orbs leave at once when it has none. Each hit
 * travels as a Volley, whose copies in the callbacks share one countdown of targets. Callbacks
 * keep references into the current action, so it has to stay in place until they have run or been
 * stopped.
 */
#include "battle/stage/Performer.h"

#include "base/Error.h"
#include "base/Log.h"
#include "battle/stage/Flight.h"
#include "battle/stage/Hero.h"
#include "data/tables/ShakeTable.h"
#include "runtime/AudioUtils.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {

constexpr float kHitStopSeconds = 0.06f;
constexpr float kFieldEffectScale = 1.5f;
constexpr int kFieldEffectOrder = 999;
constexpr int kOrbOrderWithoutSlot = 60;

Skeleton& playOnce(const EffectCue& cue) {
    const std::string animation = fmt::format("animation_{}", cue.animation);
    return GameEffect::createEffect(EffectKind::seffect, cue.effect, {.animation = animation});
}

}  // namespace

AttackOrder AttackOrder::of(const TAB_EffectPerfor& performance, bool moveBack) {
    return {performance.ActionType, performance.WhetherMove, static_cast<float>(performance.SkillOffset), moveBack,
            performance.Dark};
}

Performer::Performer(UnitHost& host, Facing facing, float heroScale)
    : m_host(host), m_facing(facing), m_heroScale(heroScale) {}

const BattleAction& Performer::getNowActionData() const {
    const BattleAction* action = m_host.nowActiondata();
    if (!action) fail("a unit acts between actions");
    return *action;
}

void Performer::beginTurn(const AttackOrder& order) {
    m_order = order;
    m_acting = true;
}

// The flag is taken down as it is read, so a second call in the same turn schedules nothing and
// the host gets one nextBegin.
void Performer::figheBegin(float delay) {
    if (std::exchange(m_acting, false)) after(delay, [this] { m_host.nextBegin(); });
}

void Performer::abandonTurn() {
    m_acting = false;
    stopAllActions();
}

// Searches the fire group in order and stops at the first match; without one it looks up row 0,
// and getEffectPfoIdByGroup turns an empty result into id 0.
RowRef<TAB_Effect> Performer::effectOfGroup(int group) const {
    for (const BattleAction* action : m_host.nowFireData()) {
        const auto performance = g_tab<TAB_EffectPerfor>(action->performanceId());
        if (performance && performance->GroupID == group) return g_tab<TAB_Effect>(action->configid);
    }
    return g_tab<TAB_Effect>(0);
}

int Performer::getEffectPfoIdByGroup(int group) const {
    const auto effect = effectOfGroup(group);
    return effect ? effect->PerforID : 0;
}

RowRef<TAB_EffectPerfor> Performer::performanceOfGroup(int group) const {
    const auto performance = g_tab<TAB_EffectPerfor>(getEffectPfoIdByGroup(group));
    if (!performance) logWarning("no action of this step has a performance of group {}", group);
    return performance;
}

void Performer::checkShakesEvent(const AnimationEvent& event) {
    for (const int id : event.shakes()) {
        if (const auto shake = g_tab<TAB_ShakeScreen>(id)) m_host.sharkFight(*shake, m_facing);
    }
}

// With start effects the orbs wait for the release events, whose own group and hit numbers are
// used instead of `hit`; without any, this hit goes straight to orbEffect.
void Performer::effectPfoBegin(int group, Hit hit) {
    const auto performance = performanceOfGroup(group);
    if (!performance) return;
    if (performance->u_StartEffect.empty()) {
        orbEffect(*performance, hit);
    } else {
        startEffect(*performance);
    }
}

void Performer::startEffect(const TAB_EffectPerfor& performance) {
    playStartEffects(performance, launchPointIn(m_host.field().container()));
}

Skeleton& Performer::playOverField(const EffectCue& cue, Vec2 point) {
    Skeleton& effect = playOnce(cue);
    effect.setPosition(point);
    effect.setScale(Vec2{signOf(m_facing), 1} * m_heroScale * kFieldEffectScale);
    m_host.field().container().addChild(effect, kFieldEffectOrder);
    m_host.awaitEffect(effect);
    return effect;
}

void Performer::playStartEffects(const TAB_EffectPerfor& performance, Vec2 point) {
    for (const EffectCue& cue : performance.u_StartEffect) {
        Skeleton& effect = playOverField(cue, point);
        effect.onEvent([this, &effect](std::string_view name) {
            const AnimationEvent event(name);
            if (event.contains(AnimationEvent::kRelease)) {
                if (const auto released = performanceOfGroup(event.group())) orbEffect(*released, event.hit());
                // The host has been waiting for this effect since playOverField; the last release
                // ends that wait.
                if (event.hit().isLast()) m_host.arrived(effect);
            }
            checkShakesEvent(event);
        });
    }
}

void Performer::setFiguresTimeScale(float scale) {
    for (int position = 1; position <= kFieldPositions; ++position) {
        if (const auto hero = m_host.heroAt(position)) hero->figure().skeleton().setTimeScale(scale);
    }
}

// Every hit but the last freezes the figures for a moment before its orbs leave; the last goes on
// at once.
void Performer::orbEffect(const TAB_EffectPerfor& performance, Hit hit) {
    AudioUtils::playFightEffect(performance.OrbSound);
    playDribbleNum(hit);
    // The counter is shared because the Volley is copied into callbacks that run at different
    // times, and they must count down the same number.
    const Volley volley{&performance, hit, std::make_shared<size_t>(getNowActionData().target.size())};
    const auto resume = [this, volley] {
        // The figures return to the battle's speed factor, as a plain 1 would lose the chosen
        // speed.
        setFiguresTimeScale(getScaleSpeed());
        sendVolley(volley);
    };
    if (hit.isLast()) return resume();
    setFiguresTimeScale(0);
    after(kHitStopSeconds, resume);
}

Handle<Hero> Performer::unitHitAt(const BattleTarget& target) const {
    const auto unit = m_host.heroAt(target.position);
    if (!unit) logWarning("no unit to hit at position {}", target.position);
    return unit;
}

// A bouncing orb visits the targets one after another, the other flights give each target an orb
// of its own, and without a flight the hit reaches them all now.
void Performer::sendVolley(const Volley& volley) {
    const TAB_EffectPerfor& performance = *volley.performance;
    const OrbFlight flight = performance.OrbEffect == 0 ? OrbFlight::None : performance.OrbType;
    Vec2 from = launchPointIn(m_host.effectLayer());
    if (flight == OrbFlight::Bounce) return drawTanshe(volley, createOrb(volley, from), 0);

    const bool flies = flight == OrbFlight::Arc || flight == OrbFlight::Straight || flight == OrbFlight::Chain;
    for (const BattleTarget& target : getNowActionData().target) {
        const auto unit = m_host.heroAt(target.position);
        // An absent unit is still reached, because it was counted in `outstanding` and the
        // countdown would otherwise not come to zero.
        if (!flies || !unit) {
            reach(volley, target);
            continue;
        }
        const Vec2 to = unit->figure().pointIn(m_host.effectLayer(), bodyPointOfHit(performance.HitEffectType));
        shoot(volley, target, from, to);
        // A chain's links all strike together, each from the target before.
        if (flight == OrbFlight::Chain) from = to;
    }
}

int Performer::orbOrder() const {
    return kOrbOrderWithoutSlot;
}

Skeleton& Performer::createOrb(const Volley& volley, Vec2 from) {
    Skeleton& orb = GameEffect::createEffect(EffectKind::seffect, volley.performance->OrbEffect,
                                             {.animation = "animation", .loop = Loop::Forever, .isRemove = false});
    orb.setScale(Vec2{signOf(m_facing), 1} * m_heroScale);
    orb.setPosition(from);
    m_host.effectLayer().addChild(orb, orbOrder());
    m_host.awaitEffect(orb);
    return orb;
}

void Performer::shoot(const Volley& volley, const BattleTarget& target, Vec2 from, Vec2 to) {
    Node& orb = createOrb(volley, from);
    // Flight time shrinks with the speed factor: at 2 it is half of kFlightSeconds.
    const float seconds = kFlightSeconds / getScaleSpeed();
    Action flight = volley.performance->OrbType == OrbFlight::Arc ? flyInArc(from, to, m_facing, seconds)
                                                                  : flyStraight(orb, from, to, seconds);
    orb.runAction(act::sequence(std::move(flight), act::call([this, volley, &target] { reach(volley, target); }),
                                act::removeSelf()));
}

// One call is one hop: it counts off targets with nobody there, flies to the next unit and then
// calls itself with the following index. With units at indexes 0 and 2 of three, index 1 is
// reached without a flight. The orb goes when the indexes run out.
void Performer::drawTanshe(const Volley& volley, Node& orb, size_t hop) {
    const auto& targets = getNowActionData().target;
    while (hop < targets.size() && !m_host.heroAt(targets[hop].position)) reach(volley, targets[hop++]);
    if (hop == targets.size()) return orb.removeFromParent();

    const BattleTarget& target = targets[hop];
    const Vec2 to = m_host.heroAt(target.position)
                        ->figure()
                        .pointIn(m_host.effectLayer(), bodyPointOfHit(volley.performance->HitEffectType));
    orb.runAction(act::sequence(flyStraight(orb, orb.position(), to, kFlightSeconds / getScaleSpeed()),
                                act::call([this, volley, &target] { reach(volley, target); }),
                                act::call([this, volley, &orb, hop] { drawTanshe(volley, orb, hop + 1); })));
}

void Performer::reach(const Volley& volley, const BattleTarget& target) {
    if (const auto unit = unitHitAt(target)) {
        hitEffect(volley, *unit, target);
    } else {
        landed(volley);
    }
}

Skeleton& Performer::playOnTarget(const EffectCue& cue, const Hero& unit, int pointType) {
    Skeleton& effect = playOnce(cue);
    effect.setPosition(unit.figure().pointIn(m_host.effectLayer(), bodyPointOfHit(pointType)));
    effect.setScale(m_heroScale);
    m_host.effectLayer().addChild(effect, cue.order);
    return effect;
}

void Performer::hitEffect(const Volley& volley, Hero& unit, const BattleTarget& target) {
    const TAB_EffectPerfor& performance = *volley.performance;
    // A miss shows no hit effect and lands at once, so that it still counts toward the end of the
    // volley.
    if (target.has(HitFlagKind::Miss)) {
        unit.dodge(target, volley.hit, getNowActionData().position);
        return landed(volley);
    }

    AudioUtils::playFightEffect(performance.HitSound);
    for (const EffectCue& cue : performance.u_AuxiliaryEffect) playOnTarget(cue, unit, performance.AuxiliaryEffectType);
    // Without a hit effect no event can split the hit, so the unit takes it as a single blow, part
    // 1 of 1.
    if (!performance.u_HitEffect) {
        unit.takeBlow(target, {.hit = volley.hit});
        return landed(volley);
    }

    Skeleton& effect = playOnTarget(*performance.u_HitEffect, unit, performance.HitEffectType);
    m_host.awaitEffect(effect);
    // The unit is held by a handle since it may leave before the event comes; the blow is then
    // skipped, but the volley is still counted down and the effect reported.
    effect.onEvent([this, volley, &effect, &target, unit = Handle(unit)](std::string_view name) {
        const AnimationEvent event(name);
        if (!event.contains(AnimationEvent::kHit)) return;
        if (unit) unit->takeBlow(target, {volley.hit, event.hit()});
        if (!event.hit().isLast()) return;
        landed(volley);
        m_host.arrived(effect);
    });
}

void Performer::landed(const Volley& volley) {
    // The count has to drop for each hit, so it stands before the test for the last one. With 3
    // targets and hit 2 of 2, the third landing takes it from 1 to 0 and calls runChufaEffectById.
    if (--*volley.outstanding == 0 && volley.hit.isLast()) runChufaEffectById(*volley.performance);
}

}  // namespace tarn
