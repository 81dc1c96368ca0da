// The rows of a support companion's ladders, and the attributes that she has earned on them.
#pragma once

#include "data/rules/Totals.h"
#include "data/tables/CompanionTables.h"

namespace tarn {

/// Where a companion stands on her four lines.
struct CompanionStanding {
    int configid = 0;
    int lv = 1;
    int64_t exp = 0;
    int skilllv = 1;
    int refinelv = 0;
    int sealcount = 0;
};

RowRef<TAB_HeartenLevel> companionLevelRow(int companionId, int level);
RowRef<TAB_HeartenRefine> companionRefineRow(int companionId, int refineLevel);
RowRef<TAB_HeartenSkill> companionSkillRow(int companionId, int skillLevel);
/// At the top of every line.
CompanionStanding fullyRaisedCompanion(int companionId);

/// Adds what `exp` of a level's experience earns, each attribute rounded down.
void addDateGains(AttributeTotals& totals, const TAB_HeartenLevel& level, int64_t exp);
/// Adds the refine levels from 1 up to `refineLevel`.
void addRefineGains(AttributeTotals& totals, int companionId, int refineLevel);
/// Adds all that she has earned: her level, its experience, refining and seals.
void addCompanionAttributes(AttributeTotals& totals, const CompanionStanding& companion);

}  // namespace tarn
