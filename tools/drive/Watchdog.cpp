#include "tools/drive/Watchdog.h"

#include <csignal>

#include <sys/time.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#endif

#include "base/Error.h"

namespace tarn {
namespace {
/// Processor time, so that a busy machine is not taken for a hang.
constexpr int kLongestWork = 60;
constexpr int kLongestSleep = 400;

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

void setTimers(int workSeconds, int sleepSeconds) {
    const itimerval work{.it_value = {.tv_sec = workSeconds}};
    ::setitimer(ITIMER_PROF, &work, nullptr);
    ::alarm(sleepSeconds);
}
}  // namespace

Watchdog::Watchdog() {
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
    setTimers(kLongestWork, kLongestSleep);
    m_lastWords = std::move(lastWords);
}

void Watchdog::speak() {
    if (!onDuty) return;
    say(onDuty->m_lastWords);
    say("\n");
}

void Watchdog::onSignal(int number) {
    say(number == SIGPROF || number == SIGALRM ? "The client hangs.\n" : "The client has crashed.\n");
#if __has_feature(address_sanitizer)
    __sanitizer_print_stack_trace();
#endif
    speak();
    ::_exit(EXIT_FAILURE);
}

}  // namespace tarn
