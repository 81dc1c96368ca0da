// The files of rounds, and what a round's output comes to.
#include <sstream>

#include <gmock/gmock.h>

#include "base/Error.h"
#include "platform/Files.h"
#include "tools/monkey/Rounds.h"

namespace tarn {
namespace {

TEST(Rounds, SplitALineAsAShellWouldAndExpandNothing) {
    const struct {
        std::string_view line;
        std::vector<std::string> words;
    } cases[] = {
        {"--seed 4  --steps 3000", {"--seed", "4", "--steps", "3000"}},
        {"--server 'guild-rank 1' --server \"set lv 20\"", {"--server", "guild-rank 1", "--server", "set lv 20"}},
        {"--server 'it'\\''s' a\\ b", {"--server", "it's", "a b"}},
        {"--open '' --server '$HOME `x`'", {"--open", "", "--server", "$HOME `x`"}},
    };
    for (const auto& each : cases) EXPECT_EQ(shellWords(each.line), each.words) << each.line;
    EXPECT_THAT([] { shellWords("--server 'guild-rank 1"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("open")));
}

TEST(Rounds, AFileHoldsARoundALineBesideItsCommentsAndNoRoundsOfRounds) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("monkey-{}.rounds", ::getpid());
    ASSERT_TRUE(replaceFile(file, "# the island\n\n--seed 4 --open UIIsland\r\n   # later\n--seed 5\n"));
    const std::vector<MonkeyRound> rounds = readRounds(file);
    ASSERT_EQ(rounds.size(), 2U);
    EXPECT_EQ(rounds[0].place, file.filename().string() + ":3");
    EXPECT_EQ(rounds[0].options, (std::vector<std::string>{"--seed", "4", "--open", "UIIsland"}));
    EXPECT_EQ(rounds[1].place, file.filename().string() + ":5");
    for (const std::string_view bad : {"--seed 'x\n", "--rounds other.rounds\n"}) {
        ASSERT_TRUE(replaceFile(file, bad));
        EXPECT_THAT([&] { readRounds(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr(":1"))) << bad;
    }
    std::filesystem::remove(file);
}

// What went wrong is told apart from the moves that follow it, whatever the moves' first line is.
TEST(Rounds, AnOutcomeKeepsTheScreensTheFramesAndTheComplaint) {
    const std::string out =
        "4 steps reached UICity UIBag\n"
        "Of the gallery's 3 screens, 2 opened; not opened: UIMail\n"
        "opened     UIBag\nopened     UICity\nnot opened UIMail\n"
        "900 frames, 2 over 16.7 ms of CPU; the slowest by the screen in front:\n"
        "  UIBag                          20.5 ms   then 19.0 3.1      mean 1.20 ms of 40 frames\n"
        "  UICity                          4.0 ms   then 3.0           mean 0.90 ms of 860 frames\n";
    const std::string script = "# UIBag/Button_sell\ntouch 3 4\nwait 0.3 0.3\n";
    const std::string err = "no row 7 of TAB_Item\nin UIBag\n" + script + "To repeat it: ./dev drive x.drive\n";
    const RoundOutcome failed = readOutcome(out, err, script, false);
    EXPECT_EQ(failed.opened, (std::set<std::string>{"UIBag", "UICity"}));
    EXPECT_EQ(failed.screens, (std::set<std::string>{"UIBag", "UICity", "UIMail"}));
    EXPECT_EQ(failed.frames, 900U);
    EXPECT_EQ(failed.overBudget, 2U);
    EXPECT_EQ(failed.slowest, (std::vector<std::pair<std::string, double>>{{"UIBag", 20.5}, {"UICity", 4.0}}));
    EXPECT_TRUE(failed.failed);
    EXPECT_EQ(failed.complaint, (std::vector<std::string>{"no row 7 of TAB_Item", "in UIBag"}));
    EXPECT_EQ(failed.repeat, "./dev drive x.drive");
    // A crash says nothing of its own.
    EXPECT_THAT(readOutcome("", "", script, false).complaint, testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(readOutcome(out, "", script, true).failed);
}

TEST(Rounds, TheMemoryToSpareIsReadFromTheMachinesAccount) {
    EXPECT_EQ(memoryAvailableIn("MemTotal:       24677396 kB\nMemFree:         8584112 kB\n"
                                "MemAvailable:   18491108 kB\nBuffers:            1284 kB\n"),
              uint64_t{18491108} * 1024);
    EXPECT_EQ(memoryAvailableIn("MemTotal:       24677396 kB\nNotMemAvailable:   1 kB\n"), std::nullopt);
    EXPECT_EQ(memoryAvailableIn(""), std::nullopt);
}

// The rounds wait for memory before they start, and a round that failed for the machine is played once more; one
// that failed for the client is not, whatever it said after its first words.
TEST(Rounds, ARoundThatFailedForTheMachineIsPlayedOnceMoreAndNoneStartsShortOfMemory) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("monkey-rounds-{}", ::getpid());
    // The client of the sanitizers' build, which the commands that repeat a round name.
    const auto program = folder / "build/test/bin/client";
    std::filesystem::create_directories(program.parent_path());
    // Each seed counts its runs in a file of its own: seed 1 is starved of memory once, seed 2 fails on its own,
    // seed 3 is starved of processors every time.
    ASSERT_TRUE(replaceFile(program, fmt::format(R"(#!/bin/sh
echo run >> "{0}/runs-$2"
runs=$(wc -l < "{0}/runs-$2")
case "$2" in
1) if [ "$runs" = 1 ]; then echo "The client hangs. So the machine was short of memory, which holds up any work" >&2; exit 1; fi
   echo "opened     UIBag"; exit 0 ;;
2) echo "no row 7 of TAB_Item" >&2; echo "So the machine was short of memory" >&2; exit 1 ;;
3) echo "The client hangs. So the machine was short of processors, which holds up any work" >&2; exit 1 ;;
esac
)",
                                                 folder.string())));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    ASSERT_TRUE(replaceFile(folder / "x.rounds", "--seed 1\n--seed 2\n--seed 3\n"));

    std::vector<uint64_t> free{uint64_t{1} << 30, uint64_t{5} << 28, uint64_t{4} << 30};
    size_t looked = 0;
    const MachineMemory memory{.available = [&] { return free[std::min(looked++, free.size() - 1)]; },
                               .least = uint64_t{3} << 29,
                               .every = std::chrono::milliseconds(0)};
    std::ostringstream out;
    EXPECT_FALSE(playRounds({folder / "x.rounds"}, program, folder / "played", folder / "no-sources", 2, out, memory));
    const std::string said = out.str();
    const auto runs = [&](int seed) {
        return std::ranges::count(readFile(folder / fmt::format("runs-{}", seed)).value_or(""), '\n');
    };
    EXPECT_EQ(runs(1), 2) << said;
    EXPECT_EQ(runs(2), 1) << said;
    EXPECT_EQ(runs(3), 2) << said;
    // It waited before the first round only, and said so once.
    EXPECT_THAT(said, testing::StartsWith("waiting for memory: 1024 MiB free\nFAILED x.rounds:"));
    EXPECT_EQ(said.find("waiting for memory", 1), std::string::npos) << said;
    EXPECT_THAT(said, testing::HasSubstr("FAILED x.rounds:1, 0 screens opened, "));
    EXPECT_THAT(said, testing::HasSubstr("played x.rounds:1, 1 screens opened, "));
    EXPECT_THAT(said, testing::HasSubstr("Failures:\n  x.rounds:2: no row 7 of TAB_Item"));
    EXPECT_THAT(said, testing::HasSubstr("\n    again: TARN_PRESET=test ./dev monkey --seed 2\n"));
    EXPECT_THAT(said, testing::HasSubstr("\n  x.rounds:3 (the machine, not the client): The client hangs."));
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("  x.rounds:1")));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarn
