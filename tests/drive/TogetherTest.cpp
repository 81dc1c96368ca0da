#include <cstdio>
#include <filesystem>
#include <ranges>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "runtime/GameUserDefault.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::HasSubstr;
using testing::Not;

// Planted faults, run only by the test below, which names them; each fails, or passes, as it would alone.
TEST(Planted, DISABLED_ChangesTheStartsServer) {
    const StartedClient client = beginnerLoggedIn.begin();
    client->server().command("set diamond 4321");
    client->step();
    EXPECT_EQ(client->text("UIMainHomeTitle/Text_diamond_num"), "4321");
}
TEST(Planted, DISABLED_FindsTheStartAsALoginLeavesIt) {
    const StartedClient client = beginnerLoggedIn.begin();
    EXPECT_NE(client->server().command("get diamond"), "4321");
    EXPECT_NE(client->text("UIMainHomeTitle/Text_diamond_num"), "4321");
}
TEST(Planted, DISABLED_ExpectsWhatIsNot) {
    const StartedClient client = beginnerLoggedIn.begin();
    EXPECT_EQ(client->text("UIMainHomeTitle/Text_diamond_num"), "no such figure");
}
TEST(Planted, DISABLED_ReportsAnError) {
    const StartedClient client = beginnerLoggedIn.begin();
    reportError("a planted error");
}
TEST(Planted, DISABLED_Crashes) {
    const StartedClient client = beginnerLoggedIn.begin();
    std::abort();
}
TEST(Planted, DISABLED_Leaks) {
    const StartedClient client = beginnerLoggedIn.begin();
    (void)new int[16]{};
}
// Run together, on a copy of the start's client; every copy stores and finds its settings as a client of its own.
TEST(Planted, DISABLED_RelaunchesAndFindsWhatItStored) {
    const StartedClient client = beginnerLoggedIn.begin();
    EXPECT_TRUE(client->isCopy());
    const std::string stored = GameUserDefault::getString("music") == "close" ? "open" : "close";
    GameUserDefault::setString("music", stored);
    client->relaunch();
    EXPECT_EQ(GameUserDefault::getString("music"), stored);
}
TEST(Planted, DISABLED_BeginsFromNoStart) {
    EXPECT_EQ(1 + 1, 2);
}
TEST(Planted, DISABLED_BeginsFromAnotherStart) {
    const StartedClient client = veteranLoggedIn.begin();
    EXPECT_EQ(client->text("UIMainHomeTitle/Text_diamond_num"), "no such figure");
}

struct Played {
    int status = -1;
    std::string output;
};

Played playTogether(std::string_view names) {
    const std::string command = fmt::format("{} --gtest_also_run_disabled_tests --together={} 2>&1",
                                            std::filesystem::read_symlink("/proc/self/exe").string(), names);
    Played run;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, count);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Tests run together fail as they fail alone: an expectation, a reported error and a crash each fail their test and
// no other; what one test does to its start is not seen by the next; a test that begins from no start, or from
// another, runs as it would alone.
TEST(Together, EachTestFailsOrPassesAsItWouldAlone) {
    const Played run = playTogether(
        "Planted.DISABLED_ChangesTheStartsServer:Planted.DISABLED_FindsTheStartAsALoginLeavesIt:"
        "Planted.DISABLED_ExpectsWhatIsNot:Planted.DISABLED_ReportsAnError:Planted.DISABLED_Crashes:"
        "Planted.DISABLED_FindsTheStartAsALoginLeavesIt:Planted.DISABLED_BeginsFromNoStart:"
        "Planted.DISABLED_BeginsFromAnotherStart:Planted.DISABLED_FindsTheStartAsALoginLeavesIt");
    EXPECT_EQ(run.status, EXIT_FAILURE) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[ together ] 9 tests, 4 failed: Planted.DISABLED_ExpectsWhatIsNot "
                                      "Planted.DISABLED_ReportsAnError Planted.DISABLED_Crashes "
                                      "Planted.DISABLED_BeginsFromAnotherStart\n"))
        << run.output;
    EXPECT_THAT(run.output, HasSubstr("a planted error"));
    EXPECT_THAT(run.output, HasSubstr("signal 6"));
    // Each planted test's own output is shown once, from the run that counted.
    EXPECT_EQ(std::ranges::distance(std::views::split(run.output, std::string_view("[ RUN      ] Planted."))), 10)
        << run.output;

    // Tests of two starts mixed reach each start once, those of the start not held running after the others.
    const Played mixed = playTogether(
        "Planted.DISABLED_FindsTheStartAsALoginLeavesIt:Planted.DISABLED_BeginsFromAnotherStart:"
        "Planted.DISABLED_ChangesTheStartsServer:Planted.DISABLED_BeginsFromAnotherStart:"
        "Planted.DISABLED_FindsTheStartAsALoginLeavesIt");
    EXPECT_THAT(mixed.output, HasSubstr("[ together ] 5 tests, 2 failed: Planted.DISABLED_BeginsFromAnotherStart "
                                        "Planted.DISABLED_BeginsFromAnotherStart\n"))
        << mixed.output;
    for (const std::string_view start : {"a beginner, logged in", "a veteran, logged in"}) {
        const std::string reached = fmt::format("[ together ] reached the start '{}'", start);
        EXPECT_EQ(std::ranges::distance(std::views::split(mixed.output, std::string_view(reached))), 2) << mixed.output;
    }

    // Tests that relaunch their client run on copies too, each finding what it stored, however many copies came
    // before it.
    const Played passing = playTogether(
        "Planted.DISABLED_FindsTheStartAsALoginLeavesIt:Planted.DISABLED_RelaunchesAndFindsWhatItStored:"
        "Planted.DISABLED_RelaunchesAndFindsWhatItStored:Planted.DISABLED_RelaunchesAndFindsWhatItStored:"
        "Planted.DISABLED_BeginsFromNoStart");
    EXPECT_EQ(passing.status, EXIT_SUCCESS) << passing.output;
    EXPECT_THAT(passing.output, HasSubstr("[ together ] 5 tests, 0 failed\n"));
    EXPECT_THAT(playTogether("Planted.NoSuchTest").output, HasSubstr("There is no test Planted.NoSuchTest."));
}

// A leak fails its own test, and not the next on the same start; only the sanitizer build checks for leaks.
TEST(Together, ALeakFailsItsTestAndNoOther) {
#if !__has_feature(address_sanitizer)
    GTEST_SKIP() << "this build has no leak checker: leaks are found on the sanitizer build only";
#endif
    const Played run =
        playTogether("Planted.DISABLED_Leaks:Planted.DISABLED_FindsTheStartAsALoginLeavesIt:Planted.DISABLED_Leaks");
    EXPECT_EQ(run.status, EXIT_FAILURE) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("[ together ] 3 tests, 2 failed: Planted.DISABLED_Leaks Planted.DISABLED_Leaks\n"))
        << run.output;
    EXPECT_THAT(run.output, HasSubstr("leak"));
}

}  // namespace
}  // namespace tarn::test
