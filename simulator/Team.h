// One side as it enters a battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rules/Totals.h"
#include "data/tables/HeroTables.h"
#include "proto/hero.pb.h"

namespace tarn::sim {

struct Fighter {
    int configid = 0;  ///< a hero's or a monster's
    int position = 0;  ///< in its own side's grid, 1 to 9
    int level = 1;
    int star = 1;
    int breaklv = 0;
    int64_t power = 0;
    AttributeTotals attributes;
    std::vector<int> skills;  ///< in TAB_Skill, the normal attack first
    bool isReinforcement = false;
};

/// An artifact or a companion.
struct Ally {
    int configid = 0;
    int level = 1;
    int skillLevel = 1;
};

struct Team {
    uint32_t id = 0;
    std::string name;
    bool isMonsters = false;
    int formationid = 1;
    std::vector<Fighter> fighters;
    std::optional<Ally> artifact;
    std::optional<Ally> companion;
};

Fighter fighterOf(const hero::Hero& hero, int position);
Team monsterTeam(std::string_view name, List<MonsterPlace> monsters, int formationid);
/// Puts the hero of that row of TAB_Reinforcements on a free position, if there is one.
void reinforce(Team& team, int reinforcementId);

}  // namespace tarn::sim
