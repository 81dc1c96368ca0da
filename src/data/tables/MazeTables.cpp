/*
 * Checks the maze's layouts and the tables behind its events. Most columns are plain references,
 * but a layout cell needs checkCell, because its id, place, event type, parameter and Auto flag
 * depend on each other. The boss positions and the cell count come from the maze rules, so the
 * data has to agree with the code there.
 */
#include "data/tables/MazeTables.h"

#include "data/TableDefinition.h"
#include "data/rules/Maze.h"

namespace tarn {

namespace {

void checkCell(const TAB_LabyrinthMould& row, DataCheck& check) {
    // Place 7 of layout 2 must have the id (2 - 1) * 25 + 7 = 32. The 64-bit 1 widens the whole
    // calculation, so a huge Mould in bad data cannot overflow an int.
    check.require(row.id == (row.Mould - int64_t{1}) * kMazeCells + row.Place, row, "Place",
                  "the row id must be (Mould - 1) * 25 + Place");
    check.require(row.EventType >= MazeEvent::Empty && row.EventType <= MazeEvent::Boss, row, "EventType",
                  "an event type from 0 to 11");
    // Comparing two booleans checks both directions: a boss on an ordinary cell fails, and so does
    // a boss cell with another event.
    check.require((row.EventType == MazeEvent::Boss) == mazeBossAt(row.Place).has_value(), row, "EventType",
                  "bosses stand on cells 7, 9, 13, 17 and 19, and nothing else does");
    // The range test relies on the numeric order of MazeEvent; an event placed between Loot and
    // MerchantSummon would count as automatic too.
    const bool needsNoChoice = row.EventType == MazeEvent::Empty ||
                               (row.EventType >= MazeEvent::Loot && row.EventType <= MazeEvent::MerchantSummon);
    check.require(row.Auto == needsNoChoice, row, "Auto", "must be 1 for event types 0 and 3 to 7, else 0");

    constexpr std::string_view kNeededFor = "a cell of TAB_LabyrinthMould";
    // The target table of EventParam depends on the event type, so a fixed `refers` on the column
    // cannot express it.
    if (row.EventType == MazeEvent::Quiz) check.requireRow<TAB_LabyrinthProblem>(row.EventParam, kNeededFor);
    if (row.EventType == MazeEvent::Chest) check.requireRow<TAB_LabyrinthTreasure>(row.EventParam, kNeededFor);
    if (row.EventType == MazeEvent::Buff) check.requireRow<TAB_LabyrinthBuff>(row.EventParam, kNeededFor);
}

}  // namespace

TARN_TABLE(TAB_LabyrinthMap) {
    // Matches the Mould column instead of the row id, since a layout is spread over one row per
    // cell.
    table.refers(&TAB_LabyrinthMap::u_Mould, "TAB_LabyrinthMould.Mould");
    table.refers(&TAB_LabyrinthMap::u_Monster, "TAB_Monster");
    table.refers(&TAB_LabyrinthMap::Dropid, "TAB_Drop.DropID");
    table.check([](const TAB_LabyrinthMap& row, DataCheck& check) {
        check.require(row.u_Monster.size() == kMazeBossCells.size(), row, "u_Monster", "expected five bosses");
    });
}

TARN_TABLE(TAB_LabyrinthMould) {
    table.check(checkCell);
}

TARN_TABLE(TAB_LabyrinthMonster) {
    table.check([](const TAB_LabyrinthMonster& row, DataCheck& check) {
        for (const int boss : row.u_Monster) {
            check.require(boss >= 1 && boss <= kMazeCentreBoss, row, "u_Monster", "expected boss numbers, 1 to 5");
        }
    });
}

TARN_TABLE(TAB_LabyrinthBuff) {}

TARN_TABLE(TAB_LabyrinthProblem) {
    table.refers(&TAB_LabyrinthProblem::Dropid1, "TAB_Drop.DropID");
    table.refers(&TAB_LabyrinthProblem::Dropid2, "TAB_Drop.DropID");
    table.check([](const TAB_LabyrinthProblem& row, DataCheck& check) {
        check.require(row.correct >= 1 && row.correct <= 3, row, "correct", "expected 1 to 3");
    });
}

TARN_TABLE(TAB_LabyrinthTreasure) {
    table.refers(&TAB_LabyrinthTreasure::Dropid, "TAB_Drop.DropID");
}

TARN_TABLE(TAB_LabyrinthDivine) {}

TARN_TABLE(TAB_LabyrinthGoal) {
    table.refers(&TAB_LabyrinthGoal::Dropid, "TAB_Drop.DropID");
}

}  // namespace tarn
