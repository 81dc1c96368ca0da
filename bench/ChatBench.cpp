// The world tab of the chat with 500 messages: the frame that takes them all in, and a frame of scrolling through them.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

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

/// What the world says in one burst, as many as the list will hold.
void takeBurst() {
    for (int i = 0; i < kMessages; ++i) {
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

/// The frame in which 500 messages arrive and the one after, which lays the list out again.
void burst(benchmark::State& state) {
    const auto driver = chatOpen();
    DrawList list;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        takeBurst();
        for (int frame = 0; frame < 2; ++frame) {
            Director::current().tick(static_cast<float>(kFrameInterval));
            Director::current().draw(list);
        }
        slowest = std::max(slowest, millisecondsOf(std::chrono::steady_clock::now() - start));
    }
    state.counters["slowestMs"] = slowest;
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

BENCHMARK(burst)->Name("Chat/Burst500")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(scrolledFrame)
    ->Name("Chat/ScrolledFrame500")
    ->Iterations(kScrollFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
