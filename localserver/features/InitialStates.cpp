// What a client asks for on entering the game, answered as for a player who has not touched the feature. A feature's
// own handler takes the place of the one here. The requests are those of the client's own list, so that a request added
// there is answered here, by an empty success unless something more is needed.
#include <limits>

#include "localserver/core/World.h"
#include "localserver/features/Login.h"
#include "proto/LoginBurst.h"
#include "proto/mission.pb.h"
#include "proto/nfriend.pb.h"
#include "proto/ranking.pb.h"
#include "proto/recharge.pb.h"
#include "proto/zone.pb.h"

namespace tarn::server {
namespace {

/// Asked on the way in but not in the burst: the city's chat history, the SDK's tracking points, a guild's skills.
constexpr msg::MSGID kAlsoOnEntering[] = {msg::MSGID_CHAT_INIT_REQ, msg::MSGID_PLAYER_BURYINGPOINT_REQ,
                                          msg::MSGID_PLAYER_TRICKINFO_REQ};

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
    constexpr int64_t kEveryLevel = std::numeric_limits<int64_t>::max();
    for (const auto& list : {loginBurst(kEveryLevel), dayStartRequests()}) {
        for (const StateRequest& request : list) on.acknowledgeUnlessHandled(request.id);
    }
    for (const msg::MSGID request : kAlsoOnEntering) on.acknowledgeUnlessHandled(request);
    on.fallbacks([&] {
        on.request(listWorldLevels);
        on.request(listVipGifts);
        on.request(listLeases);
        on.request(listMissions);
        on.request(listRankingBoxes);
    });
});

}  // namespace
}  // namespace tarn::server
