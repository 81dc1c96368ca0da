// The CPU time of the benchmark's own thread: on a machine busy with other work the wall clock stretches, this does
// not.
#pragma once

#include "base/Clock.h"

namespace tarn {

/// Runs `work` and returns the CPU time that it took, in ms.
inline double cpuMsOf(auto&& work) {
    const double start = threadCpuSeconds();
    work();
    return (threadCpuSeconds() - start) * 1e3;
}

}  // namespace tarn
