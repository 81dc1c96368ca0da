/*
 * Plays a battle round by round and writes what happens straight into the record as it goes. A
 * round lists the units, runs their buffs and then gives turns in an order fixed beforehand; a
 * turn casts the effects of one skill, and a cast becomes an action with a result for each target.
 * Damage and healing pass through wound and heal, which keep hp, record and statistics in step.
 * Chance comes from one generator, so the order of the rolls is part of the outcome.
 */
#include "simulator/Simulator.h"

#include <cmath>

#include "data/tables/BattleTables.h"
#include "simulator/Blows.h"
#include "simulator/Field.h"

namespace tarn::sim {
namespace {

constexpr int kAttackerWon = 1;
constexpr int kAttackerLost = 2;
constexpr int kMonsterSide = 1;
constexpr int kPlayerSide = 2;
/// An artifact gains a point of rage each round, and spends them at this many.
constexpr int kArtifactRage = 3;
// Of its full hp, what a fallen unit comes back with.
constexpr double kRevivedShare = 0.3;
/// Of the damage of a physical skill, what its user gets back.
constexpr double kDrainedShare = 0.1;

bool isDamage(EffectType kind) {
    return kind == EffectType::Physical || kind == EffectType::Magic;
}

bool isUltimate(const TAB_Effect& effect) {
    // PerforID 0 means that there is no performance row to look up.
    return effect.PerforID != 0 && g_tab<TAB_EffectPerfor>(effect.PerforID)->Dark;
}

void addFlag(battle::Target& target, battle::EMFLAG kind, int64_t value = 0) {
    battle::Flag& flag = *target.add_flag();
    flag.set_flag(kind);
    flag.set_value(value);
}

/// Both write the change into `result` and the actor's statistics.
void wound(Combatant& actor, Combatant& target, int64_t damage, battle::Target& result) {
    // Of 100 damage with 30 absorbed, the target loses 70 and the record shows -70 and an ABSORB
    // of 30, but the actor is credited with the full 100.
    const int64_t absorbed = target.absorb(damage);
    if (absorbed > 0) addFlag(result, battle::ABSORB, absorbed);
    target.changeHp(absorbed - damage);
    result.set_off_hp(absorbed - damage);
    actor.damageDealt += damage;
}

void heal(Combatant& actor, Combatant& target, int64_t healing, battle::Target& result) {
    // The whole amount is recorded and credited, without regard to how much hp the target lacked.
    target.changeHp(healing);
    result.set_off_hp(healing);
    actor.healingDone += healing;
}

class Simulation {
public:
    Simulation(const Team& attackers, const Team& defenders, int fightType, uint64_t seed)
        : m_ground(*g_tab<TAB_FightGround>(fightType)), m_field(attackers, defenders), m_random(seed) {
        m_data.set_goundid(fightType);
        m_data.set_sceneid(m_ground.Ground);
        m_data.set_maxround(m_ground.Round);
        describeSide(attackers, false, *m_data.mutable_atk());
        describeSide(defenders, true, *m_data.mutable_def());
    }

    battle::BattleData run() && {
        // At least one round is played, even if a side has nobody on its grid at the start.
        do {
            playRound();
        } while (!m_field.isDecided() && m_data.round_size() < m_ground.Round);

        // The attackers win only by clearing the defenders' grid. Running out of rounds counts as
        // their loss; if both grids are empty, they have won.
        m_data.set_returncode(m_field.living(true).empty() ? kAttackerWon : kAttackerLost);
        for (const Combatant& unit : m_field.units()) {
            if (unit.isOnField()) unit.describe(*m_data.add_notes());
        }
        // Moves the record out, which is why run() can be called only on a Simulation about to be
        // discarded.
        return std::move(m_data);
    }

private:
    void describeSide(const Team& team, bool defends, battle::EntiyInfo& side) {
        side.set_id(team.id);
        side.set_etype(team.isMonsters ? kMonsterSide : kPlayerSide);
        side.set_name(team.name);
        side.set_formationid(team.formationid);
        for (const Combatant& unit : m_field.units()) {
            if (unit.defends == defends) unit.describe(*side.add_warrior());
        }
    }

    int roundNumber() const { return m_data.round_size(); }

