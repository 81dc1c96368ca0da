// An endless-trial run on its battle screen, from the skill chosen at its start through its first waves: the slowest
// frame, and the slowest of the two seconds in which each wave gave way to the next.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRun.h"
#include "bench/CpuTime.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
constexpr int kWaves = 4;
/// Two seconds from the reply that brings a wave.
constexpr int kChangeFrames = 110;
/// Ten minutes of frames.
constexpr int kLongestRun = 33000;

int levelReached() {
    const auto run = AdventureCache::getCurchapterData();
    return run ? run->line.curchapterid : 0;
}

void waves(benchmark::State& state) {
    Driver driver({.profile = "veteran"});
    driver.login();
    g_closeDlgWithName(route::UICity);
    driver.wait(0.5, 0.1);
    double slowest = 0;
    double slowestChange = 0;
    int changes = 0;
    int frames = 0;
    for (auto _ : state) {
        trialrun::open(1);
        driver.until("UILine/Button_challenge");
        driver.tap("UILine/Button_battle");
        driver.tap("UILine/Button_challenge");
        driver.until("UIAdventureTrialSelect/Panel_skill_1/Button_choose");
        driver.tap("UIAdventureTrialSelect/Panel_skill_1/Button_choose");
        driver.wait(1);
        const int first = levelReached();
        int sinceChange = kChangeFrames;
        for (; frames < kLongestRun && levelReached() < first + kWaves; ++frames) {
            const int before = levelReached();
            const double took = cpuMsOf([&] { driver.step(); });
            slowest = std::max(slowest, took);
            if (levelReached() != before) {
                ++changes;
                sinceChange = 0;
            }
            // The reply moves the run; the screen builds the next wave's units in the frames that follow.
            if (sinceChange++ < kChangeFrames) slowestChange = std::max(slowestChange, took);
        }
    }
    if (changes < kWaves) state.SkipWithError("the run did not reach its fifth wave within ten minutes");
    state.counters["slowestMs"] = slowest;
    state.counters["slowestWaveChangeMs"] = slowestChange;
    state.counters["waveChanges"] = changes;
    state.counters["frames"] = frames;
}

BENCHMARK(waves)->Name("Trial/Waves")->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace
}  // namespace tarn
