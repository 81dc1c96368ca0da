// The units of both sides, in which order they act and whom an effect reaches.
#pragma once

#include <deque>
#include <vector>

#include "base/Random.h"
#include "simulator/Combatant.h"

namespace tarn::sim {

using Combatants = std::vector<Combatant*>;

class Field {
public:
    Field(const Team& attackers, const Team& defenders);

    /// By id, from 1.
    std::deque<Combatant>& units() { return m_units; }
    Combatant& unit(uint32_t id) { return m_units.at(id - 1); }
    /// Those on one side's grid, by position.
    Combatants living(bool defenders);
    bool isDecided() { return living(false).empty() || living(true).empty(); }

    /// Artifacts and companions, then the living from the fastest down.
    Combatants turnOrder();
    Combatants targetsOf(const Combatant& actor, const TAB_Effect& effect, RandomGenerator& random);
    /// A fallen ally that has not been brought back before; null when there is none.
    Combatant* revivable(const Combatant& healer);

private:
    void enlist(const Team& team, bool defends);

    std::deque<Combatant> m_units;
};

}  // namespace tarn::sim
