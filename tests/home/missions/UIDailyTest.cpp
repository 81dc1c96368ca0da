// The missions screen: how rows rank, look and order, which days the calendar fills, and journeys against the local
// server: a daily claim, a chest, an achievement step, a share, the level gate of the last two tabs and the calendar.
#include "base/Calendar.h"
#include "cache/ArenaSeason.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/missions/rules/MissionRows.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/replays.h"
#include "screens/routes/widgets.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
// Short names that keep the case tables readable. Under Place a smaller progress is better, since
// it is a place reached, and 0 means that none was reached.
constexpr auto AtLeast = GoalComparison::AtLeast;
constexpr auto Place = GoalComparison::PlaceWithin;

// The rank is the first sort key of a row: 0 for one that can be claimed, 1 for an unfinished one,
// 2 for a claimed one. The advanced page gives 10 to a claimed row instead.
TEST(MissionRows, RankFollowsThePagesRules) {
    struct Case {
        MissionPage page;
        GoalComparison comparison;
        int64_t progress, target;
        bool claimed;
        int rank;
    };
    // With target 3, place 1 is met and ranks 0, while place 4 misses and ranks 1. Progress 0 also
    // ranks 1, although 0 is less than 3, so a plain "not greater than the target" test would be
    // wrong. The claimed flag wins over the numbers: 5 of 10 with claimed set still ranks 10.
    const Case cases[] = {
        {MissionPage::Daily, Place, 3, 3, false, 0},  // the daily page always counts up
        {MissionPage::Daily, AtLeast, 2, 3, false, 1},
        {MissionPage::Daily, AtLeast, 3, 3, true, 2},
        {MissionPage::Achievements, AtLeast, 10, 10, false, 0},
        {MissionPage::Achievements, AtLeast, 9, 10, false, 1},
        {MissionPage::Achievements, AtLeast, 10, 10, true, 2},
        {MissionPage::Advanced, AtLeast, 10, 10, true, 10},
        {MissionPage::Advanced, AtLeast, 5, 10, true, 10},
        {MissionPage::Achievements, Place, 0, 3, false, 1},
        {MissionPage::Achievements, Place, 1, 3, false, 0},
        {MissionPage::Achievements, Place, 4, 3, false, 1},
        {MissionPage::Achievements, Place, 2, 3, true, 2},
        {MissionPage::Advanced, Place, 2, 3, true, 10},
    };
    for (const Case& c : cases) {
        // The enums are cast to int so that a failing row of the table can be told from the
        // printed numbers.
        EXPECT_EQ(missionRank(c.page, c.comparison, c.progress, c.target, c.claimed), c.rank)
            << static_cast<int>(c.page) << " " << static_cast<int>(c.comparison) << " " << c.progress << "/" << c.target
            << " " << c.claimed;
    }
}

TEST(MissionRows, RowsShowTheirProgressAndOneAction) {
    struct Case {
        MissionPage page;
        GoalComparison comparison;
        int64_t progress, target;
        bool claimed;
        ShownProgress shown;
        RowAction action;
        bool share;
    };
    // A place goal is shown as a single yes or no: place 1 within 3 reads 1/1, places 0 and 5 read
    // 0/1. The advanced page has no Go in these rows, an unmet one has the grey claim instead, and
    // sharing comes only with a claimed row of that page.
    const Case cases[] = {
        {MissionPage::Daily, AtLeast, 1, 3, false, {1, 3}, RowAction::Go, false},
        {MissionPage::Daily, AtLeast, 3, 3, false, {3, 3}, RowAction::Claim, false},
        {MissionPage::Daily, AtLeast, 3, 3, true, {3, 3}, RowAction::Done, false},
        {MissionPage::Achievements, Place, 0, 3, false, {0, 1}, RowAction::Go, false},
        {MissionPage::Achievements, Place, 1, 3, false, {1, 1}, RowAction::Claim, false},
        {MissionPage::Advanced, Place, 0, 3, false, {0, 1}, RowAction::GreyClaim, false},
        {MissionPage::Advanced, Place, 5, 3, false, {0, 1}, RowAction::GreyClaim, false},
        {MissionPage::Advanced, Place, 2, 3, true, {1, 1}, RowAction::Done, true},
        {MissionPage::Advanced, AtLeast, 40, 100, false, {40, 100}, RowAction::GreyClaim, false},
        {MissionPage::Advanced, AtLeast, 100, 100, true, {100, 100}, RowAction::Done, true},
    };
    for (const Case& c : cases) {
        const MissionRowLook look = missionRowLook(c.page, c.comparison, c.progress, c.target, c.claimed);
        EXPECT_EQ(look.shown, c.shown) << c.progress << "/" << c.target;
        EXPECT_EQ(look.action, c.action) << c.progress << "/" << c.target;
        EXPECT_EQ(look.share, c.share) << c.progress << "/" << c.target;
    }
    // The percentage stops at full, so 135 of 100 gives 100 and not 135, while 1 of 4 gives 25.
    EXPECT_EQ(missionRowLook(MissionPage::Daily, AtLeast, 135, 100, false).percent, 100.f);
    EXPECT_EQ(missionRowLook(MissionPage::Daily, AtLeast, 1, 4, false).percent, 25.f);
    EXPECT_EQ(missionRowLook(MissionPage::Advanced, Place, 0, 3, false).percent, 0.f);
}

