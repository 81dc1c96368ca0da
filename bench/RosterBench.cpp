// The roster of a player with 300 or 3,000 heroes: filling its grid until every cell is built, and a frame of it
// scrolling.
#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "bench/ScrolledList.h"
#include "cache/HeroCache.h"
#include "data/tables/HeroTables.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/heroes.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
constexpr int kFills = 3;
constexpr int kFrames = 400;
/// A minute of frames.
constexpr int kLongestFill = 3300;

/// A veteran with more heroes, of every kind in turn.
std::unique_ptr<Driver> playerWithHeroes(size_t heroes) {
    auto driver = std::make_unique<Driver>(Driver::Options{.profile = "veteran"});
    driver->login();
    driver->server().command(fmt::format("set hero_bag_max {}", heroes + 200));
    std::vector<int> kinds;
    for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) kinds.push_back(kind.id);
    for (size_t i = HeroCache::heroInfo().size(); i < heroes; ++i) {
        driver->server().command(fmt::format("hero {}", kinds[i % kinds.size()]));
    }
    driver->waitFor("the heroes", [heroes] { return HeroCache::heroInfo().size() >= heroes; });
    return driver;
}

double playFrame(DrawList& list) {
    return cpuMsOf([&] {
        Director::current().tick(static_cast<float>(kFrameInterval));
        Director::current().draw(list);
    });
}

ListView& heroGrid(Driver& driver) {
    return *driver.find("UIMyHeroBag/ListView_page1").as<ListView>();
}

const StagedCells* cellsOf(Driver& driver) {
    return stagedCellsAt(driver, "UIMyHeroBag/ListView_page1");
}

/// From opening the roster to its last cell, frame by frame, by this thread's CPU time; the slowest frame is the one
/// that counts, and how long the fill took.
void rosterFill(benchmark::State& state) {
    const auto heroes = static_cast<size_t>(state.range(0));
    const auto driver = playerWithHeroes(heroes);
    DrawList list;
    double slowest = 0;
    int frames = 0;
    for (auto _ : state) {
        g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
        for (frames = 0; frames < kLongestFill; ++frames) {
            const StagedCells* cells = cellsOf(*driver);
            if (cells && cells->count() >= heroes && cells->unbuilt() == 0) break;
            slowest = std::max(slowest, playFrame(list));
        }
        state.PauseTiming();
        g_closeDlgWithName(route::UIMyHeroBag);
        driver->step();
        state.ResumeTiming();
    }
    state.counters["slowestFrameMs"] = slowest;
    state.counters["fillSeconds"] = frames * kFrameInterval;
    state.counters["drawCalls"] = static_cast<double>(list.drawCalls());
}

/// A frame of the full grid while it scrolls from one end to the other and back.
void rosterScrolledFrame(benchmark::State& state) {
    const auto heroes = static_cast<size_t>(state.range(0));
    const auto driver = playerWithHeroes(heroes);
    g_openDlgWithName(route::UIMyHeroBag, {}, Layer::_view);
    driver->waitFor(
        "every cell", [&] { return cellsOf(*driver) && cellsOf(*driver)->unbuilt() == 0; }, 600);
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

BENCHMARK(rosterFill)
    ->Name("Heroes/RosterFill")
    ->Arg(300)
    ->Arg(3000)
    ->Iterations(kFills)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(rosterScrolledFrame)
    ->Name("Heroes/RosterScrolledFrame")
    ->Arg(300)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
