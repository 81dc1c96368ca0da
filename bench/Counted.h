// The work of one iteration, kept out of line so that `./dev bench --instructions` can count the instructions of that
// work alone, which a machine busy with other work does not change.
#pragma once

#include <cstdint>

namespace tarn {

/// How many times `counted` has run in this process.
inline int64_t g_countedRuns = 0;

/// Under callgrind the count starts and stops at this function, by its name.
template <class Work>
[[gnu::noinline]] void countedWork(Work& work) {
    work();
}

/// Runs `work`, once an iteration of the benchmark that it stands in.
template <class Work>
void counted(Work&& work) {
    ++g_countedRuns;
    countedWork(work);
}

}  // namespace tarn
