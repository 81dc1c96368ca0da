/*
 * Ties the island, chaos and boss tables to the items, heroes, skills, formations and drops that
 * they name. Conditions that need more than a lookup are lambdas run on one row: the weekday rule
 * of a realm and the presence of a boss.
 */
#include "data/tables/IslandTables.h"

#include <algorithm>

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Island) {
    table.refers(&TAB_Island::u_ItemShow, "TAB_Item");
}

TARN_TABLE(TAB_ChaosType) {
    table.refers(&TAB_ChaosType::Heroid, "TAB_Hero");
    table.refers(&TAB_ChaosType::u_ShowSkillid, "TAB_Skill");
    table.check([](const TAB_ChaosType& row, DataCheck& check) {
        const auto isWorkday = [](int day) { return day >= 1 && day <= 5; };
        // Days 6 and 7 are not counted, so a realm may add them freely. The list 1, 6, 7 gives a
        // count of 1 and passes; 1, 2 gives 2 and fails, as does 6, 7 with 0.
        check.require(std::count_if(row.u_Day.begin(), row.u_Day.end(), isWorkday) == 1, row, "u_Day",
                      "needs exactly one day from 1 to 5");
    });
}

TARN_TABLE(TAB_ChaosLevel) {
    // Despite its name, this column holds the id of a realm, not one of the hero races.
    table.refers(&TAB_ChaosLevel::Race, "TAB_ChaosType");
    table.refers(&TAB_ChaosLevel::Formationid, "TAB_Arrangment");
    table.refers(&TAB_ChaosLevel::FightGround, "TAB_FightGround");
    table.refers(&TAB_ChaosLevel::DropId, "TAB_Drop.DropID");
    table.refers(&TAB_ChaosLevel::DropId2, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_ChaosReward) {
    table.refers(&TAB_ChaosReward::DropId, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_BossLevel) {
    table.refers(&TAB_BossLevel::Formationid, "TAB_Arrangment");
    table.refers(&TAB_BossLevel::u_ShowSkill, "TAB_Skill");
    table.refers(&TAB_BossLevel::KoiReward, "TAB_Drop.DropID");
    table.refers(&TAB_BossLevel::EveryReward, "TAB_Drop.DropID");
    // The drop sits inside each RankDrop of the list, so a second member pointer selects it.
    table.refers(&TAB_BossLevel::u_EndReward, &RankDrop::drop, "TAB_Drop.DropID");
    table.check([](const TAB_BossLevel& row, DataCheck& check) {
        check.require(!row.u_Monster.empty(), row, "u_Monster", "needs the boss");
    });
}

TARN_TABLE(TAB_BossLevelReward) {
    table.refers(&TAB_BossLevelReward::Reward, "TAB_Drop.DropID");
}

}  // namespace tarn
