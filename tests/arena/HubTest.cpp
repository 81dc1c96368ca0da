// The arena hub: its lines as rules, and the screen over replies fed to the models, with what it sends.
#include "arena/model/ArenaCache.h"
#include "arena/model/TournamentCache.h"
#include "arena/rules/HubLines.h"
#include "base/Strings.h"
#include "data/Texts.h"
#include "engine/widgets/Widget.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/WarmingAhead.h"
#include "screens/routes/arena.h"
#include "screens/routes/home.h"
#include "tests/arena/Heard.h"
#include "tests/cache/Model.h"
#include "widgets/Doors.h"

namespace tarn::test {
namespace {

// In seconds, as the clock and the messages' times are, so that a whole number of these added to a
// midnight in UTC+8 is again a midnight there.
constexpr int64_t kDay = 86400;

TEST(HubLines, DatesAndTimesLeftReadAsTheHubShowsThem) {
    const TestTables tables;
    // The eight hours are the offset that the dates are read in: march7 is 16:00 on 6 March in
    // UTC, and without the offset the range would start at 03.06.
    const SteppedClock clock{0, 8 * 3600};
    // 7 March 2025, 00:00 in UTC+8.
    const int64_t march7 = 1741276800;
    // The last second of the seventh day, 13 March 23:59:59. One second later the range would end
    // at 03.14.
    EXPECT_EQ(dateRange(march7, march7 + 7 * kDay - 1), "03.07-03.13");
    // Days are folded into the hours, 3 * 24 + 5 = 77, and the 59 seconds are dropped, not rounded
    // up to an eighth minute.
    EXPECT_EQ(hoursMinutesText(3 * kDay + 5 * 3600 + 7 * 60 + 59), "77小时07分");
    // A time already past reads as zero, so a countdown that has run out shows no minus sign.
    EXPECT_EQ(hoursMinutesText(-5), "00小时00分");
}

TEST(HubLines, EachRoundHasTheNameOfTheCupsCalendar) {
    struct Case {
        uint32_t stage;
        uint32_t round;
        bool crossServer;
        int text;
    };
    // The same stage and round can read differently in the two cups: 2/1 is 992 locally and 993
    // across servers. Text 1057 belongs to round 3 of stage 2 in the local cup, but to round 1 of
    // stage 3 in the cross-server one. A season not yet begun (0/0) shares 912 with 1/6.
    const Case cases[] = {{0, 0, false, 912}, {1, 6, false, 912}, {2, 1, false, 992}, {2, 3, false, 1057},
                          {3, 1, false, 990}, {3, 2, false, 989}, {2, 1, true, 993},  {2, 3, true, 991},
                          {3, 1, true, 1057}, {3, 3, true, 989}};
    for (const Case& entry : cases)
        EXPECT_EQ(roundLabel(entry.stage, entry.round, entry.crossServer), TextId{entry.text})
            << entry.stage << "/" << entry.round << (entry.crossServer ? " cross-server" : "");
}

// Zero stands for "no rank" on either side, so a plain minimum would be wrong: it would turn (3,
// 0) into 0. The smaller number wins only when both are ranks, and two zeros give no value at all.
TEST(HubLines, TheBestRankLeavesOutANoRank) {
    EXPECT_EQ(bestRank(3, 5), 3u);
    EXPECT_EQ(bestRank(3, 1), 1u);
    EXPECT_EQ(bestRank(3, 0), 3u);  // no present rank
    EXPECT_EQ(bestRank(0, 4), 4u);
    EXPECT_EQ(bestRank(0, 0), std::nullopt);
}

/// The hub over the models, connected to a peer that answers nothing, so that what it sends is heard. The screens hear
/// the messages fed to the models.
struct Hub : OverAPeer {
    static constexpr int kMe = Model::kMe;

    // The three of item 1007 are what the challenge ticket line reads later. The closing sent()
    // throws away whatever entering has caused to be sent, so that a test's first sent() holds
    // only its own requests.
    Hub() {
        enter("lv: 90 name: 'me'");
        receive<item::MSG_ITEM_BAG_RESP>("item { id: 1 configid: 1007 count: 3 }");
        sent();
    }

