// Ends a process that hangs, and has one that crashes say what it was doing.
#pragma once

#include <string>

namespace tarn {

/// One at a time, as it takes over the process's timers.
class Watchdog {
public:
    /// A piece of work hangs once it has used `workSeconds` of processor time, or waited `sleepSeconds` by the clock.
    struct Limits {
        int workSeconds = 60;
        int sleepSeconds = 400;
    };

    Watchdog();
    explicit Watchdog(Limits limits);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// A new piece of work begins. `lastWords` go to standard error if the process does not survive it.
    void watch(std::string lastWords);

private:
    static void speak();
    static void onSignal(int number);

    Limits m_limits;
    std::string m_lastWords;
    /// Of the whole process, at the start of the piece of work.
    long m_cpuAtStart = 0;
};

}  // namespace tarn
