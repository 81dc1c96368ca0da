#include "data/tables/AdventureTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Adventure) {
    table.refers(&TAB_Adventure::u_ItemShow, "TAB_Item");
}

TARN_TABLE(TAB_AdventureMission) {
    table.refers(&TAB_AdventureMission::Reward, "TAB_Drop.DropID");
    table.refers(&TAB_AdventureMission::u_SpeedUp, &SpeedUpStep::item, "TAB_Item");
    table.check([](const TAB_AdventureMission& row, DataCheck& check) {
        check.require(row.Quality >= 0 && row.Quality <= 5, row, "Quality", "expected 0 to 5");
        check.require(!row.u_NeedStar.empty(), row, "u_NeedStar", "needs a star");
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
        check.require(row.id == 10000 + int64_t{100} * row.Type + row.Difficulty - 1, row, "Difficulty",
                      "the row id must be 10000 + 100 * Type + Difficulty - 1");
        check.require(row.Difficulty == 1 || g_tab<TAB_Instance>(row.id - 1), row, "Difficulty",
                      "the difficulty before it is missing");
    });
}

}  // namespace tarn
