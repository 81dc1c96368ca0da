/*
 * Fuzzes the chosen targets from one seed and prints a tally for each. The names that may be
 * chosen are gathered before the command line is parsed, since both the help text and the check of
 * the arguments need them. One fuzzer then serves the readers, the battle playback and the
 * gallery's entries in turn, and the exit code tells whether that run finished.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/fuzz/Fuzzer.h"
#include "tools/fuzz/ReplyForger.h"

int main(int argc, char** argv) {
    using namespace tarn;
    uint64_t seed = 1;
    int steps = static_cast<int>(replyIds().size());
    // The order matters: the gallery's names must come last, because `readers` below is cut off by
    // their count.
    std::vector<std::string> known{std::string(BattlePlayback::name)};
    for (const Reader& reader : Reader::all()) known.emplace_back(reader.name);
    for (const GalleryEntry* entry : GalleryEntry::all()) known.push_back(entry->name);
    std::vector<std::string> targets;
    size_t causes = 0;

    CLI::App commandLine(
        "Gives the readers damaged input, plays damaged battle records to their end, and gives each screen of the "
        "gallery forged replies. Only a crash, a hang, a battle that ends wrongly or a sanitizer report is a failure.",
        "./dev fuzz");
    commandLine.add_option("--seed", seed, "The same seed makes the same input")->capture_default_str();
    commandLine.add_option("--steps", steps, "Inputs for each target; by default as many as there are reply ids");
    commandLine.add_option("--causes", causes, "Lists this many of each target's commonest causes of caught errors");
    // With 1 playback, 5 readers and 200 entries, this views the first 6 of 206 names. It points
    // into `known`, which must not grow while the view is in use.
    const std::span readers(known.begin(), known.end() - static_cast<ptrdiff_t>(GalleryEntry::all().size()));
    commandLine
        .add_option("targets", targets,
                    fmt::format("The readers {}, and the gallery's entries (./dev gallery --list); all by default",
                                fmt::join(readers, " ")))
        ->check(CLI::IsMember(known).description(""));
    // Returns from `main` on `--help` or a bad argument, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    Fuzzer fuzzer(seed);
    // A target left out by the arguments counts as 0 inputs, so the sums below need no check of
    // their own.
    const auto run = [&](std::string_view name, const auto& target) {
        if (!targets.empty() && std::ranges::count(targets, name) == 0) return 0;
        const Fuzzer::Tally tally = fuzzer.fuzz(target, steps);
        std::cout << fmt::format("{:28} {} inputs, {} caught errors", name, tally.inputs, tally.caughtErrors);
        if (tally.listenedIds != 0) {
            std::cout << fmt::format(", {} ids listened for, {} answers to requests, screen opened {} times",
                                     tally.listenedIds, tally.answers, tally.stagings);
        }
        // Flushed here, so that this target's tally is already out if a later one crashes the
        // process.
        std::cout << std::endl;
        for (const auto& [depth, count] : tally.depths) std::cout << fmt::format("    {:6} {}\n", count, depth);
        for (const auto& [cause, seen] : tally.commonestCauses(causes)) {
            std::cout << fmt::format("    {:6} {}\n           e.g. {}\n", seen.count, cause, seen.example);
        }
        return tally.inputs;
    };
    // An exception that leaves a run also skips the closing summary.
    const bool finished = guarded([&] {
        int inputs = 0;
        int messages = 0;
        for (const Reader& reader : Reader::all()) inputs += run(reader.name, reader);
        inputs += run(BattlePlayback::name, BattlePlayback{});
        for (const GalleryEntry* entry : GalleryEntry::all()) messages += run(entry->name, *entry);
        std::cout << fmt::format("Survived {} damaged inputs and {} messages.\n", inputs, messages);
    });
    return finished ? EXIT_SUCCESS : EXIT_FAILURE;
}
