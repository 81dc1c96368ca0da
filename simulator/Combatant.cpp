/*
 * Holds one unit's state through a battle. Attack, defence, speed and rates are computed at each
 * call from the fighter's fixed totals, the lasting effects and the present buffs, so a buff that
 * comes or goes needs no recalculation. Maximum life is the exception: it is settled once, in the
 * constructor. The describe() overloads copy the state into the battle's messages.
 */
#include "simulator/Combatant.h"

#include <cmath>

#include "base/Error.h"
#include "data/rules/Attributes.h"
#include "data/tables/BattleTables.h"

namespace tarn::sim {
namespace {

constexpr int kMostLayers = 3;
constexpr double kLeastFactor = 0.1;
// A basic attribute has two companions in TAB_Attribute: a flat addition and a percentage.
constexpr int kToFlatBonus = 4;
constexpr int kToPercentBonus = 8;

// Appends without clearing, so describing twice into one message would list the buffs twice.
void describeBuffs(const std::vector<ActiveBuff>& buffs, google::protobuf::RepeatedPtrField<battle::Buffer>& list) {
    for (const ActiveBuff& buff : buffs) {
        battle::Buffer& entry = *list.Add();
        entry.set_configid(buff.row->id);
        entry.set_layers(buff.layers);
        entry.set_id(buff.id);
    }
}

}  // namespace

// Passive skills turn into lasting effects here and never reach m_skills, so takeSkill() cannot
// choose them.
Combatant::Combatant(uint32_t id, battle::WarriorType type, bool defends, Fighter entering)
    : id(id), type(type), defends(defends), fighter(std::move(entering)) {
    for (const int skillId : fighter.skills) {
        const TAB_Skill& skill = *g_tab<TAB_Skill>(skillId);
        if (skill.Type == SkillType::Passive) {
            for (const int effect : skill.effects()) strengthen(*g_tab<TAB_Effect>(effect));
        } else {
            // The order of the fighter's skills is kept, since takeSkill() relies on it.
            m_skills.push_back({&skill, skill.StartRound});
        }
    }
    // Comes after the loop so that passive effects on life count. At least 1, as a unit with 0
    // would start out dead.
    hp = maxHp = std::max<int64_t>(1, std::llround(basic(attribute::kHp, EffectType::Life)));
}

// Defenders are moved up by the size of the grid, so the two sides never share a position. row()
// and column() use the unshifted one.
int Combatant::position() const {
    return isOnField() && defends ? fighter.position + kGridPositions : fighter.position;
}

// An attribute that the fighter lacks counts as 0.
double Combatant::attribute(int attributeId) const {
    const auto found = std::ranges::find(fighter.attributes, attributeId, &AttributeTotal::id);
    return found != fighter.attributes.end() ? found->value : 0;
}

double Combatant::rate(int attributeId) const {
    return attribute(attributeId) / kWholeRatio;
}

// Ratios add up rather than compound: 1000 and -3000 give -0.2. A buff counts once, whatever its
// layers.
double Combatant::shift(EffectType kind) const {
    double ratio = 0;
    for (const TAB_Effect* effect : m_lasting) ratio += effect->Type == kind ? effect->ParamRatio : 0;
    for (const ActiveBuff& buff : buffs) ratio += buff.effect->Type == kind ? buff.effect->ParamRatio : 0;
    return ratio / kWholeRatio;
}

// A base of 100, a flat bonus of 20, a percentage of 1000 and a shift of 0.2 give 120 * 1.3 = 156.
// The floor on the factor keeps heavy weakening from reaching zero or below.
double Combatant::basic(int attributeId, EffectType kind) const {
    const double factor = 1 + rate(attributeId + kToPercentBonus) + shift(kind);
    return (attribute(attributeId) + attribute(attributeId + kToFlatBonus)) * std::max(factor, kLeastFactor);
}

double Combatant::attack() const {
    return basic(attribute::kAttack, EffectType::Attack);
}

double Combatant::defence() const {
    return basic(attribute::kDefence, EffectType::Defence);
}

double Combatant::speed() const {
    return basic(attribute::kSpeed, EffectType::Speed);
}

double Combatant::critFactor() const {
    // A critical hit never does less than a normal one.
    return std::max(1.0, rate(attribute::kCritDamage) + shift(EffectType::CritDamage));
}

bool Combatant::isUnder(EffectType kind) const {
    return std::ranges::any_of(buffs, [&](const ActiveBuff& buff) { return buff.effect->Type == kind; });
}

// The last ready skill in the list wins, so later ones count as stronger. When silenced, or with
// none ready, the unit falls back on its first skill, even if that is still cooling down.
const TAB_Skill& Combatant::takeSkill(int round) {
    if (m_skills.empty()) fail("Unit {} has no skill to fight with", fighter.configid);
    ActiveSkill* chosen = &m_skills.front();
    if (!isUnder(EffectType::Silence)) {
        for (ActiveSkill& skill : m_skills) {
            if (skill.readyInRound <= round) chosen = &skill;
        }
    }
    // Used in round 2 with a cooldown of 3, a skill is ready again in round 5.
    chosen->readyInRound = round + chosen->row->CoolDown;
    return *chosen->row;
}

void Combatant::addBuff(const ActiveBuff& buff) {
    // Buffs are the same if they share a table row, whoever gave them.
    const auto held = std::ranges::find(buffs, buff.row, &ActiveBuff::row);
    if (held == buffs.end()) {
        buffs.push_back(buff);
        return;
    }
    const bool stacks = buff.effect->Type == EffectType::Physical || buff.effect->Type == EffectType::Magic;
    // Worked out before the assignment below, which overwrites the old count along with the id,
    // amount and duration.
    const int layers = stacks ? std::min(held->layers + 1, kMostLayers) : 1;
    *held = buff;
    held->layers = layers;
}

void Combatant::endTurn(uint64_t lastBuffId) {
    // The comparison yields 0 or 1: for a last id of 7, buffs 5 and 7 lose a turn and buff 8 does
    // not. This needs ids that grow over time.
    for (ActiveBuff& buff : buffs) buff.turnsLeft -= buff.id <= lastBuffId;
    std::erase_if(buffs, [](const ActiveBuff& buff) { return buff.turnsLeft <= 0; });
}

int64_t Combatant::absorb(int64_t damage) {
    const auto isShield = [](const ActiveBuff& buff) { return buff.effect->Type == EffectType::Shield; };
    int64_t absorbed = 0;
    for (ActiveBuff& buff : buffs) {
        if (!isShield(buff)) continue;
        // Shields drain in the order held: 100 damage against 30 and 90 takes 30, then 70, and
        // leaves 20 in the second.
        const int64_t taken = std::min(buff.amount, damage - absorbed);
        buff.amount -= taken;
        absorbed += taken;
    }
    // Other kinds of buff may have an amount of 0 and must stay.
    std::erase_if(buffs, [&](const ActiveBuff& buff) { return isShield(buff) && buff.amount == 0; });
    return absorbed;
}

void Combatant::changeHp(int64_t change) {
    hp = std::clamp<int64_t>(hp + change, 0, maxHp);
    // Death empties the list, so no reference into buffs may be kept across a call that can kill.
    if (!isAlive()) buffs.clear();
}

void Combatant::describe(battle::WarriorInfo& state) const {
    state.set_id(id);
    state.set_wtype(type);
    state.set_configid(fighter.configid);
    state.set_position(position());
    state.set_level(fighter.level);
    state.set_curr_hp(hp);
    state.set_max_hp(maxHp);
    state.set_star(fighter.star);
    state.set_battlepower(fighter.power);
    state.set_reinforcement(fighter.isReinforcement);
    state.mutable_skill()->Add(fighter.skills.begin(), fighter.skills.end());
    describeBuffs(buffs, *state.mutable_buffer());
}

void Combatant::describe(battle::Target& target) const {
    target.set_id(id);
    target.set_position(position());
    target.set_max_hp(maxHp);
    describeBuffs(buffs, *target.mutable_buffer());
}

// Nothing in this class raises the damage and healing totals; whoever applies the blows has to.
void Combatant::describe(battle::NoteItem& note) const {
    note.set_id(id);
    note.set_configid(fighter.configid);
    note.set_hurt(damageDealt);
    note.set_cure(healingDone);
    note.set_star(fighter.star);
    note.set_advancelv(fighter.breaklv);
    note.set_position(position());
    note.set_lv(fighter.level);
}

}  // namespace tarn::sim
