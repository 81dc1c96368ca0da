/*
 * Looks up the rows of a hallow's level and step ladders and sums what its standing has earned or
 * paid. Level gains come from the single row of the current level, whereas step gains add up the
 * rows passed on the way. hallowAttributes joins the two, and hallowResetRefund walks the same
 * steps for their costs.
 */
#include "data/rules/Hallows.h"

#include <compare>
#include <utility>

#include "data/PairIndex.h"

namespace tarn {
namespace {

using Levels = PairIndex<TAB_HallowsLevel, &TAB_HallowsLevel::Race, &TAB_HallowsLevel::Lv>;

// Advancement decides first and star only within the same advancement: (1, 4) lies before (2, 0).
// Race is not compared, so callers must filter by it.
std::strong_ordering compare(const TAB_HallowsAdv& step, const HallowStanding& hallow) {
    return std::pair(step.Adv, step.Star) <=> std::pair(hallow.advlv, hallow.starlv);
}

}  // namespace

RowRef<TAB_HallowsLevel> hallowLevelRow(int race, int level) {
    return Levels::find(race, level);
}

RowRef<TAB_HallowsAdv> hallowStepRow(int race, int advance, int star) {
    return findRow<TAB_HallowsAdv>(
        [&](const auto& row) { return row.Race == race && row.Adv == advance && row.Star == star; });
}

RowRef<TAB_HallowsAdv> hallowStepAt(int race, int position) {
    int reached = 0;
    return findRow<TAB_HallowsAdv>([&](const auto& row) { return row.Race == race && ++reached == position; });
}

double hallowLevelProgress(const HallowStanding& hallow) {
    // The level row must exist, as it is read without a check. A MaxExp of 0 counts as full;
    // otherwise 30 of 120 gives 0.25.
    const int full = hallowLevelRow(hallow.race, hallow.lv)->MaxExp;
    return full > 0 ? static_cast<double>(hallow.exp) / full : 1;
}

void addHallowLevelGains(AttributeTotals& totals, const HallowStanding& hallow) {
    const TAB_HallowsLevel& level = *hallowLevelRow(hallow.race, hallow.lv);
    // Experience attributes are scaled by the progress within the level, while the level's own
    // count in full.
    addAttributes(totals, level.u_ExpAtt, hallowLevelProgress(hallow));
    addAttributes(totals, level.u_Attribute);
}

AttributeTotals hallowStepGains(const HallowStanding& hallow, int fromAdvance) {
    AttributeTotals totals;
    for (const TAB_HallowsAdv& step : g_tabSrc<TAB_HallowsAdv>()) {
        // The step that the hallow stands on is included. At (2, 1) with `fromAdvance` 1, the sum
        // runs from (1, 0) to (2, 1).
        if (step.Race == hallow.race && step.Adv >= fromAdvance && std::is_lteq(compare(step, hallow))) {
            addAttributes(totals, step.u_Attribute);
        }
    }
    return totals;
}

AttributeTotals hallowAttributes(const HallowStanding& hallow) {
    AttributeTotals totals = hallowStepGains(hallow);
    addHallowLevelGains(totals, hallow);
    return totals;
}

std::vector<ItemCount> hallowResetRefund(const HallowStanding& hallow) {
    std::vector<ItemCount> items;
    for (const TAB_HallowsAdv& step : g_tabSrc<TAB_HallowsAdv>()) {
        // A step's cost pays for the move away from it, so the current step is left out: its move
        // has not been made. At (0, 0) nothing comes back.
        if (step.Race == hallow.race && std::is_lt(compare(step, hallow))) addItems(items, step.u_Cost);
    }
    return items;
}

}  // namespace tarn
