// Ends a process that hangs, and has one that crashes say what it was doing.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tarn {

/// One at a time, as it takes over the process's timers.
class Watchdog {
public:
    /// A piece of work hangs once it has used `workSeconds` of processor time, or waited `sleepSeconds` by the clock.
    struct Limits {
        int workSeconds = 60;
        int sleepSeconds = 400;
    };

    /// Where the time of a piece of work that ran out of the clock went, in milliseconds. A figure that the system
    /// does not keep is negative.
    struct Spent {
        long long took = 0;
        /// By every thread of the process.
        long long processor = 0;
        /// The thread that does the work: running, and ready to run but waiting for a processor.
        long long ran = -1;
        long long queued = -1;
        /// Pages of the process's memory read back from disk after the system had let them go: a count.
        long long pagesReadBack = -1;
        /// While every busy process of the machine waited on memory.
        long long machineStalledOnMemory = -1;
    };

    Watchdog();
    explicit Watchdog(Limits limits);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// A new piece of work begins on the calling thread. `lastWords` go to standard error if the process does not
    /// survive it.
    void watch(std::string lastWords);

    /// What a piece of work that ran out of the clock says of itself, and so of what it waited for: a machine short
    /// of memory, one short of processors, or something that never came. Writes into `text` and returns what it
    /// wrote, cut short if `text` is too small; it allocates nothing, for a signal handler.
    static std::string_view describeHang(const Spent& spent, std::span<char> text);

private:
    /// Counters that only grow, read as a piece of work begins and again when it has run out of the clock.
    struct Counters {
        long long clockNanoseconds = 0;
        long long processorNanoseconds = 0;
        long long ranNanoseconds = -1;
        long long queuedNanoseconds = -1;
        long pagesReadBack = -1;
        long long machineStalledOnMemoryMicroseconds = -1;
    };

    static void speak();
    static void onSignal(int number);
    Counters readCounters() const;

    Limits m_limits;
    std::string m_lastWords;
    Counters m_atStart;
    /// The scheduler's figures of the thread doing the work, which need not be the one that the signal reaches.
    char m_threadStatistics[64] = {};
};

}  // namespace tarn
