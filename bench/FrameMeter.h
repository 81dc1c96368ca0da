// A frame of the game at a time, as the frame benchmarks measure it.
#pragma once

#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "bench/CpuTime.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "tests/support/AllocationCounter.h"
#include "tools/drive/Driver.h"

namespace tarn {

/// One frame ticked and drawn at a time, counted and timed by this thread's CPU time; the slowest and the most draw
/// calls kept, and written as the benchmark's counters with its allocations.
struct FrameMeter {
    DrawList list;
    size_t mostCalls = 0;
    double slowest = 0;
    test::AllocationCounter allocations;

    void frame() {
        const double took = cpuMsOf([&] {
            counted([&] {
                Director::current().tick(static_cast<float>(kFrameInterval));
                Director::current().draw(list);
            });
        });
        slowest = std::max(slowest, took);
        mostCalls = std::max(mostCalls, list.batches().size());
    }

    void report(benchmark::State& state) const {
        state.counters["allocations"] = {static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations};
        state.counters["mostDrawCalls"] = static_cast<double>(mostCalls);
        state.counters["slowestMs"] = slowest;
    }
};

}  // namespace tarn
