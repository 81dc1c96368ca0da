/*
 * Ties the companion tables to each other and to the skill, item and drop tables, so that a ladder
 * or story row names something that exists. One rule needs a lookup through two tables: a ladder
 * row leads to its companion, and the companion's skill group must reach the level that the row
 * allows.
 */
#include "data/tables/CompanionTables.h"

#include "data/LocalData.h"
#include "data/TableDefinition.h"
#include "data/tables/SkillTables.h"

namespace tarn {

TARN_TABLE(TAB_Hearten) {
    table.refers(&TAB_Hearten::Skill, "TAB_HeartenSkill.GroupID");
    table.refers(&TAB_Hearten::HolySeal, "TAB_Item");
}

TARN_TABLE(TAB_HeartenLevel) {
    table.refers(&TAB_HeartenLevel::HeartenID, "TAB_Hearten");
    table.refers(&TAB_HeartenLevel::MaxRefineLv, "TAB_HeartenRefine.Lv");
    table.check([](const TAB_HeartenLevel& row, DataCheck& check) {
        // Without a companion there is no skill group to test, so such a row passes here; the
        // `HeartenID` reference covers that case.
        const auto companion = g_tab<TAB_Hearten>(row.HeartenID);
        check.require(!companion || LocalData::skillModel(companion->Skill, row.MaxSkillLv), row, "MaxSkillLv",
                      "TAB_Skill has no such level");
    });
}

TARN_TABLE(TAB_HeartenRefine) {
    table.refers(&TAB_HeartenRefine::HeartenID, "TAB_Hearten");
}

TARN_TABLE(TAB_HeartenSkill) {
    table.refers(&TAB_HeartenSkill::GroupID, "TAB_Skill.GroupID");
}

TARN_TABLE(TAB_HeartenOpen) {
    table.refers(&TAB_HeartenOpen::FirstCLear, "TAB_Drop.DropID");
    table.refers(&TAB_HeartenOpen::DailyGift, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_HeartenStory) {
    table.refers(&TAB_HeartenStory::StoryGroup, "TAB_HeartenOpen");
}

}  // namespace tarn
