// The world tab of the chat: bursts of 500 to 10,000 messages with the frames that take them in, and a frame of
// scrolling through the 500 rows that it keeps.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "bench/CpuTime.h"
#include "bench/ScrolledList.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "net/FanOut.h"
#include "proto/chat.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
constexpr int kMessages = 500;
constexpr int kScrollFrames = 600;

std::unique_ptr<Driver> chatOpen() {
    auto driver = std::make_unique<Driver>(Driver::Options{.profile = "veteran"});
    driver->login();
    g_openDlgWithName(route::UIChat, {}, {Layer::_window, 99999});
    driver->wait(0.5, 0.1);
    return driver;
}

/// What the world says in one burst.
void takeBurst(int64_t messages = kMessages) {
    for (int64_t i = 0; i < messages; ++i) {
        chat::MSG_CHAT_CHANNEL_RESP push;
        chat::ChatInfo& said = *push.mutable_chat();
        said.set_playerid(static_cast<uint32_t>(9000 + i % 20));
        said.set_name(fmt::format("旅人{}", i % 20));
        said.set_headid(1);
        said.set_channel(chat::CHANNEL_WORLD);
        said.set_create_time(static_cast<uint32_t>(1700000000 + i));
        said.set_context(fmt::format("#C(#5F4A2F)第{}条消息，{}", i + 1,
                                     i % 3 == 0 ? "今晚八点一起去打公会副本，记得带上治疗和坦克" : "好的"));
        g_sendOnMessage(Inbound::of(push));
    }
}

/// The frame in which a burst arrives and the one after, which lays the list out again, by this thread's CPU time.
void burst(benchmark::State& state) {
    const auto driver = chatOpen();
    DrawList list;
    double slowest = 0;
    for (auto _ : state) {
        slowest = std::max(slowest, cpuMsOf([&] {
                               counted([&] {
                                   takeBurst(state.range(0));
                                   for (int frame = 0; frame < 2; ++frame) {
                                       Director::current().tick(static_cast<float>(kFrameInterval));
                                       Director::current().draw(list);
                                   }
                               });
                           }));
    }
    state.counters["slowestMs"] = slowest;
    state.counters["rows"] =
        static_cast<double>(findScreen(route::UIChat)->widget<ListView>("ListView_world").itemCount());
}

/// A frame of the world tab while it scrolls from one end of 500 rows to the other and back.
void scrolledFrame(benchmark::State& state) {
    const auto driver = chatOpen();
    takeBurst();
    driver->wait(0.5, 0.1);
    auto& rows = findScreen(route::UIChat)->widget<ListView>("ListView_world");
    state.counters["slowestMs"] = slowestScrolledFrame(state, rows, kScrollFrames);
    state.counters["rows"] = static_cast<double>(rows.itemCount());
}

BENCHMARK(burst)->Name("Chat/Burst")->Arg(500)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(scrolledFrame)->Name("Chat/ScrolledFrame500")->Iterations(kScrollFrames)->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
