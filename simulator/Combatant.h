// A unit while it fights: its hit points, buffs and cooldowns.
#pragma once

#include <vector>

#include "data/tables/SkillTables.h"
#include "proto/battle.pb.h"
#include "simulator/Team.h"

namespace tarn::sim {

/// Rates and ratios are given per this.
inline constexpr double kWholeRatio = 10000;

struct ActiveBuff {
    uint64_t id = 0;
    const TAB_Buffer* row = nullptr;
    const TAB_Effect* effect = nullptr;  ///< what it does while it lasts
    uint32_t giverId = 0;
    int layers = 1;
    int turnsLeft = 0;
    /// The damage or healing of a round, or what is left of a shield.
    int64_t amount = 0;
};

class Combatant {
public:
    /// `fighter.attributes` hold all its bonuses but those of its passive skills.
    Combatant(uint32_t id, battle::WarriorType type, bool defends, Fighter fighter);

    bool isOnField() const { return fighter.position != 0; }
    bool isAlive() const { return hp > 0; }
    /// 1 to 18, or 0 off the field.
    int position() const;
    int row() const { return (fighter.position - 1) / 3; }
    int column() const { return (fighter.position - 1) % 3; }

    double attack() const;
    double defence() const;
    double speed() const;
    double critFactor() const;
    /// An attribute that is a percentage, as a fraction.
    double rate(int attributeId) const;
    bool isUnder(EffectType kind) const;

    /// The strongest skill that is ready, which then cools down.
    const TAB_Skill& takeSkill(int round);
    /// For the rest of the battle.
    void strengthen(const TAB_Effect& effect) { m_lasting.push_back(&effect); }
    /// One that it has already is renewed; damage over time also stacks.
    void addBuff(const ActiveBuff& buff);
    /// Ages the buffs that it had when its turn began: those up to that id.
    void endTurn(uint64_t lastBuffId);
    /// Returns what its shields absorbed.
    int64_t absorb(int64_t damage);
    void changeHp(int64_t change);

    void describe(battle::WarriorInfo& state) const;
    /// Who it is, and its buffs as they are now.
    void describe(battle::Target& target) const;
    void describe(battle::NoteItem& note) const;

    const uint32_t id;
    const battle::WarriorType type;
    const bool defends;
    const Fighter fighter;
    int64_t maxHp = 0;
    int64_t hp = 0;
    std::vector<ActiveBuff> buffs;
    bool wasRevived = false;
    int64_t damageDealt = 0;
    int64_t healingDone = 0;

private:
    struct ActiveSkill {
        const TAB_Skill* row;
        int readyInRound;
    };

    double attribute(int attributeId) const;
    double basic(int attributeId, EffectType kind) const;
    /// The sum of the ratios of that kind, lasting ones and buffs alike.
    double shift(EffectType kind) const;

    std::vector<ActiveSkill> m_skills;
    std::vector<const TAB_Effect*> m_lasting;
};

}  // namespace tarn::sim
