/*
 * Runs the server as a child process and talks to it over one socket that is both its input and
 * its output. Each request is one line and gets one line back, so a line must be read before the
 * next request or the answers fall out of step. The constructor returns only once the server has
 * said that it is ready. `settle` takes turns between the client's own network loop and a `sync`
 * request until neither side has bytes on the way. In lockstep, the client's time is sent ahead of
 * the requests that depend on it.
 */
#include "tools/drive/LocalServerProcess.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/Strings.h"
#include "net/GameConnection.h"
#include "net/NetWorkManager.h"
#include "platform/Files.h"
#include "platform/io/IoLoop.h"

namespace tarn {
namespace {

/// For one exchange with the server to end. A login's burst of some 75 requests takes it under a second of a quiet
/// machine's time; a busy or swapping one can take tens of times that, and only a server that has stopped answering
/// takes minutes.
constexpr std::chrono::seconds kPatience{180};
/// A sanitizer build starts in a second or two on a quiet machine; one short of memory can take many times that.
constexpr std::chrono::seconds kReadyPatience{60};

Traffic clientTraffic() {
    return NetWorkManager::available() ? NetWorkManager::current().connection().traffic() : Traffic{};
}

template <class Condition>
void pollWhile(Condition waiting) {
    // The limit holds for one call, not for a whole `settle`, and the condition is asked first, so
    // one that is met late still passes.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (waiting()) {
        if (std::chrono::steady_clock::now() > deadline) fail("the client's network traffic does not settle");
        std::this_thread::yield();
        IoLoop::current().poll();
    }
}

}  // namespace

LocalServerProcess::LocalServerProcess(const Options& options)
    : m_settingsFile(options.directory / "settings.json"), m_lockstep(options.lockstep) {
    const std::filesystem::path program =
        options.program.empty() ? programDirectory() / "tarnvale-server" : options.program;
    std::vector<std::string> arguments{program.string(), "--control", "--dir", options.directory.string()};
    if (!options.profile.empty()) arguments.push_back("--profile=" + options.profile);
    if (m_lockstep) {
        // Remembered as already shared, so `shareClock` sends nothing until the client's clock has
        // moved from the time given on the command line.
        m_sharedTime = Clock::current().nowSeconds();
        arguments.push_back(fmt::format("--clock={}", m_sharedTime));
        arguments.push_back(fmt::format("--utc-offset={}", Clock::current().utcOffset(m_sharedTime)));
    }
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    try {
        spawn(std::move(arguments));
        if (!lineWithin(options.readyWithin)) {
            fail(
                "the local server did not say that it listens within {:.1f} s (TARN_SERVER_READY_SECONDS gives it "
                "longer), so it was ended",
                std::chrono::duration<double>(options.readyWithin).count());
        }
        // `lineWithin` is also true when the output closes, so a missing newline here means that
        // no greeting will come.
        if (m_unread.find('\n') == std::string::npos) fail("the local server {} before it listened", howItEnded());
        const std::string greeting = readLine();
        const auto words = splitWords(greeting);
        if (words.size() < 3 || words[0] != "ready") fail("the local server did not start: {}", greeting);
        m_gamePort = static_cast<uint16_t>(parseInteger(words[1]).value_or(0));
        // The word is a view into `greeting`, and `data()` reads on to the string's end: "ready
        // 5001 /tmp/a b" gives "/tmp/a b" with its space.
        m_settingsFile = words[2].data();  // to the end of the line
    } catch (...) {
        // A constructor that throws gets no destructor call, so the child and the channel must be
        // released here.
        stop();
        throw;
    }
}

LocalServerProcess::~LocalServerProcess() {
    stop();
}

std::chrono::milliseconds LocalServerProcess::defaultReadyWithin() {
    const char* setting = std::getenv("TARN_SERVER_READY_SECONDS");
    const std::optional<int64_t> seconds = setting ? parseInteger(setting) : std::nullopt;
    // A setting that is missing, not a number, zero or negative falls back to the default.
    if (!seconds || *seconds <= 0) return kReadyPatience;
    return std::chrono::seconds(*seconds);
}

std::string LocalServerProcess::howItEnded() {
    // Its output closes as it ends; a moment later the system has its status.
    int status = 0;
    pid_t ended = 0;
    // `waitpid` returns 0 while the child still runs, so this waits about a second at most: 100
    // tries, 10 ms apart.
    for (int tries = 0; tries < 100 && (ended = ::waitpid(m_pid, &status, WNOHANG)) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended != m_pid) return "closed its output";
    // The child has been reaped and its number may be given to another process, so `stop` must not
    // signal it.
    m_pid = -1;
    if (WIFSIGNALED(status)) return fmt::format("was ended by signal {}", WTERMSIG(status));
    return fmt::format("ended with status {}", WEXITSTATUS(status));
}

void LocalServerProcess::settle() {
    shareClock();
    while (true) {
        // Noted before the loop runs dry, as afterwards nothing would show that there had been
        // work.
        m_mayHavePushed |= IoLoop::current().busy();
        pollWhile([] { return IoLoop::current().busy(); });

        const Traffic asked = clientTraffic();
        const bool sentNothing = asked.localPort == m_settled.localPort && asked.bytesSent == m_settled.bytesSent;
        // Done when there is no connection, or when the client has sent nothing since the last
        // round and nothing else can have made the server send.
        if (asked.localPort == 0 || (sentNothing && !m_mayHavePushed)) return;

        const Progress progress = sync(asked);
        m_settled = asked;
        // Cleared only after `sync`, which may set it by sharing the clock.
        m_mayHavePushed = false;
        // If the server has sent 900 bytes and the client has received 640, this polls until the
        // 900 are in. If the server has closed the connection, it waits for the client's port to
        // change instead. The outer loop then runs again, since what arrived may have made the
        // client send more.
        pollWhile([&] {
            const Traffic now = clientTraffic();
            return now.localPort == asked.localPort && (progress.closed || now.bytesReceived < progress.bytesSentBack);
        });
    }
}

