// The server's leaderboards of power, stage and tower: the player against the cast, whose stages and floors follow
// their levels; the guilds' board is the guilds' own, of which the first places show the strongest. A milestone box
// opens for everybody once anyone on its board reaches it; each player claims it once.
#include <algorithm>
#include <set>

#include "data/Table.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/CampaignTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/ranking.pb.h"

namespace tarn::server {
namespace {

constexpr uint32_t kPower = 4;
constexpr uint32_t kStage = 3;
constexpr uint32_t kTower = 5;
/// The tower is slow going: the cast climbs a floor for each five levels, as far as a veteran of the samples does.
constexpr int64_t kLevelsAFloor = 5;
/// When the cast reached what they hold: ten hours apart, the strongest first, in the fortnight before the world began,
/// so that all of a box's achievers fit in it.
constexpr int64_t kCastReachedBefore = 14 * 86400;
constexpr int64_t kBetweenAchievers = 10 * 3600;

/// The furthest stage that the player has reached: the one after the last that he passed, which his idle home fights,
/// or the last of all once he has passed it.
int64_t stageReached(const Role& role) {
    const int64_t next = int64_t{role.player.levelid()} + 1;
    return g_tab<TAB_Level>(static_cast<int>(next)) ? next : int64_t{role.player.levelid()};
}

std::optional<int64_t> boardScore(Role& role, uint32_t board) {
    const bool cast = isCastMember(role.player.id());
    switch (board) {
        case kPower: return role.player.fightpower();
        case kStage: return cast ? castStagesPassed(role) : stageReached(role);
        case kTower: return cast ? role.player.lv() / kLevelsAFloor : int64_t{role.player.tower_process()};
        default: return std::nullopt;
    }
}

struct Standing {
    Role* role;
    int64_t score;
};

/// Everybody on the board, the highest first.
std::vector<Standing> standings(Role& role, uint32_t board) {
    std::vector<Standing> all;
    for (const uint32_t id : castIds()) {
        Role& member = World::current().role(id);
        all.push_back({&member, boardScore(member, board).value_or(0)});
    }
    all.push_back({&role, boardScore(role, board).value_or(0)});
    std::ranges::stable_sort(all, std::greater{}, &Standing::score);
    return all;
}

/// The strongest guild, under its own name and badge, with its total power.
void addStrongestGuild(ranking::MSG_RANKING_RANKFIRST_RESP& reply) {
    const ranking::MSG_RANKING_INFO_RESP guilds = guildRanking();
    if (guilds.ranker().empty()) return;
    const ranking::Ranker& first = guilds.ranker(0);
    const faction::Faction* guild = findGuild(first.factionid());
    ranking::Ranker& ranker = *reply.add_list();
    ranker.set_rank(kGuildBoard);
    ranker.set_id(first.factionid());
    ranker.set_name(first.value());
    ranker.set_configid(guild ? guild->icon() : 0);
    ranker.set_power(first.param2());
}

ranking::MSG_RANKING_RANKFIRST_RESP showFirsts(Role& role, const ranking::MSG_RANKING_RANKFIRST_REQ& request) {
    ranking::MSG_RANKING_RANKFIRST_RESP reply;
    for (const uint32_t board : request.ranktype()) {
        if (board == kGuildBoard) {
            addStrongestGuild(reply);
            continue;
        }
        if (!boardScore(role, board)) continue;
        const Standing first = standings(role, board).front();
        ranking::Ranker& ranker = *reply.add_list();
        ranker.set_rank(board);
        ranker.set_id(first.role->player.id());
        ranker.set_name(first.role->player.name());
        ranker.set_configid(first.role->player.configid());
        ranker.set_headframe(first.role->player.head_frame());
        ranker.set_lv(first.role->player.lv());
        ranker.set_power(first.role->player.fightpower());
        ranker.set_param(first.score);
    }
    return reply;
}

int64_t& claimedOf(Role& role, uint32_t board) {
    return role.store.number(fmt::format("boards.claimed.{}", board));
}

ranking::MSG_RANKING_BOX_RESP listBoxes(Role& role, const ranking::MSG_RANKING_BOX_REQ& request) {
    ranking::MSG_RANKING_BOX_RESP reply;
    reply.set_ranktype(request.ranktype());
    const std::vector<Standing> board = standings(role, request.ranktype());
    const int64_t claimed = claimedOf(role, request.ranktype());
    for (const TAB_RankReward& row : g_tabSrc<TAB_RankReward>()) {
        if (static_cast<uint32_t>(row.RankId) != request.ranktype() || row.Order < 1 || row.Order > 62) continue;
        ranking::BoxInfo& box = *reply.add_list();
        box.set_boxindex(static_cast<uint32_t>(row.Order));
        box.set_reward((claimed >> row.Order) & 1);
        int64_t when = World::now() - kCastReachedBefore;
        for (const Standing& standing : board) {
            if (standing.score < row.Param) break;
            ranking::Record& achiever = *box.add_list();
            achiever.set_id(standing.role->player.id());
            achiever.set_name(standing.role->player.name());
            achiever.set_lv(standing.role->player.lv());
            achiever.set_head(standing.role->player.configid());
            achiever.set_headframe(standing.role->player.head_frame());
            achiever.set_completiontime(static_cast<uint32_t>(when += kBetweenAchievers));
        }
    }
    return reply;
}

ranking::MSG_RANKING_GETBOX_RESP claimBox(Role& role, const ranking::MSG_RANKING_GETBOX_REQ& request) {
    const TAB_RankReward* milestone = nullptr;
    for (const TAB_RankReward& row : g_tabSrc<TAB_RankReward>()) {
        if (static_cast<uint32_t>(row.RankId) == request.ranktype() &&
            static_cast<uint32_t>(row.Order) == request.boxindex()) {
            milestone = &row;
            break;
        }
    }
    require(milestone != nullptr && milestone->Order >= 1 && milestone->Order <= 62);
    require(standings(role, request.ranktype()).front().score >= milestone->Param);
    int64_t& claimed = claimedOf(role, request.ranktype());
    require(((claimed >> milestone->Order) & 1) == 0, msg::ERR_BOX_ISGET);
    claimed |= int64_t{1} << milestone->Order;
    ranking::MSG_RANKING_GETBOX_RESP reply;
    reply.set_ranktype(request.ranktype());
    reply.set_boxindex(request.boxindex());
    grantDrop(role, milestone->Dropid, reply.mutable_award());
    return reply;
}

const Feature kLeaderboards([](Registry& on) {
    on.rankingBoard(boardScore);
    on.request(showFirsts);
    on.request(listBoxes);
    on.request(claimBox);
    on.morning([](Role& role) {
        std::set<uint32_t> boards;
        for (const TAB_RankReward& row : g_tabSrc<TAB_RankReward>()) boards.insert(static_cast<uint32_t>(row.RankId));
        for (const uint32_t board : boards) {
            ranking::MSG_RANKING_BOX_REQ boxes;
            boxes.set_ranktype(board);
            const ranking::MSG_RANKING_BOX_RESP listed = listBoxes(role, boxes);
            for (const ranking::BoxInfo& box : listed.list()) {
                if (box.reward() != 0 || box.list().empty()) continue;
                ranking::MSG_RANKING_GETBOX_REQ claim;
                claim.set_ranktype(board);
                claim.set_boxindex(box.boxindex());
                claimBox(role, claim);
            }
        }
    });
});

}  // namespace
}  // namespace tarn::server
