// From received bytes to the fan-out, against parsing the same payloads alone, and to the client's own caches.
#include <benchmark/benchmark.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "bench/Counted.h"
#include "cache/HeroCache.h"
#include "login/HomeFrame.h"
#include "net/FanOut.h"
#include "net/GameConnection.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

void fill(hero::Hero& hero, int number) {
    hero.set_id((uint64_t{1} << 40) + number);
    hero.set_configid(100'000 + number);
    hero.set_lv(80);
    hero.set_fight(123'456);
    for (int slot = 0; slot < 4; ++slot) {
        hero.add_equip_hole(1'400'101 + slot);
        hero.add_fixed_skill()->set_lv(2);
    }
    for (int id = 1; id <= 12; ++id) {
        hero::Attribute& attribute = *hero.add_attribute();
        attribute.set_id(id);
        attribute.set_value(id * 1000);
    }
}

/// A roster, then twenty actions, each with its three pushes and its bare reply.
std::string burst() {
    hero::MSG_HERO_BAG_RESP roster;
    for (int i = 0; i < 40; ++i) fill(*roster.add_hero(), i);
    std::string bytes = encodePacket(roster);

    item::MSG_ITEM_UPDATE_RESP items;
    items.add_item()->set_id(uint64_t{1} << 40);
    hero::MSG_HERO_UPDATE_RESP hero;
    fill(*hero.mutable_hero(), 1);
    player::MSG_PLAYER_UPDATE_RESP player;
    player.mutable_player()->set_name("镜湖钓客");
    for (int i = 0; i < player::Player::descriptor()->field_count(); ++i) {
        const auto* field = player::Player::descriptor()->field(i);
        if (field->is_repeated() || field->cpp_type() != field->CPPTYPE_UINT32) continue;
        player::Player::GetReflection()->SetUInt32(player.mutable_player(), field, i * 100);
    }
    hero::MSG_HERO_UP_LV_RESP reply;
    reply.set_returncode(0);
    for (int i = 0; i < 20; ++i) {
        bytes += encodePacket(items) + encodePacket(hero) + encodePacket(player) + encodePacket(reply);
    }
    return bytes;
}

void parseFloor(benchmark::State& state) {
    PacketReader reader;
    reader.append(burst());
    std::vector<std::pair<const ProtoMessage*, std::string_view>> payloads;
    while (const auto packet = reader.next()) {
        payloads.emplace_back(prototypeOf(packet->id, Sender::Server), packet->payload);
    }
    for (auto _ : state) {
        counted([&] {
            for (const auto& [type, payload] : payloads) benchmark::DoNotOptimize(parsePayload(*type, payload));
        });
    }
}

void dispatch(benchmark::State& state) {
    setInfoLogEnabled(false);
    const SystemClock clock;
    FanOut fanOut;
    GameConnection connection;
    int64_t taken = 0;
    // As in the game: a cache a rank, each reading the ids that it names, and the screens, which hear everything.
    constexpr MessageId kReads[] = {hero::MSG_HERO_UP_LV_RESP::kMessageId};
    const auto receiver = [&](const Inbound& message) { taken += !!message.success<hero::MSG_HERO_UP_LV_RESP>(); };
    for (int rank = 0; rank < static_cast<int>(ReceiverRank::Requester); ++rank) {
        fanOut.join(ReceiverRank{rank}, kReads, receiver).detach();
    }
    fanOut.join(ReceiverRank::Screens, receiver).detach();
    const std::string bytes = burst();
    // An id finds its message type the first time that it arrives, once a run; parsing alone has its types found
    // before it starts.
    connection.onData(bytes);
    for (auto _ : state) counted([&] { connection.onData(bytes); });
    if (taken == 0) state.SkipWithError("nothing was delivered");
}

/// The same burst handed to a client's own receivers: its caches by rank, which keep the roster, the items and the
/// player record, its screens (the city and the frame, as after a login), their redraws and the red dots.
void dispatchToCaches(benchmark::State& state) {
    setInfoLogEnabled(false);
    Driver driver({.withServer = false});
    player::MSG_PLAYER_ENTER_SECEN_RESP entered;
    entered.mutable_player()->set_id(7);
    entered.mutable_player()->set_servertime(driver.clock.nowSeconds());
    entered.mutable_player()->set_lv(60);
    g_sendOnMessage(Inbound::of(entered));
    openHomeFrame();
    driver.step();
    GameConnection connection;
    const std::string bytes = burst();
    connection.onData(bytes);
    driver.step();
    for (auto _ : state) counted([&] { connection.onData(bytes); });
    if (HeroCache::heroInfo().size() != 40) state.SkipWithError("the roster did not reach its cache");
}

BENCHMARK(parseFloor)->Name("Net/ParseFloor");
BENCHMARK(dispatch)->Name("Net/Dispatch");
BENCHMARK(dispatchToCaches)->Name("Net/DispatchToCaches");

}  // namespace
}  // namespace tarn
