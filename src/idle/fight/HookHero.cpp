/*
 * Plays one unit's part in the idle fight, from walking in to dying. An attack is a chain driven
 * by animation events: playAttack stores the target and the table row, dashes if asked to and
 * starts the animation, whose events then lead through start effect, orb and hit to the target's
 * updateHp. A missing start effect or orb effect hands over directly to the next step. The
 * animation's back event sends the figure home, and its arrival asks IdleFight for the next
 * attack. The effects live in the field's container and not in the figure, so their callbacks hold
 * handles.
 */
#include "idle/fight/HookHero.h"

#include "base/Log.h"
#include "battle/stage/Flight.h"
#include "battle/stage/Floats.h"
#include "data/LocalData.h"
#include "data/tables/HeroTables.h"
#include "engine/actions/Action.h"
#include "idle/fight/IdleFight.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {
constexpr float kWalkInDistance = 350;
constexpr float kWalkInSeconds = 1;
constexpr float kDashSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kStartEffectScale = Figure::kUnitScale * 1.5f;
constexpr int kAttackingOrder = 200;
constexpr int kStartEffectOrder = 999;
constexpr int kOrderPerSlot = 10;

// Follows the tables from hero to normal skill, to that skill's first effect, to the performance
// row. A missing link is looked up as id 0, so the chain needs no early exits and ends in null
// when no row is found.
const TAB_EffectPerfor* normalAttackOf(int heroId) {
    const auto kind = g_tab<TAB_Hero>(heroId);
    const auto skill = LocalData::skillModel(kind ? kind->NormalAttID : 0, 1);
    const std::vector<int> effects = skill ? skill->effects() : std::vector<int>();
    const auto effect = g_tab<TAB_Effect>(effects.empty() ? 0 : effects.front());
    const auto performance = g_tab<TAB_EffectPerfor>(effect ? effect->PerforID : 0);
    return performance ? &*performance : nullptr;
}

GameEffect& playOnce(const EffectCue& cue) {
    return GameEffect::createEffect(EffectKind::seffect, cue.effect,
                                    {.animation = fmt::format("animation_{}", cue.animation)});
}
}  // namespace

std::vector<std::string> HookHero::attackEffects(int configid) {
    std::vector<std::string> paths;
    const TAB_EffectPerfor* performance = normalAttackOf(configid);
    if (!performance) return paths;
    // An effect id of 0 means none. A path shared by several cues is listed once, at its first
    // place.
    const auto add = [&](int64_t effect) {
        if (effect == 0) return;
        std::string path = effectPath(EffectKind::seffect, effect);
        if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
    };
    for (const EffectCue& cue : performance->u_StartEffect) add(cue.effect);
    add(performance->OrbEffect);
    if (const auto& cue = performance->u_HitEffect) add(cue->effect);
    return paths;
}

// facing() reads m_position while m_figure is being built, so m_position must stay declared before
// m_figure in the class.
HookHero::HookHero(IdleFight& fightUI, int position, const UnitLook& look)
    : m_fightUI(fightUI),
      m_position(position),
      m_configid(look.configid),
      m_figure(add<Figure>(shapeOf(look), facing())) {
    setName("HookHero");
    m_figure.skeleton().onEvent([this](std::string_view name) { eventfunc(name); });
    m_figure.skeleton().onComplete([this](const Skeleton::Completion& ended) { endfunc(ended.animation); });
    play(Pose::Move);
    // Ten steps per slot leave room between neighbours: slot 4 gets 40 and slot 15 gets 150, still
    // below the 200 of an attacker.
    slot().setLocalZ(kOrderPerSlot * position);
}

Facing HookHero::facing() const {
    return facingAt(m_position);
}

Node& HookHero::slot() const {
    return m_fightUI.field().slot(m_position);
}

void HookHero::moveToFight(std::function<void()> onArrival) {
    // Only the enemy's side walks in; an own unit stays where it stands, and nothing follows.
    if (facing() != Facing::Left) return;
    const Vec2 home = m_fightUI.field().home(m_position);
    // It is the slot that moves, not the figure inside it. It is set 350 to the right of its home
    // and gets there after one second.
    slot().setPosition(home + Vec2{kWalkInDistance, 0});
    slot().runAction(act::sequence(act::moveTo(kWalkInSeconds, home), act::call(std::move(onArrival))));
}

void HookHero::playAttack(HookHero& target) {
    m_target = target;
    m_performance = normalAttackOf(m_configid);
    // Without an attack to show, the target still takes a default hit and backFunc still runs.
    // Otherwise checkNextFight would not be called and the wave would stand still.
    if (!m_performance || !m_figure.canPlay(m_performance->ActionType)) {
        logInfo("HookHero: hero {} has no normal attack to show", m_configid);
        target.updateHp({});
        return backFunc();
    }
    // Above every waiting slot, so the attacker is drawn in front until backFunc restores the
    // order.
    slot().setLocalZ(kAttackingOrder);
    const auto attack = [this] { m_figure.play(m_performance->ActionType); };
    // With no dash the animation starts at once. Otherwise it waits for the end of the move, so
    // that its events fire at the spot and not on the way.
    if (m_performance->WhetherMove == DashRule::None) return attack();
    const Vec2 spot = m_fightUI.field().dashDestination(m_performance->WhetherMove, m_position, m_fightUI.aimAt(target),
                                                        static_cast<float>(m_performance->SkillOffset));
    slot().runAction(act::sequence(act::moveTo(kDashSeconds, spot), act::call(attack)));
}

