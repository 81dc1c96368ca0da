/*
 * Sets the links and row conditions for equipment and rune recipes, set bonuses, slot souls and
 * rune recasts. Many conditions fix the length of a list cell, because readers such as
 * `TAB_RuneComp::cost` and `result` take entry 0 and ignore the rest. Two tables also give their
 * row id a meaning that is tested here.
 */
#include "data/tables/ForgeTables.h"

#include "data/TableDefinition.h"
#include "data/tables/ItemTables.h"

namespace tarn {

TARN_TABLE(TAB_EquipComp) {
    table.refers(&TAB_EquipComp::NeeditemId, "TAB_Item");
    table.check([](const TAB_EquipComp& row, DataCheck& check) {
        const auto result = g_tab<TAB_Item>(row.id);
        check.require(result && result->ButtonType == ItemTab::Equipment, row, "NeeditemId",
                      "the row's id is no equipment");
        // `makeable` divides by this number and answers 0 when it is not positive, so such a
        // recipe could never be made.
        check.require(row.NeedNum > 0, row, "NeedNum", "needs at least one piece");
        check.require(row.u_Consume.size() == 1, row, "u_Consume", "expected one entry");
    });
}

TARN_TABLE(TAB_EquipSuitet) {
    // The cell is a list of structs, so the second member pointer picks the field that holds the
    // attribute id.
    table.refers(&TAB_EquipSuitet::u_Suite, &SetBonus::attribute, "TAB_Attribute");
    table.check([](const TAB_EquipSuitet& row, DataCheck& check) {
        // Quality 5 with star 2 must stand in row 502.
        check.require(row.id == row.Quality * 100 + row.Star, row, "Star", "the row id must be Quality * 100 + Star");
        check.require(row.u_Suite.size() == 3, row, "u_Suite", "expected three entries");
    });
}

TARN_TABLE(TAB_ForgeOpen) {
    table.check([](const TAB_ForgeOpen& row, DataCheck& check) {
        check.require(row.u_Cost.size() == 1, row, "u_Cost", "expected one entry");
    });
}

TARN_TABLE(TAB_ForgeLevel) {}

TARN_TABLE(TAB_RuneComp) {
    table.refers(&TAB_RuneComp::Itemid, "TAB_Item");
    table.check([](const TAB_RuneComp& row, DataCheck& check) {
        check.require(row.NeedNum >= 2 && row.NeedNum <= 5, row, "NeedNum", "expected 2 to 5");
        check.require(row.u_Consume.size() == 1, row, "u_Consume", "expected one entry");
        check.require(row.u_Success.size() == 1, row, "u_Success", "expected one entry");
        // Counted per 10000, so 2500 is a chance of 25%. A recipe that can never succeed is
        // refused; 10000 always succeeds.
        check.require(row.Probability > 0 && row.Probability <= 10000, row, "Probability", "expected 1 to 10000");
    });
}

TARN_TABLE(TAB_RuneRecast) {
    table.refers(&TAB_RuneRecast::u_Chose1, "TAB_Skill");
    table.check([](const TAB_RuneRecast& row, DataCheck& check) {
        check.require(!row.u_Normal.empty() && row.u_Normal.size() <= 2, row, "u_Normal", "expected 1 or 2 entries");
        check.require(row.u_Luck.size() <= 3, row, "u_Luck", "expected at most 3 entries");
        // Qualities 1 to 3 pass with any `NeedTime`.
        check.require(row.id < 4 || row.NeedTime > 0, row, "NeedTime", "a pick needs a count from quality 4");
    });
}

}  // namespace tarn
