#include <benchmark/benchmark.h>

#include "app/ResourceAssets.h"
#include "base/Random.h"
#include "battle/stage/Stage.h"
#include "data/Tables.h"
#include "engine/Engine.h"
#include "screens/LayoutLoading.h"
#include "simulator/SampleBattles.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestRuntime.h"

namespace tarn {
namespace {
constexpr Size kDesign{720, 1280};

/// The mean frame of a battle of 18 units, up to its list of quads. The battle begins anew whenever it ends.
void battleFrame(benchmark::State& state) {
    test::TestRuntime runtime;
    Tables tables;
    Random random;
    ResourceAssets assets;
    Engine engine(Viewport(kDesign, kDesign));
    engine.textures.loadSheet("res/plist/common.sheet");
    Node& layout = loadLayout("ccs/UIFight.xml");
    engine.director.scene().addChild(layout);

    const BattleRecordPtr record = getBattleData(sim::sampleBattle({.unitsPerSide = 9}));
    Stage& stage = engine.director.scene().add<Stage>(layout);
    stage.setGround(record->goundid);
    stage.showSlotFrames(false);
    stage.placeAll(record->atk.warrior);
    stage.placeAll(record->def.warrior);
    stage.setUpAllies(*record);

    DrawList list;
    size_t mostCalls = 0;
    const test::AllocationCounter allocations;
    for (auto _ : state) {
        if (!stage.isPlaying()) stage.play(PlaybackCursor(record));
        engine.director.tick(static_cast<float>(kFrameInterval));
        engine.director.draw(list);
        mostCalls = std::max(mostCalls, list.batches().size());
    }
    state.counters["allocations"] = {static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations};
    state.counters["mostDrawCalls"] = static_cast<double>(mostCalls);
}

BENCHMARK(battleFrame)->Name("Frame/Battle")->Unit(benchmark::kMicrosecond);
}  // namespace
}  // namespace tarn
