// What a client asks for on entering the game, answered as for a player who has not touched the feature. A feature's
// own handler takes the place of the one here.
#include "data/Tunables.h"
#include "localserver/core/World.h"
#include "localserver/features/Login.h"
#include "proto/mission.pb.h"
#include "proto/nfriend.pb.h"
#include "proto/ranking.pb.h"
#include "proto/recharge.pb.h"
#include "proto/zone.pb.h"

namespace tarn::server {
namespace {

enum AppearanceType { kHead = 0, kHeadFrame = 1, kFigure = 2 };

constexpr msg::MSGID kEmptyAtFirst[] = {
    msg::MSGID_MAIL_LOAD_REQ,
    msg::MSGID_SHOP_INIT_REQ,
    msg::MSGID_PLAYER_TRICKINFO_REQ,
    msg::MSGID_PLAYER_BURYINGPOINT_REQ,
    msg::MSGID_INSTANCE_GETINFO_REQ,
    msg::MSGID_FACTION_REDENVELOPE_LIST_REQ,
    msg::MSGID_FACTION_LIST_REQ,
    msg::MSGID_FACTION_GETTASK_REQ,
    msg::MSGID_FACTION_LOG_REQ,
    msg::MSGID_ARTIFACT_LIST_REQ,
    msg::MSGID_INFINITETRIAL_OPEN_REQ,
    msg::MSGID_TURNTABLE_GETINFO_REQ,
    msg::MSGID_ADVENTURE_LIST_REQ,
    msg::MSGID_ACTIVITY_EXTREMETRAINING_REQ,
    msg::MSGID_ACTIVITY_LIST_REQ,
    msg::MSGID_ACTIVITY_GOLD_REQ,
    msg::MSGID_RESONATE_INIT_REQ,
    msg::MSGID_HEARTEN_LIST_REQ,
    msg::MSGID_ARENA_INIT_REQ,
    msg::MSGID_ARENA_RANK_TARGET_REQ,
    msg::MSGID_ARENA_RANK_LIST_REQ,
    msg::MSGID_ARENA_CHAMP_INIT_REQ,
    msg::MSGID_ARENA_CHAMP_RANK_REQ,
    msg::MSGID_HALLOW_LIST_REQ,
    msg::MSGID_WARREPORT_COLLECTION_LIST_REQ,
    msg::MSGID_ZONE_ARENA_INIT_REQ,
    msg::MSGID_ZONE_CHAMP_INIT_REQ,
    msg::MSGID_ZONE_ARENA_TARGET_REQ,
    msg::MSGID_CHAT_INIT_REQ,
};

player::MSG_PLAYER_GET_APPEARANCE_RESP listAppearances(Role& role) {
    player::MSG_PLAYER_GET_APPEARANCE_RESP reply;
    for (const auto& [type, id] :
         {std::pair(kHead, role.player.configid()), std::pair(kHeadFrame, role.player.head_frame()),
          std::pair(kFigure, role.player.modelid())}) {
        player::AppearanceData& owned = *reply.add_data();
        owned.set_appearancetype(type);
        owned.set_configid(id);
        owned.set_gettime(role.player.createtime());
    }
    return reply;
}

zone::MSG_ZONE_ITEM_LIST_RESP listWorldLevels(Role& role) {
    zone::MSG_ZONE_ITEM_LIST_RESP reply;
    zone::ZoneItem& own = *reply.add_item();
    own.set_serverid(role.player.serverid());
    own.set_servername(serverName(own.serverid()));
    own.set_worldlv(role.player.lv());
    return reply;
}

recharge::MSG_RECHARGE_VIPGIFT_RESP listVipGifts(Role& role) {
    recharge::MSG_RECHARGE_VIPGIFT_RESP reply;
    reply.set_vipexp(role.player.vipexp());
    return reply;
}

nfriend::MSG_NFRIEND_LIST_RESP listFriends(Role&) {
    nfriend::MSG_NFRIEND_LIST_RESP reply;
    reply.set_friendlimit(tunable(Tunable::FriendCapacity));
    return reply;
}

nfriend::MSG_NFRIEND_LEASELIST_RESP listLeases(Role&, const nfriend::MSG_NFRIEND_LEASELIST_REQ& request) {
    nfriend::MSG_NFRIEND_LEASELIST_RESP reply;
    reply.set_playertype(request.playertype());
    return reply;
}

mission::MSG_MISSION_GET_LIST_RESP listMissions(Role&, const mission::MSG_MISSION_GET_LIST_REQ& request) {
    mission::MSG_MISSION_GET_LIST_RESP reply;
    reply.set_datatype(request.datatype());
    return reply;
}

ranking::MSG_RANKING_BOX_RESP listRankingBoxes(Role&, const ranking::MSG_RANKING_BOX_REQ& request) {
    ranking::MSG_RANKING_BOX_RESP reply;
    reply.set_ranktype(request.ranktype());
    return reply;
}

const Feature kInitialStates([](Registry& on) {
    on.fallbacks([&] {
        for (const msg::MSGID request : kEmptyAtFirst) on.acknowledge(request);
        on.request(listAppearances);
        on.request(listWorldLevels);
        on.request(listVipGifts);
        on.request(listFriends);
        on.request(listLeases);
        on.request(listMissions);
        on.request(listRankingBoxes);
    });
});

}  // namespace
}  // namespace tarn::server
