#include "cache/LoginBurst.h"

#include "net/NetWorkManager.h"
#include "proto/mission.pb.h"
#include "proto/nfriend.pb.h"
#include "proto/ranking.pb.h"

namespace tarn {
namespace {
using namespace msg;

constexpr int kChampionLevel = 7;
constexpr int kCrossServerLevel = 80;

void send(std::initializer_list<MSGID> ids) {
    for (const MSGID id : ids) NetWorkManager::sendMsg(id);
}

void askForMissionsAndBoxes() {
    for (const uint32_t kind : {1, 2, 3, 4}) {
        mission::MSG_MISSION_GET_LIST_REQ request;
        request.set_datatype(kind);
        NetWorkManager::sendMsg(request);
    }
    for (const uint32_t board : {3, 4, 5}) {
        ranking::MSG_RANKING_BOX_REQ request;
        request.set_ranktype(board);
        NetWorkManager::sendMsg(request);
    }
}
}  // namespace

void sendLoginBurst(int64_t playerLevel) {
    send({MSGID_MAIL_LOAD_REQ,
          MSGID_HERO_BAG_REQ,
          MSGID_LINEUP_LIST_REQ,
          MSGID_SHOP_INIT_REQ,
          MSGID_PLAYER_ONLINE_TIME_REQ,
          MSGID_PLAYER_PLAN_REQ,
          MSGID_INSTANCE_GETINFO_REQ,
          MSGID_HERO_HANDBOOK_REQ,
          MSGID_RECHARGE_GETRECHARGELIST_REQ,
          MSGID_RECHARGE_VIPGIFT_REQ,
          MSGID_FACTION_REDENVELOPE_LIST_REQ,
          MSGID_FACTION_LIST_REQ,
          MSGID_ARTIFACT_LIST_REQ,
          MSGID_INFINITETRIAL_OPEN_REQ,
          MSGID_TURNTABLE_GETINFO_REQ,
          MSGID_FACTION_GETTASK_REQ,
          MSGID_PLAYER_GET_APPEARANCE_REQ,
          MSGID_ADVENTURE_LIST_REQ,
          MSGID_NFRIEND_LIST_REQ,
          MSGID_ACTIVITY_EXTREMETRAINING_REQ,
          MSGID_RESONATE_INIT_REQ,
          MSGID_HEARTEN_LIST_REQ,
          MSGID_ACTIVITY_LIST_REQ,
          MSGID_FACTION_LOG_REQ,
          MSGID_ARENA_INIT_REQ,
          MSGID_ARENA_RANK_TARGET_REQ,
          MSGID_ARENA_RANK_LIST_REQ});
    if (playerLevel >= kChampionLevel) send({MSGID_ARENA_CHAMP_INIT_REQ, MSGID_ARENA_CHAMP_RANK_REQ});
    // The bag's reply opens the city, so what the city needs is asked for before it.
    send({MSGID_ZONE_ITEM_LIST_REQ, MSGID_HALLOW_LIST_REQ, MSGID_ACTIVITY_GOLD_REQ, MSGID_ITEM_BAG_REQ,
          MSGID_WARREPORT_COLLECTION_LIST_REQ});
    if (playerLevel >= kCrossServerLevel)
        send({MSGID_ZONE_ARENA_INIT_REQ, MSGID_ZONE_CHAMP_INIT_REQ, MSGID_ZONE_ARENA_TARGET_REQ});
    askForMissionsAndBoxes();

    nfriend::MSG_NFRIEND_LEASELIST_REQ heroesOnLoan;
    heroesOnLoan.set_playertype(1);
    NetWorkManager::sendMsg(heroesOnLoan);
}

void midnightRefresh() {
    send({MSGID_MAIL_LOAD_REQ, MSGID_PLAYER_ONLINE_TIME_REQ, MSGID_PLAYER_PLAN_REQ, MSGID_RECHARGE_VIPGIFT_REQ,
          MSGID_FACTION_REDENVELOPE_LIST_REQ, MSGID_INFINITETRIAL_OPEN_REQ, MSGID_ACTIVITY_LIST_REQ,
          MSGID_ACTIVITY_GOLD_REQ});
    askForMissionsAndBoxes();
}

}  // namespace tarn
