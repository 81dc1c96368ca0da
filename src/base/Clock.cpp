/*
 * Reads the system's wall clock, steady clock, time zone and per-thread CPU time, all as seconds.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace tarn {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemClock::steady() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffset(int64_t epochSeconds) const {
    const auto moment = static_cast<std::time_t>(epochSeconds);
    // localtime_r fills this local struct, where localtime would share one between threads. The
    // offset includes summer time, and a failed conversion counts as UTC.
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace tarn
