// What the leaderboards show, apart from drawing: the hub's rows from the first places and the arena's ranking, the
// boards that have milestone boxes, the box that the box list opens on, and a box's milestone.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arena/model/Briefs.h"
#include "proto/ranking.pb.h"

namespace tarn {

struct TAB_RankReward;

enum class BoardKind { Power = 4, Stage = 3, Tower = 5, Guild = 16, Arena, Other };

/// One first place of the hub.
struct HubRow {
    BoardKind kind = BoardKind::Other;
    uint32_t rankType = 0;  ///< 0 for the arena's row and one of no board
    std::string name;
    uint32_t head = 0;  ///< the head, or a guild's badge
    uint32_t frame = 0;
    uint32_t lv = 0;
    /// Whom a tap on the head looks up; none for a guild.
    std::optional<uint32_t> lookId;
    std::string value;
    /// Of the row's banner, 1 to 5; 0 for none.
    int banner = 0;
    /// The jump row that a tap on the row runs.
    std::optional<int> jump;
    /// The board has milestone boxes.
    bool boxes = false;
};

/// The reply's first places in its order, then the first of the arena's ranking when it has one.
std::vector<HubRow> hubRows(const ranking::MSG_RANKING_RANKFIRST_RESP& firsts, std::span<const PlayerBrief> arena);

/// The boards named by milestone rows, in the order of the rows.
std::vector<uint32_t> boxBoards();

/// The first milestone row of that board and box.
const TAB_RankReward* milestoneOf(uint32_t rankType, uint32_t boxIndex);

/// Where the box list opens, from 1: at the first box that may be claimed, when that is not the first, else at the
/// first other box not claimed, when that is not the first; none to stay at the top.
std::optional<size_t> boxToShow(std::span<const ranking::BoxInfo> boxes);

inline bool claimable(const ranking::BoxInfo& box) {
    return box.reward() == 0 && !box.list().empty();
}

}  // namespace tarn
