// The device's clocks and time zone. Nothing else in the client asks the system for the time.
#pragma once

#include <cstdint>

#include "base/Service.h"

namespace tarn {

class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Seconds since the epoch, with their fraction. The user can set this clock.
    virtual double now() const = 0;
    /// Seconds since some fixed moment; never goes back. For time-outs.
    virtual double steady() const = 0;
    /// Seconds that local time is ahead of UTC at a moment.
    virtual int utcOffset(int64_t epochSeconds) const = 0;

    int64_t nowSeconds() const { return static_cast<int64_t>(now()); }
};

class SystemClock final : public Clock {
public:
    double now() const override;
    double steady() const override;
    int utcOffset(int64_t epochSeconds) const override;
};

/// Moves only when told to, so that a test plays a minute in milliseconds.
class SteppedClock final : public Clock {
public:
    /// Wednesday 15 January 2025, noon in UTC+8.
    static constexpr double kDefaultStart = 1736913600;

    explicit SteppedClock(double start = kDefaultStart, int utcOffset = 8 * 3600)
        : m_start(start), m_utcOffset(utcOffset) {}

    void advance(double seconds) { m_elapsed += seconds; }
    void setNow(double epochSeconds) { m_start = epochSeconds - m_elapsed; }

    double now() const override { return m_start + m_elapsed; }
    double steady() const override { return m_elapsed; }
    int utcOffset(int64_t) const override { return m_utcOffset; }

private:
    double m_start;
    double m_elapsed = 0;
    int m_utcOffset;
};

/// The CPU time that this thread has used, in seconds: for weighing work against a frame's budget, which neither the
/// machine's load nor a test's stepped clock changes. No rule of the game reads it.
double threadCpuSeconds();

}  // namespace tarn
