// The tutorial in a client against the local server: a newcomer's first steps, the skip button, and rows that name
// what does not exist.
#include <gmock/gmock.h>

#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "engine/render/Bitmap.h"
#include "guide/Guide.h"
#include "guide/UIGuildTask.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Newcomer : testing::Test {
    Newcomer() { driver.login(); }

    /// The requests of the tutorial since the last look, with their fields.
    std::vector<std::string> guideRequests() {
        std::vector<std::string> guide;
        for (const std::string& line : driver.sentWithFields()) {
            if (line.find("GUID") != std::string::npos) guide.push_back(line);
        }
        return guide;
    }
    /// The mask has drawn its step: its delay is over and it has found its target.
    void untilAimed() {
        driver.waitFor(
            "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
    }
    Tutorial& tutorial() const { return Tutorial::current(); }

    Driver driver{{.profile = "newcomer"}};
};

TEST_F(Newcomer, ATalkStepShowsALineASecondAndEndsOnceHoweverOftenItIsTapped) {
    driver.until(route::UIGuide);
    EXPECT_EQ(tutorial().g_learn_id, 1001);
    EXPECT_TRUE(tutorial().g_is_guide_task);
    EXPECT_EQ(driver.text("UIGuide/Panel_main/Text_guide_name"), "扳手鼠");
    EXPECT_EQ(driver.text("UIGuide/ListView_history"), "");
    driver.wait(1.1);
    EXPECT_EQ(driver.text("UIGuide/Panel_main/Text_guide_name"), g_player.name);
    EXPECT_THAT(driver.text("UIGuide/ListView_history"), HasSubstr("欢迎来到湖谷"));
    driver.sentWithFields();

    driver.tap("UIGuide/Panel_touch_2");
    driver.tapAt({360, 640});
    driver.step();
    EXPECT_THAT(guideRequests(), ElementsAre("MSGID_PLAYER_GUIDID_REQ guidid=1002 guidid2=0"));
    EXPECT_EQ(tutorial().g_learn_id, 1002);
    EXPECT_FALSE(isScreenOpen(route::UIGuide));
    untilAimed();
    EXPECT_EQ(guideOverlayTarget()->name(), "Button_call");
}

TEST_F(Newcomer, TheMaskLetsOnlyItsTargetThroughAndASummonCompletesTheHeroStep) {
    driver.until(route::UIGuide);
    driver.tap("UIGuide/Panel_touch_2");
    untilAimed();
    // A touch beside the target is swallowed: the home bar's heroes stay shut.
    driver.tapAt(driver.find("UIMainHome/Button_btn_func7")->worldBounds().center());
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroBag));

    // That tap has dimmed the screen around the hole, and the target shows through it.
    const Bitmap dimmed = driver.picture();
    const Vec2 hole = guideOverlayTarget()->worldBounds().center();
    const Color corner = dimmed.at(20, 640);
    EXPECT_LT(int{corner.r} + corner.g + corner.b, 300) << "dimmed";
    const Color inside = dimmed.at(static_cast<int>(hole.x), 1280 - static_cast<int>(hole.y));
    EXPECT_GT(int{inside.r} + inside.g + inside.b, int{corner.r} + corner.g + corner.b);

    driver.tap("UICity/Button_call");
    driver.until(route::UICall);
    EXPECT_EQ(tutorial().g_learn_id, 1003);
    // A report does not complete a step that waits for a hero.
    EXPECT_FALSE(tutorial().g_checkLearnTaskEnd(true));
    untilAimed();
    guideRequests();
    driver.tap("UICall/Button_one");
    driver.waitFor(
        "the hero's step", [&] { return tutorial().g_learn_id == 1004; }, 10);
    EXPECT_THAT(guideRequests(), Contains("MSGID_PLAYER_GUIDID_REQ guidid=1004 guidid2=0"));
}

TEST_F(Newcomer, SkippingAStageClearsTheChatsLockAndClaimsTheEarliestRewardOnce) {
    driver.until(route::UIGuide);
    g_closeDlgWithName(route::UIGuide);
    const int64_t diamonds = ItemCache::getItemCount(8002);
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        tutorial().g_learn_id = 1018;
        tutorial().g_checkNeedGuildTask();
        untilAimed();
        EXPECT_TRUE(tutorial().g_is_guide_task);
        EXPECT_FALSE(driver.isShown("UIGuildTask/Button_jump"));
        driver.wait(10.5, 0.1);
        guideRequests();
        driver.tap("UIGuildTask/Button_jump");
        driver.wait(0.5);
        // The next stage is for a higher level, so nothing is shown until then; the chat button must not wait for it.
        EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
        EXPECT_EQ(tutorial().g_learn_id, 1022);
        EXPECT_FALSE(tutorial().g_is_guide_task);
        EXPECT_THAT(guideRequests(), ElementsAre("MSGID_PLAYER_GETGUIDIDREWARD_REQ guidid=1004"));
        // The local server grants each step's reward once, however often the skip claims it.
        EXPECT_EQ(ItemCache::getItemCount(8002), diamonds + 50);
    }
}