    // The step after opening lets the screen run once, so a test can read its requests and widgets
    // straight away.
    void open(route::ArenaMainArgs args = {}) {
        g_openDlgWithName(route::UIArenaMain, args, Layer::_view);
        driver.step();
    }
    // Takes the name without its suffix: "Text_integral" reads UIArenaMain/Text_integral_rich.
    std::string line(std::string_view name) { return driver.text(fmt::format("UIArenaMain/{}_rich", name)); }
    // The server's time is taken from the driver's own clock, so the two agree when the player
    // enters. The fields are protobuf text, placed inside the player's message.
    void enter(std::string_view fields) {
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} servertime: {} {} }}", kMe, now(), fields));
    }

    // Three places in the text form of an init reply, with the player himself third. `list` is the
    // name of the repeated field that holds them. Only the first place has a praise count of its
    // own, 4, and that is the count the podium draws; the praise numbers after the list do not
    // show up in it.
    static std::string leaders(std::string_view list = "rodeo") {
        return fmt::format(
            "{0} {{ playerid: 11 name: '甲' praise: 4 }} {0} {{ playerid: 12 name: '乙' }} "
            "{0} {{ playerid: {1} name: 'me' }} praise: 1 praise: 2 praise: 3",
            list, kMe);
    }
};

TEST_F(Hub, TheFirstInitSelectsTheTabAndAsksAgain) {
    open();
    EXPECT_EQ(sent(), "ARENA_INIT");
    // No tab is selected until the first reply, so its lines are still hidden.
    EXPECT_FALSE(driver.isShown("UIArenaMain/Text_integral_rich"));
    receive<arena::MSG_ARENA_INIT_RESP>(fmt::format("score: 1250 rank: 15 {}", leaders()));
    driver.step();
    // The reply selects the tab, and the selection sends the same request a second time.
    EXPECT_EQ(sent(), "ARENA_INIT");
    EXPECT_EQ(line("Text_integral"), "我的积分：1250");
    EXPECT_EQ(line("Text_myrank"), "当前排名：15");
    // From the fixture's bag, not from the arena's reply.
    EXPECT_EQ(line("Text_useitem"), "挑战券：3");
    EXPECT_EQ(driver.text("UIArenaMain/Panel_hero_1/Text_name"), "甲");
    EXPECT_EQ(driver.text("UIArenaMain/Panel_hero_1/Text_click"), "4");
    // The player's own place cannot be praised.
    EXPECT_FALSE(driver.find("UIArenaMain/Panel_hero_3/Button_click").as<Widget>()->isBright());
    EXPECT_TRUE(driver.find("UIArenaMain/Panel_hero_1/Button_click").as<Widget>()->isBright());
}

TEST_F(Hub, TheCitysDoorAndEachModeLeadOnToWhatThePlayerOpensNext) {
    using testing::ElementsAre;
    // The building opens the hub, not the qualifying arena that names its row.
    const std::vector<std::string> buildings = doorScreens({ButtonPlace::Building});
    EXPECT_THAT(buildings, testing::Contains("UIArenaMain"));
    EXPECT_THAT(buildings, testing::Not(testing::Contains("UIArena")));

    open();
    receive<arena::MSG_ARENA_INIT_RESP>(leaders());
    driver.step();
    // The selected tab's screen comes first: UIArena on the qualifying tab, and UIArenaHigh once
    // the match tab is tapped.
    EXPECT_THAT(WarmingAhead::leadsOf("UIArenaMain"), ElementsAre("UIArena", "UIArenaHigh", "UIArenaHighRank"));
    driver.tap("UIArenaMain/Button_match");
    EXPECT_THAT(WarmingAhead::leadsOf("UIArenaMain"), ElementsAre("UIArenaHigh", "UIArena", "UIArenaHighRank"));
    // The hub has to be closed before it can be opened afresh with the other cup's arguments.
    g_closeDlgWithName(route::UIArenaMain);
    driver.step();
    open({._type = route::kCrossServerCup});
    // The cross-server hub has no qualifying arena to lead to, so UIArena is gone from the list.
    EXPECT_THAT(WarmingAhead::leadsOf("UIArenaMain"), ElementsAre("UIArenaHigh", "UIArenaHighRank"));
}

