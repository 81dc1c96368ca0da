/*
 * Runs a program by fork and exec with its standard output and error on one pipe, and gathers what
 * arrives in m_output. Both awaitLine and finish draw on readMore, which appends one chunk at a
 * time until their deadline. m_readTo marks where the unexamined lines begin, so a later awaitLine
 * goes on after the last match. Once finish has reaped the program, m_pid is -1, and terminate,
 * interrupt and the destructor send no signal.
 */
#include "tests/app/ChildProcess.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"

namespace tarn::test {
namespace {
using std::chrono::steady_clock;

/// Only a failure takes this long.
constexpr std::chrono::minutes kPatience{2};
constexpr int kPollMilliseconds = 1000;
}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) : m_name(command.at(0)) {
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) fail("no pipe for {}: {}", m_name, std::strerror(errno));
    m_pid = ::fork();
    if (m_pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::perror(argv[0]);
        ::_exit(EXIT_FAILURE);
    }
    ::close(ends[1]);
    // The write end had to be closed here first: while this process held it open, readMore would
    // never see the end of the output.
    m_pipe = ends[0];
    if (m_pid < 0) fail("cannot start {}", m_name);
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    ::close(m_pipe);
}

std::string ChildProcess::awaitLine(std::string_view part) {
    const Deadline deadline = steady_clock::now() + kPatience;
    do {
        // A line without its newline waits for more output. With "port 80" and a newline held and
        // "port " sought, this returns "80" and leaves m_readTo at 8.
        for (size_t end; (end = m_output.find('\n', m_readTo)) != std::string::npos;) {
            const std::string line = m_output.substr(m_readTo, end - m_readTo);
            m_readTo = end + 1;
            if (const size_t at = line.find(part); at != std::string::npos) return line.substr(at + part.size());
        }
    } while (readMore(deadline, part));
    fail("{} ended before '{}':\n{}", m_name, part, m_output);
}

std::string ChildProcess::finish() {
    const Deadline deadline = steady_clock::now() + kPatience;
    while (readMore(deadline, "its end")) {
    }
    int status = 0;
    ::waitpid(std::exchange(m_pid, -1), &status, 0);
    // This is the raw wait status: an exit code of 1 appears as 256, a death by SIGKILL as 9.
    if (status != 0) fail("{} ended with status {}:\n{}", m_name, status, m_output);
    return m_output;
}

void ChildProcess::terminate() {
    if (m_pid > 0) ::kill(m_pid, SIGTERM);
}

void ChildProcess::interrupt() {
    if (m_pid > 0) ::kill(m_pid, SIGINT);
}

bool ChildProcess::readMore(Deadline deadline, std::string_view awaited) {
    pollfd readable{m_pipe, POLLIN, 0};
    do {
        // A poll lasts a second at most, so a silent program still meets the deadline.
        if (steady_clock::now() > deadline) fail("waited in vain for '{}' from {}:\n{}", awaited, m_name, m_output);
    } while (::poll(&readable, 1, kPollMilliseconds) <= 0);

    char buffer[4096];
    const ssize_t count = ::read(m_pipe, buffer, sizeof buffer);
    if (count > 0) m_output.append(buffer, count);
    return count > 0;
}

}  // namespace tarn::test
