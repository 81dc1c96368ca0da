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

TEST(Monkey, NoticesThatThePlayerIsTrapped) {
    Driver driver({});
    driver.login();
    g_manager().cleanAll();
    std::ostringstream script;
    Monkey monkey(driver, {.patience = 1}, script);
    EXPECT_THAT([&] { monkey.step(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no way out")));
}

}  // namespace
}  // namespace tarn
