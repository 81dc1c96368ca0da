/*
 * Checks a copied battle record against the game tables and against itself. The constructor of
 * Inspection does all the work: it collects the units of both sides, then walks the rounds and
 * compares casters and targets with what it collected. Each finding goes through note(), and
 * faults() turns the notes into lines.
 */
#include "battle/playback/RecordFaults.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "battle/playback/BattleRecord.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/CompanionTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"

namespace tarn {
namespace {

bool hasRow(const Warrior& warrior) {
    switch (warrior.wtype) {
        case WarriorType::Hero:
        // A hero or a monster passes with a row in either table.
        case WarriorType::Monster: return g_tab<TAB_Hero>(warrior.configid) || g_tab<TAB_Monster>(warrior.configid);
        case WarriorType::Artifact: return static_cast<bool>(g_tab<TAB_Artifact>(warrior.configid));
        case WarriorType::Companion: return static_cast<bool>(g_tab<TAB_Hearten>(warrior.configid));
        case WarriorType::Unknown: break;
    }
    return false;
}

class Inspection {
public:
    explicit Inspection(const BattleRecord& record) {
        if (record.round.empty()) note("no rounds", "at all");
        // The sides must come before the rounds: casters and targets are looked up in the sets
        // filled here, and with empty sets they would all be reported as unknown.
        for (const BattleSide* side : {&record.atk, &record.def}) {
            for (const Warrior& warrior : side->warrior) {
                inspect(warrior);
                m_unitIds.insert(warrior.id);
                m_positions.insert(warrior.position);
            }
        }
        for (const BattleRound& round : record.round) inspect(round);
    }

    std::vector<std::string> faults() const {
        std::vector<std::string> lines;
        for (const auto& [fault, place] : m_firstPlaces) lines.push_back(fmt::format("{} {}", fault, place));
        return lines;
    }

private:
    void inspect(const Warrior& warrior) {
        if (!hasRow(warrior)) note("unknown unit", "{}", warrior.configid);
        if (warrior.wtype != WarriorType::Hero && warrior.wtype != WarriorType::Monster) return;
        if (!isOnField(warrior.position)) note("unit off the field", "at position {}", warrior.position);
        if (warrior.max_hp <= 0) note("no maximum of hit points", "at position {}", warrior.position);
    }

    void inspect(const BattleRound& round) {
        for (const Warrior& warrior : round.warrior) inspect(warrior);
        std::set<int> steps;
        for (const BattleAction& action : round.action) {
            if (!action.isPlayed()) continue;
            steps.insert(action.fireindex);
            inspect(action);
        }
        // A set drops repeats, so the steps run from 1 without a gap exactly when the smallest is
        // 1 and the largest equals their count. Steps 1, 2 and 4 have a largest of 4 but a count
        // of 3.
        if (!steps.empty() && (*steps.begin() != 1 || *steps.rbegin() != std::ssize(steps))) {
            note("a gap in the fire indexes", "of round {}", round.round);
        }
    }

    void inspect(const BattleAction& action) {
        if (!g_tab<TAB_Effect>(action.configid)) note("unknown effect", "{}", action.configid);
        if (!m_unitIds.contains(action.costerid)) note("unknown caster", "{}", action.costerid);
        for (const BattleTarget& target : action.target) {
            // A side's artifacts and companions put position 0 into m_positions, so the field
            // check is needed as well.
            if (!isOnField(target.position) || !m_positions.contains(target.position)) {
                note("unknown target", "at position {}", target.position);
            }
        }
    }

    template <class... Args>
    void note(std::string_view fault, fmt::format_string<Args...> place, Args&&... args) {
        // try_emplace leaves an existing entry alone, which keeps the first place. The keys are
        // views, so `fault` must outlive the map, as string literals do.
        m_firstPlaces.try_emplace(fault, fmt::format(place, std::forward<Args>(args)...));
    }

    std::set<int64_t> m_unitIds;
    std::set<int> m_positions;
    std::map<std::string_view, std::string> m_firstPlaces;
};

}  // namespace

std::vector<std::string> faultsOf(const BattleRecord& record) {
    return Inspection(record).faults();
}

}  // namespace tarn
