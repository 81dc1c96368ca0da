/*
 * Runs rounds as child processes, a few at once, and merges what they reached into one report.
 * playRounds drives it: readRounds turns lines into options, start runs the program with its
 * output sent to files, and when waitpid names an ended child, readOutcome reads those files back.
 * A failure that failedForTheMachine puts down to a shortage sends the round back to the queue
 * once; other outcomes are kept for the summary, where screenFolders sorts the unopened screens by
 * folder. The parsing hangs on the wording that the monkey's main prints, so the two have to
 * change together.
 */
#include "tools/monkey/Rounds.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <ostream>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/Error.h"
#include "platform/Files.h"

extern char** environ;

namespace tarn {

// An optional tells no word apart from an empty one: '' opens a word that is pushed though it has
// no characters, while a run of blanks pushes nothing. The line --server 'guild-rank 1' gives two
// words, --server and guild-rank 1.
std::vector<std::string> shellWords(std::string_view line) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == ' ' || c == '\t') {
            if (word) words.push_back(*std::exchange(word, std::nullopt));
        } else if (c == '\'' || c == '"') {
            const size_t end = line.find(c, at + 1);
            if (end == std::string_view::npos) fail("a {} is left open", c == '\'' ? "single quote" : "double quote");
            // Quoted text joins the word being built rather than ending it: ab'c d'e makes the
            // single word abc de.
            word = word.value_or("") + std::string(line.substr(at + 1, end - at - 1));
            at = end;
        } else if (c == '\\' && at + 1 < line.size()) {
            word = word.value_or("") + line[++at];
        } else {
            word = word.value_or("") + c;
        }
    }
    if (word) words.push_back(*word);
    return words;
}

std::vector<MonkeyRound> readRounds(const std::filesystem::path& file) {
    const std::optional<std::string> text = readFile(file);
    if (!text) fail("cannot read {}", file.string());
    std::vector<MonkeyRound> rounds;
    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // getline strips the newline alone, so a file with CRLF endings leaves a carriage return
        // that would become part of the last option.
        if (line.back() == '\r') line.pop_back();
        const std::string place = fmt::format("{}:{}", file.filename().string(), number);
        MonkeyRound round{place, {}};
        try {
            round.options = shellWords(line);
        } catch (const Error& error) {
            fail("{}: {}", place, error.what());
        }
        if (std::ranges::find(round.options, "--rounds") != round.options.end())
            fail("{}: a round cannot play rounds", place);
        rounds.push_back(std::move(round));
    }
    return rounds;
}

RoundOutcome readOutcome(std::string_view out, std::string_view err, std::string_view script, bool exitedWell) {
    static const std::regex kFrames(R"(^(\d+) frames, (\d+) over )");
    static const std::regex kScreen(R"(^  (\S+) +([0-9.]+) ms   then )");
    RoundOutcome outcome;
    outcome.failed = !exitedWell;
    std::istringstream lines{std::string(out)};
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        // Both prefixes are 11 characters long, "opened" being padded with five spaces, so the
        // name starts at the same place. An opened screen goes into both sets, which makes
        // `opened` a subset of `screens`.
        if (line.starts_with("opened     ")) {
            outcome.opened.insert(line.substr(11));
            outcome.screens.insert(line.substr(11));
        } else if (line.starts_with("not opened ")) {
            outcome.screens.insert(line.substr(11));
        } else if (std::regex_search(line, match, kFrames)) {
            outcome.frames = std::stoull(match[1]);
            outcome.overBudget = std::stoull(match[2]);
        } else if (std::regex_search(line, match, kScreen)) {
            outcome.slowest.emplace_back(match[1], std::stod(match[2]));
        }
    }
    // What went wrong comes first, then the moves that the script holds, then the command that repeats them.
    if (const size_t repeat = err.rfind("To repeat it: "); repeat != std::string_view::npos) {
        // 14 is the length of the mark searched for. The last one is taken, since the monkey
        // prints this line after its complaint and its script, and everything from it on is cut
        // off.
        const std::string_view rest = err.substr(repeat + 14);
        outcome.repeat = std::string(rest.substr(0, rest.find('\n')));
        err = err.substr(0, repeat);
    }
    // With the command cut off, the script is the tail of the text and can be removed as a whole;
    // left in, its moves would pass for complaints.
    if (!script.empty() && err.ends_with(script)) err.remove_suffix(script.size());
    std::istringstream said{std::string(err)};
    for (std::string line; std::getline(said, line) && outcome.complaint.size() < 8;) {
        if (!line.empty()) outcome.complaint.push_back(line);
    }
    if (outcome.failed && outcome.complaint.empty()) outcome.complaint.emplace_back("it ended without a word");
    return outcome;
}

