// A unit's own action: wind-up, dash, attack, the way back.
#include "base/Log.h"
#include "base/Saturating.h"
#include "battle/stage/Hero.h"
#include "engine/actions/Action.h"
#include "runtime/AudioUtils.h"

namespace tarn {
namespace {

constexpr float kDashSeconds = 0.2f;
constexpr float kTransformSeconds = 0.02f;

}  // namespace

// The answer depends on the figure now in use, so it may change after transform.
bool Hero::canPerform(const TAB_EffectPerfor& performance) const {
    return m_figure->canPlay(performance.ActionType);
}

// Starts a chain that the animations carry on: the end of WindUp calls dash, the arrival calls
// attack, and the attack's own events send the effects and start the way back.
void Hero::setAttack(const AttackOrder& order) {
    beginTurn(order);
    // A dodge or walk still running on the slot would pull against the dash to come.
    slot().stopAllActions();
    play(Pose::WindUp);
}

void Hero::dash() {
    elementShowOrHide(false);
    play(Pose::Dash);
    const Vec2 spot =
        host().field().dashDestination(order().dash, m_position, Aim::of(getNowActionData()), order().skillOffset);
    // The attack waits for the arrival, and the camera is moved just before it.
    slot().runAction(act::sequence(moveSlotTo(spot, kDashSeconds), act::call([this] {
                                       host().camareMove();
                                       attack(order());
                                   })));
}

void Hero::attack(const AttackOrder& order) {
    // Without moveBack the combo totals are kept, so this attack adds to those of the attacks
    // before it.
    if (order.moveBack) {
        m_dribblenum = 0;
        m_dribblehurt = 0;
    }
    beginTurn(order);
    m_figure->play(order.actionType);
    // The order gives an action type and not a Pose, so Hero::play, which would set the speed, is
    // bypassed.
    m_figure->skeleton().setTimeScale(getScaleSpeed());
    elementShowOrHide(false);
    showBighero();
}

void Hero::showBighero() {
    if (!order().dark) return;
    host().showPortrait(portraitOf(m_look));
    if (const auto performance = g_tab<TAB_EffectPerfor>(getNowActionData().performanceId())) {
        AudioUtils::playFightEffect(performance->BigSound);
    }
}

void Hero::eventfunc(const AnimationEvent& event) {
    // Events that arrive outside a turn are ignored, so they cannot launch effects or end a turn
    // twice.
    if (!isActing()) return;
    if (event.is(AnimationEvent::kBack)) {
        // With moveBack the turn ends only once the unit is home; otherwise it ends here, where
        // the unit stands.
        if (order().moveBack) return backFunc();
        figheBegin();
        host().field().restoreOrder(m_position);
    } else if (event.contains(AnimationEvent::kLaunch)) {
        // A launch event may name several groups and sends them all as whole hits, while a series
        // event names one group and which hit of it this is.
        for (const int group : event.groups()) effectPfoBegin(group, {});
    } else if (event.contains(AnimationEvent::kSeries)) {
        effectPfoBegin(event.group(), event.hit());
    } else if (event.contains(AnimationEvent::kTransform)) {
        transform(event.group());
    }
    checkShakesEvent(event);
}

void Hero::startEffect(const TAB_EffectPerfor& performance) {
    AudioUtils::playFightEffect(performance.StartSound);
    if (performance.StartEffectType == StartPlace::LaunchPoint) return Performer::startEffect(performance);
    // Places other than the launch point depend on the field, the aim and the order's offset, so
    // the field works them out.
    playStartEffects(performance, host().field().startPoint(performance.StartEffectType, m_position,
                                                            Aim::of(getNowActionData()), order().skillOffset));
}

Vec2 Hero::launchPointIn(const Node& space) const {
    return m_figure->launchPointIn(space, order().actionType);
}

int Hero::orbOrder() const {
    return slot().localZ();
}

void Hero::playDribbleNum(Hit hit) {
    const auto& targets = getNowActionData().target;
    int64_t change = 0;
    // The change is summed on the last hit alone, because off_hp holds the whole series. Three
    // hits on two targets, with a call for each hit, add 6 to m_dribblenum but their change once.
    if (hit.isLast()) {
        for (const BattleTarget& target : targets) {
            change = saturatingAdd(change, target.off_hp);
            for (const HitFlag& flag : target.flag) {
                // What was absorbed goes into the combo's total but not into the change reported
                // as bosshurt.
                if (flag.flag == HitFlagKind::Absorb) m_dribblehurt = saturatingAdd(m_dribblehurt, flag.value);
            }
        }
    }
    m_dribblehurt = saturatingAdd(m_dribblehurt, change);
    m_dribblenum += static_cast<int>(targets.size());
    // A lone hit on one target is no combo, so its hurtcount stays 0.
    const bool endsCombo = order().moveBack && hit.isLast() && m_dribblenum > 1;
    host().reportCombo({.dribblenum = m_dribblenum,
                        .bosshurt = isDefenderPosition(m_position) ? 0 : change,
                        .hurtcount = endsCombo ? m_dribblehurt : 0,
                        .timescale = getScaleSpeed(),
                        .round = host().roundIndex()});
}

void Hero::runChufaEffectById(const TAB_EffectPerfor& performance) {
    const auto effectOf = [&] {
        // The current action is preferred; failing that, the first action of the fire group with
        // this performance is taken. An id of 0 means none, and no riders are applied.
        if (getNowActionData().performanceId() == performance.id) return getNowActionData().configid;
        const FireGroup& group = host().nowFireData();
        const auto action = std::ranges::find(group, performance.id, &BattleAction::performanceId);
        return action == group.end() ? 0 : (*action)->configid;
    };
    if (const int effect = effectOf()) host().applyRiders(effect);
}

// Gives 0 both for a group without an effect and for an effect whose value is 0; transform accepts
// neither as a shape.
int Hero::getEffectFixvalByGroup(int group) const {
    const auto effect = effectOfGroup(group);
    return effect ? effect->FixedValue : 0;
}

void Hero::transform(int group) {
    const int shape = getEffectFixvalByGroup(group);
    if (shape == 0) return logWarning("no action of this step transforms by group {}", group);
    // The old figure goes, and with it the buff effects on its skeleton and the attack animation
    // whose back event would have ended the turn. Hence the effects are rebuilt and the turn is
    // ended by a timer.
    drawHeros(shape);
    changeBuffEffectPoint();
    after(kTransformSeconds, [this] { figheBegin(); });
}

void Hero::backFunc() {
    host().camareBack();
    Action wayBack = moveSlotTo(host().field().home(m_position), kDashSeconds);
    // Without a dash the unit slides home in its present pose and finishes on arrival. After a
    // dash it plays DashBack and then Land, and the end of the Land animation calls finishAtHome.
    if (order().dash == DashRule::None) {
        slot().runAction(act::sequence(std::move(wayBack), act::call([this] { finishAtHome(); })));
        host().field().restoreOrder(m_position);
    } else {
        play(Pose::DashBack);
        slot().runAction(act::sequence(std::move(wayBack), act::call([this] { play(Pose::Land); })));
    }
}

void Hero::finishAtHome() {
    play(Pose::Holdon);
    figheBegin();
    host().field().restoreOrder(m_position);
}

void Hero::figheBegin(float delay) {
    // Undoes the hiding done by dash and attack, so every way of ending a turn through here brings
    // the title and buff effects back.
    elementShowOrHide(true);
    Performer::figheBegin(delay);
}

void Hero::checkActionsEnd(std::string_view animation) {
    if (animation == animationOf(Pose::WindUp)) {
        dash();
    } else if (animation == animationOf(Pose::Land)) {
        finishAtHome();
    } else if (animation == animationOf(Pose::Behit)) {
        play(Pose::Holdon);
    } else if (animation == animationOf(Pose::Death)) {
        setPresent(false);
        // An actor that falls gets no back event from its attack, so its death has to end the
        // turn, after a pause shortened by the battle speed.
        if (!isActing()) return;
        after(kTurnEndSeconds / getScaleSpeed(), [this] {
            host().camareBack();
            figheBegin();
            host().field().restoreOrder(m_position);
        });
    }
}

void Hero::abandonTurn() {
    Performer::abandonTurn();
    // Cleared directly instead of through setDarkened, as the lines below set the title and the
    // pose whatever it was.
    m_darkened = false;
    host().field().sendHome(m_position);
    elementShowOrHide(true);
    play(Pose::Holdon);
    // Comes last, so that a unit without hit points ends up hidden. One never given a state also
    // has 0, but must stay visible.
    if (m_titled) checkHeroIsDead();
}

void Hero::runTo(std::function<void()> arrived, float delay) {
    play(Pose::Move);
    // The starting delay is not scaled by the battle speed, while the walk is.
    slot().runAction(act::sequence(act::delay(delay), moveSlotTo(host().field().home(m_position), kDashSeconds),
                                   act::call([this, arrived = std::move(arrived)] {
                                       play(Pose::Holdon);
                                       if (arrived) arrived();
                                   })));
}

}  // namespace tarn