TEST(MissionRows, SortByRankThenOrderAndOnTheAchievementsPageByStep) {
    // The position records where each row started, so the sorted result can be read as a list of
    // numbers. Rows 1 and 3 are equal in rank and order and differ only in index, 2 against 1.
    const std::vector<ListedMission> rows = {
        {.position = 0, .rank = 1, .order = 1}, {.position = 1, .rank = 0, .order = 5, .index = 2},
        {.position = 2, .rank = 2, .order = 0}, {.position = 3, .rank = 0, .order = 5, .index = 1},
        {.position = 4, .rank = 0, .order = 2},
    };
    // Sorts a copy, so that both pages start from the same arrangement of rows.
    const auto order = [&](MissionPage page) {
        std::vector<ListedMission> sorted = rows;
        sortListed(sorted, page);
        std::vector<size_t> positions;
        for (const ListedMission& row : sorted) positions.push_back(row.position);
        return positions;
    };
    // A claimable mission comes before an unfinished one of lower order; claimed ones come last.
    EXPECT_THAT(order(MissionPage::Daily), ElementsAre(4, 1, 3, 0, 2));
    // Here the index settles the tie, so row 3 with index 1 precedes row 1 with index 2. The daily
    // page ignores the index and must leave equal rows as they came, 1 before 3.
    EXPECT_THAT(order(MissionPage::Achievements), ElementsAre(4, 3, 1, 0, 2));
}

// The second and third chests share picture 2, so the picture is not simply the chest's number.
TEST(MissionRows, ChestPicturesAndWeekdays) {
    EXPECT_EQ(chestPicture(1), 1);
    EXPECT_EQ(chestPicture(2), 2);
    EXPECT_EQ(chestPicture(3), 2);
    EXPECT_EQ(chestPicture(4), 3);

    SteppedClock clock;
    // 28 December 2026 is a Monday. Weekdays run from 1 for Monday to 7 for Sunday, and six days
    // and 23 hours later it is still Sunday, 3 January, which also takes the count across the end
    // of a year.
    const int64_t monday = toTimestamp({.year = 2026, .month = 12, .day = 28});
    EXPECT_EQ(weekdayOf(monday), 1);
    EXPECT_EQ(weekdayOf(monday + 6 * kSecondsPerDay + 23 * kSecondsPerHour), 7);
}

struct Missions : VeteranHome {
    // Opens the screen on a tab counted from 1. The last call takes the messages sent so far, so
    // that a test sees only those its own taps cause.
    void open(int page = 1) {
        g_openDlgWithName(route::UIDaily, {.selectPage = page}, Layer::_view);
        driver.until("UIDaily");
        driver.wait(0.3, 0.1);
        sent();
    }
    // The wait gives the server's changes time to reach the client before a test reads the screen.
    void command(std::string_view line) {
        driver.server().command(line);
        driver.wait(0.3, 0.1);
    }
    std::string text(std::string_view path) const { return driver.text(path); }
    // Builds the path of a widget in the nth row shown, counted from 1: ("ListView_daily", 2,
    // "Button_get") gives "UIDaily/ListView_daily/2/Button_get". The number is a place and not a
    // mission, so after a claim the same path can name another mission.
    static std::string row(std::string_view list, int n, std::string_view widget) {
        return fmt::format("UIDaily/{}/{}/{}", list, n, widget);
    }
};