TEST_F(Hub, AnEmptyPodiumShowsThreeFreePlaces) {
    open();
    // A reply with no fields still counts as the first init: the tab is selected and drawn, with
    // nobody on the podium.
    receive<arena::MSG_ARENA_INIT_RESP>("");
    driver.step();
    for (int place = 1; place <= 3; ++place) {
        const std::string panel = fmt::format("UIArenaMain/Panel_hero_{}", place);
        EXPECT_TRUE(driver.isShown(panel + "/Text_none")) << place;
        EXPECT_FALSE(driver.isShown(panel + "/Text_name")) << place;
        EXPECT_EQ(driver.text(panel + "/Text_click"), "0");
        EXPECT_FALSE(driver.find(panel + "/Button_click").as<Widget>()->isBright());
    }
}

TEST_F(Hub, APraiseOnTheQualifyingPodiumRaisesItsCount) {
    open();
    receive<arena::MSG_ARENA_INIT_RESP>(leaders());
    driver.step();
    // Drops the init requests, so that the next sent() holds the praise alone.
    sent();
    driver.tap("UIArenaMain/Panel_hero_2/Button_click");
    EXPECT_EQ(sent(), "ARENA_RANK_PRAISE rank=2");
    // Sent over the connection, because the praise waits for its answer there; the inits are fed
    // to the models directly. The second place came without a count, so it goes from 0 to 1.
    reply<arena::MSG_ARENA_RANK_PRAISE_RESP>("award { configid: 8001 count: 500 } praisednum: 1");
    driver.step();
    EXPECT_EQ(driver.text("UIArenaMain/Panel_hero_2/Text_click"), "1");
    EXPECT_FALSE(driver.find("UIArenaMain/Panel_hero_2/Button_click").as<Widget>()->isBright());
}

TEST_F(Hub, TheChampionsPraiseIsLimitedByTheCupsOwnCount) {
    // The arena's praises are spent; the cup's are not.
    receive<arena::MSG_ARENA_INIT_RESP>("praisednum: 3");
    // Page 2 is the champion tab, and opening on it asks for the cup's init instead of the
    // arena's.
    open({.selectPage = 2});
    EXPECT_EQ(sent(), "ARENA_CHAMP_INIT");
    // Two praises are given in the cup, which leaves one. Were the arena's 3 counted here, the
    // first tap would already be refused.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>(leaders() + " praisednum: 2");
    driver.step();
    sent();
    driver.tap("UIArenaMain/Panel_hero_1/Button_click");
    EXPECT_EQ(sent(), "ARENA_CHAMP_RANK_PRAISE rank=1");
    // The reply gives the praises spent, not the place's new count. The screen adds one itself: 4
    // + 1 = 5. With 3 spent, the next tap ends in a toast and sends nothing.
    reply<arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP>("praisednum: 3");
    driver.step();
    EXPECT_EQ(driver.text("UIArenaMain/Panel_hero_1/Text_click"), "5");
    driver.tap("UIArenaMain/Panel_hero_2/Button_click");
    EXPECT_TRUE(toasted(1611));
    EXPECT_EQ(sent(), "");
}

TEST_F(Hub, TheCrossServerPodiumPraisesInTheCupAndKnowsThePlayerByActor) {
    // Tells the models which actor the player is in the zone; the podium's second place is matched
    // against it.
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("actorid: 9007");
    open({._type = route::kCrossServerCup});
    sent();
    receive<zone::MSG_ZONE_CHAMP_INIT_RESP>(
        "actor { actorid: 9001 playerid: 7 name: '同号' } actor { actorid: 9007 playerid: 1 name: 'me' } praise: 1 "
        "praise: 2 max_rank: 2");
    driver.step();
    EXPECT_FALSE(driver.isShown("UIArenaMain/Panel_title_all"));
    // Another server's player with the player's own id may be praised; the player himself may not.
    EXPECT_TRUE(driver.find("UIArenaMain/Panel_hero_1/Button_click").as<Widget>()->isBright());
    EXPECT_FALSE(driver.find("UIArenaMain/Panel_hero_2/Button_click").as<Widget>()->isBright());
    sent();
    driver.tap("UIArenaMain/Panel_hero_1/Button_click");
    EXPECT_EQ(sent(), "ZONE_CHAMP_RANK_PRAISE rank=1");
    reply<zone::MSG_ZONE_CHAMP_RANK_PRAISE_RESP>("praisednum: 1");
    driver.step();
    // The actor came without a count, so one praise makes it 1.
    EXPECT_EQ(driver.text("UIArenaMain/Panel_hero_1/Text_click"), "1");
    // A best rank without a present one.
    EXPECT_EQ(line("Text_useitem"), "最高排名：2");
    EXPECT_EQ(line("Text_myrank"), "当前排名：未上榜");
}

TEST_F(Hub, TheLocalCupsPushesChangeOnlyItsOwnTab) {
    receive<arena::MSG_ARENA_INIT_RESP>("score: 900");
    open();
    // The answer to the opened hub's own request, which selects the qualifying tab; the same
    // message before it only filled the models.
    receive<arena::MSG_ARENA_INIT_RESP>("score: 900");
    driver.step();
    // A push the hub has not asked for. It is kept in the model, so the qualifying tab's line
    // stays as it is and the match tab shows the new round when selected.
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 2 round: 2 section: 1");
    driver.step();
    EXPECT_EQ(line("Text_integral"), "我的积分：900");
    driver.tap("UIArenaMain/Button_match");
    EXPECT_EQ(line("Text_integral"), "赛程：16强赛-进行中");
}

TEST_F(Hub, BetweenTheEveningsTheChampionTabCountsDownToTheSecond) {
    // Day 4 at noon of a season that began at a midnight in UTC+8.
    const int64_t midnight = (now() + 8 * 3600) / kDay * kDay - 8 * 3600;
    driver.clock.setNow(static_cast<double>(midnight + 12 * 3600));
    receive<arena::MSG_ARENA_INIT_RESP>(fmt::format("start_time: {}", midnight - 4 * kDay));
    open({.selectPage = 2});
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("rank: 0 max_rank: 0");
    driver.step();
    const int64_t start = midnight - 4 * kDay;
    // The dates run from day 3 to 21:00 on day 5. From noon on day 4 that end is 33 hours away,
    // and the time left reads five minutes more, so it counts to 21:05.
    EXPECT_EQ(line("Text_times"),
              fmt::format("赛季 {}  剩余 33小时05分", dateRange(start + 3 * kDay, start + 5 * kDay + 21 * 3600)));
    EXPECT_EQ(line("Text_integral"), "赛程：未开始");
    // A best rank of 0 reads as unranked, not as a number.
    EXPECT_EQ(line("Text_useitem"), "最高排名：未上榜");
}

// The lines are drawn as a tab is selected: the init that the selection asks for again redraws nothing.
TEST_F(Hub, TheSecondInitRedrawsNothing) {
    open();
    EXPECT_EQ(sent(), "ARENA_INIT");
    receive<arena::MSG_ARENA_INIT_RESP>(fmt::format("score: 1250 rank: 15 {}", leaders()));
    driver.step();
    EXPECT_EQ(sent(), "ARENA_INIT");
    // The answer to the second request. The model takes the new score while the drawn lines keep
    // 1250; the 1300 read after the tabs are switched shows that it was stored and not lost.
    receive<arena::MSG_ARENA_INIT_RESP>("score: 1300 rank: 14 rodeo { playerid: 13 name: '丙' }");
    driver.step();
    EXPECT_EQ(line("Text_integral"), "我的积分：1250");
    EXPECT_EQ(line("Text_myrank"), "当前排名：15");
    EXPECT_EQ(driver.text("UIArenaMain/Panel_hero_1/Text_name"), "甲");
    // A tab selected again draws the models as they now stand.
    driver.tap("UIArenaMain/Button_match");
    driver.wait(0.4);
    driver.tap("UIArenaMain/Button_qualifying");
    EXPECT_EQ(line("Text_integral"), "我的积分：1300");
}

TEST_F(Hub, TheChampionTabShowsTheSettlementOnceForAPlayerWhoFought) {
    GameUserDefault::setString("matchSettle", "1");
    open({.selectPage = 2});
    // Without a fight there is nothing to settle, yet the mark is cleared all the same, so the
    // settlement is not tried again at the next opening.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("fight_count: 0");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIArenaHighSettle));
    EXPECT_EQ(GameUserDefault::getString("matchSettle"), "0");

    g_closeDlgWithName(route::UIArenaMain);
    // The first half has cleared the mark, so it is set again before the hub is reopened.
    GameUserDefault::setString("matchSettle", "1");
    open({.selectPage = 2});
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("rank: 9 fight_count: 6 win_count: 4");
    driver.step();
    ASSERT_TRUE(isScreenOpen(route::UIArenaHighSettle));
    EXPECT_EQ(GameUserDefault::getString("matchSettle"), "0");
    EXPECT_EQ(driver.text("UIArenaHighSettle/Text_win_num"), "4");
}

TEST_F(Hub, TheWinnersClearBothCupsMarksAndShowTheLocalLeaders) {
    GameUserDefault::setString("matchEnd", "1");
    GameUserDefault::setString("ZonematchEnd", "1");
    // No hub is open here: the init alone, with "matchEnd" set, brings up the winners. Only two
    // leaders are given, so the third panel shows its free place text.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>("rodeo { playerid: 11 name: '甲' } rodeo { playerid: 12 name: '乙' }");
    driver.step();
    // The model's init has asked for them.
    ASSERT_TRUE(isScreenOpen(route::UIArenaHighWiner));
    EXPECT_EQ(GameUserDefault::getString("matchEnd"), "0");
    EXPECT_EQ(GameUserDefault::getString("ZonematchEnd"), "0");
    EXPECT_EQ(driver.text("UIArenaHighWiner/Panel_2/Text_player_name"), "乙");
    EXPECT_EQ(driver.text("UIArenaHighWiner/Panel_3/Text_player_name"), "虚位以待");
}

TEST_F(Hub, TheRewardTableLabelsEachBandByMedalOrRanks) {
    // Each row is an id, then the band's first and last rank, then its drop. The rows are replaced
    // before the screen opens, since it builds its list from them. Band {1,1} shows a medal image
    // in place of text.
    tables.replace("TAB_ChampionReward", "u_Rank, DropId", {"1: {1,1}, 15001", "2: {4,4}, 15004", "3: {5,8}, 99999"});
    g_openDlgWithName(route::UIArenaHighReward);
    driver.step();
    EXPECT_TRUE(driver.isShown("UIArenaHighReward/ListView_rank_reward/1/Image_rank"));
    EXPECT_FALSE(driver.isShown("UIArenaHighReward/ListView_rank_reward/1/Text_rank"));
    // A band of one place names it as both its ends.
    EXPECT_EQ(driver.text("UIArenaHighReward/ListView_rank_reward/2/Text_rank"), "4-4");
    // A band whose drop has no rows gives nothing to show.
    EXPECT_EQ(driver.text("UIArenaHighReward/ListView_rank_reward/3/Text_rank"), "5-8");
}

/// The cup's ranking, with praise limits of two a day on the first four places.
struct CupRanking : Hub {
    // Both rows get the same numbers, so the local and the cross-server ranking can be tested
    // under one limit.
    CupRanking() { tables.replace("TAB_Thumbsup", "Limit, TopNum", {"10002: 2, 4", "10004: 2, 4"}); }

    // Place p has player id 100 + p, name "p" with its number and p praises; in an "actor" list it
    // also has actor id 9100 + p. So ranked(3, "actor") puts actor 9102 second, with 2 praises.
    static std::string ranked(int count, std::string_view list = "rodeo") {
        std::string rows;
        for (int place = 1; place <= count; ++place) {
            const std::string actor = list == "actor" ? fmt::format("actorid: {}", 9100 + place) : "";
            rows += fmt::format("{} {{ playerid: {} {} name: 'p{}' praise: {} }} praise: {} ", list, 100 + place, actor,
                                place, place, place);
        }
        return rows;
    }
    // Hides the hub's open(): these tests open the ranking screen directly, without the hub under
    // it.
    void open(route::CupArgs args = {}) {
        g_openDlgWithName(route::UIArenaHighRank, args);
        driver.step();
    }
    std::string row(int place, std::string_view name) {
        return driver.text(fmt::format("UIArenaHighRank/ListView_rank/{}/{}", place, name));
    }
};

