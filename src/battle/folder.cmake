# The battle screen and its modes, lineups, records, the stage, results (docs/battle.md, lineup.md, battle-records.md, stage.md).