TEST_F(Missions, ADailyClaimSendsTheMissionAndTheRowIsDoneWithItsPoints) {
    // Brings mission 2 to progress 3, which the second row then shows as 3/3.
    command("daily 2 3");
    open();
    // Login and the summons are met; the claimable come first, in their order.
    EXPECT_EQ(text(row("ListView_daily", 1, "Text_name")), "登录游戏");
    EXPECT_EQ(text(row("ListView_daily", 2, "Text_name")), "进行3次召唤");
    EXPECT_EQ(text(row("ListView_daily", 2, "Text_progress")), "3/3");
    EXPECT_TRUE(driver.isShown(row("ListView_daily", 3, "Button_go")));
    EXPECT_EQ(text("UIDaily/Text_points"), "0");

    driver.tap(row("ListView_daily", 2, "Button_get"));
    driver.wait(0.5, 0.1);
    // The datatype follows the tab the claim is made on: 1 for daily, 2 for achievements and 3 for
    // advanced in the tests below.
    EXPECT_THAT(sent(), Contains("MSGID_MISSION_GET_REWARD_REQ configid=2 datatype=1"));
    driver.until("UIReward");
    // The claimed row sinks to the end; the points are the player's.
    EXPECT_EQ(text("UIDaily/Text_points"), "10");
    EXPECT_EQ(text(row("ListView_daily", 1, "Text_name")), "登录游戏");
    EXPECT_NE(text(row("ListView_daily", 2, "Text_name")), "进行3次召唤");
}

TEST_F(Missions, AChestOpensOnceItsPointsAreReachedAndOtherwiseShowsWhatItHolds) {
    set("enliven", 25);
    open();
    // At 25 points the second chest is not reached yet, so a tap only previews it and no request
    // may go out.
    driver.tap("UIDaily/Panel_boxes/Panel_box_2");
    driver.until("UIRewardBox");
    EXPECT_TRUE(sent().empty());
    // Closed because the last step waits for this same screen again, and that wait would end at
    // once if the first preview were still open.
    g_closeDlgWithName(route::UIRewardBox);

    driver.tap("UIDaily/Panel_boxes/Panel_box_1");
    driver.wait(0.5, 0.1);
    EXPECT_THAT(sent(), Contains("MSGID_MISSION_DAY_ENLIVEN_REQ configid=1"));
    driver.until("UIReward");
    EXPECT_EQ(driver.server().command("get enliven_award"), "1");
    EXPECT_TRUE(driver.isShown("UIDaily/Panel_boxes/Panel_box_1/Image_box"));
    // Opened, it previews again and sends nothing.
    g_closeDlgWithName(route::UIReward);
    driver.tap("UIDaily/Panel_boxes/Panel_box_1");
    driver.until("UIRewardBox");
    EXPECT_TRUE(sent().empty());
}

// The list holds one step of the chain at a time. Claiming the step for level 10 puts the step for
// level 15 in its place, so both names are read from the first row.
TEST_F(Missions, AnAchievementClaimMovesItsChainOnToTheNextStep) {
    open(2);
    EXPECT_EQ(text(row("ListView_achieve", 1, "Text_name")), "等级达到10级");
    driver.tap(row("ListView_achieve", 1, "Button_get"));
    driver.wait(0.5, 0.1);
    EXPECT_THAT(sent(), Contains("MSGID_MISSION_GET_REWARD_REQ configid=1 datatype=2"));
    driver.until("UIReward");
    EXPECT_EQ(text(row("ListView_achieve", 1, "Text_name")), "等级达到15级");
}

