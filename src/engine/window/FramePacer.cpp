#include "engine/window/FramePacer.h"

#include <thread>

namespace tarn {

float FramePacer::waitForNextFrame() {
    constexpr Seconds kLongestStep{0.25};
    // A late frame moves the schedule instead of being made up for in a burst.
    m_due = std::max<Moment>(m_due + m_interval, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_due);
    const Moment now = std::chrono::steady_clock::now();
    return static_cast<float>(std::min(now - std::exchange(m_last, now), kLongestStep).count());
}

}  // namespace tarn
