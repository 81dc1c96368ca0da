/*
 * Links the guild boss and guild war tables to their formations, drops and items, and fixes the
 * shape of the lists that are read by place. Drops are named by the `DropID` column of TAB_Drop.
 * Tables with plain values only have an empty body.
 */
#include "data/tables/GuildBattleTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_GuildLevel) {
    table.refers(&TAB_GuildLevel::Formationid, "TAB_Arrangment");
    table.refers(&TAB_GuildLevel::u_Drop, "TAB_Drop.DropID");
    table.refers(&TAB_GuildLevel::u_RewardDrop, &RankDrop::drop, "TAB_Drop.DropID");
    table.check([](const TAB_GuildLevel& row, DataCheck& check) {
        check.require(!row.u_Monster.empty(), row, "u_Monster", "needs the boss");
    });
}

TARN_TABLE(TAB_GuildWarAtk) {
    table.refers(&TAB_GuildWarAtk::u_WinDorpid, "TAB_Drop.DropID");
    table.refers(&TAB_GuildWarAtk::LoseDorpid, "TAB_Drop.DropID");
    table.refers(&TAB_GuildWarAtk::AbWinDorpid, "TAB_Drop.DropID");
    table.refers(&TAB_GuildWarAtk::AbLoseDorpid, "TAB_Drop.DropID");
    table.check([](const TAB_GuildWarAtk& row, DataCheck& check) {
        // The stars taken, 1 to 3, choose the entry: a shorter list would leave a win without a
        // drop, and a fourth entry would match no star.
        check.require(row.u_WinDorpid.size() == 3, row, "u_WinDorpid", "expected a drop for each of three stars");
        check.require(row.u_WinRecord.size() == 3, row, "u_WinRecord", "expected three difficulties");
    });
}

TARN_TABLE(TAB_GuildWarAdv) {}

TARN_TABLE(TAB_GuildWarRank) {
    table.refers(&TAB_GuildWarRank::DropId, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_GuildWarShop) {}

TARN_TABLE(TAB_GuildWarGoods) {
    table.refers(&TAB_GuildWarGoods::ItemID, "TAB_Item");
}

}  // namespace tarn
