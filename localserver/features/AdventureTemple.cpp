// The temple: six seats that everyone shares, each guarded by TAB_Temple's monsters until a player takes it. A
// player's arena place must be good enough for the seat, and a failed challenge keeps the player out of every seat
// for that seat's cooldown. The winner bears the seat's title and leaves any seat held before.
#include <algorithm>

#include "data/tables/AdventureTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Heroes.h"
#include "proto/player.pb.h"
#include "proto/temple.pb.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 3003;
constexpr int kSeats = 6;
constexpr int kLogLength = 10;
constexpr uint32_t kTitle = 3;

// The record belongs to the world's store, so every role reads and changes the same seats. Missing
// seats are added on each call, and the position is read after the add, so the first seat gets
// position 1 and the last 6.
temple::MSG_TEMPLE_OPEN_RESP& seats() {
    auto& seats = World::current().store.record<temple::MSG_TEMPLE_OPEN_RESP>("temple.seats");
    while (seats.bosslist_size() < kSeats) seats.add_bosslist()->set_pos(static_cast<uint32_t>(seats.bosslist_size()));
    return seats;
}

// Positions count from 1 while the list counts from 0, so position 6 is index 5. A position
// without a table row is refused too, which lets challenge dereference its row unchecked.
temple::Bossinfo& seatAt(uint32_t pos) {
    require(pos >= 1 && pos <= kSeats && static_cast<bool>(g_tab<TAB_Temple>(static_cast<int>(pos))));
    return *seats().mutable_bosslist(static_cast<int>(pos) - 1);
}

// One time per role, not per seat. It is returned by reference, so challenge writes a new failure
// through it.
int64_t& failedAt(Role& role) {
    return role.store.number("temple.failed");
}

temple::MSG_TEMPLE_OPEN_RESP open(Role& role) {
    // This is a copy, so the role's own place and failure time, and the logs dropped below, never
    // touch the shared record.
    temple::MSG_TEMPLE_OPEN_RESP reply = seats();
    reply.set_arenarank(static_cast<uint32_t>(role.store.number("arena.place")));
    reply.set_faildtime(static_cast<uint32_t>(failedAt(role)));
    // The logs are left out here and go out with a single seat in seatInfo.
    for (temple::Bossinfo& boss : *reply.mutable_bosslist()) boss.clear_loglist();
    return reply;
}

temple::MSG_TEMPLE_BOSSINFO_RESP seatInfo(Role&, const temple::MSG_TEMPLE_BOSSINFO_REQ& request) {
    temple::MSG_TEMPLE_BOSSINFO_RESP reply;
    reply.set_pos(request.pos());
    *reply.mutable_bossdata() = seatAt(request.pos());
    return reply;
}

void logChallenge(Role& role, temple::Bossinfo& seat, const temple::MSG_TEMPLE_CHALLENGE_REQ& request,
                  const FoughtBattle& fought) {
    temple::ChallengeLog log;
    log.set_id(role.player.id());
    log.set_name(role.player.name());
    log.set_headid(role.player.configid());
    log.set_headframe(role.player.head_frame());
    log.set_powerval(role.player.fightpower());
    log.set_fighttime(World::now());
    log.set_battleid(fought.id);
    log.set_evolutioncount(request.evolutioncount());
    log.set_lv(role.player.lv());
    log.set_result(fought.won() ? 1 : 0);
    log.set_linetype(request.linetype());
    for (const hero::Hero* hero : heroesOf(role, lineupOf(role))) {
        temple::FightLine& line = *log.add_linelist();
        line.set_configid(hero->configid());
        line.set_starlv(hero->star());
        line.set_lv(hero->lv());
    }
    auto& logs = *seat.mutable_loglist();
    logs.Add(std::move(log));
    // The rotation moves the entry just added to the front: A, B, C, new becomes new, A, B, C.
    // Trimming from the back then drops the oldest.
    std::rotate(logs.rbegin(), logs.rbegin() + 1, logs.rend());
    while (logs.size() > kLogLength) logs.RemoveLast();
}

