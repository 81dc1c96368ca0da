// A battle of 18 units on the battle screen, with the title bar over it and its floating numbers, as a player sees it;
// and the prologue's scripted battles.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "battle/Battle.h"
#include "bench/FrameMeter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/guide.h"
#include "screens/routes/home.h"
#include "screens/routes/login.h"
#include "simulator/SampleBattles.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

/// The mean frame up to its list of quads, and the slowest by this thread's CPU time. Pictures are decoded beside the
/// frame loop, as in the game. The battle begins anew whenever it ends, out of the timing.
void battleFrame(benchmark::State& state) {
    Driver driver({.withServer = false});
    Textures::current().decodeInBackground(Textures::backgroundWorkers());
    g_openDlgWithName(route::UIMainHomeTitle, {}, Layer::_border);
    const BattleRecordPtr record = getBattleData(sim::sampleBattle({.unitsPerSide = 9}));
    Handle<UIBase> viewer;
    const auto begin = [&] {
        viewer = g_openDlgWithName(route::UIFight, {record}, Layer::_view);
        driver.step();
    };
    begin();

    FrameMeter meter;
    for (auto _ : state) {
        if (!viewer) {
            state.PauseTiming();
            begin();
            state.ResumeTiming();
        }
        meter.frame();
    }
    meter.report(state);
}

BENCHMARK(battleFrame)->Name("Frame/Battle")->Iterations(3000)->Unit(benchmark::kMicrosecond);

/// The same for the prologue, played from its script from the first beat, and begun anew at its end.
void prologueFrame(benchmark::State& state) {
    Driver driver({.withServer = false});
    Textures::current().decodeInBackground(Textures::backgroundWorkers());
    Handle<UIBase> prologue;
    const auto begin = [&] {
        prologue = g_openDlgWithName(route::UITheFirst, {.battleId = 1}, Layer::_tips);
        driver.step();
    };
    begin();

    FrameMeter meter;
    for (auto _ : state) {
        // Its stories are read, and it begins anew at its end, out of the timing.
        if (!prologue || driver.isShown("UIGuideFirst/Panel_touch_2")) {
            state.PauseTiming();
            if (driver.isShown("UIGuideFirst/Panel_touch_2")) driver.tap("UIGuideFirst/Panel_touch_2");
            if (!prologue && !findScreen(route::UIGuideFirst)) {
                g_closeDlgWithName(route::UIRole);
                begin();
            }
            state.ResumeTiming();
        }
        meter.frame();
    }
    meter.report(state);
}

BENCHMARK(prologueFrame)->Name("Frame/Prologue")->Iterations(3000)->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
