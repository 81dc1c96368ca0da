// A short round of ./dev monkey.
#include <sstream>

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "screens/DlgManager.h"
#include "tools/drive/Inspection.h"
#include "tools/drive/Script.h"
#include "tools/monkey/Monkey.h"

namespace tarn {
namespace {

TEST(Monkey, PlaysWithoutAnError) {
    Driver driver({.profile = "veteran"});
    driver.start();
    std::ostringstream script;
    Monkey monkey(driver, {.seed = 1}, script);
    monkey.perform("login");
    for (int step = 0; step < 60; ++step) ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
}

// The login screens of a fresh install, then those of a relaunch. Replayed step by step, the script that it writes
// shows the same scene after each step.
TEST(Monkey, PlaysTheWayInAndWritesWhatRepeatsIt) {
    std::ostringstream script;
    std::vector<size_t> stepEnds;
    std::vector<std::string> scenes;
    {
        Driver driver({});
        driver.start();
        Monkey monkey(driver, {.seed = 2}, script);
        const auto play = [&](int steps) {
            for (int step = 0; step < steps; ++step) {
                ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
                stepEnds.push_back(script.str().size());
                scenes.push_back(describeTree(Director::current().scene()));
            }
        };
        play(40);
        monkey.perform("relaunch");
        play(20);
        EXPECT_THAT(monkey.screensReached(), testing::IsSupersetOf({"UILoginMain", "UIUpdate"}));
    }
    Driver driver({});
    driver.start();
    const std::string written = script.str();
    size_t begin = 0;
    for (size_t step = 0; step < stepEnds.size(); begin = stepEnds[step++]) {
        std::istringstream moves(written.substr(begin, stepEnds[step] - begin));
        std::ostringstream output;
        runScript(driver, moves, output);
        ASSERT_EQ(describeTree(Director::current().scene()), scenes[step]) << "after step " << step + 1;
    }
}

TEST(Monkey, NoticesThatThePlayerIsTrapped) {
    Driver driver({});
    driver.login();
    g_manager().cleanAll();
    std::ostringstream script;
    Monkey monkey(driver, {.patience = 1}, script);
    EXPECT_THAT([&] { monkey.step(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no way out")));
}

// The login screen is in reach all along, but the city is not.
TEST(Monkey, NoticesThatThePlayerIsShutOut) {
    Driver driver({});
    driver.signIn();
    std::ostringstream script;
    Monkey monkey(driver, {.wayInPatience = 3}, script);
    const auto play = [&] {
        for (int step = 0; step < 3; ++step) monkey.step();
    };
    EXPECT_THAT(play, testing::ThrowsMessage<Error>(testing::HasSubstr("did not get into the city in 3 steps")));
}

}  // namespace
}  // namespace tarn