    void playRound() {
        m_round = m_data.add_round();
        m_round->set_round(roundNumber());
        const bool balances = m_ground.BalanceEffect != 0 && roundNumber() >= m_ground.BalanceRound;
        for (Combatant& unit : m_field.units()) {
            // From BalanceRound on this is called again in each round, before describe, so that
            // the round's opening list shows the strengthened units.
            if (balances) unit.strengthen(*g_tab<TAB_Effect>(m_ground.BalanceEffect));
            unit.describe(*m_round->add_warrior());
        }

        // Fixed before the buffs run. A unit that falls before its turn is skipped below, and one
        // that was already down when the round began gets no turn this round even if it is
        // revived.
        const Combatants order = m_field.turnOrder();
        // The buffs of all units share this one step; takeTurn begins a new one for each unit that
        // acts.
        beginStep();
        for (Combatant* unit : order) runBuffs(*unit);
        for (Combatant* unit : order) {
            if (unit->isAlive() && !m_field.isDecided()) takeTurn(*unit);
        }
    }

    /// A step in which nothing happens uses up no fire index.
    void beginStep() { m_fireindex = m_round->action().empty() ? 1 : m_round->action().rbegin()->fireindex() + 1; }

    battle::Action& addAction(battle::ActionType type, const Combatant& actor, const TAB_Effect& effect) {
        // Protobuf keeps the messages of a repeated field in place as it grows, so a reference to
        // an earlier action outlives later calls. drain relies on this for its cause.
        battle::Action& action = *m_round->add_action();
        action.set_atype(type);
        action.set_configid(effect.id);
        action.set_fireindex(m_fireindex);
        action.set_costerid(actor.id);
        action.set_position(actor.position());
        return action;
    }

    /// Damage and healing over time.
    void runBuffs(Combatant& bearer) {
        // Loops over a copy, so that the bearer's own list may change meanwhile. Life is tested
        // before each buff: a bearer that one buff kills is not healed by the next.
        for (const ActiveBuff& buff : std::vector(bearer.buffs)) {
            const bool hurts = isDamage(buff.effect->Type);
            if (!bearer.isAlive() || m_field.isDecided()) return;
            if (!hurts && buff.effect->Type != EffectType::Heal) continue;
            // An amount of 40 with 3 layers moves 120 hp, credited to the unit that gave the buff,
            // even if it has fallen since.
            battle::Target& result = *addAction(battle::buffer, bearer, *buff.effect).add_target();
            (hurts ? wound : heal)(m_field.unit(buff.giverId), bearer, buff.amount * buff.layers, result);
            bearer.describe(result);
        }
    }

    bool actsNow(const Combatant& unit) const {
        if (unit.type == battle::weapon) return roundNumber() % kArtifactRage == 0;
        if (unit.type != battle::hearten) return !unit.isUnder(EffectType::Stun);
        const TAB_Skill& song = *g_tab<TAB_Skill>(unit.fighter.skills.front());
        // A StartRound of 2 and a CoolDown of 3 give rounds 2, 5 and 8. A CoolDown of 0 counts as
        // 1, which also avoids dividing by zero.
        return roundNumber() >= song.StartRound && (roundNumber() - song.StartRound) % std::max(song.CoolDown, 1) == 0;
    }

    void takeTurn(Combatant& actor) {
        // Taken before the skill, so that endTurn can tell buffs given during this turn, which
        // have higher ids, from older ones. The turn ends this way for a stunned unit too.
        const uint64_t lastBuffId = m_lastBuffId;
        if (actsNow(actor)) {
            beginStep();
            const TAB_Skill& skill = actor.takeSkill(roundNumber());
            for (const int effect : skill.effects()) cast(actor, skill, *g_tab<TAB_Effect>(effect));
        }
        actor.endTurn(lastBuffId);
    }

    void cast(Combatant& actor, const TAB_Skill& skill, const TAB_Effect& effect) {
        const Combatants targets = m_field.targetsOf(actor, effect, m_random);
        if (targets.empty()) return;
        battle::Action& action = addAction(battle::skill, actor, effect);
        action.set_skillid(skill.id);
        // The difference after the loop is what this one effect dealt to all its targets, absorbed
        // damage included, and drain takes its share of that.
        const int64_t damageBefore = actor.damageDealt;
        for (Combatant* target : targets) {
            battle::Target& result = *action.add_target();
            affect(actor, *target, effect, result);
            target->describe(result);
        }

        if (effect.Type == EffectType::Heal && (isUltimate(effect) || !actor.isOnField())) revive(actor, action);
        if (effect.Type == EffectType::Physical && skill.Type == SkillType::Active && actor.isOnField()) {
            drain(actor, action, actor.damageDealt - damageBefore);
        }
    }

