// The mission popups: which step of a chain the toast names, the toast's life against the local server, the
// calendar's card with its rewards, and the card of an achievement shared in chat.
#include "base/Calendar.h"
#include "cache/MissionCache.h"
#include "engine/widgets/Label.h"
#include "home/missions/rules/AchievementStep.h"
#include "proto/chat.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {

TEST(AchievementStep, IsTheLastStepOfTheChainThatTheProgressReached) {
    TestTables tables;
    // Chain 1 counts up, from its steps with parameter 1 (step 19 has less); chain 2 is a ranking, where less is
    // better.
    tables.replace("TAB_Achievement", "Group, u_Param, Progress, CompareType",
                   {"11: 1, {1}, 10, 1", "12: 1, {1}, 15, 1", "13: 1, {1}, 20, 1", "19: 1, {0}, 5, 1",
                    "21: 2, {0}, 100, 2", "22: 2, {0}, 50, 2", "23: 2, {0}, 10, 2"});
    const std::tuple<int, std::optional<int64_t>, int> cases[] = {
        {11, 15, 12},           {11, 17, 12}, {13, 15, 12}, {11, 20, 13}, {11, 99, 13},  {11, 5, 11},
        {11, std::nullopt, 11}, {21, 40, 22}, {21, 5, 23},  {23, 50, 22}, {21, 200, 21},
    };
    for (const auto& [configid, progress, shown] : cases) {
        EXPECT_EQ(shownAchievementStep(configid, progress), shown) << configid << " " << progress.value_or(-1);
    }
}

struct MissionPopups : VeteranHome {
    /// The server's push of a mission's progress, as it sends one when the progress changes.
    void report(int datatype, int configid, int progress) {
        driver.server().command(
            fmt::format("push MISSION_UPDATE_RESP mission {{ datatype: {} configid: {} progress: {} }}", datatype,
                        configid, progress));
    }
    std::string text(std::string_view path) const { return std::string(driver.find(path).as<Label>()->text()); }
    Rect boundsOf(std::string_view path) const { return driver.find(path)->worldBounds(); }
};

TEST_F(MissionPopups, AToastLeavesByItselfAndATapKeepsWhatIsQueued) {
    for (const bool tapped : {false, true}) {
        // A daily mission that the local server reports done: row 1 needs one, row 2 three.
        report(1, tapped ? 2 : 1, tapped ? 3 : 1);
        driver.until("UIDailyComplete");
        EXPECT_EQ(text("UIDailyComplete/Text_complete"), g_getStrById(TextId{4150}));
        EXPECT_EQ(text("UIDailyComplete/Text_mission"), tapped ? "进行3次召唤" : "登录游戏");
        if (tapped) driver.tap("UIDailyComplete/Panel_chick");
        driver.wait(0.5, 0.1);
        EXPECT_TRUE(driver.isShown("UIDailyComplete"));
        driver.wait(1, 0.1);
        EXPECT_FALSE(driver.isShown("UIDailyComplete"));
        // Untouched, it takes its burst with it; after a tap the completion waits for the next update.
        EXPECT_EQ(MissionCache::takeNextCompletion().has_value(), tapped);
    }
    EXPECT_TRUE(isScreenOpen(route::UIDaily));
    EXPECT_TRUE(driver.isShown("UIDaily/Panel_page_1"));
}

TEST_F(MissionPopups, AnAchievementToastNamesTheStepReachedAndLeadsToItsPage) {
    report(2, 1, 15);
    driver.until("UIDailyComplete");
    EXPECT_EQ(text("UIDailyComplete/Text_complete"), g_getStrById(TextId{4151}));
    EXPECT_EQ(text("UIDailyComplete/Text_mission"), "等级达到10级");
    driver.tap("UIDailyComplete/Button_go");
    EXPECT_TRUE(driver.isShown("UIDaily/Panel_page_2"));
    // The update reached two steps: the toast took the first, and after the tap the second waits for the next one.
    driver.wait(1.5, 0.1);
    EXPECT_FALSE(driver.isShown("UIDailyComplete"));
    const auto next = MissionCache::takeNextCompletion();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->configid, 2);
}

TEST_F(MissionPopups, TheCalendarCardCentresAShortRowAndGridsALongOne) {
    TestTables tables;
    tables.replace("TAB_ActivityCalendar", "s_AcName, Background, s_AcTime, s_AcDes, u_Reward, Jumpid",
                   {"1: '甲', 1, '周一', '说明', {8001,8002}, 32",
                    "2: '乙', 2, '周二', '说明', {8001,8002,8001,8002,8001,8002}, 32"});
    g_openDlgWithName(route::UIDailyDetails, {.type = 1}, Layer::_view);
    driver.wait(0.5, 0.1);
    EXPECT_EQ(text("UIDailyDetails/Text_base"), "甲");
    EXPECT_EQ(text("UIDailyDetails/Text_time"), std::string(g_getStrById(TextId{4153})) + "周一");
    EXPECT_EQ(text("UIDailyDetails/Text_describe"), std::string(g_getStrById(TextId{4154})) + "说明");
    const Rect list = boundsOf("UIDailyDetails/ListView_reward");
    const Rect first = boundsOf("UIDailyDetails/Cell_1"), second = boundsOf("UIDailyDetails/Cell_2");
    EXPECT_NEAR(first.x - list.x, list.right() - second.right(), 1);
    EXPECT_FALSE(driver.find("UIDailyDetails/Cell_3"));

    driver.tapAt({360, 1130});
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(driver.isShown("UIDailyDetails"));

    g_openDlgWithName(route::UIDailyDetails, {.type = 2}, Layer::_view);
    driver.wait(1, 0.1);
    const Rect top = boundsOf("UIDailyDetails/Cell_1");
    for (const char* cell : {"UIDailyDetails/Cell_2", "UIDailyDetails/Cell_5"}) EXPECT_EQ(boundsOf(cell).y, top.y);
    const Rect sixth = boundsOf("UIDailyDetails/Cell_6");
    EXPECT_LT(sixth.y, top.y);
    EXPECT_EQ(sixth.x, top.x);
}

TEST_F(MissionPopups, ASharedAchievementShowsWhoEarnedItAndWhen) {
    auto message = std::make_shared<chat::ChatInfo>();
    message->set_name("雾隐猎手");
    message->set_create_time(static_cast<uint32_t>(
        toTimestamp({.year = 2026, .month = 12, .day = 29, .hour = 9, .minute = 5, .second = 7})));
    g_openDlgWithName(route::UITipsDaily, {message, "3"}, Layer::_tips);
    driver.wait(0.5, 0.1);
    EXPECT_EQ(text("UITipsDaily/Text_player_name"), "雾隐猎手");
    EXPECT_EQ(text("UITipsDaily/Text_achieve_name"), "武斗之王");
    EXPECT_EQ(text("UITipsDaily/Text_achieve_des"), "获得武斗选拔赛季第1名");
    EXPECT_EQ(text("UITipsDaily/Text_achieve_time"), "2026-12-29 09:05 07");
}

}  // namespace
}  // namespace tarn::test
