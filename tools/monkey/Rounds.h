// Rounds of the monkey that the features keep, a line a round in files of their own: they are played a few at once,
// and what they reached together is told, with the screens that none opened, the failures and the slowest frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

struct MonkeyRound {
    /// Where it is written, as "island.rounds:3".
    std::string place;
    /// The monkey's options, as a shell would split the line.
    std::vector<std::string> options;
};

/// The words of a line as a shell splits them, quotes and backslashes kept out; nothing is expanded. Fails on a quote
/// left open.
std::vector<std::string> shellWords(std::string_view line);

/// A line a round; blank lines and those that begin with '#' are none. Fails naming the line that cannot be split.
std::vector<MonkeyRound> readRounds(const std::filesystem::path& file);

/// What a round printed, read back.
struct RoundOutcome {
    std::set<std::string> opened;
    /// The gallery's screens, opened or not.
    std::set<std::string> screens;
    uint64_t frames = 0;
    uint64_t overBudget = 0;
    /// The slowest frames by the screen in front: the screen and its slowest frame's milliseconds.
    std::vector<std::pair<std::string, double>> slowest;
    bool failed = false;
    /// What it said went wrong, without the moves that it wrote after.
    std::vector<std::string> complaint;
    /// The drive command that repeats its moves.
    std::string repeat;
};

/// Reads what a round of `--reach` printed on its standard output and error, the moves it wrote, and how it ended.
RoundOutcome readOutcome(std::string_view out, std::string_view err, std::string_view script, bool exitedWell);

/// Whether a round failed for the machine rather than the client: the first thing it said is the watchdog's verdict
/// that the machine was short of memory or of processors.
bool failedForTheMachine(const RoundOutcome& outcome);

/// The `MemAvailable` of a text laid out as /proc/meminfo, in bytes; nothing when it holds none.
std::optional<uint64_t> memoryAvailableIn(std::string_view meminfo);

/// What the machine has of memory to spare, and how long to wait between two looks while it has too little.
struct MachineMemory {
    std::function<std::optional<uint64_t>()> available;
    /// Below this no round starts: three clients' worth.
    uint64_t least = uint64_t{3} << 29;
    std::chrono::milliseconds every{2000};
};

/// The machine's own, read from /proc/meminfo.
MachineMemory machineMemory();

/// Waits while the machine has less memory to spare than `memory.least`, saying once how much it had. A machine whose
/// memory cannot be read is not waited for.
void waitForMemory(const MachineMemory& memory, std::ostream& out);

/// For each screen class that a file of the checkout's `src/` declares or registers, the folder of `src/` it lies in.
std::map<std::string, std::string, std::less<>> screenFolders(const std::filesystem::path& sources);

/// Plays the rounds of the files, at most `atOnce` together, each a run of `program` with its options and `--reach`,
/// writing their moves and output under `folder`, and tells what they came to. Returns whether none failed. No round
/// starts while the machine is short of memory, and a round that failed for the machine is played once more.
bool playRounds(const std::vector<std::filesystem::path>& files, const std::filesystem::path& program,
                const std::filesystem::path& folder, const std::filesystem::path& sources, int atOnce,
                std::ostream& out, const MachineMemory& memory = machineMemory());

}  // namespace tarn
