// Sleeps between frames to hold a steady rate.
#pragma once

#include <chrono>

namespace tarn {

class FramePacer {
public:
    explicit FramePacer(double frameSeconds) : m_interval(frameSeconds) {}

    /// Sleeps until the next frame is due. Returns the seconds since the last one, capped so that a stall (a debugger,
    /// a suspended machine) does not make everything jump.
    float waitForNextFrame();

private:
    using Seconds = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<std::chrono::steady_clock, Seconds>;

    Seconds m_interval;
    Moment m_last = std::chrono::steady_clock::now();
    Moment m_due = m_last;
};

}  // namespace tarn
