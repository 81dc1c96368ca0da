// The recharge centre against the local server: what its pages show and when they start over.
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

struct RechargeCentre : testing::Test {
    RechargeCentre() { driver.wait(0.5); }
    void open(int page) {
        g_openDlgWithName(route::UIRechargeTitle, {.selectPage = page}, {Layer::_view, 9999});
        driver.wait(0.5);
    }
    std::string heading() { return driver.text("UIRechargeTitle/Text_privilege_head"); }

    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(RechargeCentre, TheLadderStartsOnItsFirstLevelEachTimeItsTabIsEnteredOrANewListComes) {
    open(2);
    EXPECT_EQ(heading(), "vip0特权");
    driver.tap("UIRechargeTitle/Level_3/Button_level");
    EXPECT_EQ(heading(), "vip3特权");
    // A redraw while the ladder shows keeps the level chosen.
    driver.server().command("grant 8002 100");
    driver.wait(0.5);
    EXPECT_EQ(heading(), "vip3特权");
    // A new recharge list draws the page again from its start.
    driver.server().command("push ACTIVITY_NOTICECNANGE_RESP changelist { gmid: 211 }");
    driver.wait(0.5);
    EXPECT_EQ(heading(), "vip0特权");
    driver.tap("UIRechargeTitle/Level_3/Button_level");
    EXPECT_EQ(heading(), "vip3特权");
    driver.tap("UIRechargeTitle/Button_tab_1");
    driver.tap("UIRechargeTitle/Button_tab_2");
    EXPECT_EQ(heading(), "vip0特权");
}

TEST_F(RechargeCentre, TheRechargeListIsAskedForAgainWhenAnActivityChangesWhetherOrNotTheCentreIsOpen) {
    const auto asked = [&] { return std::ranges::count(driver.sent(), "MSGID_RECHARGE_GETRECHARGELIST_REQ"); };
    asked();
    driver.server().command("push ACTIVITY_NOTICECNANGE_RESP changelist { gmid: 211 }");
    driver.wait(0.5);
    EXPECT_EQ(asked(), 1);
    open(1);
    driver.server().command("push ACTIVITY_NOTICECNANGE_RESP changelist { gmid: 211 }");
    driver.wait(0.5);
    EXPECT_EQ(asked(), 1);
}

}  // namespace
}  // namespace tarn::test
