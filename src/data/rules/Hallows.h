// The rows of a hallow's two ladders, the attributes that it has earned, and what a reset returns.
#pragma once

#include "data/rules/Totals.h"
#include "data/tables/SacristyTables.h"

namespace tarn {

struct HallowStanding {
    int race = 0;
    int lv = 1;
    int64_t exp = 0;
    int advlv = 0;
    int starlv = 0;
};

inline constexpr int kHallowStepsPerAdvance = 5;

RowRef<TAB_HallowsLevel> hallowLevelRow(int race, int level);
/// Where the state stands in its race's block of rows, from 1: five steps to each advancement level.
constexpr int hallowStepPosition(int advance, int star) {
    return advance * kHallowStepsPerAdvance + star + 1;
}
/// The race's row at that position, in key order; empty past the last.
RowRef<TAB_HallowsAdv> hallowStepAt(int race, int position);
RowRef<TAB_HallowsAdv> hallowStepRow(int race, int advance, int star);

/// The share of the level's experience that is gathered; 1 at the top.
double hallowLevelProgress(const HallowStanding& hallow);
/// Adds the level's attributes and what its experience has earned, not rounded.
void addHallowLevelGains(AttributeTotals& totals, const HallowStanding& hallow);
/// The steps reached, from the beginning of advancement level `fromAdvance` on.
AttributeTotals hallowStepGains(const HallowStanding& hallow, int fromAdvance = 0);
/// Both lines together.
AttributeTotals hallowAttributes(const HallowStanding& hallow);
/// The costs of the advancement moves made so far.
std::vector<ItemCount> hallowResetRefund(const HallowStanding& hallow);

}  // namespace tarn
