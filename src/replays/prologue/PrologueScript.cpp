/*
 * Turns the prologue's table rows into what the stage can play. The constructor gathers the rows
 * of one battle, fixes the slot order in which the beats' lists are read, and builds the record of
 * both sides. For a beat, prologueTargets compares the lives before it with those it lists, and
 * actionOf wraps the resulting targets in an action that the battle stores. Current lives are not
 * tracked here: the caller has to carry them from beat to beat.
 */
#include "replays/prologue/PrologueScript.h"

#include <algorithm>
#include <map>

#include "base/Error.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/StoryTables.h"

namespace tarn {

// Units at positions 7, 2 and 4 give 2, 4, 7, so entry 1 of a beat's lists belongs to slot 4.
std::vector<int> unitOrder(const std::vector<const TAB_FirstFightHero*>& units) {
    std::vector<int> order;
    for (const TAB_FirstFightHero* unit : units)
        if (!unit->isArtifact()) order.push_back(unit->Position);
    std::ranges::sort(order);
    return order;
}

std::vector<PrologueTarget> prologueTargets(const std::vector<int>& order, const std::vector<int64_t>& lives,
                                            const TAB_FirstFightPlay& beat) {
    const size_t units = order.size();
    // Checked before the loop, which reads all these lists with the one index.
    if (lives.size() != units || beat.u_Hp.size() != units || beat.u_Strike.size() != units ||
        beat.u_BuffId.size() != units || beat.u_BuffShow.size() != units)
        fail("prologue beat {} lists {} lives, {} strikes, {} buff lists and {} buff texts for {} units", beat.id,
             beat.u_Hp.size(), beat.u_Strike.size(), beat.u_BuffId.size(), beat.u_BuffShow.size(), units);
    std::vector<PrologueTarget> targets;
    for (size_t unit = 0; unit < units; ++unit) {
        const auto index = static_cast<int64_t>(unit);
        const int64_t change = beat.u_Hp[index] - lives[unit];
        // A unit at 500 whose entry says 380 becomes a target with -120. One whose life stays the
        // same is no target, and whatever strike, buffs or words the beat lists for it are
        // dropped.
        if (change == 0) continue;
        PrologueTarget target{.position = order[unit], .off_hp = change, .strike = beat.u_Strike[index] == 1};
        target.buffer.assign(beat.u_BuffId[index].begin(), beat.u_BuffId[index].end());
        target.buffshow.assign(beat.u_BuffShow[index].begin(), beat.u_BuffShow[index].end());
        targets.push_back(std::move(target));
    }
    return targets;
}

std::vector<BattleBuff> prologueBuffs(const std::vector<int>& ids) {
    // The kinds in the order they first come; each shows the first of its ids that has an icon.
    std::vector<int> kinds;
    std::map<int, BattleBuff> byKind;
    for (const int id : ids) {
        const auto row = g_tab<TAB_Buffer>(id);
        if (!row) continue;
        // Does nothing when the kind is already there, so `added` is true only at its first id.
        auto [entry, added] = byKind.try_emplace(row->Type);
        if (added) kinds.push_back(row->Type);
        if (entry->second.configid == 0 && row->BuffIcon != 0) entry->second.configid = id;
        // Ids without an icon count as layers too. If ids 11, 12 and 13 are of kinds 5, 2 and 5
        // and only 11 lacks an icon, kind 5 comes first, shown as 13 with two layers, and then
        // kind 2 with one.
        ++entry->second.layers;
    }
    std::vector<BattleBuff> buffs;
    for (const int kind : kinds)
        if (byKind[kind].configid != 0) buffs.push_back(byKind[kind]);
    return buffs;
}

PrologueBattle::PrologueBattle(int battleId) : m_battleId(battleId), m_record(std::make_shared<BattleRecord>()) {
    // Pointers to the table's rows are kept, not copies, so the rows must stay in place as long as
    // the battle is used.
    for (const TAB_FirstFightHero& unit : g_tabSrc<TAB_FirstFightHero>())
        if (unit.BattleId == battleId) m_units.push_back(&unit);
    for (const TAB_FirstFightPlay& beat : g_tabSrc<TAB_FirstFightPlay>())
        if (beat.Battle_id == battleId) m_beats.push_back(&beat);
    if (m_units.empty() || m_beats.empty()) fail("the prologue has no battle {}", battleId);
    m_order = unitOrder(m_units);

    m_record->goundid = 1001;
    for (const TAB_FirstFightHero* unit : m_units) {
        // An artifact has no slot on the field, so its side is told by its special position and
        // not by the slot test.
        const bool own = unit->isArtifact() ? unit->Position == TAB_FirstFightHero::kOwnArtifact
                                            : !isDefenderPosition(unit->Position);
        // A unit is a monster, or a hero at its first stars.
        const auto hero = g_tab<TAB_Hero>(unit->ConfigId);
        // An id found in both tables counts as a monster. When this is false the hero's row
        // exists, which the star below relies on.
        const bool monster = !hero || g_tab<TAB_Monster>(unit->ConfigId);
        // An artifact at position P gets id 1000 + P and field position 0, while a unit's id is
        // its slot. Units not marked Isinit are entered as reinforcements.
        Warrior warrior{.id = unit->isArtifact() ? kArtifactWarriorBase + unit->Position : unit->Position,
                        .wtype = unit->isArtifact() ? WarriorType::Artifact
                                 : monster          ? WarriorType::Monster
                                                    : WarriorType::Hero,
                        .configid = unit->ConfigId,
                        .position = unit->isArtifact() ? 0 : unit->Position,
                        .level = unit->HeroLv,
                        .curr_hp = unit->HeroHp,
                        .max_hp = unit->HeroHp,
                        .star = monster ? 0 : hero->InitialStar,
                        .reinforcement = !unit->isArtifact() && !unit->Isinit};
        (own ? m_record->atk : m_record->def).warrior.push_back(warrior);
    }
    m_record->atk.etype = 1;
    m_record->def.etype = 1;
}

int PrologueBattle::lastRound() const {
    // The constructor refuses a battle without beats, so there is a last one. It is the last in
    // table order, not a search for the highest round.
    return m_beats.back()->Round;
}

const BattleAction& PrologueBattle::actionOf(size_t beat, const std::vector<PrologueTarget>& targets) {
    // An index past the last beat throws.
    const TAB_FirstFightPlay& row = *m_beats.at(beat);
    // The caster's id follows the same rule as the warrior ids in the constructor, so that it
    // names a warrior of the record.
    auto action = std::make_unique<BattleAction>(
        BattleAction{.atype = ActionType::Skill,
                     .configid = row.Effect_id,
                     .fireindex = 1,
                     .skillid = row.Skill_id,
                     .costerid = row.Position == TAB_FirstFightHero::kOwnArtifact ||
                                         row.Position == TAB_FirstFightHero::kEnemyArtifact
                                     ? kArtifactWarriorBase + row.Position
                                     : row.Position,
                     .position = row.Position});
    for (const PrologueTarget& target : targets) {
        BattleTarget hit{.id = target.position, .position = target.position, .off_hp = target.off_hp};
        if (target.strike) hit.flag.push_back({.flag = HitFlagKind::Strike});
        hit.buffer = prologueBuffs(target.buffer);
        // The target holds only a position, so its full life is looked up among the battle's
        // units; it is the same HeroHp that the record gives as max_hp.
        for (const TAB_FirstFightHero* unit : m_units)
            if (unit->Position == target.position && !unit->isArtifact()) hit.max_hp = unit->HeroHp;
        action->target.push_back(std::move(hit));
    }
    // Each action has its own heap allocation, so references returned earlier stay valid when the
    // vector grows. A repeated call for the same beat adds another action.
    m_actions.push_back(std::move(action));
    return *m_actions.back();
}

}  // namespace tarn
