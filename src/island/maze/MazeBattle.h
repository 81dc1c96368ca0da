// A boss fight of the maze, from the fight reply to its result. The maze is asked for again whatever the outcome. On
// the battle screen the result shows only while the maze is open; one that ends in the background shows its victory
// or defeat.
#pragma once

#include "battle/BattleMode.h"
#include "proto/maze.pb.h"

namespace tarn {

class MazeMode final : public BattleMode {
public:
    explicit MazeMode(int boss) : m_boss(boss) {}

    FightType type() const override { return FightType::Maze; }
    /// The chosen maze hero alone, in the middle of the first formation.
    std::optional<Lineup> lineupOfRecord() const override;
    void showResult(const Battle& battle, BattleEnding ending) override;

    int boss() const { return m_boss; }

private:
    int m_boss;  ///< 1 to 5; the centre boss's fall has a toast of its own
};

/// The player's choice to skip the playback of boss fights, kept on the device ("true" or "false").
bool mazeSkipsPlayback();
void setMazeSkipsPlayback(bool skips);

/// Plays the battle of a successful fight reply against boss `boss`.
void playMazeBattle(int boss, const maze::MSG_MAZE_SELECTPOS_RESP& reply);

}  // namespace tarn