TEST_F(Missions, AnEarnedAdvancedAchievementIsClaimedThenShared) {
    command("deed 15 100");
    open(3);
    // The group counts claimed achievements: the command has already earned this one, yet the
    // count stays at 0 until the claim.
    EXPECT_EQ(text("UIDaily/ListView_groups/Group_1/Text_group_num"), "0/55");
    EXPECT_EQ(text(row("ListView_advanced", 1, "Text_name")), "公会先锋");
    EXPECT_FALSE(driver.isShown(row("ListView_advanced", 1, "Button_share")));
    driver.tap(row("ListView_advanced", 1, "Button_get"));
    driver.wait(0.5, 0.1);
    EXPECT_THAT(sent(), Contains("MSGID_MISSION_GET_REWARD_REQ configid=1 datatype=3"));
    driver.until("UIReward");
    g_closeDlgWithName(route::UIReward);

    // Claimed, it sinks to the end of its group with the share button.
    EXPECT_EQ(text("UIDaily/ListView_groups/Group_1/Text_group_num"), "1/55");
    driver.tap("UIDaily/ListView_groups/Group_2");
    EXPECT_TRUE(driver.isShown("UIDaily/ListView_groups/Group_2/Image_selected"));
    // Items are counted from 0 here and rows in paths from 1, so item 6 is the seventh row, which
    // is brought into view before it is tapped.
    driver.find("UIDaily/ListView_advanced").as<ListView>()->scrollToItem(6, ListAlign::End);
    driver.wait(0.3, 0.1);
    EXPECT_EQ(text(row("ListView_advanced", 7, "Text_name")), "公会先锋");
    driver.tap(row("ListView_advanced", 7, "Button_share"));
    driver.until(route::UIVideoShareTips);
    driver.tap("UIVideoShareTips/Button_world");
    EXPECT_THAT(sent(),
                Contains(testing::HasSubstr("MSGID_CHAT_CHANNEL_REQ channel=CHANNEL_WORLD "
                                            "context=\"#C(#5F4A2F)我达成了高级成就【公会先锋】，一起来挑战吧！|1\"")));
    // The player's own line comes back, and the picker has done.
    driver.untilGone(route::UIVideoShareTips);
}

TEST_F(Missions, BelowItsLevelTheLastTwoTabsRefuse) {
    set("lv", 54);
    open();
    // Lowering the level reports the level chain's progress, whose toast leaves by itself.
    driver.wait(2, 0.1);
    // A refused tap must leave the first page showing, so the check is repeated after each of the
    // two tabs.
    for (const char* tab : {"UIDaily/Button_tab_3", "UIDaily/Button_tab_4"}) {
        driver.tap(tab);
        EXPECT_TRUE(driver.isShown("UIDaily/Panel_page_1")) << tab;
    }
    // Level 54 is one short of the 55 the toast names, and each refused tap gives its own toast,
    // hence two. The second tab has no such gate.
    EXPECT_EQ(std::ranges::count(driver.toasts(), "55级开启"), 2);
    driver.tap("UIDaily/Button_tab_2");
    EXPECT_TRUE(driver.isShown("UIDaily/Panel_page_2"));
}

TEST_F(Missions, TheCalendarListsTheWeekAndOpensAModesCard) {
    open(4);
    // Tuesday holds the boss first; every day is named.
    EXPECT_EQ(text("UIDaily/ListView_week/Day_2/ListView_modes/Mode_1/Text_mode"), "次元首领");
    EXPECT_EQ(text("UIDaily/ListView_week/Day_7/Text_week"), "周日");
    // The champion cup stands on the season's third and sixth days, the season's first day being day 1, and not on
    // the days after them.
    ASSERT_GT(arenaSeasonStart(), 0);
    // Looks for the cup among the first four modes of a day and passes over cells that do not
    // exist. The day is found by weekday alone, so a date beyond the end of the week is looked up
    // under the day of the same name.
    const auto holdsTheCup = [&](int64_t date) {
        const std::string day = fmt::format("UIDaily/ListView_week/Day_{}/ListView_modes", weekdayOf(date));
        for (int mode = 1; mode <= 4; ++mode) {
            const std::string cell = fmt::format("{}/Mode_{}/Text_mode", day, mode);
            if (driver.find(cell) && text(cell) == "冠军杯") return true;
        }
        return false;
    };
    for (const int seasonDay : {3, 6}) {
        // The season's start is day 1, so day 3 begins two days after it. The check one day later
        // covers days 4 and 7.
        const int64_t date = arenaSeasonStart() + (seasonDay - 1) * kSecondsPerDay;
        EXPECT_TRUE(holdsTheCup(date)) << seasonDay;
        EXPECT_FALSE(holdsTheCup(date + kSecondsPerDay)) << seasonDay;
    }

    driver.tap("UIDaily/ListView_week/Day_2/ListView_modes/Mode_1");
    driver.until("UIDailyDetails");
    EXPECT_EQ(text("UIDailyDetails/Text_base"), "次元首领");
}

}  // namespace
}  // namespace tarn::test
