// The tutorial in a client against the local server: a newcomer's first steps, the skip button, and rows that name
// what does not exist.
#include <gmock/gmock.h>

#include "battle/line/UILine.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/tables/GuideTables.h"
#include "engine/render/Bitmap.h"
#include "engine/widgets/Image.h"
#include "guide/Guide.h"
#include "guide/UIGuildTask.h"
#include "net/NetWorkManager.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/activities.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/framework.h"
#include "screens/routes/guide.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "tests/support/ClientStart.h"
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

/// The mean of the red, green and blue of an area of the window, measured from its bottom-left corner.
double lightness(const Bitmap& picture, Rect area) {
    double sum = 0;
    int count = 0;
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y) {
            const Color pixel = picture.at(x, picture.height - 1 - y);
            sum += pixel.r + pixel.g + pixel.b;
            ++count;
        }
    }
    return sum / (3.0 * std::max(count, 1));
}

struct Newcomer : testing::Test {
    /// The requests of the tutorial since the last look, with their fields.
    std::vector<std::string> guideRequests() {
        std::vector<std::string> guide;
        for (const std::string& line : driver.sentWithFields()) {
            if (line.find("GUID") != std::string::npos) guide.push_back(line);
        }
        return guide;
    }
    /// The numbers of the effects that the mask plays.
    static std::vector<int64_t> maskEffects() {
        std::vector<int64_t> ids;
        std::function<void(const Node&)> walk = [&](const Node& node) {
            if (const auto* effect = dynamic_cast<const GameEffect*>(&node)) ids.push_back(effect->effectId());
            for (const Node* child : node.children()) walk(*child);
        };
        if (const Handle<UIBase> mask = findScreen(route::UIGuildTask)) walk(*mask);
        return ids;
    }
    /// The mask has drawn its step: its delay is over and it has found its target.
    void untilAimed() {
        driver.waitFor(
            "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
    }
    Tutorial& tutorial() const { return Tutorial::current(); }
    /// After a dropped connection: the client notices the silence, connects again and enters with its role.
    void untilEnteredAgain() {
        const auto entered = [] { return NetWorkManager::isConnected() && !NetWorkManager::isReconnecting(); };
        driver.waitFor(
            "the loss noticed", [&] { return !entered(); }, 60, 0.5);
        driver.waitFor("the role entering again", entered, 90, 0.5);
        driver.wait(1);
    }

    test::StartedClient client = test::newcomerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(Newcomer, ATalkStepShowsALineASecondAndEndsOnceHoweverOftenItIsTapped) {
    driver.until(route::UIGuide);
    EXPECT_EQ(tutorial().g_learn_id, 1001);
    EXPECT_TRUE(tutorial().g_is_guide_task);
    // The portrait by the box is the speaker's: the guide's, then the player's as he answers.
    const auto portrait = [&] { return driver.find("UIGuide/Panel_main/Image_1").as<Image>()->pictureName(); };
    EXPECT_EQ(driver.text("UIGuide/Panel_main/Text_guide_name"), "扳手鼠");
    EXPECT_EQ(portrait(), "res/icon/HeroMvp/heromvp_112021.png");
    EXPECT_EQ(driver.text("UIGuide/ListView_history"), "");
    driver.wait(1.1);
    EXPECT_EQ(driver.text("UIGuide/Panel_main/Text_guide_name"), g_player.name);
    EXPECT_EQ(portrait(), fmt::format("res/icon/HeroMvp/heromvp_{}.png", g_player.gender));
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

TEST_F(Newcomer, TheMaskLetsOnlyItsTargetThroughDimsAllButItAndASummonCompletesTheHeroStep) {
    driver.until(route::UIGuide);
    driver.tap("UIGuide/Panel_touch_2");
    untilAimed();
    const Bitmap before = driver.picture();
    // A touch beside the target is swallowed: the home bar's heroes stay shut.
    driver.tapAt(driver.find("UIMainHome/Button_btn_func7")->worldBounds().center());
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIMyHeroBag));
    // The finger points at the target, and the tap plays its ring there.
    EXPECT_THAT(maskEffects(), ElementsAre(61, 85));

    // That tap has dimmed the screen by the step's mask, 150 of 255, but for the hole over the target, which shows
    // as it did; and no disc or ring is left over it once the tap's ring has spread and faded.
    driver.wait(1);
    const Bitmap after = driver.picture();
    const Vec2 hole = guideOverlayTarget()->worldBounds().center();
    // Up and left of the centre, where the finger, which points from below right, does not reach.
    const Rect inHole{hole.x - 35, hole.y + 10, 20, 20};
    for (const Rect away : {Rect{20, 560, 100, 100}, Rect{600, 300, 100, 100}, Rect{300, 1000, 120, 60}}) {
        SCOPED_TRACE(fmt::format("{} {}", away.x, away.y));
        EXPECT_NEAR(lightness(after, away) / lightness(before, away), 105.0 / 255, 0.08);
    }
    EXPECT_NEAR(lightness(after, inHole) / lightness(before, inHole), 1, 0.08);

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
    driver.server().command("set lv 2");
    driver.wait(0.5);
    const int64_t diamonds = ItemCache::getItemCount(8002);
    // Twice over the step's own mask, then over the artifacts' hint, which skips the step's stage all the same.
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        tutorial().g_learn_id = 1027;
        tutorial().g_checkNeedGuildTask();
        untilAimed();
        if (time == 3) {
            g_closeDlgWithName(route::UIGuildTask);
            driver.step();
            g_openDlgWithName(route::UIGuildTask, {.magicGuide = true}, Layer::_touchLayer);
            driver.step();
        }
        EXPECT_TRUE(tutorial().g_is_guide_task);
        EXPECT_FALSE(driver.isShown("UIGuildTask/Button_jump"));
        driver.wait(10.5, 0.1);
        guideRequests();
        driver.tap("UIGuildTask/Button_jump");
        driver.wait(0.5);
        // The next stage is for a higher level, so nothing is shown until then; the chat button must not wait for it.
        EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
        EXPECT_EQ(tutorial().g_learn_id, 1031);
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

// A player whose level leaps past the levels of the steps before it, as a night's idle chest can make it, goes on from
// the step after the first row of its new level; the steps passed over do not queue. A level without rows waits for
// the next one that has them, showing nothing.
TEST_F(Newcomer, ALevelThatLeapsPastStepsGoesOnFromTheFirstRowOfTheNewLevel) {
    driver.until(route::UIGuide);
    g_closeDlgWithName(route::UIGuide);
    struct Case {
        int step;
        int level;
        int next;
        bool told;
    };
    for (const Case& entry : {Case{1056, 7, 1056, false}, Case{1056, 8, 1067, true}, Case{1066, 13, 1066, false},
                              Case{1072, 20, 1094, true}, Case{1081, 17, 1081, false}, Case{1081, 18, 1086, true}}) {
        SCOPED_TRACE(fmt::format("step {} at level {}", entry.step, entry.level));
        driver.server().command(fmt::format("set lv {}", entry.level));
        driver.wait(0.5);
        ASSERT_EQ(g_player.lv, entry.level);
        if (isScreenOpen(route::UIGuildTask)) g_closeDlgWithName(route::UIGuildTask);
        guideRequests();
        tutorial().g_learn_id = entry.step;
        tutorial().g_checkNeedGuildTask();
        driver.step();
        EXPECT_EQ(tutorial().g_learn_id, entry.next);
        const std::vector<std::string> told = guideRequests();
        if (entry.told) {
            EXPECT_THAT(told, Contains(fmt::format("MSGID_PLAYER_GUIDID_REQ guidid={} guidid2=0", entry.next)));
        } else {
            EXPECT_THAT(told, IsEmpty());
        }
    }
}

// A step told and a reward claimed while the connection is down never reach the server: once the role has entered
// again they go out again, so that the next login neither goes back a step nor finds the reward unpaid.
TEST_F(Newcomer, AStepAndAClaimSentWhileTheConnectionIsDownReachTheServerOnceItIsBack) {
    driver.until(route::UIGuide);
    const int64_t diamonds = std::stoll(driver.server().command("count 8002"));
    driver.server().command("drop");
    driver.sentWithFields();
    driver.tap("UIGuide/Panel_touch_2");
    untilAimed();
    driver.wait(10.5, 0.1);
    driver.tap("UIGuildTask/Button_jump");
    driver.step();
    // Neither went out: the connection has gone, though the client has not noticed it yet.
    EXPECT_THAT(guideRequests(), IsEmpty());
    ASSERT_NE(tutorial().g_learn_id, 1001);
    EXPECT_EQ(driver.server().command("get guidid"), "0");

    untilEnteredAgain();
    EXPECT_THAT(guideRequests(), ElementsAre("MSGID_PLAYER_GUIDID_REQ guidid=1002 guidid2=0",
                                             "MSGID_PLAYER_GETGUIDIDREWARD_REQ guidid=1004"));
    EXPECT_EQ(driver.server().command("get guidid"), "1002");
    EXPECT_EQ(std::stoll(driver.server().command("count 8002")), diamonds + 50);

    // Answered, they are not sent a third time by a later reconnection.
    driver.server().command("drop");
    untilEnteredAgain();
    EXPECT_THAT(guideRequests(), IsEmpty());
}

// The hero screen opens only for a hero, so the steps on it do not open it: a login in the middle of them goes on
// from the step after them, outside it.
TEST_F(Newcomer, ALoginInTheMiddleOfTheHeroScreensStepsGoesOnFromTheStepAfterThem) {
    for (const auto& [saved, next] : {std::pair{1034, 1035}, std::pair{1016, 1017}, std::pair{1021, 1022}}) {
        SCOPED_TRACE(saved);
        driver.server().command(fmt::format("set lv {}", saved < 1031 ? 2 : 3));
        driver.server().command(fmt::format("set guidid {}", saved));
        driver.relaunch();
        driver.login();
        driver.until(route::UIGuide);
        EXPECT_EQ(tutorial().g_learn_id, next);
        EXPECT_FALSE(isScreenOpen(route::UIMyHero));
    }
}

// A step that points into a screen that no login opens (one that needs what the step before chose, or the battle
// screen) goes back to the step that opens it when a login lands in its middle, so that the mask has something to
// point at; the first battle's step then stands with the battle screen that the step before opened.
TEST_F(Newcomer, ALoginInTheMiddleOfAStepOnAScreenThatNoLoginOpensGoesBackToTheStepThatOpensIt) {
    struct Case {
        int saved;
        int level;
        int back;
        std::string_view target;
    };
    for (const Case& entry : {Case{1011, 2, 1010, "Button_rewards"}, Case{1025, 2, 1024, "Panel_goods_4"},
                              Case{1075, 15, 1073, "Button_takeover"}, Case{1008, 1, 1007, "Button_challenge"}}) {
        SCOPED_TRACE(entry.saved);
        driver.server().command(fmt::format("set lv {}", entry.level));
        driver.server().command(fmt::format("set guidid {}", entry.saved));
        driver.relaunch();
        driver.login();
        untilAimed();
        EXPECT_EQ(tutorial().g_learn_id, entry.back);
        EXPECT_EQ(guideOverlayTarget()->name(), entry.target);
    }
    guideRequests();
    driver.tap("UIHook/Button_challenge");
    driver.until(route::UIGuideDialogue);
    EXPECT_EQ(tutorial().g_learn_id, 1008);
    // The server held 1008, so 1007 was completed and its reward claimed before the login: it is not claimed again.
    EXPECT_THAT(guideRequests(), ElementsAre("MSGID_PLAYER_GUIDID_REQ guidid=1008 guidid2=0"));
    untilAimed();
    EXPECT_EQ(guideOverlayTarget()->name(), "Button_challenge");
    EXPECT_TRUE(static_cast<bool>(UILine::of(FightType::Chapter)));
}

/// The steps of some stages of the tutorial, from the first of the first stage to the last of the last.
struct Stages {
    int first;
    int last;
};

struct LoginInTheMiddle : testing::TestWithParam<Stages> {
    Driver driver{{.profile = "newcomer"}};
};

// A login may land in the middle of any step. Whichever it is, the player then meets the mask's target on a page, or
// a talk over a page: never the home bar alone under a mask, and never a mask that finds nothing and holds every touch
// until its skip. The role has what every newcomer has by then (the first summon's hero) and the step's level.
TEST_P(LoginInTheMiddle, OfEachStepShowsAPageWithTheMasksTargetOrATalk) {
    constexpr int kFirstSummoned = 31406;
    const RouteName* const frame[] = {&route::UIMainHome,     &route::UIMainHomeTitle, &route::UIMainHomeChat,
                                      &route::UICityActivity, &route::UIGuildTask,     &route::UIGuide,
                                      &route::UIGuideDialogue};
    const auto ofTheFrame = [&](std::string_view name) {
        return std::ranges::any_of(frame, [&](const RouteName* route) { return name == std::string_view(*route); });
    };
    driver.login();
    driver.server().command(fmt::format("hero {}", kFirstSummoned));
    // Each client reads the tables afresh.
    std::vector<std::pair<int, int64_t>> steps;
    for (const TAB_Guide& row : g_tabSrc<TAB_Guide>()) {
        if (row.Stage >= GetParam().first && row.Stage <= GetParam().last) steps.emplace_back(row.id, row.u_Factor[0]);
    }
    ASSERT_FALSE(steps.empty());
    std::vector<std::string> faults;
    for (const auto& [step, level] : steps) {
        driver.server().command(fmt::format("set lv {}", level));
        driver.server().command(fmt::format("set guidid {}", step));
        driver.relaunch();
        driver.login();
        const auto shown = [] {
            const Handle<Widget> target = guideOverlayTarget();
            return (target && target->isShown()) || isScreenOpen(route::UIGuide);
        };
        for (double waited = 0; waited < 6 && !shown(); waited += 0.1) driver.wait(0.1);
        std::vector<std::string> pages;
        for (const UIBase* screen : g_manager().screens()) {
            if (screen->isShown() && !ofTheFrame(screen->className())) pages.emplace_back(screen->className());
        }
        const int now = Tutorial::current().g_learn_id;
        if (!shown()) faults.push_back(fmt::format("{} (then {}): neither the mask's target nor a talk", step, now));
        if (pages.empty()) faults.push_back(fmt::format("{} (then {}): no page behind the mask", step, now));
    }
    EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Guide, LoginInTheMiddle,
                         testing::Values(Stages{1, 3}, Stages{4, 5}, Stages{6, 8}, Stages{9, 11}, Stages{12, 15},
                                         Stages{16, 18}, Stages{19, 21}),
                         [](const auto& test) {
                             return fmt::format("stages_{}_to_{}", test.param.first, test.param.last);
                         });

struct BadRows : testing::Test {
    void startAt(int step) {
        Tutorial::current().resumeAt(step);
        Tutorial::current().g_checkNeedGuildTask();
        driver.wait(1);
    }

    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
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
        {"1001: 1002, 1, {1}, {}, 1, {'UICity'}, 1, {'UICity'}, 9, {{}}", "names no widget to point at"},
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

TEST_F(BadRows, AStageGuideRowNamingWhatDoesNotExistEndsTheStageGuidesAndNamesTheRow) {
    driver.server().command("set lv 3");
    driver.wait(0.5);
    const std::string stage = fmt::format("{{{}}}", g_player.levelid);
    struct Case {
        std::string row;
        std::string_view error;
    };
    const Case cases[] = {
        {"10001: 999999, " + stage + ", {'UIHook','UINowhere'}, 1, {'UIHook','Button_challenge'}",
         "names the screen UINowhere"},
        {"10001: 999999, " + stage + ", {'UIHook'}, 1, {'UIFarAway','Button_challenge'}", "names the screen UIFarAway"},
        {"10001: 999999, " + stage + ", {'UIHook'}, 1, {'UIHook'}", "names no screen and widget"},
        {"10001: 999999, " + stage + ", {'UIHook'}, 1, {'UIHook','Panel_nowhere'}",
         "UIHook has no widget Panel_nowhere"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.row);
        test::TestTables tables;
        tables.replace("TAB_GuideLevel", "JumpId, u_Factor, u_Open, Operate, u_ExecuteScript", {entry.row});
        errors.messages.clear();
        Tutorial::current().g_level_id.reset();
        Tutorial::current().g_checkHaveLevelLearn();
        driver.wait(1);
        ASSERT_EQ(errors.messages.size(), 1U);
        EXPECT_THAT(errors.messages[0], HasSubstr("stage guide 10001"));
        EXPECT_THAT(errors.messages[0], HasSubstr(entry.error));
        EXPECT_EQ(Tutorial::current().g_level_id, Tutorial::kStageStepsFinished);
        EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
        driver.tap("UIMainHome/Button_btn_func7");
        driver.until(route::UIMyHeroBag);
        g_closeDlgWithName(route::UIMyHeroBag);
    }
}

/// Steps of the two rarer kinds, over a client whose tutorial is otherwise done.
struct RareSteps : testing::Test {
    void startAt(std::string_view row) {
        startWith({row, "1002: 99999, 1, {99}, 0, {}, 1, {}, 2, {'UIGuide'}, 13, {{'UIGuide'}}, 0, {}, 150"});
    }
    void startWith(std::vector<std::string_view> rows,
                   std::string_view columns =
                       "JumpId, FactorLv, u_Factor, activity, u_InitialScript, Stage, u_Open, "
                       "Operate, u_ExecuteScript, Type, u_TypeParameter, BubbleText, "
                       "u_Dialogue, Mask") {
        tables.emplace();
        tables->replace("TAB_Guide", columns, rows);
        Tutorial::current().resumeAt(1001);
        Tutorial::current().g_checkNeedGuildTask();
    }

    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
    std::optional<test::TestTables> tables;  ///< made once the client has read its own
};

TEST_F(RareSteps, ABattleStepTellsItsLineBesideTheMaskAndLetsItsTargetBeTouched) {
    startAt(
        "1001: 1002, 2, {1,0}, 0, {'g_openDlgWithName(%s,DlgManager._view)','UICity'}, 1, {'UICity'}, 1, "
        "{'UICity','Button_call'}, 1, {{'UICall'}}, 0, {{'npc','扳手鼠','点这里召唤'}}, 150");
    driver.until(route::UIGuideDialogue);
    EXPECT_EQ(driver.text("UIGuideDialogue/Text_guide_des"), "点这里召唤");
    EXPECT_EQ(driver.text("UIGuideDialogue/Text_guide_name"), "扳手鼠");
    driver.waitFor(
        "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
    EXPECT_EQ(guideOverlayTarget()->name(), "Button_call");
    // The panel lies over the city and takes no touch: the target under it is reached.
    driver.tap("UICity/Button_call");
    driver.until(route::UICall);
    // Such a step waits for a battle screen's report, and its panel goes with it.
    EXPECT_TRUE(Tutorial::current().g_checkLearnTaskEnd(true));
    EXPECT_EQ(Tutorial::current().g_learn_id, 1002);
    driver.untilGone(route::UIGuideDialogue);
}

// The line stands at the foot of the screen, where the battle screen has its challenge: it moves to the top, clear of
// what the hole shows, and stays within the screen.
TEST_F(RareSteps, ABattleStepsLineStandsClearOfItsTarget) {
    g_openDlgWithName(route::UIHook, {}, Layer::_view);
    driver.step();
    g_openDlgWithNameMore(route::UILine, {}, Layer::_view);
    driver.wait(0.5);
    startWith({"1001: 99999, 2, {1,0}, 1, 1001, 3, {'Button_challenge'}, 2, {{'npc','扳手鼠','开战吧'}}, 150"},
              "JumpId, FactorLv, u_Factor, Stage, Fight, Operate, u_ExecuteScript, Type, u_Dialogue, Mask");
    driver.until(route::UIGuideDialogue);
    driver.waitFor(
        "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
    ASSERT_EQ(guideOverlayTarget()->name(), "Button_challenge");
    driver.step();
    const Rect panel = driver.find("UIGuideDialogue/Panel_main")->worldBounds();
    const Rect target = guideOverlayTarget()->worldBounds();
    EXPECT_FALSE(panel.intersects(target)) << panel.y << " " << target.y;
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.top(), 1280);
    EXPECT_GT(panel.y, target.top());
}

// Nothing but its own level shows such a step: one that the player has outgrown, as a night's idle chest can make
// them, goes on from the steps of the player's level, as a step of a level does, instead of holding the tutorial.
TEST_F(RareSteps, ABattleStepThatThePlayerHasOutgrownGoesOnFromTheStepsOfHisLevel) {
    driver.server().command("set lv 3");
    driver.wait(0.5);
    ASSERT_EQ(g_player.lv, 3);
    driver.sentWithFields();
    startWith(
        {"1001: 1002, 2, {1,0}, 0, {}, 1, {'UICity'}, 1, {'UICity','Button_call'}, 1, {{'UICall'}}, 0, "
         "{{'npc','扳手鼠','点这里召唤'}}, 150",
         "1002: 1003, 1, {3}, 0, {}, 2, {}, 2, {'UIGuide'}, 13, {{'UIGuide'}}, 0, {}, 150",
         "1003: 99999, 1, {3}, 0, {}, 2, {}, 2, {'UIGuide'}, 13, {{'UIGuide'}}, 0, "
         "{{'npc','扳手鼠','三级了！'}}, 150"});
    driver.until(route::UIGuide);
    EXPECT_EQ(Tutorial::current().g_learn_id, 1003);
    EXPECT_THAT(driver.sentWithFields(), Contains("MSGID_PLAYER_GUIDID_REQ guidid=1003 guidid2=0"));
    EXPECT_FALSE(isScreenOpen(route::UIGuideDialogue));
}

// A completed step moves to its successor as the row names it, and tells the server that id; one without a row ends
// the tutorial, and what dispatches after it only takes the mask away.
TEST_F(RareSteps, AStepThatLeadsToAnIdWithoutARowTellsThatIdAndFinishes) {
    startWith(
        {"1001: 99999, 1, {1}, 0, {}, 1, {'UICity'}, 1, {'UICity','Button_call'}, 1, {{'UICall'}}, 2, "
         "{{'去召唤'}}, 150"});
    driver.waitFor(
        "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
    driver.sentWithFields();
    driver.tap("UICity/Button_call");
    driver.until(route::UICall);
    EXPECT_EQ(Tutorial::current().g_learn_id, 99999);
    EXPECT_THAT(driver.sentWithFields(), Contains("MSGID_PLAYER_GUIDID_REQ guidid=99999 guidid2=0"));
    driver.wait(0.5);
    EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
    Tutorial::current().g_checkNeedGuildTask();
    driver.wait(0.5);
    EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
    EXPECT_TRUE(driver.sentWithFields().empty());
}

TEST_F(RareSteps, AStepOfTheActivityBarClosesTheLevelUpPopupInsteadOfWaitingBehindIt) {
    g_openDlgWithName(route::UILevelUp, {}, Layer::_tips);
    driver.step();
    startAt(
        "1001: 1002, 1, {1}, 1, {}, 1, {'UICity'}, 1, {'UICity','Button_call'}, 1, {{'UICall'}}, 2, "
        "{{'去召唤'}}, 150");
    driver.untilGone(route::UILevelUp);
    driver.waitFor(
        "the mask's target", [] { return static_cast<bool>(guideOverlayTarget()); }, 5);
    EXPECT_EQ(guideOverlayTarget()->name(), "Button_call");
}

// Any step without a row is the finished tutorial, whether the server gives it or a step leads to it: no error, and
// nothing shown.
TEST_F(BadRows, AStepFromTheServerThatNoRowHasIsTheFinishedTutorial) {
    startAt(4242);
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(Tutorial::current().g_learn_id, 4242);
    EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
    EXPECT_FALSE(isScreenOpen(route::UIGuide));
}

}  // namespace
}  // namespace tarn
