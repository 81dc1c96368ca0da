/*
 * Sets up both sides and answers who is alive, who acts when, whom an effect reaches and who can
 * be revived. m_units holds the units, and the fallen stay in it; the lists handed out only point
 * to them. Each list is a snapshot, so it does not follow later deaths or changes of speed.
 */
#include "simulator/Field.h"

#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/rules/Formations.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/CompanionTables.h"

namespace tarn::sim {
namespace {

// Attack is its only attribute, so its life comes out at the constructor's minimum of 1, which is
// enough to count as alive and get a turn.
Fighter offFieldFighter(const Ally& ally, int skillGroup, double attack) {
    return {.configid = ally.configid,
            .level = ally.level,
            .attributes = {{attribute::kAttack, attack}},
            .skills = {LocalData::skillModel(skillGroup, ally.skillLevel)->id}};
}

double averageAttack(const Combatants& units) {
    double sum = 0;
    for (const Combatant* unit : units) sum += unit->attack();
    return units.empty() ? 0 : sum / static_cast<double>(units.size());
}

/// In the front row, as nearly opposite the actor as can be.
const Combatant& nearest(const Combatants& enemies, const Combatant& actor) {
    // Row outweighs column: an enemy two columns away in row 0 comes before one straight ahead in
    // row 1. On a tie the first in the list wins. The list must not be empty.
    return **std::ranges::min_element(enemies, {}, [&](const Combatant* enemy) {
        return std::pair(enemy->row(), std::abs(enemy->column() - actor.column()));
    });
}

}  // namespace

Field::Field(const Team& attackers, const Team& defenders) {
    // Attackers go first and so get the lower ids, counted from 1.
    enlist(attackers, false);
    enlist(defenders, true);
}

void Field::enlist(const Team& team, bool defends) {
    const auto add = [&](battle::WarriorType type, Fighter fighter) {
        m_units.emplace_back(m_units.size() + 1, type, defends, std::move(fighter));
    };
    std::vector<int> races;
    for (const Fighter& fighter : team.fighters) races.push_back(raceOfUnit(fighter.configid));
    const AttributeTotals bonds = bondBonus(races);

    // A copy, so the bonds do not leak into the team. They have to be added before the unit is
    // built, which fixes its maximum life.
    for (Fighter fighter : team.fighters) {
        for (const AttributeTotal& bond : bonds) addAttribute(fighter.attributes, bond.id, bond.value);
        add(team.isMonsters ? battle::monster : battle::herotp, std::move(fighter));
    }
    // Taken once the fighters are enlisted, so bonds and passive skills are included: attacks of
    // 100 and 200 lend the artifact and the companion 150 each.
    const double attack = averageAttack(living(defends));
    if (const auto& ally = team.artifact) {
        add(battle::weapon, offFieldFighter(*ally, g_tab<TAB_Artifact>(ally->configid)->Skill, attack));
    }
    if (const auto& ally = team.companion) {
        add(battle::hearten, offFieldFighter(*ally, g_tab<TAB_Hearten>(ally->configid)->Skill, attack));
    }
}

Combatants Field::living(bool defenders) {
    Combatants side;
    for (Combatant& unit : m_units) {
        if (unit.defends == defenders && unit.isOnField() && unit.isAlive()) side.push_back(&unit);
    }
    std::ranges::sort(side, {}, &Combatant::position);
    return side;
}

Combatants Field::turnOrder() {
    Combatants order;
    for (Combatant& unit : m_units) {
        if (unit.isAlive()) order.push_back(&unit);
    }
    // False sorts before true, so units off the field act first, then the others from fast to
    // slow. Equal speeds keep the order of enlisting, which favours the attackers.
    std::ranges::stable_sort(order, {},
                             [](const Combatant* unit) { return std::pair(unit->isOnField(), -unit->speed()); });
    return order;
}

Combatants Field::targetsOf(const Combatant& actor, const TAB_Effect& effect, RandomGenerator& random) {
    const EffectAim aim = effect.aim();
    const bool helps = aim == EffectAim::Allies || aim == EffectAim::WeakestAllies;
    // A harmful effect of an attacker compares false with false and gets the defenders; a helpful
    // one compares true with false and gets the attackers.
    Combatants targets = living(helps == actor.defends);
    if (targets.empty()) return targets;

    // Refers to the unit itself, not to its place in the list, so it stays valid while the list is
    // thinned out.
    const Combatant& front = nearest(targets, actor);
    switch (aim) {
        case EffectAim::Front: std::erase_if(targets, [&](auto* unit) { return unit != &front; }); break;
        case EffectAim::FrontRow: std::erase_if(targets, [&](auto* unit) { return unit->row() != front.row(); }); break;
        case EffectAim::Column:
            // The column is that of the nearest enemy, so an empty column opposite the actor does
            // not waste the effect.
            std::erase_if(targets, [&](auto* unit) { return unit->column() != front.column(); });
            break;
        case EffectAim::Random:
            // Shuffles the whole list, so the cut below leaves a random choice without repeats.
            for (int last = std::ssize(targets) - 1; last > 0; --last) {
                std::swap(targets[last], targets[random.between(0, last)]);
            }
            break;
        case EffectAim::WeakestAllies:
            // Sorted by share of life: 40 of 100 comes before 30 of 50. The cast avoids an integer
            // division, which would make every wounded unit 0.
            std::ranges::stable_sort(targets, {},
                                     [](auto* unit) { return static_cast<double>(unit->hp) / unit->maxHp; });
            break;
        case EffectAim::Enemies:
        // Leaves before the cut, so the limit on targets does not apply to a whole side.
        case EffectAim::Allies: return targets;
    }
    // Without the minimum, resize() could lengthen the list with null pointers.
    targets.resize(std::min<size_t>(targets.size(), effect.mostTargets()));
    return targets;
}

// Picks the first fallen in order of enlisting, or null if there is none. The caller has to set
// wasRevived, or the same unit could be revived again.
Combatant* Field::revivable(const Combatant& healer) {
    const auto fallen = std::ranges::find_if(m_units, [&](const Combatant& unit) {
        return unit.defends == healer.defends && !unit.isAlive() && !unit.wasRevived;
    });
    return fallen != m_units.end() ? &*fallen : nullptr;
}

}  // namespace tarn::sim