TEST_F(CupRanking, APraiseIsSentWithinTheDaysLimitAndTheBoardsPlaces) {
    // One of the two daily praises is already spent, so exactly one more can go out. The leaders
    // also fill the podium, whose second place is checked after the praise.
    receive<arena::MSG_ARENA_CHAMP_INIT_RESP>(fmt::format("{} praisednum: 1", leaders()));
    receive<arena::MSG_ARENA_CHAMP_RANK_RESP>(ranked(5));
    sent();
    open();
    EXPECT_EQ(row(5, "Text_rank_all"), "5");
    driver.tap("UIArenaHighRank/ListView_rank/5/Button_clickit");
    EXPECT_THAT(driver.toasts(), testing::Contains("只能给前4名点赞"));  // past the fourth place
    EXPECT_EQ(sent(), "");

    driver.tap("UIArenaHighRank/ListView_rank/2/Button_clickit");
    EXPECT_EQ(sent(), "ARENA_CHAMP_RANK_PRAISE rank=2");
    reply<arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP>(
        "award { configid: 8001 count: 100 } award { configid: 8002 count: 5 } praisednum: 2");
    // The row had 2 praises, its place's number, and gains one.
    EXPECT_EQ(row(2, "Text_clickit"), "3");
    // Maininfo counts from zero, so index 1 is rank 2. That leader came without a count and goes
    // from 0 to 1: one praise updates both the ranking and the podium.
    EXPECT_EQ(ArenaHighCache::current().Maininfo[1].praise, 1u);  // the podium's second place too
    EXPECT_THAT(driver.toasts(), testing::Contains(testing::HasSubstr("×100")));

    // The day's praises are given now.
    driver.wait(6);
    // Place 3 lies within the first four, so only the spent limit, 2 of 2, can refuse this tap.
    driver.tap("UIArenaHighRank/ListView_rank/3/Button_clickit");
    EXPECT_TRUE(toasted(1611));
    EXPECT_EQ(sent(), "");
}

TEST_F(CupRanking, TheOwnPlaceShowsItsRankOrNoneAndItsButtonTakesNoTouch) {
    // The rows are players 101 to 103 and the reply gives no rank of the player's own, so his line
    // reads as unranked. Place 3 still has a medal image instead of a number.
    receive<arena::MSG_ARENA_CHAMP_RANK_RESP>(ranked(3));
    open();
    EXPECT_EQ(driver.text("UIArenaHighRank/Text_rank_all_my"), "未上榜");
    EXPECT_TRUE(driver.isShown("UIArenaHighRank/ListView_rank/3/Image_rank_all"));
    EXPECT_FALSE(driver.isShown("UIArenaHighRank/ListView_rank/3/Text_rank_all"));
    EXPECT_FALSE(driver.isShown("UIArenaHighRank/Image_no_list"));
    sent();
    driver.tap("UIArenaHighRank/Button_clickit_my");
    EXPECT_EQ(sent(), "");
}

TEST_F(CupRanking, AnEmptyRankingSaysSo) {
    // Opened before any ranking has arrived, so the notice shows for a model that is still empty.
    open();
    EXPECT_TRUE(driver.isShown("UIArenaHighRank/Image_no_list"));
}

TEST_F(CupRanking, OnTheZoneAHeadIsLookedUpByActorAndItsCardActsOnNoOneHere) {
    // Makes the player the second row, actor 9102. A tap on that head sends nothing, while the
    // first row's is looked up.
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("actorid: 9102");
    receive<zone::MSG_ZONE_CHAMP_RANK_RESP>(ranked(3, "actor"));
    open({._type = route::kCrossServerCup});
    sent();
    driver.tap("UIArenaHighRank/ListView_rank/2/Image_rankhead");
    EXPECT_EQ(sent(), "");  // the player's own
    driver.tap("UIArenaHighRank/ListView_rank/1/Image_rankhead");
    // The request's field is called playerid, but in the zone it carries the actor's id.
    EXPECT_EQ(sent(), "ZONE_ARENA_LOOK playerid=9101");
    // The card opens only with this reply. The actor's playerid differs from the id asked for, as
    // a player id is not unique across servers.
    reply<zone::MSG_ZONE_ARENA_LOOK_RESP>("actor { actorid: 9101 playerid: 7 name: 'p1' } rank: 1");
    driver.step();
    ASSERT_TRUE(isScreenOpen(route::UIChatAdd));
}

}  // namespace
}  // namespace tarn::test
