// What the desktop's developer keys and panels ask for: item grants, the tables read again, and a sparring battle.
// The guild battle's developer commands have no meaning here, so they are refused.
#include "data/Tables.h"
#include "data/tables/ItemTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/faction.pb.h"
#include "proto/item.pb.h"
#include "proto/nfriend.pb.h"
#include "proto/player.pb.h"

namespace tarn::server {
namespace {
/// The client plays it as an arena challenge.
constexpr int kSparFightType = 5000;

void grantToDeveloper(Role& role, const item::MSG_ITEM_DEBUG_REQ& request) {
    require(bool(g_tab<TAB_Item>(static_cast<int>(request.configid()))), msg::ERR_INVAILD_REQUEST);
    grant(role, {static_cast<int>(request.configid()), request.count()});
}

/// Rows already handed out stay as they are; each table is read again at its next use.
player::MSG_PLAYER_DEBUG_JSON_RESP readTablesAgain(Role&) {
    Tables::current().reload();
    return {};
}

/// Against the first of the cast, as a friendly spar: nothing is won or lost.
nfriend::MSG_NFRIEND_CONSULT_RESP sparForDeveloper(Role& role) {
    const std::vector<uint32_t> cast = castIds();
    require(!cast.empty(), msg::ERR_NOT_FOUND_PLAYER);
    const FoughtBattle fought = fight(teamOf(role), teamOf(World::current().role(cast.front())), kSparFightType);
    nfriend::MSG_NFRIEND_CONSULT_RESP reply;
    *reply.mutable_data() = fought.data;
    return reply;
}

faction::MSG_FACTION_BATTLE_DEBUG_RESP refuseGuildBattleCommand(Role&, const faction::MSG_FACTION_BATTLE_DEBUG_REQ&) {
    refuse(msg::ERR_INVAILD_REQUEST);
}

const Feature kDeveloper([](Registry& on) {
    on.request(grantToDeveloper);
    on.request(readTablesAgain);
    on.request(sparForDeveloper);
    on.request(refuseGuildBattleCommand);
});

}  // namespace
}  // namespace tarn::server
