/*
 * Declares how the chapter, stage and online-gift tables link to other tables and which conditions
 * their rows must meet. Links go to `refers` by column and target. Conditions that look across
 * rows or tables are lambdas given to `check`, which read other rows with `g_tab` and report
 * through `DataCheck`.
 */
#include "data/tables/CampaignTables.h"

#include "data/TableDefinition.h"
#include "data/tables/BattleTables.h"

namespace tarn {

TARN_TABLE(TAB_Chapter) {
    table.check([](const TAB_Chapter& row, DataCheck& check) {
        check.require(row.u_MonsterShow.size() >= 3, row, "u_MonsterShow", "needs at least three entries");
        for (const int id : row.u_MonsterShow) {
            check.require(g_tab<TAB_Hero>(id) || g_tab<TAB_Monster>(id), row, "u_MonsterShow", "is no hero or monster");
        }
    });
}

TARN_TABLE(TAB_Level) {
    table.refers(&TAB_Level::Formationid, "TAB_Arrangment");
    table.refers(&TAB_Level::ChapterId, "TAB_Chapter");
    table.refers(&TAB_Level::FightGround, "TAB_FightGround");
    table.refers(&TAB_Level::ReinforcementId, "TAB_Reinforcements");
    table.refers(&TAB_Level::u_ShowClearReward, "TAB_Item");
    table.refers(&TAB_Level::u_ShowDrop, "TAB_Item");
    for (const auto drop :
         {&TAB_Level::FirstClearReward, &TAB_Level::HangUpReward, &TAB_Level::HangUpReward2, &TAB_Level::ExtraDropid}) {
        table.refers(drop, "TAB_Drop.DropID");
    }
    table.check([](const TAB_Level& row, DataCheck& check) {
        // Stages form a chain by id: row 5 asks for row 4, and so on down to row 0, which asks for
        // none.
        if (row.id > 0) check.requireRow<TAB_Level>(row.id - 1, "the stage after it");
        check.require(row.id == 0 || !row.u_Monster.empty(), row, "u_Monster", "a stage needs an enemy");
        for (const MonsterPlace& enemy : row.u_Monster) {
            check.require(Band{1, kGridPositions}.contains(enemy.position), row, "u_Monster", "positions are 1 to 9");
        }
    });
}

TARN_TABLE(TAB_HangupTime) {
    table.check([](const TAB_HangupTime& row, DataCheck& check) {
        // Id 1 passes without a predecessor. Id 3 needs row 2 and a `Time` no smaller than that
        // row's; equal times pass.
        const auto before = g_tab<TAB_HangupTime>(row.id - 1);
        check.require(row.id == 1 || (before && before->Time <= row.Time), row, "Time", "must ascend with dense ids");
    });
}

}  // namespace tarn