void takeSeat(Role& role, temple::Bossinfo& seat, uint32_t count, int title) {
    for (temple::Bossinfo& other : *seats().mutable_bosslist()) {
        // Clearing the holder makes its id read 0, so the seat left behind is defended by its
        // monsters again. Its log stays.
        if (other.info().id() == role.player.id()) other.clear_info();
    }
    temple::OccupationInfo& holder = *seat.mutable_info();
    holder.set_id(role.player.id());
    holder.set_name(role.player.name());
    holder.set_configid(static_cast<uint32_t>(role.player.modelid()));
    holder.set_headid(role.player.configid());
    holder.set_headframe(role.player.head_frame());
    holder.set_titleid(static_cast<uint32_t>(title));
    holder.set_modelid(static_cast<uint32_t>(role.player.modelid()));
    holder.set_lv(role.player.lv());
    seat.set_evolutioncount(count);

    player::MSG_PLAYER_APPEARANCE_UPDATE_RESP gained;
    player::AppearanceData& data = *gained.mutable_data();
    data.set_appearancetype(kTitle);
    data.set_configid(static_cast<uint32_t>(title));
    data.set_gettime(World::now());
    auto& owned = *role.store.record<player::MSG_PLAYER_GET_APPEARANCE_RESP>("profile.appearances").mutable_data();
    // A title won a second time is not stored twice, and the stored entry keeps its first time.
    // The push below goes out either way, with the new time.
    if (std::ranges::none_of(owned, [&](const player::AppearanceData& each) {
            return each.appearancetype() == kTitle && each.configid() == data.configid();
        }))
        *owned.Add() = data;
    role.push(gained);
}

temple::MSG_TEMPLE_CHALLENGE_RESP challenge(Role& role, const temple::MSG_TEMPLE_CHALLENGE_REQ& request) {
    temple::Bossinfo& seat = seatAt(request.pos());
    const TAB_Temple& row = *g_tab<TAB_Temple>(static_cast<int>(request.pos()));
    const uint32_t count = request.evolutioncount();
    require(count == 1 || count == 5 || count == 10);
    // The arena stores this place when it shows its board, so it is the place last shown, not one
    // worked out now.
    const int64_t place = role.store.number("arena.place");
    // A place of 0 means no rank and is refused. With NeedArena 50, place 50 passes and 51 does
    // not.
    require(place >= 1 && place <= row.NeedArena, msg::ERR_INVAILD_REQUEST);
    // The last failure is measured against this seat's own cooldown: after a loss at 1000, a seat
    // with CdTime 300 opens at 1300 and one with 600 at 1600.
    require(World::now() >= failedAt(role) + row.CdTime, msg::ERR_INVAILD_REQUEST);
    require(seat.info().id() != role.player.id());

    const uint32_t holder = seat.info().id();
    // A held seat is defended by the holder's team as it is built at this moment, not by one saved
    // when the seat was won.
    const sim::Team defenders = holder != 0 ? teamOf(World::current().role(holder))
                                            : sim::monsterTeam(row.s_Name, row.u_Monster, row.Formationid);
    const FoughtBattle fought = fight(teamOf(role), defenders, kFightType);
    logChallenge(role, seat, request, fought);
    if (fought.won()) {
        takeSeat(role, seat, count, row.GetTitle);
    } else {
        failedAt(role) = World::now();
    }
    temple::MSG_TEMPLE_CHALLENGE_RESP reply;
    *reply.mutable_data() = fought.data;
    // Read after the fight is settled, so a loss reports its new time and a win the earlier one.
    reply.set_faildtime(static_cast<uint32_t>(failedAt(role)));
    return reply;
}

temple::MSG_TEMPLE_PLAY_BACK_RESP replay(Role&, const temple::MSG_TEMPLE_PLAY_BACK_REQ& request) {
    temple::MSG_TEMPLE_PLAY_BACK_RESP reply;
    *reply.mutable_data() = recordedBattle(request.battleid());
    return reply;
}

const Feature kTemple([](Registry& on) {
    on.request(open);
    on.request(seatInfo);
    on.request(challenge);
    on.request(replay);
    // Sets the place that challenge checks, until the arena is next shown and overwrites it.
    on.command("temple-place PLACE", [](const Arguments& arguments) {
        World::current().currentRole().store.number("arena.place") = arguments.number(0);
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
