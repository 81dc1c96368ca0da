/*
 * Fills a lineup grid with heroes and works out the race bonds of a side. automaticLineup chooses
 * the heroes and leaves the placing to placeByJob, while positionForJob finds a place for a single
 * hero by its job's own order of positions. activeBonds is the base of both bondBonus and
 * bondEmblem, which take the same list of unit races and so agree on the active groups. Table
 * order matters here: it sets which job is placed first and which bond tier displaces another.
 */
#include "data/rules/Formations.h"

#include <algorithm>
#include <tuple>

#include "data/tables/HeroTables.h"

namespace tarn {
namespace {

constexpr int kReplacingPriority = 2;
/// Emblems from this one on are not combinations of races.
constexpr int kFirstEmblemWithoutCounts = 26;
constexpr std::array<int, kGridPositions> kAscending{1, 2, 3, 4, 5, 6, 7, 8, 9};

std::optional<int> firstEmpty(const TAB_Arrangment& formation, const LineupGrid& grid, std::span<const int> order) {
    for (const int position : order) {
        // The range test has to come before the grid is read, since the orders of positions partly
        // come from a table and index the array directly.
        const bool usable = Band{1, kGridPositions}.contains(position) && formation.u_Point.contains(position);
        if (usable && grid[position - 1] == 0) return position;
    }
    return std::nullopt;
}

int unitsOf(std::span<const int> races, int race) {
    return static_cast<int>(std::ranges::count(races, race));
}

}  // namespace

// Gives nothing when the job has no row, or when each position it lists is taken or outside the
// formation.
std::optional<int> positionForJob(const TAB_Arrangment& formation, const LineupGrid& grid, int job) {
    const auto liking = findRow<TAB_GotoBattle>([&](const auto& row) { return row.HeroType == job; });
    return liking ? firstEmpty(formation, grid, liking->u_Arrange) : std::nullopt;
}

LineupGrid placeByJob(const TAB_Arrangment& formation, std::span<const LineupCandidate> heroes) {
    LineupGrid grid{};
    // The rows' order is the order of placing, so earlier jobs get the lower positions. A job must
    // have one row only, or its heroes would be placed twice. Heroes without a table row, or whose
    // job has no row here, are left out, as are those for whom no position remains.
    for (const TAB_GotoBattle& job : g_tabSrc<TAB_GotoBattle>()) {
        for (const LineupCandidate& hero : heroes) {
            const auto row = g_tab<TAB_Hero>(hero.configid);
            if (!row || row->HeroType != job.HeroType) continue;
            if (const auto position = firstEmpty(formation, grid, kAscending)) grid[*position - 1] = hero.id;
        }
    }
    return grid;
}

LineupGrid automaticLineup(const TAB_Arrangment& formation, std::vector<LineupCandidate> roster) {
    // Equal strength is settled by the higher id, so the result does not depend on the roster's
    // order.
    std::ranges::sort(roster, std::greater(), [](const auto& hero) { return std::tuple(hero.fight, hero.id); });
    std::vector<LineupCandidate> taken;
    for (const LineupCandidate& hero : roster) {
        if (taken.size() == kLineupSize) break;
        // As the strongest come first, the copy of a hero that is kept is its strongest one.
        if (std::ranges::count(taken, hero.configid, &LineupCandidate::configid) == 0) taken.push_back(hero);
    }
    return placeByJob(formation, taken);
}

int raceOfUnit(int configid) {
    if (const auto hero = g_tab<TAB_Hero>(configid)) return hero->HeroRace;
    const auto monster = g_tab<TAB_Monster>(configid);
    return monster ? monster->HeroRace : 0;
}

std::vector<RowRef<TAB_ArrangmentAtt>> activeBonds(std::span<const int> races) {
    // Each need is checked against the whole side on its own, so one unit can count towards
    // several bonds.
    const auto met = [&](const RaceCount& need) { return unitsOf(races, need.race) >= need.count; };
    std::vector<RowRef<TAB_ArrangmentAtt>> bonds;
    for (const TAB_ArrangmentAtt& tier : g_tabSrc<TAB_ArrangmentAtt>()) {
        // A row without a bonus only explains its group, and must not displace the tier that has one.
        if (tier.u_AttAdd.empty() || !std::ranges::all_of(tier.u_RaceGroup, met)) continue;
        // A tier pushes out the earlier one of its group, so tiers of a group must rise in table
        // order. One with the replacing priority clears the whole list: with groups 1 and 2
        // active, such a row of group 7 leaves only 7, though rows after it can still join.
        std::erase_if(bonds, [&](const auto& bond) {
            return tier.Priority == kReplacingPriority || bond->GroupId == tier.GroupId;
        });
        bonds.emplace_back(tier);
    }
    return bonds;
}

AttributeTotals bondBonus(std::span<const int> races) {
    AttributeTotals totals;
    for (const auto& bond : activeBonds(races)) addAttributes(totals, bond->u_AttAdd);
    return totals;
}

BondEmblem bondEmblem(std::span<const int> races) {
    const auto bonds = activeBonds(races);
    const auto match = findRow<TAB_Formation>([&](const TAB_Formation& row) {
        // Active groups are distinct, so equal size plus containment means that both sets are the
        // same, in whatever order the row lists them.
        return row.u_Race.size() == bonds.size() &&
               std::ranges::all_of(bonds, [&](const auto& bond) { return row.u_Race.contains(bond->GroupId); });
    });
    if (!match) return {};

    BondEmblem emblem{.icon = match->Icon, .counts = {}};
    const List<int> groups = match->u_Race;
    if (match->Icon >= kFirstEmblemWithoutCounts || groups.size() > 3) return emblem;
    for (size_t i = 0; i < groups.size(); ++i) {
        // Three groups use fields 0, 2 and 3 and leave field 1 empty; one or two groups fill the
        // fields from 0 on without a gap.
        const size_t field = groups.size() == 3 && i > 0 ? i + 1 : i;
        // Only a group number up to kRaceCount doubles as a race that can be counted; the field of
        // a higher one stays empty.
        if (groups[i] <= kRaceCount) emblem.counts[field] = unitsOf(races, groups[i]);
    }
    return emblem;
}

}  // namespace tarn
