// A program that a test starts, and whose output it reads line by line.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace tarn::test {

/// The program ends with this object, and with this process however that ends.
class ChildProcess {
public:
    /// A program without a folder is looked for in PATH. Its standard output and error are read as one.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Reads on to the next line that holds `part`, and returns what follows it there. Fails, with all the output so
    /// far, when the program ends first or no such line comes within minutes.
    std::string awaitLine(std::string_view part = "");
    /// Waits for the program's end, and returns its output. Fails unless it reports success.
    std::string finish();
    /// Asks the program to end.
    void terminate();
    /// Interrupts it, as Ctrl+C does where it was started.
    void interrupt();

private:
    using Deadline = std::chrono::steady_clock::time_point;

    /// False at the output's end.
    bool readMore(Deadline deadline, std::string_view awaited);

    std::string m_name;
    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_output;
    size_t m_readTo = 0;
};

}  // namespace tarn::test
