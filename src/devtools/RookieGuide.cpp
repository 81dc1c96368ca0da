/*
 * Declares the references and value checks of the two guide tables, and flattens the stage table
 * into rows ready for display, joined with the player's marks.
 */
#include "devtools/RookieGuide.h"

#include "base/ClaimFlags.h"
#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_RookieGuide) {
    table.refers(&TAB_RookieGuide::NextID, "TAB_RookieGuide");
}

TARN_TABLE(TAB_RookieGuidLv) {
    table.refers(&TAB_RookieGuidLv::toJumpId, "TAB_RookieGuide");
    table.refers(&TAB_RookieGuidLv::toOverId, "TAB_RookieGuide");
    table.check([](const TAB_RookieGuidLv& row, DataCheck& check) {
        const RookieTrigger kind = row.u_Trigger.kind;
        // The kind is a number in the data, so it can hold a value outside the enum; such a row is
        // reported under its column.
        check.require(kind == RookieTrigger::PlayerLevel || kind == RookieTrigger::StageReached, row, "u_Trigger",
                      "expected kind 1 (a player level) or 2 (a stage reached)");
    });
}

std::vector<RookieStage> rookieStages(std::optional<uint32_t> marks) {
    std::vector<RookieStage> stages;
    int stage = 0;
    for (const TAB_RookieGuidLv& row : g_tabSrc<TAB_RookieGuidLv>()) {
        ++stage;
        // Stages count from 1 by row position, not by id. With marks 5 (binary 101), stages 1 and
        // 3 are done and stage 2 is not.
        stages.push_back({.name = std::string(row.s_Name) + ":",
                          .done = marks && g_isFinishByIndex(*marks, stage),
                          .trigger = row.u_Trigger.kind == RookieTrigger::StageReached ? "关卡:" : "等级:",
                          .value = row.u_Trigger.value});
    }
    return stages;
}

}  // namespace tarn
