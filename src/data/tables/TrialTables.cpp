/*
 * Registers the tables of the tower, the endless trial, extreme training and the myth beasts, and
 * checks how their rows hang together. Tower floors and endless levels are each compared with the
 * row whose id comes just before, so a whole chain is proved link by link. The endless trial's
 * buff choice is held to one fixed row that has to exist.
 */
#include "data/tables/TrialTables.h"

#include "data/TableDefinition.h"

namespace tarn {

namespace {

// The checks on TAB_EndlessChose run on the rows it has, so an empty table would pass them; this
// rule is what demands the row.
const DataRule kBuffChoiceExists([](DataCheck& check) {
    check.requireRow<TAB_EndlessChose>(TAB_EndlessChose::kRow, "the endless trial's buff choice");
});

}  // namespace

TARN_TABLE(TAB_ClimbTower) {
    table.refers(&TAB_ClimbTower::Formationid, "TAB_Arrangment");
    table.refers(&TAB_ClimbTower::FirstDrop, "TAB_Drop.DropID");
    table.refers(&TAB_ClimbTower::ResDrop, "TAB_Drop.DropID");
    table.check([](const TAB_ClimbTower& row, DataCheck& check) {
        // Floor 1 has nothing below it; floor 5 asks for 4, which asks for 3, and so on down.
        if (row.id > 1) check.requireRow<TAB_ClimbTower>(row.id - 1, "floors without a gap");
    });
}

TARN_TABLE(TAB_EndlessChose) {
    table.refers(&TAB_EndlessChose::u_Skillid, "TAB_Skill");
    table.check([](const TAB_EndlessChose& row, DataCheck& check) {
        check.require(row.ChoseCd > 0, row, "ChoseCd", "must be above 0");
        // With eight skills ChoseNum may be 1 to 8; an empty u_Skillid leaves no value that
        // passes.
        check.require(row.ChoseNum > 0 && row.ChoseNum <= row.u_Skillid.count(), row, "ChoseNum",
                      "expected 1 to the number of skills");
    });
}

TARN_TABLE(TAB_EndlessLevel) {
    table.refers(&TAB_EndlessLevel::Type, "TAB_EndlessReward");
    table.refers(&TAB_EndlessLevel::Formationid, "TAB_Arrangment");
    table.refers(&TAB_EndlessLevel::EveryDayReward, "TAB_Drop.DropID");
    table.check([](const TAB_EndlessLevel& row, DataCheck& check) {
        const auto before = g_tab<TAB_EndlessLevel>(row.id - 1);
        check.require(row.Level == (before && before->Type == row.Type ? before->Level + 1 : 1), row, "Level",
                      "the levels of a line follow each other, numbered from 1");
    });
}

TARN_TABLE(TAB_EndlessReward) {
    // The second pointer reaches into each band for its drop id, the one field there that names a
    // row.
    table.refers(&TAB_EndlessReward::u_RewardDrop, &RankDrop::drop, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_ExtremeTraining) {
    table.refers(&TAB_ExtremeTraining::u_ShowMonster, "TAB_Monster");
    table.refers(&TAB_ExtremeTraining::Formationid, "TAB_Arrangment");
    table.refers(&TAB_ExtremeTraining::u_ResDrop, "TAB_Drop.DropID");
    table.check([](const TAB_ExtremeTraining& row, DataCheck& check) {
        check.require(row.u_Monster.size() == 3, row, "u_Monster", "expected three lineups");
        check.require(row.u_ShowMonster.size() == 3, row, "u_ShowMonster", "expected three bosses");
    });
}

TARN_TABLE(TAB_MythBoss) {
    table.refers(&TAB_MythBoss::u_AdviseHero, "TAB_Hero");
    table.check([](const TAB_MythBoss& row, DataCheck& check) {
        check.require(row.Difficulty >= 1 && row.Difficulty <= 3, row, "Difficulty", "expected 1 to 3");
    });
}

}  // namespace tarn