void HookHero::eventfunc(std::string_view name) {
    const AnimationEvent event(name);
    // The walking animation runs before any attack has been chosen, so an event can come while
    // there is no performance row.
    if (!m_performance) return;
    if (event.is(AnimationEvent::kBack)) return backFunc();
    if (event.contains(AnimationEvent::kLaunch)) {
        // A launch event sends one shot for each of its groups, each with a default hit. A series
        // event sends a single shot that carries the event's own hit.
        for (size_t left = event.groups().size(); left > 0; --left) effectBegin({});
    } else if (event.contains(AnimationEvent::kSeries)) {
        effectBegin(event.hit());
    }
}

void HookHero::endfunc(std::string_view animation) {
    if (animation == animationOf(Pose::Death)) return setVisible(false);
    // Attack and hurt animations fall back to standing. Move and Holdon are left alone, since
    // restarting them here would break off a walk.
    if (animation != animationOf(Pose::Move) && animation != animationOf(Pose::Holdon)) play(Pose::Holdon);
}

void HookHero::effectBegin(Hit hit) {
    const List<EffectCue>& starts = m_performance->u_StartEffect;
    // A first cue with effect 0 counts as no start effect, and the orb leaves at once. Otherwise
    // it waits for the release event of the start effect.
    if (starts.empty() || starts.front().effect == 0) return orbEffect(hit);
    for (const EffectCue& cue : m_performance->u_StartEffect) startEffect(cue);
}

void HookHero::startEffect(const EffectCue& cue) {
    if (!m_target) return;
    const Field& field = m_fightUI.field();
    const Vec2 point = m_performance->StartEffectType == StartPlace::LaunchPoint
                           ? m_figure.launchPointIn(field.container(), m_performance->ActionType)
                           : field.startPoint(m_performance->StartEffectType, m_position, m_fightUI.aimAt(*m_target),
                                              static_cast<float>(m_performance->SkillOffset));
    GameEffect& effect = playOnce(cue).addTo(field.container(), point, kStartEffectOrder);
    // The sign of the facing goes into the horizontal scale only, so the effect is mirrored but
    // not turned upside down.
    effect.setScale(Vec2{signOf(facing()), 1} * kStartEffectScale);
    // The effect is a child of the field's container and can outlast this figure, for instance
    // when IdleFight::drawHeroes clears the slots. The handle is then empty and no orb follows.
    effect.onEvent([self = Handle(*this)](std::string_view name) {
        if (const AnimationEvent event(name); self && event.contains(AnimationEvent::kRelease))
            self->orbEffect(event.hit());
    });
}

void HookHero::orbEffect(Hit hit) {
    if (!m_target) return;
    const OrbFlight flight = m_performance->OrbType;
    // Nothing has to fly, so the hit lands in the same step.
    if (m_performance->OrbEffect == 0) return hitEffect(hit, *m_target);
    if (flight == OrbFlight::None || flight == OrbFlight::Chain) return;

    Node& layer = m_fightUI.field().container();
    const Vec2 from = m_figure.launchPointIn(layer, m_performance->ActionType);
    const Vec2 to = m_target->m_figure.pointIn(layer, bodyPointOfHit(m_performance->HitEffectType));
    GameEffect& orb = GameEffect::createEffect(EffectKind::seffect, m_performance->OrbEffect,
                                               {.animation = "animation", .loop = Loop::Forever, .isRemove = false});
    orb.addTo(layer, from, slot().localZ()).setScale(Vec2{signOf(facing()), 1} * Figure::kUnitScale);
    // Hit and target are fixed at launch. A bouncing orb lands with a default hit in place of the
    // event's own.
    const auto land = [self = Handle(*this), hit = flight == OrbFlight::Bounce ? Hit{} : hit, target = m_target] {
        // By now the attacker may have turned to the next monster.
        if (self && target) self->hitEffect(hit, *target);
    };
    // The orb's animation loops forever, so only the last step of this sequence removes it, after
    // the hit has been dealt.
    orb.runAction(act::sequence(flight == OrbFlight::Arc ? flyInArc(from, to, facing(), kFlightSeconds)
                                                         : flyStraight(orb, from, to, kFlightSeconds),
                                act::call(land), act::removeSelf()));
}

void HookHero::hitEffect(Hit hit, HookHero& target) {
    if (const auto& cue = m_performance->u_HitEffect) {
        Node& layer = m_fightUI.field().container();
        const Vec2 point = target.m_figure.pointIn(layer, bodyPointOfHit(m_performance->HitEffectType));
        playOnce(*cue).addTo(layer, point, kAttackingOrder + cue->order).setScale(Figure::kUnitScale);
    }
    // Outside the test above, so a performance without a hit effect still hurts its target.
    target.updateHp(hit);
}

void HookHero::updateHp(Hit hit) {
    // The damage is split over the hits of the attack: 1000 over four shows about 250 each.
    // getDamage draws anew at each call, so the numbers differ a little.
    Floats(m_fightUI.field().container(), slot().position(), slot().size()).damage(m_fightUI.getDamage() / hit.count);
    play(hit.isLast() ? Pose::Death : Pose::Behit);
    if (hit.isLast()) m_fightUI.playItemGetAction(slot());
}

void HookHero::backFunc() {
    slot().setLocalZ(kOrderPerSlot * m_position);
    // Runs after an attack without a dash too, where the slot is already at home. The call at the
    // end keeps the wave going.
    slot().runAction(act::sequence(act::moveTo(kReturnSeconds, m_fightUI.field().home(m_position)),
                                   act::call([this] { m_fightUI.checkNextFight(); })));
}

}  // namespace tarn
