/*
 * Declares the references and checks for battle grounds, formations and race bonds. Both tables of
 * grid positions share one range test.
 */
#include "data/tables/BattleTables.h"

#include <algorithm>

#include "data/TableDefinition.h"

namespace tarn {
namespace {

bool onTheGrid(List<int> positions) {
    // An empty list passes, so a caller that needs a certain number of positions must test the
    // count itself.
    return std::ranges::all_of(positions, [](int position) { return Band{1, kGridPositions}.contains(position); });
}

}  // namespace

TARN_TABLE(TAB_FightGround) {
    table.refers(&TAB_FightGround::BalanceEffect, "TAB_Effect");
}

TARN_TABLE(TAB_RaceRestraint) {}

TARN_TABLE(TAB_Defense) {}

TARN_TABLE(TAB_ExtraAttributes) {}

TARN_TABLE(TAB_Arrangment) {
    table.check([](const TAB_Arrangment& row, DataCheck& check) {
        // The count is tested apart from the range: 1, 2, 3, 4 is on the grid but one position
        // short.
        check.require(row.u_Point.count() == kLineupSize && onTheGrid(row.u_Point), row, "u_Point",
                      "expected five positions from 1 to 9");
    });
}

TARN_TABLE(TAB_GotoBattle) {
    table.check([](const TAB_GotoBattle& row, DataCheck& check) {
        check.require(onTheGrid(row.u_Arrange), row, "u_Arrange", "expected positions from 1 to 9");
    });
}

TARN_TABLE(TAB_ArrangmentAtt) {}

TARN_TABLE(TAB_Formation) {
    // Bonds are named by `GroupId`, which the tiers of one bond share, and not by the id of a
    // tier.
    table.refers(&TAB_Formation::u_Race, "TAB_ArrangmentAtt.GroupId");
}

}  // namespace tarn
