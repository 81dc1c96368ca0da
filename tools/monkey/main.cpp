/*
 * Plays one seeded run of random moves, or hands files of rounds to playRounds and ends with its
 * verdict. For a single run the seed fills in the profile and the way in when they are not given;
 * then the client starts, the clock, login, server commands and opening screen follow in that
 * order, and moves are made until their number is reached or an error is reported. The summary on
 * standard output, and the complaint, script and repeat command on standard error, are parsed by
 * readOutcome, which depends on their wording and order.
 */
#include <algorithm>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/Files.h"
#include "screens/Tutorial.h"
#include "tools/drive/Watchdog.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/Rounds.h"

int main(int argc, char** argv) {
    using namespace tarn;
    Driver::Options client;
    Monkey::Options options;
    int steps = 1000;
    std::string start;
    bool everyRoute = false;
    int later = 0;
    std::string opening;
    std::string layer = "view";
    std::vector<std::string> serverCommands;
    CLI::App commandLine("Taps, drags, types, waits and drops the connection at random, against the local server.",
                         "./dev monkey");
    commandLine.add_option("--seed", options.seed, "The same seed makes the same moves")->capture_default_str();
    commandLine.add_option("--steps", steps, "How many moves to make")->capture_default_str();
    std::string profile;
    commandLine
        .add_option("--profile", profile,
                    "What the role starts with. By default every second seed plays a veteran, whose heroes, gear and "
                    "progress open the screens that a new role cannot reach yet, and seeds ending in 9 a loner, a "
                    "veteran whom no companion has joined, who has the companions' story to play; a newcomer has the "
                    "tutorial ahead")
        ->check(CLI::IsMember({"beginner", "veteran", "loner", "newcomer"}));
    commandLine
        .add_option("--start", start,
                    "'city' logs in first; 'splash' plays the way in of a fresh install. By default every third seed "
                    "starts at the splash")
        ->check(CLI::IsMember({"city", "splash"}));
    commandLine.add_flag(
        "--reach", everyRoute,
        "At the end, a line for each screen of the gallery: whether the run opened it, and the slowest "
        "frames by the screen in front, with their CPU time (on the optimised build with "
        "TARN_PRESET=release)");
    commandLine.add_option("--later", later,
                           "Moves the clock of the phone and of the server on by that many seconds before the first "
                           "move, as the drive command does: 86400 plays a Thursday, when the dimension boss is open");
    commandLine.add_option("--open", opening,
                           "Opens this screen after logging in, as the drive command does, so that the run begins in "
                           "a feature: UIIsland");
    commandLine
        .add_option("--layer", layer,
                    "The layer on which --open opens its screen: 'view', where the doors open pages beneath the home "
                    "bar, or 'window', over it, where a page opens a dialog or a game of its own: the guild hall its "
                    "game")
        ->check(CLI::IsMember({"view", "window"}));
    commandLine
        .add_option("--server", serverCommands,
                    "Sends this control command to the local server after logging in and before the first move, as "
                    "the drive command does, so that the run begins in a state a feature needs: 'guild-rank 1'. May "
                    "be given more than once; the commands go in order")
        ->take_all();
    std::string scriptFile;
    commandLine.add_option("--script", scriptFile,
                           "Where the moves go, as a drive script; build/PRESET/monkey-PROFILESEED.drive by default");
    std::vector<std::string> roundFiles;
    CLI::Option* rounds =
        commandLine
            .add_option("--rounds", roundFiles,
                        "Plays the rounds of these files, a line of options a round (by default every "
                        "tools/monkey/rounds/*.rounds), three at once, and tells which of the gallery's screens they "
                        "opened together, which none did by the folder of their code, the failures with the commands "
                        "that repeat them, and the slowest frames. The other options are the rounds' own")
            ->expected(0, -1);
    CLI11_PARSE(commandLine, argc, argv);
    // The option is counted rather than tested for files, because --rounds may come without a
    // value and then means the default files.
    if (rounds->count() > 0) {
        const std::filesystem::path checkout = std::filesystem::canonical(programDirectory() / "bundle").parent_path();
        std::vector<std::filesystem::path> files;
        // An empty name is dropped, so that it cannot keep the default files from being used.
        std::ranges::copy_if(roundFiles, std::back_inserter(files),
                             [](const std::string& file) { return !file.empty(); });
        if (files.empty()) {
            for (const auto& entry : std::filesystem::directory_iterator(checkout / "tools/monkey/rounds")) {
                if (entry.path().extension() == ".rounds") files.push_back(entry.path());
            }
            // Directory order is unspecified; sorted, the rounds are queued and reported in the
            // same order on each run.
            std::ranges::sort(files);
        }
        constexpr int kAtOnce = 3;  // each client takes some 450 MB
        try {
            return playRounds(files, programDirectory() / "tarnvale-monkey",
                              programDirectory().parent_path() / "rounds", checkout / "src", kAtOnce, std::cout)
                       ? EXIT_SUCCESS
                       : EXIT_FAILURE;
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            // 2 says that the rounds could not be played through, where EXIT_FAILURE says that one
            // of them failed.
            return 2;
        }
    }
    // The splash is the default only when nothing has to be done after the login: seed 9 gives
    // splash, but city with --open or --server, and seed 10 gives city.
    if (start.empty()) start = options.seed % 3 == 0 && opening.empty() && serverCommands.empty() ? "splash" : "city";
    if (start == "splash" && !serverCommands.empty()) {
        std::cerr << "--server needs a role to act on: it runs after logging in, which a run from the splash screen "
                     "leaves to chance\n";
        return 2;
    }
    // The ending 9 is tested before the parity: 19 plays a loner, 4 a veteran, 7 a beginner. A
    // newcomer has to be asked for.
    if (profile.empty()) profile = options.seed % 10 == 9 ? "loner" : options.seed % 2 == 0 ? "veteran" : "beginner";
    // A beginner leaves client.profile at its default; where that is empty, the file name, the
    // repeat command and the script's header leave the profile out. Seed 4 writes
    // monkey-veteran4.drive.
    if (profile != "beginner") client.profile = profile;

    const std::filesystem::path file =
        scriptFile.empty()
            ? programDirectory().parent_path() / fmt::format("monkey-{}{}.drive", client.profile, options.seed)
            : std::filesystem::path(scriptFile);
    // Made before the run, because the watchdog is given it too. readOutcome looks for its opening
    // words.
    const std::string repeat =
        fmt::format("To repeat it: ./dev drive {}{}",
                    client.profile.empty() ? "" : fmt::format("--profile {} ", client.profile), file.string());
    std::ofstream script(file);
    if (!client.profile.empty()) script << "# profile " << client.profile << '\n';

    bool failed = false;
    // A message goes out as soon as it is reported, ahead of the script, so the complaint leads
    // the text that readOutcome takes apart. Setting `failed` ends the loop of moves.
    const ErrorHandler complain([&](const ErrorReport& report) {
        std::cerr << report.message << '\n';
        failed = true;
    });
    Watchdog watchdog;
    watchdog.watch(repeat);
    guarded([&] {
        Driver driver(client);
        driver.start();
        Monkey monkey(driver, options, script);
        // The order counts: the clock moves before the login, and the server commands follow the
        // login because they need a role to act on.
        if (later > 0) monkey.perform(fmt::format("later {}", later));
        if (start == "city") monkey.perform("login");
        for (const std::string& command : serverCommands) monkey.perform("server " + command);
        // As after every move, a frame goes by before the first touch, which would otherwise fall on a screen that
        // has not laid itself out yet.
        // The screen opens as a door opens a feature, so that what it opens in turn lies over it.
        if (!opening.empty()) monkey.perform(fmt::format("open {} {}\nwait 0.3 0.3", opening, layer));
        int made = 0;
        // The tutorial's steps as the round passed them, and the move that reached each.
        std::vector<std::pair<int, int>> tutorial;
        // Notes a step when it differs from the last one noted: steps 5, 5, 6 on the first three
        // moves leave (5, 0) and (6, 2), printed as moves 1 and 3. Where no tutorial is available,
        // it counts as finished.
        const auto noteTutorial = [&] {
            const int step = Tutorial::available() ? Tutorial::current().g_learn_id : Tutorial::kFinished;
            if (tutorial.empty() || tutorial.back().first != step) tutorial.emplace_back(step, made);
        };
        // The move that fails is counted too, since `made` goes up before `failed` is tested
        // again. It is declared outside the loop because noteTutorial and the summary read it.
        for (; made < steps && !failed; ++made) {
            watchdog.watch(repeat);
            guarded([&] { monkey.step(); });
            // Between a relaunch and the login the tutorial waits for the step that the server keeps.
            if (client.profile == "newcomer" && driver.isShown("UIMainHome/Button_btn_func9")) noteTutorial();
        }
        std::cout << fmt::format("{} steps reached {}\n", made, fmt::join(monkey.screensReached(), " "));
        const Monkey::Reach reach = monkey.reach();
        std::cout << fmt::format("Of the gallery's {} screens, {} opened; not opened: {}\n",
                                 reach.opened.size() + reach.missed.size(), reach.opened.size(),
                                 fmt::join(reach.missed, " "));
        // Read back by readOutcome, which cuts 11 characters off both kinds of line; the spaces
        // after "opened" make the lengths equal.
        if (everyRoute) {
            for (const std::string& screen : reach.opened) std::cout << "opened     " << screen << '\n';
            for (const std::string& screen : reach.missed) std::cout << "not opened " << screen << '\n';
            std::cout << driver.frames.describe();
        }
        if (!tutorial.empty()) {
            std::vector<std::string> passed;
            for (const auto& [step, at] : tutorial) passed.push_back(fmt::format("{} (move {})", step, at + 1));
            // A player whose tutorial is over may go on to another account, whose tutorial begins again.
            const auto finished = std::ranges::find_if(tutorial, Tutorial::isFinishedAt, &std::pair<int, int>::first);
            std::string state = "is not finished";
            if (Tutorial::isFinishedAt(tutorial.back().first)) {
                state = "is finished";
            } else if (finished != tutorial.end()) {
                state = fmt::format("is finished at move {}, and begun again by another role", finished->second + 1);
            }
            std::cout << fmt::format("The tutorial {}; its steps: {}\n", state, fmt::join(passed, ", "));
        }
        if (!monkey.waysIn().empty()) {
            std::cout << fmt::format("From the splash screen into the city in {} steps{}\n",
                                     fmt::join(monkey.waysIn(), ", "),
                                     start == "splash" ? ", the first from a fresh install" : "");
        }
        if (!failed) monkey.finish();
    });
    if (!failed) return EXIT_SUCCESS;
    // Closing flushes the last moves to the file, which is read back next. The script has to come
    // before the repeat command: readOutcome cuts at the command and then takes the script off the
    // end.
    script.close();
    std::cerr << readFile(file).value_or("") << repeat << '\n';
    return EXIT_FAILURE;
}
