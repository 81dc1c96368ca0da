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

RowRef<TAB_HallowsLevel> hallowLevelRow(int race, int level);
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
