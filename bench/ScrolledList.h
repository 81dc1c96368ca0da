// A frame of a long list while it scrolls from one end to the other and back, as the list benchmarks measure it.
#pragma once

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/CpuTime.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "screens/lists/StagedCells.h"
#include "tools/drive/Driver.h"

namespace tarn {

/// The staged grid that fills the list at `path`, once it stands.
inline const StagedCells* stagedCellsAt(Driver& driver, std::string_view path) {
    const Handle<Node> found = driver.find(path);
    const auto* list = found ? dynamic_cast<const ListView*>(&*found) : nullptr;
    return list && list->itemCount() == 1 ? dynamic_cast<const StagedCells*>(&list->item(0)) : nullptr;
}

inline double millisecondsOf(auto duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Times each frame of the state's iterations, a full way there and back every `frames`; the slowest, in ms of this
/// thread's CPU time.
inline double slowestScrolledFrame(benchmark::State& state, ListView& list, int frames) {
    DrawList drawn;
    double slowest = 0;
    int frame = 0;
    for (auto _ : state) {
        const float percent = static_cast<float>(frame++ % frames) * 200.f / static_cast<float>(frames);
        list.scrollToPercent(percent <= 100 ? percent : 200 - percent);
        slowest = std::max(slowest, cpuMsOf([&] {
                               Director::current().tick(static_cast<float>(kFrameInterval));
                               Director::current().draw(drawn);
                           }));
    }
    return slowest;
}

}  // namespace tarn
