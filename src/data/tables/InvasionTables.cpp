/*
 * Holds the data rules of the invasion tables: `refers` ties a column to another table, and a
 * `check` lambda tests one row and reports through DataCheck. Rivals and caves are keyed by a
 * cell's config id, so their checks look up that same id in TAB_ConquerRegister. Drops are matched
 * on the DropID column, because one drop spans several rows of TAB_Drop.
 */
#include "data/tables/InvasionTables.h"

#include "data/TableDefinition.h"

namespace tarn {

namespace {

constexpr std::string_view kCellPicture = "the picture of an invasion cell";

}  // namespace

TARN_TABLE(TAB_ConquerRegister) {}

TARN_TABLE(TAB_ConquerMap) {
    table.check([](const TAB_ConquerMap& row, DataCheck& check) {
        check.require(row.u_Content.size() == 19, row, "u_Content", "needs the 19 cells of a road");
    });
}

TARN_TABLE(TAB_ConquerReward) {
    table.refers(&TAB_ConquerReward::Dropid, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_ConquerEmploy) {
    table.refers(&TAB_ConquerEmploy::u_Employ, "TAB_Hero");
}

TARN_TABLE(TAB_ConquerChallenger) {
    table.refers(&TAB_ConquerChallenger::Dropid, "TAB_Drop.DropID");
    table.refers(&TAB_ConquerChallenger::u_DropSkill, "TAB_ConquerSkill");
    table.check([](const TAB_ConquerChallenger& row, DataCheck& check) {
        // Looks up the row's own id, not a separate column: a rival with id 12 needs a register
        // row 12.
        check.requireRow<TAB_ConquerRegister>(row.id, kCellPicture);
    });
}

TARN_TABLE(TAB_ConquerCave) {
    table.refers(&TAB_ConquerCave::Dropid, "TAB_Drop.DropID");
    table.check([](const TAB_ConquerCave& row, DataCheck& check) {
        check.requireRow<TAB_ConquerRegister>(row.id, kCellPicture);
    });
}

TARN_TABLE(TAB_ConquerCaveMonster) {
    table.check([](const TAB_ConquerCaveMonster& row, DataCheck& check) {
        // The boss is the first entry, so an empty list would leave the cave without one.
        check.require(!row.u_Monster.empty(), row, "u_Monster", "needs the boss");
    });
}

TARN_TABLE(TAB_ConquerSkill) {
    table.refers(&TAB_ConquerSkill::SkillId, "TAB_Skill");
    table.check([](const TAB_ConquerSkill& row, DataCheck& check) {
        check.require(row.SkillId == row.id, row, "SkillId", "must equal the row id");
        check.require(row.Quality >= 2 && row.Quality <= 4, row, "Quality", "expected 2 to 4");
    });
}

}  // namespace tarn
