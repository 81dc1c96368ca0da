#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "bench/ScreenBench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    tarn::registerScreenBenchmarks();
    tarn::registerRasterBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    // For `./dev bench --instructions`, which divides the instructions counted by the runs.
    if (getenv("TARN_COUNTED_RUNS"))
        fprintf(stderr, "counted runs: %lld\n", static_cast<long long>(tarn::g_countedRuns));
    benchmark::Shutdown();
}
