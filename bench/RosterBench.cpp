// The roster of a player with 300 heroes: filling its grid, two cells a frame, and a frame of it scrolling.
#include <chrono>

#include <benchmark/benchmark.h>

#include "cache/HeroCache.h"
#include "data/tables/HeroTables.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
constexpr size_t kHeroes = 300;
constexpr int kFills = 5;
constexpr int kFrames = 400;

using Clock = std::chrono::steady_clock;

/// A veteran with more heroes, of every kind in turn.
std::unique_ptr<Driver> playerWith300Heroes() {
    auto driver = std::make_unique<Driver>(Driver::Options{.profile = "veteran"});
    driver->login();
    driver->server().command("set hero_bag_max 500");
    std::vector<int> kinds;
    for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) kinds.push_back(kind.id);
    for (size_t i = HeroCache::heroInfo().size(); i < kHeroes; ++i) {
        driver->server().command(fmt::format("hero {}", kinds[i % kinds.size()]));
    }
    driver->waitFor("300 heroes", [] { return HeroCache::heroInfo().size() >= kHeroes; });
    return driver;
}

double playFrame(DrawList& list) {
    const auto start = Clock::now();
    Director::current().tick(static_cast<float>(kFrameInterval));
    Director::current().draw(list);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

ListView& heroGrid(Driver& driver) {
    return *driver.find("UIMyHeroBag/ListView_page1").as<ListView>();
}

/// From opening the roster to its last cell, frame by frame; the slowest frame is the one that counts.
void rosterFill(benchmark::State& state) {
    const auto driver = playerWith300Heroes();
    DrawList list;
    double slowest = 0;
    int frames = 0;
    for (auto _ : state) {
        g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
        frames = 0;
        while (!driver->find(fmt::format("UIMyHeroBag/ListView_page1/Cell_{}", kHeroes))) {
            slowest = std::max(slowest, playFrame(list));
            ++frames;
        }
        state.PauseTiming();
        g_closeDlgWithName(route::UIMyHeroBag);
        driver->step();
        state.ResumeTiming();
    }
    state.counters["slowestFrameMs"] = slowest;
    state.counters["frames"] = frames;
    state.counters["drawCalls"] = static_cast<double>(list.drawCalls());
}

/// A frame of the full grid while it scrolls from one end to the other and back.
void rosterScrolledFrame(benchmark::State& state) {
    const auto driver = playerWith300Heroes();
    g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
    driver->until(fmt::format("UIMyHeroBag/ListView_page1/Cell_{}", kHeroes));
    driver->wait(1);
    ListView& grid = heroGrid(*driver);
    DrawList list;
    double slowest = 0;
    int frame = 0;
    for (auto _ : state) {
        grid.scrollToPercent(static_cast<float>(frame++ % 100));
        slowest = std::max(slowest, playFrame(list));
    }
    state.counters["slowestFrameMs"] = slowest;
    state.counters["drawCalls"] = static_cast<double>(list.drawCalls());
}

BENCHMARK(rosterFill)->Name("Heroes/RosterFill300")->Iterations(kFills)->Unit(benchmark::kMillisecond);
BENCHMARK(rosterScrolledFrame)
    ->Name("Heroes/RosterScrolledFrame300")
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
