// How the stage performs one action: who acts, the camera and the darkness around it, and when it is over.
#include "base/Error.h"
#include "base/Log.h"
#include "battle/stage/Stage.h"
#include "engine/skeleton/Skeleton.h"

namespace tarn {
namespace {

// The camera closes in on the home of one of these two slots unless the performance asks for the
// centre of the field: 5 when `cameraSide` is `Facing::Right`, 14 otherwise.
constexpr int kOwnMiddleSlot = 5;
constexpr int kEnemyMiddleSlot = 14;

bool isAlly(WarriorType caster) {
    return caster == WarriorType::Artifact || caster == WarriorType::Companion;
}

// The caster and its targets stay lit while a dark performance dims the other units.
bool involves(const BattleAction& action, int position) {
    return action.position == position || std::ranges::count(action.target, position, &BattleTarget::position) > 0;
}

}  // namespace

bool Stage::perform(StageStep step, std::function<void()> done) {
    // A group's steps share `m_applied`, so it is emptied only at the group's first action or for
    // a step without a group. Clearing it at a later action would let results already shown be
    // applied twice.
    if (step.fireGroup.empty() || step.action == step.fireGroup.front()) m_applied.clear();
    m_step = std::move(step);
    // Reset before the start, because a unit may call `nextBegin` while it is being started, and a
    // reset afterwards would lose that.
    m_turnOver = false;
    // An action that cannot be started is reported and passed over.
    bool started = false;
    // If starting throws, `started` stays false and the step is dropped like one that had nothing
    // to perform.
    guarded([&] { started = heroUseSkill(); });
    if (started) {
        m_stepDone = std::move(done);
    } else {
        m_step.action = nullptr;
    }
    return started;
}

// Sorts the action by its tables. An effect row with `PerforID` 0 shows numbers only; an action
// without a performance row is logged and skipped; the rest goes to a hero or an ally. An action
// without targets goes on only when scripted.
bool Stage::heroUseSkill() {
    const BattleAction& action = *m_step.action;
    const auto effect = g_tab<TAB_Effect>(action.configid);
    if (effect && effect->PerforID == 0) {
        showNumbers();
        return false;
    }
    const auto performance = g_tab<TAB_EffectPerfor>(action.performanceId());
    if (!performance) {
        logWarning("effect {} of round {}, fire index {} has no performance", action.configid, m_step.roundIndex,
                   action.fireindex);
        return false;
    }
    if (action.target.empty() && !m_step.scripted) return false;
    return isAlly(m_step.caster) ? startAlly(*performance) : startHero(*performance);
}

void Stage::showNumbers() {
    const BattleAction& action = *m_step.action;
    // A unit's own skill action changes hit points here but leaves buffs alone. Other actions
    // bring their buffs, unless `byeffectid` names an effect that set them off: those wait for
    // `applyRiders`.
    if (!isAlly(m_step.caster) && action.atype == ActionType::Skill) {
        applyAtOnce(action, false);
    } else if (action.byeffectid == 0) {
        applyAtOnce(action, true);
    }
}

void Stage::applyAtOnce(const BattleAction& action, bool withBuffs) {
    // The action is marked on its first application, whichever `withBuffs` that had, so a second
    // call in the same group changes neither hit points nor buffs.
    if (std::ranges::count(m_applied, &action) > 0) return;
    m_applied.push_back(&action);
    for (const BattleTarget& target : action.target) {
        const auto hero = heroAt(target.position);
        if (!hero) continue;
        hero->updateHp(target);
        if (withBuffs) hero->changeBuff(target.buffer);
    }
}

// Shows the results of the group's actions that were set off by this effect and have no
// performance to show them.
void Stage::applyRiders(int effectId) {
    for (const BattleAction* action : m_step.fireGroup) {
        // One with a performance of its own shows its results at its turn.
        if (action->byeffectid == effectId && action->performanceId() == 0) applyAtOnce(*action, true);
    }
}

bool Stage::startHero(const TAB_EffectPerfor& performance) {
    const BattleAction& action = *m_step.action;
    const auto hero = heroAt(action.position);
    if (!hero) {
        logWarning("no unit to act at position {}", action.position);
        return false;
    }
    if (!hero->canPerform(performance)) {
        logWarning("shape {} cannot play performance {}", hero->figure().shape(), performance.id);
        // The unit stays still, but the results of the action and of its riders must still reach
        // the targets, or their bars would fall behind the record.
        applyAtOnce(action, true);
        applyRiders(action.configid);
        return false;
    }

    if (action.target.empty()) {
        // Nobody to go to: it plays its attack where it stands, with no camera move and no banner.
        hero->attack(AttackOrder::of(performance, false));
        return true;
    }
    // A first target of 0 means that there is no slot to raise the caster over.
    if (const int target = Aim::of(action).first) m_field.raiseOver(action.position, target);
    if (!performance.Dark) {
        showBigSkillAction(fmt::format("res/icon/HeroHead/herohead_{}.png", headIconOf(hero->look())), hero->facing());
    }
    const auto order = AttackOrder::of(performance, m_step.moveBack);
    // A unit that must dash gets its order through `setAttack`, and the camera is not moved here.
    // When the step continues the previous one, the dash is skipped and the attack begins
    // directly.
    if (!m_step.continuesPrevious && order.dash != DashRule::None) {
        hero->setAttack(order);
        return true;
    }
    hero->attack(order);
    // Later actions of a group leave the camera as the first one set it.
    if (m_step.fireGroup.empty() || m_step.fireGroup.front() == &action) camareMove();
    return true;
}

bool Stage::startAlly(const TAB_EffectPerfor& performance) {
    const BattleAction& action = *m_step.action;
    const auto ally = std::ranges::find_if(
        m_allies, [&](const Ally& each) { return each.id == action.costerid && each.kind == m_step.caster; });
    // The entry may outlive its unit, so the handle is tested as well as the search result.
    const bool present = ally != m_allies.end() && ally->unit;
    if (!present || !ally->unit->canPerform(performance)) {
        // Companions are not drawn in a replay, so their results are applied without a unit. Any
        // other ally that is missing applies nothing, while one that is present but cannot play
        // the performance still shows its results.
        const bool undrawn = m_style == StageStyle::Replay && m_step.caster == WarriorType::Companion;
        if (present || undrawn) applyAtOnce(action, true);
        return false;
    }

    if (m_style == StageStyle::Battle && !m_step.scripted) {
        camareMove();
        showBigSkillAction(ally->icon, ally->unit->facing());
    }
    // A script's artifact plays its first attack, whatever its performance names.
    ally->unit->attack({.actionType = m_step.scripted ? ActionKind::Att : performance.ActionType});
    return true;
}

void Stage::showBigSkillAction(std::string_view icon, Facing side) {
    const auto skill = g_tab<TAB_Skill>(m_step.action->skillid);
    if (skill && skill->Type == SkillType::Active) m_banner.show(skill->s_Name, icon, side);
}

Facing Stage::cameraSide() const {
    const bool byGroup = m_style == StageStyle::Replay && !m_step.fireGroup.empty();
    return facingAt((byGroup ? m_step.fireGroup.front() : m_step.action)->position);
}

void Stage::camareMove() {
    // With no current action the id is 0; without a performance row for it, camera and darkness
    // stay as they are.
    const auto performance = g_tab<TAB_EffectPerfor>(m_step.action ? m_step.action->performanceId() : 0);
    if (!performance) return;
    m_darkness->setVisible(performance->Dark);
    if (performance->Dark) outFightlistBlack(true);

    const Vec2 focus = performance->Camera == CameraMove::ZoomAndPanAtCentre
                           ? m_field.center()
                           : m_field.home(cameraSide() == Facing::Right ? kOwnMiddleSlot : kEnemyMiddleSlot);
    const Size size = m_field.container().size();
    // The focus is passed as a fraction of the container: a point at x 320 in a width of 1280
    // becomes 0.25.
    m_camera.move(performance->Camera, {focus.x / size.width, focus.y / size.height});
}

void Stage::camareBack() {
    m_darkness->setVisible(false);
    outFightlistBlack(false);
}

void Stage::outFightlistBlack(bool black) {
    for (const auto& hero : m_heroes) {
        // `m_step.action` is read only when darkening, so `camareBack` may lift the darkness after
        // the step has let go of its action.
        if (hero) hero->setDarkened(black && !involves(*m_step.action, hero->slotPosition()));
    }
}

void Stage::awaitEffect(Node& effect) {
    m_carriers.push_back({effect});
}

// The carrier is only marked, not removed, because the end of the step must still detach its
// skeleton's event callback.
void Stage::arrived(const Node& effect) {
    for (Carrier& carrier : m_carriers) {
        if (carrier.effect.is(effect)) carrier.awaited = false;
    }
}

void Stage::dropEffects() {
    for (Carrier& carrier : m_carriers) carrier.effect.removeFromParent();
    m_carriers.clear();
}

// Only records that the unit is done. The step ends in a later check, once its awaited effects
// have settled too.
void Stage::nextBegin() {
    m_turnOver = true;
}

void Stage::update(float /*dt*/) {
    endStepIfSettled();
}

void Stage::endStepIfSettled() {
    // An effect that has been destroyed or taken off its parent no longer counts, so one that
    // never reports its arrival cannot hold up the step for good.
    const auto onItsWay = [](const Carrier& carrier) {
        return carrier.awaited && carrier.effect && carrier.effect->hasParent();
    };
    if (!m_stepDone || !m_turnOver || std::ranges::any_of(m_carriers, onItsWay)) return;

    // What is left of them plays out, but has no more to say about an action that is over.
    for (const Carrier& carrier : m_carriers) {
        // The callback reaches into units of this step; left in place, a late event would act on
        // whatever step is current by then.
        if (const auto skeleton = carrier.effect.as<Skeleton>()) skeleton->onEvent(nullptr);
    }
    m_carriers.clear();
    m_step.action = nullptr;
    // `m_stepDone` is emptied before the call, since `done` may start the next step through
    // `perform` and store a new callback, which clearing afterwards would erase.
    std::exchange(m_stepDone, nullptr)();
}

}  // namespace tarn
