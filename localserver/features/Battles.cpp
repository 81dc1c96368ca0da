// The chapter line's stages and replays.
#include "localserver/role/Battles.h"

#include "data/tables/CampaignTables.h"
#include "localserver/core/Feature.h"
#include "localserver/role/Rewards.h"
#include "proto/chapter.pb.h"

namespace tarn::server {
namespace {

// The request names the last stage the player cleared, not the one to fight: with levelid 12 on
// both sides, the row of 13 is fetched. A stale or repeated request no longer matches after a win
// and is refused.
chapter::MSG_CHAPTER_CHALLENGE_RESP challengeStage(Role& role, const chapter::MSG_CHAPTER_CHALLENGE_REQ& request) {
    require(request.levelid() == role.player.levelid(), msg::ERR_LEVEL_CHALLENGE_INVAILD);
    const auto stage = g_tab<TAB_Level>(role.player.levelid() + 1);
    require(static_cast<bool>(stage), msg::ERR_LEVEL_NOT_OPEN);
    require(std::cmp_greater_equal(role.player.lv(), stage->OpenLevel), msg::ERR_PLAYER_LV);

    const StageBattle battle(role, *stage);
    const FoughtBattle fought = fight(battle.attackers, battle.defenders, StageBattle::kFightType);

    chapter::MSG_CHAPTER_CHALLENGE_RESP reply;
    *reply.mutable_data() = fought.data;
    // This stays the level from before the fight, even when the win below moves the player on.
    reply.set_req_level(request.levelid());
    if (fought.won()) {
        role.player.set_levelid(stage->id);
        grantDrop(role, stage->FirstClearReward, reply.mutable_award());
    }
    // This runs after a loss as well as a win; a guidid of zero leaves both stored values as they
    // were.
    if (request.guidid() != 0) {
        role.player.set_guidid(request.guidid());
        role.player.set_guidid2(request.guidid2());
    }
    return reply;
}

player::MSG_PLAYER_PLAY_BACK_RESP playBack(Role&, const player::MSG_PLAYER_PLAY_BACK_REQ& request) {
    player::MSG_PLAYER_PLAY_BACK_RESP reply;
    *reply.mutable_data() = recordedBattle(request.battleid());
    return reply;
}

const Feature kBattles([](Registry& on) {
    on.request(challengeStage);
    on.request(playBack);
});

}  // namespace
}  // namespace tarn::server