TEST_F(Newcomer, SkippingTheLastStageFinishesTheTutorialAndLocksNothing) {
    driver.until(route::UIGuide);
    g_closeDlgWithName(route::UIGuide);
    driver.server().command("set lv 20");
    driver.wait(0.5);
    ASSERT_EQ(g_player.lv, 20);
    tutorial().g_learn_id = 1094;
    tutorial().g_checkNeedGuildTask();
    untilAimed();
    driver.wait(10.5, 0.1);
    guideRequests();
    driver.tap("UIGuildTask/Button_jump");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
    EXPECT_EQ(tutorial().g_learn_id, Tutorial::kFinished);
    EXPECT_THAT(guideRequests(), ElementsAre("MSGID_PLAYER_GUIDID_REQ guidid=9999 guidid2=0",
                                             "MSGID_PLAYER_GETGUIDIDREWARD_REQ guidid=1004"));
    driver.tap("UIMainHome/Button_btn_func8");
    driver.until(route::UIBag);
}

struct BadRows : testing::Test {
    BadRows() { driver.login(); }

    void startAt(int step) {
        Tutorial::current().resumeAt(step);
        Tutorial::current().g_checkNeedGuildTask();
        driver.wait(1);
    }

    Driver driver{{}};
    test::ExpectedErrors errors;
};

TEST_F(BadRows, ARowNamingWhatDoesNotExistRunsNothingEndsTheTutorialAndNamesTheRow) {
    constexpr std::string_view kColumns =
        "JumpId, FactorLv, u_Factor, u_InitialScript, Stage, u_Open, Operate, u_ExecuteScript, Type, u_TypeParameter";
    struct Case {
        std::string_view row;
        std::string_view error;
    };
    const Case cases[] = {
        {"1001: 1002, 1, {1}, {'os.execute(%s)','UICity'}, 1, {}, 1, {'UICity','Button_call'}, 9, {{}}",
         "none of the three statements"},
        {"1001: 1002, 1, {1}, {'g_openDlgWithName(%s,DlgManager._view)','UINowhere'}, 1, {}, 1, "
         "{'UICity','Button_call'}, "
         "9, {{}}",
         "names the screen UINowhere"},
        {"1001: 1002, 1, {1}, {'g_openDlgWithName(%s,DlgManager._ui):wipeAll({index = 1})','UICall'}, 1, {}, 1, "
         "{'UICall','Button_one'}, 9, {{}}",
         "UICall::wipeAll, which is no operation"},
        {"1001: 1002, 1, {1}, {}, 1, {'UINowhere'}, 1, {'UICity','Button_call'}, 9, {{}}",
         "names the screen UINowhere"},
        {"1001: 1002, 1, {1}, {}, 1, {'UICity'}, 1, {'UICity','Button_nowhere'}, 9, {{}}",
         "UICity has no widget Button_nowhere"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.row);
        test::TestTables tables;
        tables.replace("TAB_Guide", kColumns, {entry.row});
        errors.messages.clear();
        startAt(1001);
        ASSERT_EQ(errors.messages.size(), 1U);
        EXPECT_THAT(errors.messages[0], HasSubstr("tutorial step 1001"));
        EXPECT_THAT(errors.messages[0], HasSubstr(entry.error));
        EXPECT_EQ(Tutorial::current().g_learn_id, Tutorial::kFinished);
        EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
        EXPECT_FALSE(isScreenOpen(route::UICall));
        driver.tap("UIMainHome/Button_btn_func7");
        driver.until(route::UIMyHeroBag);
        g_closeDlgWithName(route::UIMyHeroBag);
    }
}

TEST_F(BadRows, AStepFromTheServerThatNoRowHasEndsTheTutorial) {
    startAt(4242);
    ASSERT_EQ(errors.messages.size(), 1U);
    EXPECT_THAT(errors.messages[0], HasSubstr("4242"));
    EXPECT_EQ(Tutorial::current().g_learn_id, Tutorial::kFinished);
    EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
}

}  // namespace
}  // namespace tarn