std::string LocalServerProcess::command(std::string_view line) {
    shareClock();
    // A command may make the server send to a client that asked for nothing, so the next `settle`
    // must not return early.
    m_mayHavePushed = true;
    ++m_commands;
    return exchange(line);
}

std::vector<std::string> LocalServerProcess::takeProblems() {
    const std::string answer = exchange("problems");
    if (answer.empty()) return {};
    const auto problems = msplit(answer, "\n");
    return {problems.begin(), problems.end()};
}

LocalServerProcess::Progress LocalServerProcess::sync(const Traffic& traffic) {
    shareClock();
    const auto sentBack = parseInteger(exchange(fmt::format("sync {} {}", traffic.localPort, traffic.bytesSent)));
    // An answer that is not a number means that the connection is closed.
    return {.bytesSentBack = static_cast<uint64_t>(sentBack.value_or(0)), .closed = !sentBack};
}

pid_t LocalServerProcess::fork() {
    shareClock();
    const std::string answer = exchange("fork");
    const auto copy = parseInteger(answer);
    if (!copy || *copy <= 0) fail("the local server answered 'fork' with: {}", answer);
    return static_cast<pid_t>(*copy);
}

void LocalServerProcess::adoptCopy(pid_t copy) {
    // From here on `stop` ends the copy; the process held before is neither ended nor waited for.
    m_pid = copy;
}

void LocalServerProcess::adoptConnection(uint16_t oldPort, uint16_t newPort) {
    exchange(fmt::format("adopt {} {}", oldPort, newPort));
}

void LocalServerProcess::resume(pid_t copy) {
    // The copy's client ends it as it ends, unless it crashed first; the server answers once the copy is gone.
    if (!lineWithin(std::chrono::seconds(1))) ::kill(copy, SIGKILL);
    // Read directly rather than through `exchange`, because this line answers no request sent
    // here. It must be taken, or the next request would get it as its answer.
    const std::string answer = readLine();
    if (answer != "ok resumed") fail("the local server did not go on after its copy ended: {}", answer);
}

bool LocalServerProcess::lineWithin(std::chrono::milliseconds patience) {
    pollfd channel{m_channel, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (m_unread.find('\n') == std::string::npos) {
        // Worked out anew on each round, so signals and partial lines do not extend the patience.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        const int ready = ::poll(&channel, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buffer[4096];
        const ssize_t count = ::read(m_channel, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return true;  // readLine says what ended
        m_unread.append(buffer, count);
    }
    return true;
}

// The server ends when its input does, and the system closes our end of that however this process ends.
void LocalServerProcess::spawn(std::vector<std::string> arguments) {
    int ends[2];
    // SOCK_CLOEXEC keeps both ends out of the started program except for the copies made below. If
    // the server held our end too, it would not see its input close.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) fail("no channel: {}", std::strerror(errno));
    m_channel = ends[0];

    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t pid = -1;
    // The error is the return value, not `errno`.
    const int error = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) fail("cannot start {}: {}", arguments[0], std::strerror(error));
    m_pid = pid;
}

void LocalServerProcess::stop() {
    if (m_channel >= 0) ::close(m_channel);
    // Nothing was started, or `howItEnded` has already reaped it.
    if (m_pid < 0) return;
    ::kill(m_pid, SIGKILL);  // all that it has answered is saved, and it may be stuck in a faulty handler
    ::waitpid(m_pid, nullptr, 0);
}

std::string LocalServerProcess::exchange(std::string_view line) {
    // A newline inside the line would make two requests, and the second answer would be taken for
    // that of the next request.
    const std::string sent = replaceAll(line, "\n", " ") + '\n';
    // With MSG_NOSIGNAL a closed channel gives an error here instead of a SIGPIPE that would end
    // this process.
    if (::send(m_channel, sent.data(), sent.size(), MSG_NOSIGNAL) < 0) fail("the local server has ended");
    // The answer has to fit on one line, so tabs take the place of its line breaks and are turned
    // back here.
    const std::string answer = replaceAll(readLine(), "\t", "\n");
    if (!answer.starts_with("ok ")) fail("the local server answered '{}' with: {}", line, answer);
    return answer.substr(3);
}

std::string LocalServerProcess::readLine() {
    while (m_unread.find('\n') == std::string::npos) {
        char buffer[4096];
        const ssize_t count = ::read(m_channel, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) fail("the local server has ended");
        m_unread.append(buffer, count);
    }
    std::string line = m_unread.substr(0, m_unread.find('\n'));
    // The 1 is for the newline. Bytes after it stay for the next call, as one read may bring more
    // than a line.
    m_unread.erase(0, line.size() + 1);
    return line;
}

void LocalServerProcess::shareClock() {
    if (!m_lockstep || Clock::current().nowSeconds() == m_sharedTime) return;
    m_sharedTime = Clock::current().nowSeconds();
    // Uses `exchange`, since `command` would call back into this method.
    exchange(fmt::format("clock {}", m_sharedTime));
    // A server whose clock has moved may have something to send without being asked.
    m_mayHavePushed = true;
}

}  // namespace tarn
