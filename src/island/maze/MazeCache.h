// The illusion maze as the server last told it: the layer the player stands on, its layout, which of its 25 cells are
// open, how much health its five bosses have left, the heroes taken into the maze, the counters of the period, the
// merchants' goods and the buffs gained. Every maze-open reply replaces all of it; the screens keep cell numbers and
// hero ids, never references into it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cache/Cache.h"
#include "proto/maze.pb.h"

namespace tarn {

/// A hero taken into the maze.
struct MazeHero {
    uint64_t id = 0;
    int configid = 0;
    int lv = 0;
    int64_t power = 0;
    int star = 0;
    int position = 0;  ///< 0 when the server leaves it out
    std::vector<uint32_t> skillid;
    /// The second entry is the health left, per 10000 of the full; the others are the server's.
    std::vector<int64_t> value;
    std::vector<int64_t> value2;

    int64_t health() const { return value.at(1); }
    bool fallen() const { return health() <= 0; }
};

/// A boss of the layer; `number` 1 to 5 (not a cell).
struct MazeBoss {
    int number = 0;
    int64_t maxhp = 0;
    int64_t curhp = 0;  ///< per 10000 of the full
};

/// The run's counters.
struct MazeCounters {
    int64_t hppotion = 0;
    int64_t exorcism = 0;
    int64_t summon = 0;
    int64_t killnum = 0;
    int64_t rewardindex = 0;  ///< kill goals claimed
    int64_t keynum = 0;
    int64_t usehppotion = 0;
    int64_t useexorcism = 0;

    static MazeCounters of(const maze::InterfaceData& info);
};

struct MazeData {
    int curlayer = 0;
    int maxlayer = 0;
    int mould = 0;  ///< the layout of the layer's cells
    int64_t resettime = 0;
    uint64_t selecthero = 0;  ///< 0 for none
    int64_t autonum = 0;      ///< raids used this period
    MazeCounters counters;
    std::vector<maze::MazeGoods> shoplist;
    std::vector<int> bufflist;  ///< repeats add up
    std::vector<MazeHero> herolist;
    std::vector<MazeBoss> bosslist;  ///< bosses 1 to 5 in order
    std::vector<int> openpos;        ///< opened cells, 1 to 25

    bool isOpened(int cell) const;
    const MazeHero* hero(uint64_t id) const;
    const MazeBoss* boss(int number) const;
    bool anyHeroAlive() const;
};

class MazeCache final : public Cache<MazeCache> {
public:
    /// Empty until the first maze-open reply of this login.
    std::optional<MazeData> data;
    /// Whether the latest maze-open reply that reported success was read, and not refused; so a screen that acts on
    /// that reply after the cache knows whether `data` describes it or an earlier one.
    bool readLatest = false;

    static const MazeData& maze();
    /// Fails, naming what is wrong, on a reply that the grid cannot stand for; the model then stays as it was.
    static MazeData read(const maze::MSG_MAZE_OPEN_RESP& reply);

    // What a reply other than the open one changes before the next open reply comes.
    static void takeCollected(const maze::MSG_MAZE_AUTOSELECTPOS_RESP& reply);
    static void takeKillReward(const maze::MSG_MAZE_GETKILLREWARD_RESP& reply);
    static void setSelectedHero(uint64_t id);
    static void lowerKills(int64_t most);
    static void spendSummon();
    static void countBoughtExorcism();

    bool onMessage(const Inbound& message) override;
};

}  // namespace tarn
