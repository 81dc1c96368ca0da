// The activity bar and the carnival's page against the local server: which buttons the bar shows and opens, when it
// hides, and that a refused request never keeps a page or the bar from drawing what the server sends next.
#include "activities/model/ActivityCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/routes/activities.h"
#include "screens/routes/items.h"
#include "tests/support/ClientStart.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

/// The names of the top grid's buttons, by their place.
std::vector<std::string> topButtonsOf(const Driver& driver) {
    std::vector<std::string> names;
    for (int position = 1;; ++position) {
        const std::string path = fmt::format("UICityActivity/Panel_activity_{}", position);
        if (!driver.find(path)) return names;
        names.push_back(driver.text(path + "/Text_name"));
    }
}

/// A veteran in the city, logged in.
struct ActivityBar : testing::Test {
    ActivityBar() { driver.wait(0.5); }
    std::vector<std::string> topButtons() const { return topButtonsOf(driver); }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

/// A veteran's client that has not logged in yet.
struct ActivityBarBeforeLogin : testing::Test {
    Driver driver{{.profile = "veteran"}};
};

/// Counts how often a step is looked at again.
struct CheckCountingTutorial : Tutorial {
    void g_checkNeedGuildTask() override { ++checks; }
    int checks = 0;
};

// A step marked as waiting for the bar is looked at again whenever the bar has drawn its buttons; another is not.
TEST_F(ActivityBarBeforeLogin, ItsDrawingMovesOnAStepThatWaitsForIt) {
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

TEST_F(ActivityBarBeforeLogin, ARefusedDetailLeavesOnlyItsOwnActivityOut) {
    driver.server().command("refuse ACTIVITY_GETDATA_REQ 1127");  // the first detail, the eight-day login's
    driver.login();
    driver.wait(0.5);
    EXPECT_THAT(topButtonsOf(driver), ElementsAre("福利", "活动", "特惠", "庆典", "限时", "节日", "七日狂欢"));
}

TEST_F(ActivityBar, ShowsASlotsEntryScreenOrItsOnlyPageAndHidesBehindOtherScreens) {
    // Slots 1 to 6 have entry screens; the eight-day login and the carnival have slots of their own.
    EXPECT_THAT(topButtons(), ElementsAre("福利", "活动", "特惠", "庆典", "限时", "节日", "八日登录", "七日狂欢"));
    EXPECT_TRUE(driver.isShown("UICityActivity/Panel_activity_5/Button_activity"));

    // The screen is too short for five columns above the city's ruin island: two show, and the rest scroll in.
    driver.drag("UICityActivity/ScrollView_top", {104, 0});
    driver.tap("UICityActivity/Panel_activity_2/Button_activity");
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitle));
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitleLv));
    driver.step();
    EXPECT_TRUE(driver.isShown("UICityActivity"));  // only activity screens beside the city
    driver.tap("UIActivityTitle/Button_back");

    driver.drag("UICityActivity/ScrollView_top", {104, 0});
    driver.tap("UICityActivity/Panel_activity_8/Button_activity");
    EXPECT_TRUE(isScreenOpen(route::UIActivityParty));
    EXPECT_FALSE(isScreenOpen(route::UIActivityTitle));
    driver.tap("UIActivityParty/Button_back");

    g_openDlgWithName(route::UIBag, {}, Layer::_view);
    driver.step();
    EXPECT_FALSE(driver.isShown("UICityActivity"));
}

// On a short screen the grid's window stands left of the ruin island's plate and above the towers; it opens on the
// grid's right end, where the first buttons stand, and comes to rest on whole columns. A taller screen shows all five.
TEST_F(ActivityBar, OnAShortScreenTwoColumnsShowAndTheRestScrollIn) {
    ASSERT_FALSE(driver.isShown("UICityActivity/Panel_top"));
    const auto shown = [this] {
        std::vector<int> positions;
        for (int position = 1; position <= 8; ++position) {
            const Handle<Node> button =
                driver.find(fmt::format("UICityActivity/Panel_activity_{}/Button_activity", position));
            if (Director::current().input().reaches(*button, button->worldBounds().center()))
                positions.push_back(position);
        }
        return positions;
    };
    EXPECT_THAT(shown(), ElementsAre(1, 5, 6));
    // The ruin island's plate, with the line of its opening level above it, wherever the city is scrolled.
    for (const float towards : {440.0f, -440.0f, -440.0f}) {
        driver.dragBetween({towards > 0 ? 260.0f : 700.0f, 1100}, {towards > 0 ? 700.0f : 260.0f, 1100});
        Rect plate = driver.find("UICity/Image_vestiges")->worldBounds();
        plate.height += 26;
        EXPECT_FALSE(driver.find("UICityActivity/ScrollView_top")->worldBounds().intersects(plate)) << plate.x;
    }
    driver.drag("UICityActivity/ScrollView_top", {90, 0});
    driver.wait(0.5);  // it comes to rest on a whole column
    EXPECT_THAT(shown(), ElementsAre(1, 2, 6, 7));
    driver.drag("UICityActivity/ScrollView_top", {400, 0});
    driver.wait(0.5);  // back from past its end
    EXPECT_THAT(shown(), ElementsAre(3, 4, 8));

    Driver tall{{.profile = "veteran", .frame = {720, 1560}}};
    tall.login();
    tall.wait(0.5);
    EXPECT_TRUE(tall.isShown("UICityActivity/Panel_top"));
    EXPECT_FALSE(tall.isShown("UICityActivity/ScrollView_top"));
}

// A beginner's grid has nothing to scroll, and no mark says that more lies beside it.
TEST(ActivityBarOfABeginner, AGridWithNothingToScrollShowsNoMoreMarks) {
    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& beginner = *client;
    beginner.wait(0.5);
    ASSERT_TRUE(beginner.isShown("UICityActivity/ScrollView_top"));
    EXPECT_FALSE(beginner.isShown("UICityActivity/Image_more_left"));
    EXPECT_FALSE(beginner.isShown("UICityActivity/Image_more_right"));
}

TEST_F(ActivityBar, ARefusedCarnivalClaimLetsTheNextRefreshDraw) {
    driver.drag("UICityActivity/ScrollView_top", {208, 0});
    driver.tap("UICityActivity/Panel_activity_8/Button_activity");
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
