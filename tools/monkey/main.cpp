#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "base/Calendar.h"
#include "platform/Files.h"
#include "tools/drive/Watchdog.h"
#include "tools/monkey/Monkey.h"

namespace tarn {
namespace {

/// The seconds from now to the next moment of the week like "Sun 11:58" on the phone's clock, now itself included.
std::optional<int64_t> secondsUntil(std::string_view moment, int64_t now) {
    constexpr std::string_view kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    std::string day(moment.substr(0, std::min<size_t>(3, moment.size())));
    std::ranges::transform(day, day.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto weekday = std::ranges::find(kDays, day);
    int hour = 0, minute = 0;
    if (weekday == std::end(kDays) ||
        std::sscanf(std::string(moment.substr(3)).c_str(), " %d:%d", &hour, &minute) != 2 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59)
        return std::nullopt;
    const LocalTime today = localTime(now);
    for (int ahead = 0; ahead <= 7; ++ahead) {
        if ((today.weekday + ahead) % 7 != weekday - std::begin(kDays)) continue;
        LocalTime at = today;
        at.day += ahead;
        at.hour = hour;
        at.minute = minute;
        at.second = 0;
        if (const int64_t then = toTimestamp(at); then >= now) return then - now;
    }
    return std::nullopt;
}

}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    using namespace tarn;
    Driver::Options client;
    Monkey::Options options;
    int steps = 1000;
    std::string start;
    bool everyRoute = false;
    CLI::App commandLine("Taps, drags, types, waits and drops the connection at random, against the local server.",
                         "./dev monkey");
    commandLine.add_option("--seed", options.seed, "The same seed makes the same moves")->capture_default_str();
    commandLine.add_option("--steps", steps, "How many moves to make")->capture_default_str();
    std::string profile;
    commandLine
        .add_option("--profile", profile,
                    "What the role starts with. By default every second seed plays a veteran, whose heroes, gear and "
                    "progress open the screens that a new role cannot reach yet, and seeds ending in 9 a loner, a "
                    "veteran whom no companion has joined, who has the companions' story to play")
        ->check(CLI::IsMember({"beginner", "veteran", "loner"}));
    commandLine
        .add_option("--start", start,
                    "'city' logs in first; 'splash' plays the way in of a fresh install. By default every third seed "
                    "starts at the splash")
        ->check(CLI::IsMember({"city", "splash"}));
    std::string at;
    commandLine.add_option("--at", at,
                           "Starts at the next such moment of the phone's week, as 'Sun 11:58' (the weekend, a cup's "
                           "evening), the clocks of the phone and of the server moved on together; by default on "
                           "the driver's Wednesday noon");
    commandLine.add_flag(
        "--reach", everyRoute,
        "At the end, a line for each screen of the gallery: whether the run opened it, and the slowest "
        "frames by the screen in front, with their CPU time (on the optimised build with "
        "TARN_PRESET=release)");
    CLI11_PARSE(commandLine, argc, argv);
    if (start.empty()) start = options.seed % 3 == 0 ? "splash" : "city";
    if (profile.empty()) profile = options.seed % 10 == 9 ? "loner" : options.seed % 2 == 0 ? "veteran" : "beginner";
    if (profile != "beginner") client.profile = profile;

    const auto file = programDirectory().parent_path() / fmt::format("monkey-{}{}.drive", client.profile, options.seed);
    const std::string repeat =
        fmt::format("To repeat it: ./dev drive {}{}",
                    client.profile.empty() ? "" : fmt::format("--profile {} ", client.profile), file.string());
    std::ofstream script(file);
    if (!client.profile.empty()) script << "# profile " << client.profile << '\n';

    bool failed = false;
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
        if (!at.empty()) {
            const std::optional<int64_t> wait = secondsUntil(at, static_cast<int64_t>(driver.clock.now()));
            if (!wait) fail("--at wants a day and a time of day, as 'Sun 11:58', not '{}'", at);
            if (*wait > 0) monkey.perform(fmt::format("later {}", *wait));
        }
        if (start == "city") monkey.perform("login");
        int made = 0;
        for (; made < steps && !failed; ++made) {
            watchdog.watch(repeat);
            guarded([&] { monkey.step(); });
        }
        std::cout << fmt::format("{} steps reached {}\n", made, fmt::join(monkey.screensReached(), " "));
        const Monkey::Reach reach = monkey.reach();
        std::cout << fmt::format("Of the gallery's {} screens, {} opened; not opened: {}\n",
                                 reach.opened.size() + reach.missed.size(), reach.opened.size(),
                                 fmt::join(reach.missed, " "));
        if (everyRoute) {
            for (const std::string& screen : reach.opened) std::cout << "opened     " << screen << '\n';
            for (const std::string& screen : reach.missed) std::cout << "not opened " << screen << '\n';
            std::cout << driver.frames.describe();
        }
        if (!monkey.waysIn().empty()) {
            std::cout << fmt::format("From the splash screen into the city in {} steps{}\n",
                                     fmt::join(monkey.waysIn(), ", "),
                                     start == "splash" ? ", the first from a fresh install" : "");
        }
    });
    if (!failed) return EXIT_SUCCESS;
    script.close();
    std::cerr << readFile(file).value_or("") << repeat << '\n';
    return EXIT_FAILURE;
}
