// Starts the local server for a test or a tool, controls it, and keeps it in step with the client.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "net/SocketTCP.h"

namespace tarn {

/// The server ends with this object, and with this process however that ends. Make it after the Clock.
class LocalServerProcess {
public:
    struct Options {
        /// Holds the accounts, the roles and the client's settings file. A second start on it remembers them.
        std::filesystem::path directory;
        /// "veteran", "loner", or empty for the beginner's.
        std::string profile;
        /// The server follows Clock::current() and serves game connections only inside settle() and sync(), so a run
        /// is the same every time. Otherwise it runs by itself on the system's clock.
        bool lockstep = true;
        /// More of the options that `tarnvale-server --help` lists.
        std::vector<std::string> arguments;
        /// How long the server may take to say that it listens; TARN_SERVER_READY_SECONDS sets the default.
        std::chrono::milliseconds readyWithin = defaultReadyWithin();
        /// The server's program; by default the one beside this program.
        std::filesystem::path program;
    };
    /// 60 s, or the seconds that the environment's TARN_SERVER_READY_SECONDS names.
    static std::chrono::milliseconds defaultReadyWithin();

    /// Returns once the server listens. Fails when it cannot start, when it ends before it listens (saying how it
    /// ended) and when it does not say within `readyWithin` that it listens (it is then ended).
    explicit LocalServerProcess(const Options& options);
    ~LocalServerProcess();
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    /// For Runtime::Options::settingsFile: the keys and every address.
    const std::filesystem::path& settingsFile() const { return m_settingsFile; }
    uint16_t gamePort() const { return m_gamePort; }

    /// Call after each frame. Polls the IoLoop until nothing is in flight: every request of the client, over TCP and
    /// HTTP, is answered and every answer delivered, also those that the answers caused. It never sleeps, and after a
    /// frame that sent nothing it mostly returns without asking the server.
    void settle();

    /// Runs a control command (docs/localserver.md) and returns its answer. Fails when the server refuses it. What it
    /// pushes arrives in the next settle().
    std::string command(std::string_view line);
    /// How many commands have been run, for whoever needs to know whether the server's state was set by hand.
    size_t commandCount() const { return m_commands; }
    /// What went wrong in the server since the last call: requests without a handler, and errors in handlers.
    std::vector<std::string> takeProblems();

    /// Copies the server as it stands into a process of its own (the control command `fork`), which takes over what
    /// follows; returns the copy's process.
    pid_t fork();
    /// In a process that this one forked after `fork`: this object speaks for the copy, and ends it when it ends.
    void adoptCopy(pid_t copy);
    /// In that process: the game connection from `newPort`, just made to the copy, takes the place there of the one
    /// from `oldPort`, which it shares with this process's server.
    void adoptConnection(uint16_t oldPort, uint16_t newPort);
    /// Once the process that spoke for the copy has ended: ends the copy if that process left it running, and waits
    /// until the server goes on where it was copied.
    void resume(pid_t copy);

    struct Progress {
        uint64_t bytesSentBack = 0;
        bool closed = false;
    };
    /// The step that settle() is made of, for a connection of one's own: returns once the server has handled the bytes
    /// sent on it so far.
    Progress sync(const Traffic& traffic);

private:
    void spawn(std::vector<std::string> arguments);
    void stop();
    /// Once its channel has closed before the greeting: how the server ended.
    std::string howItEnded();
    std::string exchange(std::string_view line);
    std::string readLine();
    /// Whether a line comes within that long.
    bool lineWithin(std::chrono::milliseconds patience);
    void shareClock();

    std::filesystem::path m_settingsFile;
    bool m_lockstep;
    pid_t m_pid = -1;
    int m_channel = -1;
    std::string m_unread;
    uint16_t m_gamePort = 0;

    int64_t m_sharedTime = 0;
    Traffic m_settled;
    /// Something other than the client's requests may have made the server push.
    bool m_mayHavePushed = false;
    size_t m_commands = 0;
};

}  // namespace tarn
