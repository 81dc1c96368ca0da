/*
 * Declares the references and checks for the hub, the temple, dispatch missions and daily
 * dungeons. Plain id columns are declared as references; rules that join several columns, or reach
 * into nested lists, are written as checks on a row.
 */
#include "data/tables/AdventureTables.h"

#include "data/TableDefinition.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/BattleTables.h"
#include "data/tables/SkillTables.h"

namespace tarn {

TARN_TABLE(TAB_Adventure) {
    table.refers(&TAB_Adventure::u_ItemShow, "TAB_Item");
}

TARN_TABLE(TAB_Temple) {
    table.refers(&TAB_Temple::GetTitle, "TAB_RoleTitle");
    table.refers(&TAB_Temple::Formationid, "TAB_Arrangment");
    table.check([](const TAB_Temple& row, DataCheck& check) {
        // `guardianModel` gives 0 for an empty first list, so one test covers both a missing
        // figure and a zero id.
        check.require(row.u_Show.size() == 3 && row.guardianModel() != 0, row, "u_Show",
                      "needs the guardian's figure, its active skills and its passive ones");
        // Starts at 1 because list 0 holds the figure's model id, which is no skill.
        for (size_t which = 1; which < row.u_Show.size(); ++which) {
            for (const int skill : row.u_Show[which]) check.requireRow<TAB_Skill>(skill, "a guardian's skill");
        }
    });
}

TARN_TABLE(TAB_AdventureMission) {
    table.refers(&TAB_AdventureMission::Reward, "TAB_Drop.DropID");
    // The reference follows the `item` of each step in the list, not the list itself.
    table.refers(&TAB_AdventureMission::u_SpeedUp, &SpeedUpStep::item, "TAB_Item");
    table.check([](const TAB_AdventureMission& row, DataCheck& check) {
        check.require(row.Quality >= 0 && row.Quality <= 5, row, "Quality", "expected 0 to 5");
        check.require(!row.u_NeedStar.empty(), row, "u_NeedStar", "needs a star");
        // Three races make four hero slots, as `heroSlots` adds one.
        check.require(row.u_NeedRace.size() <= 3, row, "u_NeedRace", "the screen has room for three races");
        check.require(row.LastTime > 0, row, "LastTime", "must be above 0");
        check.require(!row.u_SpeedUp.empty(), row, "u_SpeedUp", "needs a price");
    });
}

TARN_TABLE(TAB_Instance) {
    table.refers(&TAB_Instance::Formationid, "TAB_Arrangment");
    table.refers(&TAB_Instance::ResDrop, "TAB_Drop.DropID");
    table.refers(&TAB_Instance::FightGround, "TAB_FightGround");
    table.check([](const TAB_Instance& row, DataCheck& check) {
        check.require(row.Type >= 1 && row.Type <= 5, row, "Type", "expected 1 to 5");
        // Type 2 at difficulty 3 must have id 10000 + 200 + 3 - 1 = 10202. The sum is done in 64
        // bits, so a wildly wrong `Type` can't overflow it.
        check.require(row.id == 10000 + int64_t{100} * row.Type + row.Difficulty - 1, row, "Difficulty",
                      "the row id must be 10000 + 100 * Type + Difficulty - 1");
        // The id rule puts the difficulty before at `id` - 1: row 10202 needs 10201. Difficulty 1
        // is exempt, having none before it.
        check.require(row.Difficulty == 1 || g_tab<TAB_Instance>(row.id - 1), row, "Difficulty",
                      "the difficulty before it is missing");
    });
}

}  // namespace tarn
