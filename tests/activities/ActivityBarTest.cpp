// The activity bar and the carnival's page against the local server: which buttons the bar shows and opens, when it
// hides, and that a refused request never keeps a page or the bar from drawing what the server sends next.
#include "activities/model/ActivityCache.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/routes/activities.h"
#include "screens/routes/items.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

struct ActivityBar : testing::Test {
    /// The names of the top grid's buttons, by their place.
    std::vector<std::string> topButtons() {
        std::vector<std::string> names;
        for (int position = 1;; ++position) {
            const std::string path = fmt::format("UICityActivity/Panel_top/Panel_activity_{}", position);
            if (!driver.find(path)) return names;
            names.push_back(driver.text(path + "/Text_name"));
        }
    }

    Driver driver{{.profile = "veteran"}};
};

TEST_F(ActivityBar, ShowsASlotsEntryScreenOrItsOnlyPageAndHidesBehindOtherScreens) {
    driver.login();
    driver.wait(0.5);
    // Slots 1 to 3 and the limited-time slot 5 have entry screens; the eight-day login and the carnival have slots of
    // their own.
    EXPECT_THAT(topButtons(), ElementsAre("福利", "活动", "特惠", "限时", "八日登录", "七日狂欢"));
    EXPECT_TRUE(driver.isShown("UICityActivity/Panel_top/Panel_activity_5/Button_activity"));

    driver.tap("UICityActivity/Panel_top/Panel_activity_2/Button_activity");
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitle));
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitleLv));
    driver.step();
    EXPECT_TRUE(driver.isShown("UICityActivity"));  // only activity screens beside the city
    driver.tap("UIActivityTitle/Button_back");

    driver.tap("UICityActivity/Panel_top/Panel_activity_6/Button_activity");
    EXPECT_TRUE(isScreenOpen(route::UIActivityParty));
    EXPECT_FALSE(isScreenOpen(route::UIActivityTitle));
    driver.tap("UIActivityParty/Button_back");

    g_openDlgWithName(route::UIBag, {}, Layer::_view);
    driver.step();
    EXPECT_FALSE(driver.isShown("UICityActivity"));
}

/// Counts how often a step is looked at again.
struct CheckCountingTutorial : Tutorial {
    void g_checkNeedGuildTask() override { ++checks; }
    int checks = 0;
};

// A step marked as waiting for the bar is looked at again whenever the bar has drawn its buttons; another is not.
TEST_F(ActivityBar, ItsDrawingMovesOnAStepThatWaitsForIt) {
    test::TestTables tables;
    tables.replace("TAB_Guide", "JumpId, activity", {"1001: 1002, 0", "1002: 99999, 1"});
    CheckCountingTutorial tutorial;
    driver.login();
    driver.wait(0.5);

    tutorial.g_learn_id = 1002;
    int before = tutorial.checks;
    driver.server().command("push ACTIVITY_DELETE_RESP gmid: 104");
    driver.wait(0.3);
    EXPECT_EQ(tutorial.checks, before + 1);

    tutorial.g_learn_id = 1001;
    before = tutorial.checks;
    driver.server().command("push ACTIVITY_DELETE_RESP gmid: 107");
    driver.wait(0.3);
    EXPECT_EQ(tutorial.checks, before);
}

TEST_F(ActivityBar, ARefusedDetailLeavesOnlyItsOwnActivityOut) {
    driver.server().command("refuse ACTIVITY_GETDATA_REQ 1127");  // the first detail, the eight-day login's
    driver.login();
    driver.wait(0.5);
    EXPECT_THAT(topButtons(), ElementsAre("福利", "活动", "特惠", "限时", "七日狂欢"));
}

TEST_F(ActivityBar, ARefusedCarnivalClaimLetsTheNextRefreshDraw) {
    driver.login();
    driver.wait(0.5);
    driver.tap("UICityActivity/Panel_top/Panel_activity_6/Button_activity");
    driver.tap("UIActivityParty/ListView_btn/Cell_2/Button_btn");  // the level task
    const std::string task = "UIActivityParty/ListView_reward/Cell_1/Text_progress";
    EXPECT_EQ(driver.text(task), "（150/15）");

    driver.server().command("refuse ACTIVITY_ONREWARD_REQ 1127");
    driver.tap("UIActivityParty/ListView_reward/Cell_1/Button_get");
    driver.wait(0.3);
    driver.server().command("set lv 170");
    driver.server().command(
        "push ACTIVITY_NOTICECNANGE_RESP changelist { gmid: 102 activityid: 1002 outside: 12 inside: 0 }");
    driver.wait(0.5);
    driver.tap("UIActivityParty/ListView_btn/Cell_2/Button_btn");
    EXPECT_EQ(driver.text(task), "（170/15）");
}

}  // namespace
}  // namespace tarn::test
