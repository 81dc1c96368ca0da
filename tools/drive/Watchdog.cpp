#include "tools/drive/Watchdog.h"

#include <csignal>
#include <ctime>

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

/// A signal handler can be handed nothing.
const Watchdog* onDuty = nullptr;

void say(std::string_view words) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, words.data(), words.size());
}

/// Whole seconds of processor time that every thread of the process has used; safe in a signal handler.
long cpuSeconds() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<long>(used.tv_sec);
}

/// Writes a count without anything that a signal handler may not call.
void sayNumber(long number) {
    char digits[24];
    int at = sizeof digits;
    do {
        digits[--at] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0 && at > 0);
    say({digits + at, sizeof digits - static_cast<size_t>(at)});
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
    m_cpuAtStart = cpuSeconds();
}

void Watchdog::speak() {
    if (!onDuty) return;
    say(onDuty->m_lastWords);
    say("\n");
}

// Which limit was reached tells a loop from a machine too busy to give the work its time: a loop uses the
// processor; a starved process waits out the clock with little of it.
void Watchdog::onSignal(int number) {
    if (number == SIGPROF) {
        say("The client hangs: one piece of work has used ");
        sayNumber(onDuty ? onDuty->m_limits.workSeconds : 0);
        say(" s of processor time.\n");
    } else if (number == SIGALRM) {
        say("The client hangs: one piece of work has taken ");
        sayNumber(onDuty ? onDuty->m_limits.sleepSeconds : 0);
        say(" s by the clock, using ");
        sayNumber(onDuty ? cpuSeconds() - onDuty->m_cpuAtStart : 0);
        say(" s of processor time; a machine short of processors or memory can do that too.\n");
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
