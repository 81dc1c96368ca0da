// A task list's go buttons against the local server: a jump that needs a guild makes the activity screens give way
// to the screen for joining one.
#include "activities/model/ActivityCache.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/guild.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
constexpr uint32_t kRally = 214;

// The rally's tasks count heroes, and their jump is the guild's donation, from level 18 in a guild.
TEST(TaskList, AGoButtonToAGuildOutsideOneMakesWayForTheGuildList) {
    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
    driver.server().command("set lv 20");
    driver.waitFor("the rally's detail", [] { return ActivityCache::record(kRally) != nullptr; });
    g_openDlgWithName(route::UIActivityTitleRally, {.gmid = kRally}, {Layer::_view, 8888});
    driver.wait(0.5);
    ASSERT_TRUE(driver.isShown("UIActivityTitleRally/ListView_rally/Cell_4/Button_go"));
    driver.tap("UIActivityTitleRally/ListView_rally/Cell_4/Button_go");
    driver.wait(0.3);
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    EXPECT_FALSE(isScreenOpen(route::UIActivityTitleRally));
}

}  // namespace
}  // namespace tarn::test
