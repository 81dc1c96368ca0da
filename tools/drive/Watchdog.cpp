#include "tools/drive/Watchdog.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#endif

#include "base/Error.h"

namespace tarn {
namespace {
#if __has_feature(address_sanitizer)
constexpr int kSignals[] = {SIGPROF, SIGALRM, SIGABRT};
#else
constexpr int kSignals[] = {SIGPROF, SIGALRM, SIGABRT, SIGSEGV, SIGFPE, SIGBUS};
#endif

/// A process that reads back this many pages while it waits is held up by the machine's memory, not by a reply.
constexpr long long kPagesOfAStarvedProcess = 1000;

/// A signal handler can be handed nothing.
const Watchdog* onDuty = nullptr;

void say(std::string_view words) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, words.data(), words.size());
}

/// Of the process's processor time (every thread's) or of the clock; safe in a signal handler.
long long nanoseconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

/// Text built in a buffer of the caller's, as a signal handler may not allocate.
class Words {
public:
    explicit Words(std::span<char> into) : m_into(into) {}

    Words& operator<<(std::string_view words) {
        const size_t fits = std::min(words.size(), m_into.size() - m_used);
        std::memcpy(m_into.data() + m_used, words.data(), fits);
        m_used += fits;
        return *this;
    }

    Words& operator<<(long long number) {
        char digits[24];
        int at = sizeof digits;
        const bool negative = number < 0;
        unsigned long long left = negative ? 0 - static_cast<unsigned long long>(number) : number;
        do {
            digits[--at] = static_cast<char>('0' + left % 10);
            left /= 10;
        } while (left > 0 && at > 1);
        if (negative) digits[--at] = '-';
        return *this << std::string_view(digits + at, sizeof digits - static_cast<size_t>(at));
    }

    std::string_view text() const { return {m_into.data(), m_used}; }

private:
    std::span<char> m_into;
    size_t m_used = 0;
};

/// The start of a small file of the system, or nothing; safe in a signal handler.
std::string_view readSmallFile(const char* path, std::span<char> into) {
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    size_t used = 0;
    while (used < into.size()) {
        const ssize_t count = ::read(file, into.data() + used, into.size() - used);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        used += static_cast<size_t>(count);
    }
    ::close(file);
    return {into.data(), used};
}

/// The number that follows `after` in `text` (at its start if `after` is empty), or -1.
long long numberAfter(std::string_view text, std::string_view after) {
    size_t at = 0;
    if (!after.empty()) {
        at = text.find(after);
        if (at == std::string_view::npos) return -1;
        at += after.size();
    }
    long long number = -1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        number = (number < 0 ? 0 : number * 10) + (text[at] - '0');
    return number;
}

void setTimers(int workSeconds, int sleepSeconds) {
    const itimerval work{.it_value = {.tv_sec = workSeconds}};
    ::setitimer(ITIMER_PROF, &work, nullptr);
    ::alarm(sleepSeconds);
}
}  // namespace

Watchdog::Watchdog() : Watchdog(Limits{}) {}

Watchdog::Watchdog(Limits limits) : m_limits(limits) {
    if (onDuty) fail("there is a watchdog already");
    onDuty = this;
    for (const int number : kSignals) std::signal(number, onSignal);
#if __has_feature(address_sanitizer)
    __sanitizer_set_death_callback(speak);
#endif
}

Watchdog::~Watchdog() {
    setTimers(0, 0);
    for (const int number : kSignals) std::signal(number, SIG_DFL);
    onDuty = nullptr;
}

void Watchdog::watch(std::string lastWords) {
    setTimers(m_limits.workSeconds, m_limits.sleepSeconds);
    m_lastWords = std::move(lastWords);
    Words path(m_threadStatistics);
    path << "/proc/self/task/" << static_cast<long long>(::syscall(SYS_gettid)) << "/schedstat"
         << std::string_view("", 1);
    m_atStart = readCounters();
}

Watchdog::Counters Watchdog::readCounters() const {
    Counters counters{.clockNanoseconds = nanoseconds(CLOCK_MONOTONIC),
                      .processorNanoseconds = nanoseconds(CLOCK_PROCESS_CPUTIME_ID)};
    char buffer[256];
    // The time that the thread has spent running and waiting to run, in nanoseconds.
    if (const std::string_view figures = readSmallFile(m_threadStatistics, buffer); !figures.empty()) {
        counters.ranNanoseconds = numberAfter(figures, "");
        counters.queuedNanoseconds = numberAfter(figures.substr(figures.find(' ') + 1), "");
    }
    if (rusage usage{}; ::getrusage(RUSAGE_SELF, &usage) == 0) counters.pagesReadBack = usage.ru_majflt;
    // "full" counts the microseconds in which no busy process could go on for want of memory.
    if (const std::string_view pressure = readSmallFile("/proc/pressure/memory", buffer); !pressure.empty()) {
        const size_t full = pressure.find("full ");
        if (full != std::string_view::npos)
            counters.machineStalledOnMemoryMicroseconds = numberAfter(pressure.substr(full), "total=");
    }
    return counters;
}

