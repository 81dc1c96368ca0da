// The maze's rules apart from its screens: what a touch of a cell does, which hero fights once the chosen one has
// fallen, the kill goal shown, the raid's checks, the skipped fights and what a collected cell says.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/rules/Maze.h"
#include "island/maze/MazeCache.h"

namespace tarn {

/// What a touch of a cell does, as its last build decided.
enum class MazeTouch {
    Nothing,
    Fogged,  ///< toast 1467
    Quiz,
    Chest,
    Key,
    MysteryShop,
    Divination,
    Boss,
    WayDown,
};

struct MazeCellState {
    MazeCellView view = MazeCellView::Nothing;
    MazeTouch touch = MazeTouch::Nothing;
    MazeEvent event = MazeEvent::Empty;
    int parm = 0;             ///< the event's parameter
    std::optional<int> boss;  ///< 1 to 5 on a boss cell
    bool showsIcon = false;   ///< the event's picture
    bool collects = false;    ///< by itself, 1.5 s after it is drawn

    bool operator==(const MazeCellState&) const = default;
};

/// Cell `cell` (1 to 25) of the layer as the model holds it.
MazeCellState mazeCellState(const MazeData& maze, int cell);

/// The boss numbers defeated, in the order of the opened cells.
std::vector<int> defeatedBosses(std::span<const int> openedCells);

/// The bosses that an exorcism may strike, in their order: the outer ones alive, and the centre once it alone stands.
std::vector<int> livingBosses(std::span<const int> openedCells);

/// When the chosen hero has fallen: the living hero of the most power; none when all have fallen or it lives.
std::optional<uint64_t> nextFighter(const MazeData& maze);

/// The kill goal on the screen: the next one's kills, whether its reward waits, and the kills the model may keep.
struct KillGoal {
    bool allClaimed = false;
    bool claimable = false;
    int64_t needed = 0;     ///< the kills of the next goal, or of the last one once all are claimed
    int64_t mostKills = 0;  ///< the last goal's kills: a count above it is lowered to it
};
KillGoal killGoal(int64_t kills, int64_t claimed);

/// Why a raid is refused, or nothing when it may be asked for.
std::optional<int> raidRefusal(int64_t raidsLeft, int bossesAlive);

/// "生命+1.5%": a buff's line with the value of its repeats added up, a hundredth of it where the attribute counts in
/// ten-thousandths.
std::string mazeBuffText(int buffId, int64_t total);

/// Whether the fight set-up offers to skip playback, from the layer that the tables name.
bool offersFightSkip(int maxlayer, int curlayer);

/// After a skipped fight: whether the set-up asks for the maze again and closes, or stays for another fight.
bool skippedFightsEnd(bool won, int64_t heroHealthLeft, int fightsCounted);

}  // namespace tarn
