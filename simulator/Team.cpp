/*
 * Turns hero records, monster rows and reinforcement rows into the same Fighter form, so that the
 * battle need not know where a unit came from. Attributes and power are copied from the source and
 * not worked out again, so a hero record has to be up to date before it is passed in.
 */
#include "simulator/Team.h"

#include "data/LocalData.h"
#include "data/tables/SkillTables.h"

namespace tarn::sim {
namespace {

/// From the middle of the grid outwards.
constexpr int kReinforcementPositions[] = {5, 8, 2, 4, 6, 7, 9, 1, 3};

std::vector<int> skillsOf(const hero::Hero& hero) {
    const TAB_Hero& kind = *g_tab<TAB_Hero>(hero.configid());
    // The normal attack goes in first, the place that Fighter::skills promises for it.
    std::vector<int> skills{LocalData::skillModel(kind.NormalAttID, 1)->id};
    for (int slot = 0; slot < hero.fixed_skill_size(); ++slot) {
        const hero::FixeSkill& skill = hero.fixed_skill(slot);
        // Slots are matched by index: entry 0 of the record belongs to u_SkillID[0]. A locked slot
        // therefore has to stay in the record, as refreshSkills leaves it, or the later ones would
        // get the wrong skills.
        if (skill.unlock()) skills.push_back(LocalData::skillModel(kind.u_SkillID[slot], skill.lv())->id);
    }
    for (const int talent : hero.learn_skill()) {
        // Talents are already ids of skill rows and need no lookup by level; 0 is an empty place.
        if (talent != 0) skills.push_back(talent);
    }
    return skills;
}

Fighter fighterOf(const MonsterPlace& place) {
    const TAB_Monster& monster = *g_tab<TAB_Monster>(place.id);
    Fighter fighter{.configid = monster.id,
                    .position = place.position,
                    .level = monster.Level,
                    .star = place.star.value_or(monster.InitialStar),
                    .power = monster.MonsterFightValue,
                    .skills = {monster.NormalAttID}};
    addAttributes(fighter.attributes, monster.u_InitialAttribute);
    fighter.skills.insert(fighter.skills.end(), monster.u_SkillID.begin(), monster.u_SkillID.end());
    return fighter;
}

}  // namespace

Fighter fighterOf(const hero::Hero& hero, int position) {
    Fighter fighter{.configid = static_cast<int>(hero.configid()),
                    .position = position,
                    .level = static_cast<int>(hero.lv()),
                    .star = static_cast<int>(hero.star()),
                    .breaklv = static_cast<int>(hero.breaklv()),
                    .power = hero.fight(),
                    .skills = skillsOf(hero)};
    for (const hero::Attribute& each : hero.attribute()) addAttribute(fighter.attributes, each.id(), each.value());
    return fighter;
}

Team monsterTeam(std::string_view name, List<MonsterPlace> monsters, int formationid) {
    // The id stays 0, and the team has neither artifact nor companion.
    Team team{.name = std::string(name), .isMonsters = true, .formationid = formationid};
    for (const MonsterPlace& place : monsters) team.fighters.push_back(fighterOf(place));
    return team;
}

void reinforce(Team& team, int reinforcementId) {
    const TAB_Reinforcements& row = *g_tab<TAB_Reinforcements>(reinforcementId);
    // With 5 and 8 taken the newcomer stands on 2. If all nine are taken, the loop runs out and
    // the team stays as it was.
    for (const int position : kReinforcementPositions) {
        if (std::ranges::count(team.fighters, position, &Fighter::position) > 0) continue;
        Fighter fighter{.configid = row.Heroid,
                        .position = position,
                        .level = row.Lv,
                        .star = row.StarLv,
                        .breaklv = row.BreakLv,
                        .power = row.Power,
                        .skills = {row.u_SkillID.begin(), row.u_SkillID.end()},
                        .isReinforcement = true};
        addAttributes(fighter.attributes, row.u_Attribute);
        team.fighters.push_back(std::move(fighter));
        // Without this, every free position would be filled.
        return;
    }
}

}  // namespace tarn::sim
