/*
 * Builds the two ordered request lists, for entering the scene and for the start of a day, through
 * a small chained builder. Bare ids are added in groups and typed messages with their body, and
 * both kinds land in one vector, so the order of the calls is the order of the list. The missions
 * and boxes come from a shared step, which keeps that part the same in both lists. The player's
 * level only lengthens the login list; the day's list takes no level.
 */
#include "proto/LoginBurst.h"

#include "proto/mission.pb.h"
#include "proto/nfriend.pb.h"
#include "proto/ranking.pb.h"

namespace tarn {
namespace {
using namespace msg;

constexpr int kChampionLevel = 7;
constexpr int kCrossServerLevel = 80;

class Requests {
public:
    Requests& add(std::initializer_list<MSGID> ids) {
        // The cast is needed because brace initialisation refuses to narrow the enum to the 16-bit
        // id.
        for (const MSGID id : ids) m_list.push_back({static_cast<MessageId>(id), nullptr});
        return *this;
    }
    // The id is taken from the type, so id and body cannot disagree, and a reply type does not
    // compile here. The body is taken by value and moved to the heap.
    template <ClientMessage Request>
    Requests& add(Request body) {
        m_list.push_back({Request::kMessageId, std::make_unique<Request>(std::move(body))});
        return *this;
    }
    /// The lists of the day's missions and of the ranking boxes.
    Requests& addMissionsAndBoxes() {
        for (const uint32_t kind : {1, 2, 3, 4}) {
            // A fresh message for each pass, since the last one was moved away. The two loops add
            // seven requests, four lists and three boxes.
            mission::MSG_MISSION_GET_LIST_REQ request;
            request.set_datatype(kind);
            add(std::move(request));
        }
        for (const uint32_t board : {3, 4, 5}) {
            ranking::MSG_RANKING_BOX_REQ request;
            request.set_ranktype(board);
            add(std::move(request));
        }
        return *this;
    }
    // Leaves the builder empty, so this is the last call of a chain.
    std::vector<StateRequest> take() { return std::move(m_list); }

private:
    std::vector<StateRequest> m_list;
};
}  // namespace

std::vector<StateRequest> loginBurst(int64_t playerLevel) {
    Requests requests;
    requests.add({MSGID_MAIL_LOAD_REQ,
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
    // Both levels are inclusive. A player of level 6 gets 40 requests, one of level 7 gets 42 and
    // one of level 80 gets 45. The two for the champion arena go in ahead of the bag.
    if (playerLevel >= kChampionLevel) requests.add({MSGID_ARENA_CHAMP_INIT_REQ, MSGID_ARENA_CHAMP_RANK_REQ});
    // The bag's reply opens the city, so what the city needs is asked for before it.
    requests.add({MSGID_ZONE_ITEM_LIST_REQ, MSGID_HALLOW_LIST_REQ, MSGID_ACTIVITY_GOLD_REQ, MSGID_ITEM_BAG_REQ,
                  MSGID_WARREPORT_COLLECTION_LIST_REQ});
    if (playerLevel >= kCrossServerLevel)
        requests.add({MSGID_ZONE_ARENA_INIT_REQ, MSGID_ZONE_CHAMP_INIT_REQ, MSGID_ZONE_ARENA_TARGET_REQ});
    requests.addMissionsAndBoxes();

    // Right after the burst, the heroes on loan.
    nfriend::MSG_NFRIEND_LEASELIST_REQ heroesOnLoan;
    heroesOnLoan.set_playertype(1);
    return requests.add(std::move(heroesOnLoan)).take();
}

std::vector<StateRequest> dayStartRequests() {
    // The temporary builder lives until the end of the whole expression, so the list is moved out
    // before it is destroyed.
    return Requests()
        // The daily dungeons' attempts are renewed too.
        .add({MSGID_MAIL_LOAD_REQ, MSGID_PLAYER_ONLINE_TIME_REQ, MSGID_PLAYER_PLAN_REQ, MSGID_RECHARGE_VIPGIFT_REQ,
              MSGID_FACTION_REDENVELOPE_LIST_REQ, MSGID_INFINITETRIAL_OPEN_REQ, MSGID_INSTANCE_GETINFO_REQ,
              MSGID_ACTIVITY_LIST_REQ, MSGID_ACTIVITY_GOLD_REQ})
        .addMissionsAndBoxes()
        .take();
}

}  // namespace tarn
