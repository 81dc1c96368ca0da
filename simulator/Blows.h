// How hard a unit hits and heals, and what chance has to say in it.
#pragma once

#include "base/Random.h"
#include "simulator/Combatant.h"

namespace tarn::sim {

struct Blow {
    bool missed = false;
    bool critical = false;
    int64_t damage = 0;  ///< before shields
};

/// The effect's ratio of the actor's attack or life.
double strengthOf(const Combatant& actor, const TAB_Effect& effect);

Blow rollBlow(const Combatant& actor, const Combatant& target, const TAB_Effect& effect, RandomGenerator& random);
int64_t rollHealing(const Combatant& actor, const Combatant& target, const TAB_Effect& effect, RandomGenerator& random);
/// Whether the target shakes off a stun or a silence.
bool resistsControl(const Combatant& actor, const Combatant& target, RandomGenerator& random);

}  // namespace tarn::sim