    void affect(Combatant& actor, Combatant& target, const TAB_Effect& effect, battle::Target& result) {
        if (isDamage(effect.Type)) {
            const Blow blow = rollBlow(actor, target, effect, m_random);
            // A miss ends everything for this target: no damage, and no roll for the buff.
            if (blow.missed) return addFlag(result, battle::MISS);
            // Must be added before wound adds ABSORB: the removal below takes out the flag at
            // index 0.
            if (blow.critical) addFlag(result, battle::STRIKE);
            wound(actor, target, blow.damage, result);
            // A critical hit shows what got through, which would be a bare 0.
            if (blow.critical && result.off_hp() == 0) result.mutable_flag()->DeleteSubrange(0, 1);
        } else if (effect.Type == EffectType::Heal) {
            heal(actor, target, rollHealing(actor, target, effect, m_random), result);
        }
        // Odds of 30 pass on a roll of 1 to 30. The roll comes last, so an effect without a buff
        // or a dead target uses up no random number.
        if (effect.BuffID != 0 && target.isAlive() && m_random.between(1, 100) <= effect.EffectOdds) {
            giveBuff(actor, target, *g_tab<TAB_Buffer>(effect.BuffID), result);
        }
    }

    void giveBuff(const Combatant& actor, Combatant& target, const TAB_Buffer& row, battle::Target& result) {
        // The first effect of the script stands for the whole buff, and the script must have one,
        // or at() throws.
        const TAB_Effect& effect = *g_tab<TAB_Effect>(effectsOfScript(row.s_Script).at(0));
        const bool controls = effect.Type == EffectType::Stun || effect.Type == EffectType::Silence;
        if (controls && resistsControl(actor, target, m_random)) return addFlag(result, battle::IMMUNE);
        // The amount is fixed now from the giver's strength and does not follow later changes. It
        // is rounded and never below 1: 12.6 becomes 13, and 0.3 becomes 1.
        target.addBuff({.id = ++m_lastBuffId,
                        .row = &row,
                        .effect = &effect,
                        .giverId = actor.id,
                        .turnsLeft = row.LastTime,
                        .amount = std::max<int64_t>(1, std::llround(strengthOf(actor, effect)))});
    }

    void revive(Combatant& healer, battle::Action& action) {
        Combatant* fallen = m_field.revivable(healer);
        if (!fallen) return;
        // Keeps revivable from choosing this unit a second time.
        fallen->wasRevived = true;
        battle::Target& result = *action.add_target();
        // Rounded up, so a full hp of 1001 gives 301, and even the smallest unit gets at least 1.
        heal(healer, *fallen, static_cast<int64_t>(std::ceil(kRevivedShare * fallen->maxHp)), result);
        fallen->describe(result);
    }

    /// An action of its own that hangs on the skill's, so that it is shown when the skill hits.
    void drain(Combatant& actor, const battle::Action& cause, int64_t damage) {
        // Rounded down: 95 damage gives back 9, while 9 damage gives nothing and leaves no action.
        const auto healing = static_cast<int64_t>(kDrainedShare * damage);
        if (healing == 0 || actor.hp == actor.maxHp || !m_plainHealing) return;
        battle::Action& action = addAction(battle::buffer, actor, *m_plainHealing);
        action.set_skillid(cause.skillid());
        action.set_byeffectid(cause.configid());
        battle::Target& result = *action.add_target();
        heal(actor, actor, healing, result);
        actor.describe(result);
    }

    const TAB_FightGround& m_ground;
    // Gives the drain's action an effect id to carry. If the table has no such row, drain does
    // nothing.
    const RowRef<TAB_Effect> m_plainHealing =
        findRow<TAB_Effect>([](const TAB_Effect& row) { return row.Type == EffectType::Heal && row.PerforID == 0; });
    Field m_field;
    RandomGenerator m_random;
    battle::BattleData m_data;
    battle::Round* m_round = nullptr;
    int m_fireindex = 1;
    uint64_t m_lastBuffId = 0;
};

}  // namespace

battle::BattleData simulateBattle(const Team& attackers, const Team& defenders, int fightType, uint64_t seed) {
    return Simulation(attackers, defenders, fightType, seed).run();
}

}  // namespace tarn::sim
