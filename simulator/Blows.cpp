/*
 * Works out what one effect does between two units: a blow, a healing or a resisted control.
 * Nothing here changes a unit; the caller applies the result. Chance comes from the generator that
 * is passed in, so the number and order of draws are part of the behaviour: a repeatable battle
 * changes if they do.
 */
#include "simulator/Blows.h"

#include <cmath>

#include "data/rules/Artifacts.h"
#include "data/rules/Attributes.h"
#include "data/rules/Formations.h"

namespace tarn::sim {
namespace {

// Ids in TAB_Attribute.
constexpr int kPhysicalBonus = 14;
constexpr int kMagicBonus = 15;
constexpr int kPhysicalWard = 16;
constexpr int kMagicWard = 17;
constexpr int kCritResistance = 103;
constexpr int kDodge = 104;
constexpr int kControl = 107;
constexpr int kControlResistance = 108;
constexpr int kDamageBonus = 109;
constexpr int kDamageWard = 110;
constexpr int kHealingGiven = 111;
constexpr int kHealingTaken = 112;

constexpr double kBaseMissChance = 0.06;
constexpr double kBaseCritChance = 0.15;
constexpr double kBaseResistChance = 0.4;
constexpr double kSpread = 0.05;
constexpr double kLeastDamageFactor = 0.2;
/// What a point of defence weighs against a level's `DefendCoeff`.
constexpr double kDefenceWeight = 100;
constexpr int kRatioOfLife = 4;
constexpr int kTrueDamage = 0;

// An amount of 100 becomes 95 to 105. The result is at least 1, even for an amount of 0.
int64_t spread(double amount, RandomGenerator& random) {
    return std::max<int64_t>(1, std::llround(amount * random.real(1 - kSpread, 1 + kSpread)));
}

/// All zeros unless the actor's race counters the target's.
TAB_RaceRestraint advantageOver(const Combatant& actor, const Combatant& target) {
    const auto row = g_tab<TAB_RaceRestraint>(raceOfUnit(actor.fighter.configid));
    return row && row->Restraint == raceOfUnit(target.fighter.configid) ? *row : TAB_RaceRestraint{};
}

/// The share of a blow that the target's defence lets through.
double penetration(const Combatant& actor, const Combatant& target) {
    // A level beyond the table uses its last row.
    const int level = std::clamp(actor.fighter.level, 1, g_tab<TAB_Defense>().count());
    const auto coefficient = static_cast<double>(g_tab<TAB_Defense>(level)->DefendCoeff);
    // With a coefficient of 1000, a defence of 10 halves the blow: 1000 / (1000 + 100 * 10). No
    // defence lets all of it through.
    return coefficient / (coefficient + kDefenceWeight * target.defence());
}

// The first skill gives only the level by which the artifact's own row is found, so the skill list
// must not be empty.
int64_t artifactDamage(const Combatant& artifact) {
    const int skillLevel = g_tab<TAB_Skill>(artifact.fighter.skills.front())->Level;
    return artifactSkillRow(artifact.fighter.configid, skillLevel)->SkillHurt;
}

}  // namespace

// A ratio of 15000 on an attack of 200 gives 300. Life means the maximum, so wounds do not weaken
// the effect.
double strengthOf(const Combatant& actor, const TAB_Effect& effect) {
    const double base = effect.ParamType == kRatioOfLife ? static_cast<double>(actor.maxHp) : actor.attack();
    return base * effect.ParamRatio / kWholeRatio;
}

Blow rollBlow(const Combatant& actor, const Combatant& target, const TAB_Effect& effect, RandomGenerator& random) {
    // Returns before any draw: an artifact's blow cannot miss or be critical, and ignores defence
    // and wards.
    if (actor.type == battle::weapon) return {.damage = artifactDamage(actor)};

    const TAB_RaceRestraint advantage = advantageOver(actor, target);
    // Only the part of the hit rate above 1 counts: 1.2 adds 0.2, while 0.9 costs nothing.
    const double accuracy = std::max(0.0, actor.rate(attribute::kHit) - 1) + advantage.Hit / kWholeRatio;
    if (random.chance(kBaseMissChance + target.rate(kDodge) - accuracy)) return {.missed = true};

    const bool critical =
        random.chance(kBaseCritChance + actor.rate(attribute::kCritRate) - target.rate(kCritResistance));
    const bool isMagic = effect.Type == EffectType::Magic;
    // Bonuses and wards are summed before they are applied: +0.2 and -0.3 make a factor of 0.9,
    // not 0.84.
    const double bonus = advantage.Hurt / kWholeRatio + actor.rate(kDamageBonus) - target.rate(kDamageWard) +
                         actor.rate(isMagic ? kMagicBonus : kPhysicalBonus) -
                         target.rate(isMagic ? kMagicWard : kPhysicalWard);
    // The floor keeps piled-up wards from cancelling a blow or turning it negative.
    double damage = strengthOf(actor, effect) * std::max(1 + bonus, kLeastDamageFactor);
    // True damage passes by defence only; the bonuses and wards above still count, and so does a
    // critical hit.
    if (effect.HurtType != kTrueDamage) damage *= penetration(actor, target);
    if (critical) damage *= actor.critFactor();
    return {.critical = critical, .damage = spread(damage, random)};
}

int64_t rollHealing(const Combatant& actor, const Combatant& target, const TAB_Effect& effect,
                    RandomGenerator& random) {
    // The two rates add up: 0.1 given and 0.2 taken heal 1.3 times the strength.
    return spread(strengthOf(actor, effect) * (1 + actor.rate(kHealingGiven) + target.rate(kHealingTaken)), random);
}

// A resistance of 0.2 against a control of 0.1 gives a chance of 0.4 + 0.2 - 0.1 = 0.5.
bool resistsControl(const Combatant& actor, const Combatant& target, RandomGenerator& random) {
    return random.chance(kBaseResistChance + target.rate(kControlResistance) - actor.rate(kControl));
}

}  // namespace tarn::sim
