/*
 * Checks the tutorial steps and the short guides after stages. Script cells are run through
 * `parseGuideStatement`, so a command that it cannot read is reported with the data instead of
 * when the step is played.
 */
#include "data/tables/GuideTables.h"

#include "data/TableDefinition.h"
#include "data/rules/ScreenCommand.h"

namespace tarn {

TARN_TABLE(TAB_Guide) {
    table.refers(&TAB_Guide::u_Jump, &GuideFallback::step, "TAB_Guide");
    table.check([](const TAB_Guide& row, DataCheck& check) {
        const auto understood = [](const std::optional<GuideStatement>& cell) {
            // Both script cells are optional, so an absent one passes.
            return !cell || parseGuideStatement(cell->pattern, cell->screen);
        };
        constexpr std::string_view notACommand = "not a command that opens or closes a screen";
        check.require(understood(row.u_InitialScript), row, "u_InitialScript", notACommand);
        check.require(understood(row.u_Other), row, "u_Other", notACommand);
        check.require(!row.u_Factor.empty(), row, "u_Factor", "needs a player level");
        // A reward list whose first entry is empty counts as no reward. A rewarded step 7 must
        // have `JumpId` 8; other steps may jump elsewhere.
        const bool rewarded = !row.u_Reward.empty() && !row.u_Reward[0].empty();
        check.require(!rewarded || row.JumpId == row.id + 1, row, "JumpId",
                      "a step with a reward must lead to the next id");
    });
}

TARN_TABLE(TAB_GuideLevel) {
    table.refers(&TAB_GuideLevel::u_Factor, "TAB_Level");
    table.check([](const TAB_GuideLevel& row, DataCheck& check) {
        check.require(!row.u_Factor.empty(), row, "u_Factor", "needs a stage");
    });
}

}  // namespace tarn
