/*
 * Turns the server's first places and the arena's ranking into the rows that the hub draws, and
 * answers questions about milestone boxes from the TAB_RankReward table. hubRows gathers the
 * boards with boxes once through boxBoards, then has rowOf build a row for each first place and
 * adds the arena's row last. Both take banner and jump from kLooks by way of lookOf. The functions
 * keep no state: what they return depends on their arguments, the tables and the texts.
 */
#include "arena/boards/BoardRules.h"

#include <algorithm>

#include "base/Format.h"
#include "data/Table.h"
#include "data/Texts.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/CampaignTables.h"

namespace tarn {
namespace {
constexpr TextId kStage{1472};
constexpr TextId kFloor{1473};
// A first place's figure says what it counts, as the stage and the floor do.
constexpr TextId kPower{6950};
constexpr TextId kGuildPower{6951};
constexpr TextId kScore{6952};

struct BoardLook {
    BoardKind kind;
    int banner;
    int jump;
};
// Each kind that is given a row with a picture needs its entry here, because rowOf and hubRows
// dereference what lookOf returns without a test.
constexpr BoardLook kLooks[] = {{BoardKind::Power, 1, 25},
                                {BoardKind::Stage, 2, 26},
                                {BoardKind::Tower, 3, 27},
                                {BoardKind::Guild, 4, 28},
                                {BoardKind::Arena, 5, 29}};

const BoardLook* lookOf(BoardKind kind) {
    const auto* look = std::ranges::find(kLooks, kind, &BoardLook::kind);
    return look == std::end(kLooks) ? nullptr : look;
}

// The cast works because the enumerators of these four kinds have the server's rank numbers as
// their values: rank 16 becomes BoardKind::Guild. Arena is 17 by the enum's counting, but a first
// place with rank 17 takes the default branch and stays Other.
HubRow rowOf(const ranking::Ranker& first, std::span<const uint32_t> boxed) {
    HubRow row{.rankType = first.rank(), .name = first.name()};
    switch (first.rank()) {
        case 4:
        case 3:
        case 5:
        case 16: row.kind = static_cast<BoardKind>(first.rank()); break;
        // An unknown board keeps its rank type and name only: no jump, banner 0, no value.
        default: return row;
    }
    row.boxes = std::ranges::count(boxed, first.rank()) > 0;
    const BoardLook& look = *lookOf(row.kind);
    row.banner = look.banner;
    row.jump = look.jump;
    // A guild's row carries its badge where a player's carries the head.
    row.head = first.configid();
    if (row.kind != BoardKind::Guild) {
        row.frame = first.headframe();
        row.lv = first.lv();
        row.lookId = first.id();
    }
    switch (row.kind) {
        case BoardKind::Stage: {
            // For the stage board the parameter is a row id of TAB_Level; without such a row the
            // text is formatted with an empty name.
            const auto stage = g_tab<TAB_Level>(static_cast<int>(first.param()));
            row.value = formatText(g_getStrById(kStage), stage ? stage->s_Name : std::string_view());
            break;
        }
        case BoardKind::Tower: row.value = formatText(g_getStrById(kFloor), first.param()); break;
        case BoardKind::Guild: row.value = formatText(g_getStrById(kGuildPower), first.power()); break;
        default: row.value = formatText(g_getStrById(kPower), first.power()); break;
    }
    return row;
}
}  // namespace

std::vector<HubRow> hubRows(const ranking::MSG_RANKING_RANKFIRST_RESP& firsts, std::span<const PlayerBrief> arena) {
    const std::vector<uint32_t> boxed = boxBoards();
    std::vector<HubRow> rows;
    for (const ranking::Ranker& first : firsts.list()) rows.push_back(rowOf(first, boxed));
    if (!arena.empty()) {
        const PlayerBrief& first = arena.front();
        const BoardLook& look = *lookOf(BoardKind::Arena);
        rows.push_back({.kind = BoardKind::Arena,
                        .name = first.name,
                        .head = first.headid,
                        .frame = first.frameid,
                        .lv = first.lv,
                        .lookId = first.playerid,
                        .value = formatText(g_getStrById(kScore), first.score),
                        .banner = look.banner,
                        .jump = look.jump});
    }
    return rows;
}

std::vector<uint32_t> boxBoards() {
    std::vector<uint32_t> boards;
    for (const TAB_RankReward& row : g_tabSrc<TAB_RankReward>()) {
        const auto board = static_cast<uint32_t>(row.RankId);
        if (std::ranges::count(boards, board) == 0) boards.push_back(board);
    }
    return boards;
}

const TAB_RankReward* milestoneOf(uint32_t rankType, uint32_t boxIndex) {
    for (const TAB_RankReward& row : g_tabSrc<TAB_RankReward>()) {
        if (static_cast<uint32_t>(row.RankId) == rankType && static_cast<uint32_t>(row.Order) == boxIndex) return &row;
    }
    return nullptr;
}

// A claimable box after the first claimable one counts as waiting, so with boxes 1 and 2 both
// claimable the answer is 2. With box 1 claimed, box 2 unreached and box 3 claimable it is 3,
// since a claimable box goes before a waiting one.
std::optional<size_t> boxToShow(std::span<const ranking::BoxInfo> boxes) {
    std::optional<size_t> firstClaimable;
    std::optional<size_t> waiting;
    for (size_t index = 1; index <= boxes.size(); ++index) {
        const ranking::BoxInfo& box = boxes[index - 1];
        if (!firstClaimable && claimable(box)) {
            firstClaimable = index;
        } else if (!waiting && box.reward() == 0) {
            waiting = index;
        }
    }
    if (firstClaimable && *firstClaimable > 1) return firstClaimable;
    if (waiting && *waiting > 1) return waiting;
    return std::nullopt;
}

}  // namespace tarn