bool failedForTheMachine(const RoundOutcome& outcome) {
    if (!outcome.failed || outcome.complaint.empty()) return false;
    const std::string& first = outcome.complaint.front();
    // As the watchdog of a hung client words its verdict.
    return first.find("the machine was short of memory") != std::string::npos ||
           first.find("the machine was short of processors") != std::string::npos;
}

std::optional<uint64_t> memoryAvailableIn(std::string_view meminfo) {
    static const std::regex kAvailable(R"((?:^|\n)MemAvailable: *(\d+) kB)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(meminfo.begin(), meminfo.end(), match, kAvailable)) return std::nullopt;
    return uint64_t{std::stoull(match[1])} * 1024;
}

MachineMemory machineMemory() {
    // An unreadable file becomes an empty text, in which nothing matches, so the answer is nullopt
    // and waitForMemory goes on at once.
    return {.available = [] { return memoryAvailableIn(readFile("/proc/meminfo").value_or("")); }};
}

void waitForMemory(const MachineMemory& memory, std::ostream& out) {
    bool said = false;
    // The memory is asked for afresh on each turn. The default `least`, 3 << 29 bytes, is 1536
    // MiB: with 1535 free it waits, with 1536 it goes on.
    for (std::optional<uint64_t> free = memory.available(); free && *free < memory.least; free = memory.available()) {
        if (!std::exchange(said, true))
            out << fmt::format("waiting for memory: {} MiB free\n", *free >> 20) << std::flush;
        std::this_thread::sleep_for(memory.every);
    }
}

std::map<std::string, std::string, std::less<>> screenFolders(const std::filesystem::path& sources) {
    // A screen of its own class, or one of the routes that a class shared by a table of screens registers.
    static const std::regex kClass(R"((?:class|struct) (UI\w+) final)");
    static const std::regex kRoute(R"(route::(UI\w+))");
    std::map<std::string, std::string, std::less<>> byClass, byRoute;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(sources, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file() && (entry->path().extension() == ".cpp" || entry->path().extension() == ".h"))
            files.push_back(entry->path());
    }
    // Directory order is unspecified, and emplace below keeps the first folder found for a name;
    // sorting makes that choice the same on each run.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        const std::optional<std::string> text = readFile(file);
        if (!text) continue;
        // This is the first part of the path below `sources`: src/island/UIIsland.cpp gives
        // island, and a file lying directly in src gives its own name.
        const std::string folder = file.lexically_relative(sources).begin()->string();
        for (auto match = std::sregex_iterator(text->begin(), text->end(), kClass); match != std::sregex_iterator();
             ++match) {
            byClass.emplace((*match)[1], folder);
        }
        // Other files may name a route merely to open it, so routes count only where a screen is
        // registered.
        if (text->find("RegisterScreen") == std::string::npos) continue;
        for (auto match = std::sregex_iterator(text->begin(), text->end(), kRoute); match != std::sregex_iterator();
             ++match) {
            byRoute.emplace((*match)[1], folder);
        }
    }
    // merge moves over the names that byClass lacks, so the folder of a class declaration wins
    // over that of a route.
    byClass.merge(byRoute);
    return byClass;
}