std::string_view Watchdog::describeHang(const Spent& spent, std::span<char> text) {
    const auto seconds = [](long long milliseconds) { return milliseconds / 1000; };
    Words words(text);
    words << "The client hangs: one piece of work has taken " << seconds(spent.took) << " s by the clock, using "
          << seconds(spent.processor) << " s of processor time.";
    const bool knowsThread = spent.ran >= 0 && spent.queued >= 0;
    if (knowsThread) {
        words << " Its thread ran for " << seconds(spent.ran) << " s and waited " << seconds(spent.queued)
              << " s for a processor.";
    }
    const bool knowsPages = spent.pagesReadBack >= 0, knowsMachine = spent.machineStalledOnMemory >= 0;
    if (knowsPages) words << " Meanwhile " << spent.pagesReadBack << " pages of its memory were read back from disk";
    if (knowsMachine) {
        words << (knowsPages ? ", and" : " Meanwhile") << " every busy process of the machine waited on memory for "
              << seconds(spent.machineStalledOnMemory) << " s";
    }
    if (knowsPages || knowsMachine) words << ".";
    // Memory first: a process that waits on the disk for its own pages neither runs nor waits for a processor.
    const bool shortOfMemory = spent.pagesReadBack >= kPagesOfAStarvedProcess ||
                               (knowsMachine && spent.machineStalledOnMemory * 10 >= spent.took);
    if (shortOfMemory) {
        words << " So the machine was short of memory, which holds up any work: play it again once the machine has "
                 "memory to spare.";
    } else if (knowsThread && spent.queued * 2 >= spent.took) {
        words << " So the machine was short of processors, which holds up any work: play it again on a quieter "
                 "machine.";
    } else if (knowsThread && knowsPages) {
        words << " So it was starved neither of memory nor of processors: it waited for something that did not come, "
                 "such as a reply, a lock or another process.";
    } else {
        words << " A machine short of processors or memory can do that too.";
    }
    words << "\n";
    return words.text();
}

void Watchdog::speak() {
    if (!onDuty) return;
    say(onDuty->m_lastWords);
    say("\n");
}

// Which limit was reached tells a loop from a machine too busy to give the work its time: a loop uses the
// processor; a starved process waits out the clock with little of it, and where its time went tells what starved it.
void Watchdog::onSignal(int number) {
    if (number == SIGPROF) {
        char text[128];
        Words words(text);
        words << "The client hangs: one piece of work has used " << (onDuty ? onDuty->m_limits.workSeconds : 0)
              << " s of processor time.\n";
        say(words.text());
    } else if (number == SIGALRM && onDuty) {
        const Counters now = onDuty->readCounters(), &then = onDuty->m_atStart;
        const auto since = [](long long later, long long earlier, long long perMillisecond) {
            return later < 0 || earlier < 0 ? -1LL : (later - earlier) / perMillisecond;
        };
        Spent spent{
            .took = since(now.clockNanoseconds, then.clockNanoseconds, 1'000'000),
            .processor = since(now.processorNanoseconds, then.processorNanoseconds, 1'000'000),
            .ran = since(now.ranNanoseconds, then.ranNanoseconds, 1'000'000),
            .queued = since(now.queuedNanoseconds, then.queuedNanoseconds, 1'000'000),
            .pagesReadBack = since(now.pagesReadBack, then.pagesReadBack, 1),
            .machineStalledOnMemory =
                since(now.machineStalledOnMemoryMicroseconds, then.machineStalledOnMemoryMicroseconds, 1'000),
        };
        // The system's count of stalls can grow by more than the clock between two readings, when it takes in those
        // it had not counted yet; no more than the work's own time is told.
        spent.machineStalledOnMemory = std::min(spent.machineStalledOnMemory, spent.took);
        char text[1024];
        say(describeHang(spent, text));
    } else {
        say("The client has crashed.\n");
    }
#if __has_feature(address_sanitizer)
    __sanitizer_print_stack_trace();
#endif
    speak();
    ::_exit(EXIT_FAILURE);
}

}  // namespace tarn
