/*
 * Ranks the units of a battle by damage or healing. Both public functions filter the notes into a
 * list of contributions, which rank() sorts and gives percentages. lastOfTheBest() relies on that
 * order, so it may run only afterwards.
 */
#include "battle/results/BattleStatistics.h"

#include <algorithm>

#include "battle/playback/BattleRecord.h"

namespace tarn {
namespace {

/// Sorts them, keeping the order of equals, and gives each its share.
void rank(std::vector<Contribution>& units) {
    std::ranges::stable_sort(units, std::greater(), &Contribution::value);
    double total = 0;
    for (const Contribution& each : units) total += static_cast<double>(each.value);
    if (total <= 0) return;
    // With values 60, 60 and 30 the total is 150, and the shares are 40, 40 and 20.
    for (Contribution& each : units) each.percent = static_cast<double>(each.value) * 100 / total;
}

/// Of a ranking that is not empty.
Contribution& lastOfTheBest(std::vector<Contribution>& ranking) {
    // Units equal to the first stand together at the front: for 60, 60 and 30 the count is 2, so
    // index 1 is taken.
    return ranking[std::ranges::count(ranking, ranking.front().value, &Contribution::value) - 1];
}

}  // namespace

std::vector<Contribution> rankUnits(std::span<const battle::NoteItem> notes, StatisticsSide side, Metric metric) {
    std::vector<Contribution> units;
    for (const battle::NoteItem& note : notes) {
        // Position 9 is left and 10 is right. Position 0 also falls to the left, whereas
        // mostValuableUnit() leaves it out.
        if ((note.position() > kLastAttackerPosition) != (side == StatisticsSide::Right)) continue;
        units.push_back({.unit = note, .value = metric == Metric::Damage ? note.hurt() : note.cure()});
    }
    rank(units);
    if (!units.empty() && units.front().value > 0) lastOfTheBest(units).isBest = true;
    return units;
}

std::optional<Contribution> mostValuableUnit(std::span<const battle::NoteItem> notes) {
    std::vector<Contribution> units;
    for (const battle::NoteItem& note : notes) {
        if (note.position() == 0 || note.position() > kLastAttackerPosition) continue;
        units.push_back({.unit = note, .value = note.hurt()});
    }
    if (units.empty()) return std::nullopt;
    rank(units);
    return lastOfTheBest(units);
}

}  // namespace tarn
