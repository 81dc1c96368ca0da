// The files of rounds, and what a round's output comes to.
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
        "900 frames, 2 over 18.2 ms of CPU; the slowest by the screen in front:\n"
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

}  // namespace
}  // namespace tarn