namespace {

struct Playing {
    const MonkeyRound* round;
    std::filesystem::path out, err, script;
    std::chrono::steady_clock::time_point began;
};

// Undoes shellWords, which reads the result back as the same word. Words without blanks, quotes or
// backslashes stay bare, and an empty word becomes '' so that it is not lost.
std::string quoted(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t'\"\\") == std::string::npos) return word;
    std::string text = "'";
    // A single quote cannot stand inside single quotes, so it closes them, is escaped, and opens
    // them again: it's becomes 'it'\''s'.
    for (const char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

/// The command that plays the round again with the program that played it: on the build of the same preset when the
/// program stands in a build's bin/ folder (build/PRESET/bin/), else the program itself.
std::string commandOf(const MonkeyRound& round, const std::filesystem::path& program) {
    // The options are the round's own, without the --reach and --script that start adds. A program
    // in build/release/bin gives TARN_PRESET=release ./dev monkey and these options.
    std::vector<std::string> words;
    std::ranges::transform(round.options, std::back_inserter(words), quoted);
    const std::filesystem::path bin = program.parent_path();
    const std::filesystem::path build = bin.parent_path();
    if (bin.filename() == "bin" && build.parent_path().filename() == "build" && !build.filename().empty())
        return fmt::format("TARN_PRESET={} ./dev monkey {}", quoted(build.filename().string()), fmt::join(words, " "));
    return fmt::format("{} {}", quoted(program.string()), fmt::join(words, " "));
}

pid_t start(const std::filesystem::path& program, const MonkeyRound& round, const Playing& playing) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), round.options.begin(), round.options.end());
    // --reach asks for the lines that readOutcome looks for, and --script names the file of moves.
    // Neither is given twice when the round already has it.
    if (std::ranges::find(words, "--reach") == words.end()) words.emplace_back("--reach");
    if (std::ranges::find(words, "--script") == words.end())
        words.insert(words.end(), {"--script", playing.script.string()});
    // The pointers lead into the strings of `words`, so no word may be added from here on: a
    // growing vector would move them. The list ends with a null pointer, as posix_spawn expects.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Output goes to files rather than pipes, so a talkative child cannot block on a full pipe
    // while the parent waits. O_TRUNC clears what an earlier play left, which would otherwise be
    // read as this one's.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, playing.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, playing.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno, hence strerror(error).
    const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) fail("cannot start {}: {}", program.string(), std::strerror(error));
    return pid;
}

}  // namespace

bool playRounds(const std::vector<std::filesystem::path>& files, const std::filesystem::path& program,
                const std::filesystem::path& folder, const std::filesystem::path& sources, int atOnce,
                std::ostream& out, const MachineMemory& memory) {
    std::vector<MonkeyRound> rounds;
    for (const std::filesystem::path& file : files) {
        std::vector<MonkeyRound> more = readRounds(file);
        if (more.empty()) out << file.string() << " holds no round\n";
        std::ranges::move(more, std::back_inserter(rounds));
    }
    std::filesystem::create_directories(folder);
    std::map<pid_t, Playing> playing;
    // Keyed by address within `rounds`: the vector is not changed once pointers to it are taken,
    // and its elements lie in order, so the map runs through the rounds as they were read.
    std::map<const MonkeyRound*, RoundOutcome> outcomes;
    std::deque<const MonkeyRound*> waiting;
    std::ranges::transform(rounds, std::back_inserter(waiting), [](const MonkeyRound& round) { return &round; });
    std::set<const MonkeyRound*> playedAgain;
    const auto wasStarted = std::chrono::steady_clock::now();
    while (!waiting.empty() || !playing.empty()) {
        // Fills the free places before waiting for a child. With `atOnce` below 1 nothing would
        // start and waitpid would have no child to wait for, so it has to be at least 1.
        while (!waiting.empty() && std::ssize(playing) < atOnce) {
            // A round started on a machine out of memory would add to the shortage and could fall victim to it.
            waitForMemory(memory, out);
            const MonkeyRound& round = *waiting.front();
            waiting.pop_front();
            std::string stem = round.place;
            // The place doubles as a file name: island.rounds:3 writes island.rounds-3.out, .err
            // and .drive.
            std::ranges::replace(stem, ':', '-');
            const Playing now{&round, folder / (stem + ".out"), folder / (stem + ".err"), folder / (stem + ".drive"),
                              std::chrono::steady_clock::now()};
            playing.emplace(start(program, round, now), now);
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        const auto was = playing.find(ended);
        if (ended < 0 || was == playing.end()) {
            if (ended < 0) fail("lost the rounds being played: {}", std::strerror(errno));
            continue;
        }
        const Playing done = was->second;
        playing.erase(was);
        const bool well = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        RoundOutcome outcome = readOutcome(readFile(done.out).value_or(""), readFile(done.err).value_or(""),
                                           readFile(done.script).value_or(""), well);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - done.began).count();
        const bool theMachines = failedForTheMachine(outcome);
        // insert answers true the first time a round is put in, so a first shortage earns a second
        // play and another one stands as a failure. Other failures are not entered, because &&
        // stops before the insert.
        const bool again = theMachines && playedAgain.insert(done.round).second;
        out << fmt::format("{} {}, {} screens opened, {:.0f} s{}: {}\n", outcome.failed ? "FAILED" : "played",
                           done.round->place, outcome.opened.size(), seconds,
                           theMachines ? again ? " (the machine, not the client; played again)"
                                               : " (the machine, not the client)"
                                       : "",
                           commandOf(*done.round, program))
            << std::flush;
        if (again) {
            // The round goes to the head of the queue and this outcome is dropped, so the totals
            // count the second play alone.
            waiting.push_front(done.round);
            continue;
        }
        outcomes.insert_or_assign(done.round, std::move(outcome));
    }

    std::set<std::string> opened, screens;
    uint64_t frames = 0, overBudget = 0;
    std::vector<std::tuple<double, std::string, std::string>> slowest;
    for (const auto& [round, outcome] : outcomes) {
        opened.insert(outcome.opened.begin(), outcome.opened.end());
        screens.insert(outcome.screens.begin(), outcome.screens.end());
        frames += outcome.frames;
        overBudget += outcome.overBudget;
        for (const auto& [screen, ms] : outcome.slowest) slowest.emplace_back(ms, screen, round->place);
    }
    std::erase_if(opened, [&](const std::string& screen) { return !screens.contains(screen); });
    out << fmt::format("\n{} rounds in {:.0f} s opened {} of the gallery's {} screens together.\n", rounds.size(),
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - wasStarted).count(),
                       opened.size(), screens.size());

    const auto folders = screenFolders(sources);
    std::map<std::string, std::vector<std::string>> missed;
    for (const std::string& screen : screens) {
        if (opened.contains(screen)) continue;
        const auto folder = folders.find(screen);
        missed[folder == folders.end() ? "(no folder found)" : folder->second].push_back(screen);
    }
    if (!missed.empty()) {
        out << fmt::format("Opened by no round ({}), by the folder of src/ that holds them:\n",
                           screens.size() - opened.size());
        for (const auto& [folder, names] : missed)
            out << fmt::format("  {} ({}): {}\n", folder, names.size(), fmt::join(names, " "));
    }

    // The milliseconds come first in the tuple, so they decide the order. A screen can appear
    // several times, since each round brings its own figures.
    std::ranges::sort(slowest, std::greater());
    if (!slowest.empty()) {
        out << fmt::format("The slowest frames ({} frames played, {} over budget), by the screen in front:\n", frames,
                           overBudget);
        for (size_t each = 0; each < std::min<size_t>(slowest.size(), 10); ++each) {
            const auto& [ms, screen, place] = slowest[each];
            out << fmt::format("  {:<28} {:>6.1f} ms   in {}\n", screen, ms, place);
        }
    }

    bool allWell = true;
    for (const MonkeyRound& round : rounds) {
        // `at` finds an entry for each round: the loop above ends when the queue and the children
        // are used up, and a round leaves them by way of `outcomes`.
        const RoundOutcome& outcome = outcomes.at(&round);
        if (!outcome.failed) continue;
        if (allWell) out << "Failures:\n";
        allWell = false;
        out << fmt::format("  {}{}: {}\n", round.place,
                           failedForTheMachine(outcome) ? " (the machine, not the client)" : "",
                           fmt::join(outcome.complaint, "\n    "));
        out << fmt::format("    again: {}\n", commandOf(round, program));
        if (!outcome.repeat.empty()) out << fmt::format("    its moves: {}\n", outcome.repeat);
    }
    if (allWell) out << "No round failed.\n";
    return allWell;
}

}  // namespace tarn
