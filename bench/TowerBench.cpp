// The tower's list of every floor, for a player who has climbed them all: the frame that opens it, and a frame while
// it scrolls from the top floor to the first and back.
#include <algorithm>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/CpuTime.h"
#include "bench/ScrolledList.h"
#include "cache/PlayerRecord.h"
#include "data/tables/TrialTables.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Reopener.h"

namespace tarn {
namespace {
constexpr int kScrollFrames = 1100;
constexpr int kOpenings = 20;

std::unique_ptr<Driver> climbedToTheTop() {
    auto driver = std::make_unique<Driver>(Driver::Options{.profile = "veteran"});
    driver->login();
    g_closeDlgWithName(route::UICity);
    const auto floors = static_cast<int64_t>(g_tabSrc<TAB_ClimbTower>().count());
    driver->server().command(fmt::format("set tower_process {}", floors - 1));
    driver->wait(0.2, 0.1);
    return driver;
}

/// Closing the list and opening it again in one frame, its pictures kept, as `Screen/Open` measures a screen: the
/// slowest such frame by this thread's CPU time, with the floors it holds.
void opened(benchmark::State& state) {
    const auto driver = climbedToTheTop();
    g_openDlgWithName(route::UITower, {}, Layer::_view);
    driver->wait(0.5);
    Reopener screen("UITower");
    DrawList drawn;
    double slowest = 0;
    for (auto _ : state) {
        slowest = std::max(slowest, cpuMsOf([&] {
                               screen.close();
                               screen.open();
                               Director::current().tick(static_cast<float>(kFrameInterval));
                               Director::current().draw(drawn);
                           }));
    }
    state.counters["floors"] =
        static_cast<double>(findScreen(route::UITower)->widget<ListView>("ListView_floor").itemCount());
    state.counters["slowestMs"] = slowest;
}

/// A frame of the full list while it scrolls from end to end and back.
void scrolledFrame(benchmark::State& state) {
    const auto driver = climbedToTheTop();
    g_openDlgWithName(route::UITower, {}, Layer::_view);
    driver->wait(0.5);
    auto& list = findScreen(route::UITower)->widget<ListView>("ListView_floor");
    state.counters["floors"] = static_cast<double>(list.itemCount());
    state.counters["slowestMs"] = slowestScrolledFrame(state, list, kScrollFrames);
}

BENCHMARK(opened)->Name("Tower/Opened")->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(scrolledFrame)->Name("Tower/ScrolledFrame")->Iterations(kScrollFrames)->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
