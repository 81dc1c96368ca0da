/*
 * Finds the rows of a companion's ladders and adds up the attributes that they give.
 * `addCompanionAttributes` brings the parts together: the level's own attributes, the share earned
 * by its experience, the refine levels and the seals. All of them add to the caller's totals and
 * never clear them, so several companions can be summed into one.
 */
#include "data/rules/Companions.h"

#include <cmath>

#include "data/PairIndex.h"
#include "data/tables/ItemTables.h"

namespace tarn {
namespace {

using Levels = PairIndex<TAB_HeartenLevel, &TAB_HeartenLevel::HeartenID, &TAB_HeartenLevel::Lv>;
using RefineLevels = PairIndex<TAB_HeartenRefine, &TAB_HeartenRefine::HeartenID, &TAB_HeartenRefine::Lv>;

}  // namespace

RowRef<TAB_HeartenLevel> companionLevelRow(int companionId, int level) {
    return Levels::find(companionId, level);
}

RowRef<TAB_HeartenRefine> companionRefineRow(int companionId, int refineLevel) {
    return RefineLevels::find(companionId, refineLevel);
}

RowRef<TAB_HeartenSkill> companionSkillRow(int companionId, int skillLevel) {
    // Skill rows are keyed by a group that the companion's row names, not by her id.
    const int group = g_tab<TAB_Hearten>(companionId)->Skill;
    return findRow<TAB_HeartenSkill>([&](const auto& row) { return row.GroupID == group && row.Level == skillLevel; });
}

CompanionStanding fullyRaisedCompanion(int companionId) {
    // The last row of the line is taken as the top level, and it supplies the caps of the other
    // lines too. The companion must have at least one level row.
    const TAB_HeartenLevel& top = *Levels::line(companionId).back();
    return {companionId, top.Lv, top.Exp, top.MaxSkillLv, top.MaxRefineLv, top.MaxSealNumber};
}

void addDateGains(AttributeTotals& totals, const TAB_HeartenLevel& level, int64_t exp) {
    // A level that asks for no experience has nothing to share out, and would divide by zero
    // below.
    if (level.Exp <= 0) return;
    for (const auto [id, value] : level.u_GrowUpAttribute) {
        // The product is formed in floating point before the division: 30 of 100 experience on a
        // value of 25 earns 7.5, which is added as 7.
        addAttribute(totals, id, std::floor(static_cast<double>(exp) * value / level.Exp));
    }
}

void addRefineGains(AttributeTotals& totals, int companionId, int refineLevel) {
    for (const auto& row : RefineLevels::line(companionId)) {
        // A refine row may carry no attribute, so the optional is tested before it is read.
        if (row->Lv <= refineLevel && row->u_Attribute)
            addAttribute(totals, row->u_Attribute->id, row->u_Attribute->value);
    }
}

void addCompanionAttributes(AttributeTotals& totals, const CompanionStanding& companion) {
    const TAB_HeartenLevel& level = *companionLevelRow(companion.configid, companion.lv);
    addAttributes(totals, level.u_Attribute);
    // Where the level has `u_Material`, her own experience counts; without it the level's gains
    // count in full, whatever `exp` says.
    addDateGains(totals, level, level.u_Material ? companion.exp : level.Exp);
    addRefineGains(totals, companion.configid, companion.refinelv);
    const TAB_Item& seal = *g_tab<TAB_Item>(g_tab<TAB_Hearten>(companion.configid)->HolySeal);
    addAttributes(totals, seal.u_AttributeID, companion.sealcount);
}

}  // namespace tarn
