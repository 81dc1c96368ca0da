// The frames of a ten-card reveal, from its intro to its closing buttons: what a frame costs while the cards turn.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/ScrolledList.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "screens/Navigation.h"
#include "screens/routes/summon.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
/// Heroes of three stars or fewer: no showcase stops the cards, so every frame is one of turning.
const std::vector<int> kTenCards{11202, 12101, 13101, 13303, 21301, 22203, 23302, 32202, 34303, 11202};
constexpr int kMostFrames = 5000;

bool revealDone() {
    const Handle<UIBase> reveal = findScreen(route::UIObtain);
    return !reveal || reveal->widget("Button_ok").isVisible();
}

/// Opens a reveal and plays it to its end; the time of each frame after the opening one goes to `frame`.
int playReveal(DrawList& drawn, const std::function<void(double)>& frame) {
    g_openDlgWithName(route::UIObtain, {.index = 1, ._type = 10, .configid = kTenCards});
    Director::current().tick(static_cast<float>(kFrameInterval));
    Director::current().draw(drawn);
    int frames = 0;
    while (!revealDone() && frames < kMostFrames) {
        const auto start = std::chrono::steady_clock::now();
        Director::current().tick(static_cast<float>(kFrameInterval));
        Director::current().draw(drawn);
        frame(millisecondsOf(std::chrono::steady_clock::now() - start));
        ++frames;
    }
    g_closeDlgWithName(route::UIObtain);
    Director::current().tick(static_cast<float>(kFrameInterval));
    return frames;
}

void tenCardReveal(benchmark::State& state) {
    Driver driver{{.profile = "veteran"}};
    driver.login();
    g_openDlgWithName(route::UICall, {}, Layer::_view);
    driver.wait(0.5, 0.1);
    DrawList drawn;
    playReveal(drawn, [](double) {});  // its pictures decoded once, as a player's second reveal meets them
    double total = 0;
    double slowest = 0;
    int frames = 0;
    for (auto _ : state) {
        frames += playReveal(drawn, [&](double ms) {
            total += ms;
            slowest = std::max(slowest, ms);
        });
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["meanFrameMs"] = frames > 0 ? total / frames : 0;
    state.counters["slowestMs"] = slowest;
}

BENCHMARK(tenCardReveal)->Name("Summon/TenCardReveal")->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace
}  // namespace tarn
