// Ends a process that hangs, and has one that crashes say what it was doing.
#pragma once

#include <string>

namespace tarn {

/// One at a time, as it takes over the process's timers.
class Watchdog {
public:
    Watchdog();
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// A new piece of work begins. `lastWords` go to standard error if the process does not survive it.
    void watch(std::string lastWords);

private:
    static void speak();
    static void onSignal(int number);

    std::string m_lastWords;
};

}  // namespace tarn
