// A short round of ./dev monkey.
#include <sstream>

#include <gmock/gmock.h>

#include "screens/DlgManager.h"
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

// The login screens of a fresh install, then those of a relaunch, which the script repeats.
TEST(Monkey, PlaysTheWayInWithoutAnError) {
    Driver driver({});
    driver.start();
    std::ostringstream script;
    Monkey monkey(driver, {.seed = 2}, script);
    for (int step = 0; step < 40; ++step) ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
    monkey.perform("relaunch");
    for (int step = 0; step < 20; ++step) ASSERT_TRUE(guarded([&] { monkey.step(); })) << script.str();
    EXPECT_THAT(monkey.screensReached(), testing::IsSupersetOf({"UILoginMain", "UIUpdate"}));
    EXPECT_THAT(script.str(), testing::HasSubstr("\nrelaunch\n"));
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
