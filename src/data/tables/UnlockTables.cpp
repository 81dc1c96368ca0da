/*
 * Registers the tables of sources, unlocks and buttons, and checks that commands parse, that
 * buttons are found and not doubled, and that reward ids fit their claim word.
 */
#include "data/tables/UnlockTables.h"

#include "data/TableDefinition.h"
#include "data/rules/ScreenCommand.h"

namespace tarn {

TARN_TABLE(TAB_Source) {
    table.refers(&TAB_Source::NeedLevel, "TAB_Level");
    table.check([](const TAB_Source& row, DataCheck& check) {
        // An empty command passes; any other text has to parse.
        const bool understood = row.s_OpenInter.empty() || parseScreenCommand(row.s_OpenInter);
        check.require(understood, row, "s_OpenInter", "not a command that opens or closes a screen");
        // Place and name must both match, so a button of that name elsewhere than on the home bar
        // doesn't count.
        const auto tab = findRow<TAB_OpenShow>([&](const TAB_OpenShow& button) {
            return button.Type == ButtonPlace::HomeBar && button.s_BtnName == row.s_Belong;
        });
        // Rows without WhetherClose pass whatever s_Belong holds.
        check.require(!row.WhetherClose || tab, row, "s_Belong", "not a button of the home bar");
    });
}

TARN_TABLE(TAB_OpenFunction) {
    table.refers(&TAB_OpenFunction::LevelNum, "TAB_Level");
}

TARN_TABLE(TAB_OpenShow) {
    table.check([](const TAB_OpenShow& row, DataCheck& check) {
        check.require(!row.u_OpenParms.empty(), row, "u_OpenParms", "needs a player level");
        // A button is one door: of two rows on it, the later would silently take the earlier's place.
        const auto earlier = findRow<TAB_OpenShow>([&](const TAB_OpenShow& other) {
            // Looking only at lower ids keeps a row from matching itself and reports a clash once
            // for the later row: if rows 4 and 9 share a name, 9 is reported. Rows with an empty
            // name may repeat.
            return other.id < row.id && !row.s_BtnName.empty() && other.s_BtnName == row.s_BtnName;
        });
        // The message reads the earlier row's id, so it can be built only once such a row is
        // found; hence the condition outside and a plain false inside.
        if (earlier) check.require(false, row, "s_BtnName", fmt::format("row {} has this button already", earlier->id));
    });
}

TARN_TABLE(TAB_OpenSystem) {
    table.refers(&TAB_OpenSystem::SoureId, "TAB_Source");
    table.refers(&TAB_OpenSystem::OpenReward, "TAB_Drop.DropID");
    table.check([](const TAB_OpenSystem& row, DataCheck& check) {
        check.require(row.id >= 1 && row.id <= 32, row, "id", "a claim word holds rewards 1 to 32");
    });
}

}  // namespace tarn
