// The guild war: the war day and the map's rules as tables, and the map, a fort's challenge and the end of a war
// battle over replies fed to the caches, with what they send.
#include <cmath>
#include <map>

#include "battle/Battle.h"
#include "battle/Battles.h"
#include "battle/playback/BattleRecord.h"
#include "data/Tunables.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildWar.h"
#include "guild/war/GuildWarCache.h"
#include "guild/war/GuildWarMode.h"
#include "guild/war/WarSentence.h"
#include "proto/factionwar.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"
#include "screens/text/Markup.h"
#include "tests/guild/GuildScreens.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {

TEST(GuildWarRules, TheMapHasTwentySlotsOrOneForEachRowAndAWinPaysByStarsLost) {
    // The boundary is at twenty itself: 19 still gives the twenty slots, while 20 already gives
    // the 50 of the second argument.
    EXPECT_EQ(fortSlotCount(19, 50), 20u);
    EXPECT_EQ(fortSlotCount(20, 50), 50u);
    // The offsets push the first two places over opposite edges of a map 300 wide. They would
    // stand at -4 and 204, and are held to 0 and to 300 - 100 = 200, so that a fort 100 wide stays
    // whole.
    const auto places = fortSlotPlaces(4, {300, 1000}, {100, 80}, [](size_t i) { return i == 1 ? -20.0f : 20.0f; });
    ASSERT_EQ(places.size(), 4u);
    EXPECT_FLOAT_EQ(places[0].x, 0);    // 66 - 20 - 50 stays inside the map
    EXPECT_FLOAT_EQ(places[1].x, 200);  // 234 + 20 - 50, kept off the right side
    // Four slots share a height of 1000, 250 each. Two of these steps down and half the fort's
    // height of 80 make 1000 - 500 - 40 = 460.
    EXPECT_FLOAT_EQ(places[0].y, 1000 - 2 * 250 - 40);
    EXPECT_GT(places[0].y, places[1].y);  // down the map

    // No star lost pays AbWinDorpid. From one star on, the count picks from the list, counted from
    // 1: two stars give the second entry, 12, and three the last, 13. A fourth star has no entry
    // and so no drop, rather than a read past the list.
    TAB_GuildWarAtk row{};
    const int wins[] = {11, 12, 13};
    row.u_WinDorpid = List<int>(wins, 3);
    row.AbWinDorpid = 10;
    EXPECT_EQ(warWinDrop(row, 0), 10);
    EXPECT_EQ(warWinDrop(row, 2), 12);
    EXPECT_EQ(warWinDrop(row, 3), 13);
    EXPECT_EQ(warWinDrop(row, 4), std::nullopt);

    // Three fights against a limit of two leave 0, not -1.
    EXPECT_EQ(warChallengesLeft(2, 3), 0);
    // The value grows with the level. As a percentage it counts in ten-thousandths, so 1000 at
    // level 3 is 3000, or 30%; otherwise the plain product is shown, 50 * 2 = 100.
    EXPECT_EQ(warBuffValue(1000, 3, true), "30%");
    EXPECT_EQ(warBuffValue(1000, 4, true), "40%");
    EXPECT_EQ(warBuffValue(50, 2, false), "100");
    EXPECT_EQ(ownGuildWon(5, 3), true);
    EXPECT_EQ(ownGuildWon(3, 5), false);
    // Equal stars name no winner, which is neither true nor false, so a caller has to handle the
    // empty result apart from a loss.
    EXPECT_EQ(ownGuildWon(4, 4), std::nullopt);
}

// Adds to the screens a clock set by the hour, a player in guild 101 and a war against guild 102.
// The tests compare sent() exactly, so these helpers also drain or check the requests that they
// cause.
struct War : Screens {
    /// Wednesday 15 January 2025 in UTC+8, the device's zone, at that hour.
    void at(int hour, int minute = 0) {
        // The default start is noon of that day, so hours count from 12: at(20, 30) adds 8 * 3600
        // + 30 * 60 = 30600 seconds.
        driver.clock.setNow(SteppedClock::kDefaultStart + (hour - 12) * 3600.0 + minute * 60.0);
    }
    void join() {
        update("factionid: 101 authority: 1 name: '白桦'");
        push<faction::MSG_FACTION_INFO_RESP>("faction { id: 101 name: '镜湖守望者' lv: 5 }");
        // Drops whatever joining a guild made the caches ask for; openMap and the other screens'
        // checks expect to find their own requests alone.
        sent();
    }
    // Gives the braces without a field name, so the same text serves as a targer, a mine or the
    // info of an update. Further fields go in through more.
    static std::string fort(int id, std::string_view name, int star, std::string_view more = "") {
        return fmt::format("{{ id: {} name: '{}' power: 1000 star: {} {} }}", id, name, star, more);
    }
    /// Both sides number their forts from 1, as a server may.
    void openMap(int fightcount = 0, int status = 1) {
        g_openDlgWithName(route::UIGuildWar, {}, Layer::_view);
        driver.step();
        // Opening the map is itself checked here, so a test must have drained its earlier requests
        // before it calls this.
        EXPECT_EQ(sent(), "FACTIONWAR_OPEN, FACTIONWAR_RANK");
        // The enemy's forts travel as targer and the own ones as mine, and ids 1 and 2 occur in
        // both. The enemy's fort 2 starts as a ruin with three stars lost, the own fort 1 with one
        // star lost; the other two are whole.
        reply<factionwar::MSG_FACTIONWAR_OPEN_RESP>(fmt::format(
            "status: {} fightcount: {} mstar: 1 tstar: 2 tfactionid: 102 tfactionname: '北境霜狼' "
            "serverid: 1 tserverid: 2 "
            "targer {} targer {} mine {} mine {}",
            status, fightcount, fort(1, "乙", 0), fort(2, "丙", 3, "ruinsnum: 1"), fort(1, "甲", 1), fort(2, "丁", 0)));
        reply<factionwar::MSG_FACTIONWAR_RANK_RESP>("ranklist { id: 5 name: '先锋' }");
        driver.wait(0.3);
    }
    // The index is the fort's place on the map, counted from 1, not its id. The cache counts from
    // 0, so place 1 on the enemy's side is targer(0).
    std::string mapFort(int index) { return fmt::format("UIGuildWar/ScrollView_map/forts_{}", index); }
};

TEST_F(War, TheDaysStateFollowsTheDevicesWeekdayAndHours) {
    struct Case {
        int weekday;
        int hour;
        WarDayState state;
        std::optional<int> endHour;
    };
    // Weekdays 1, 3 and 5 have a war, 0 and 2 have none. The hours stand on both sides of each
    // limit: 11:30 is before the fight, 12:30 and 19:30 within it, 20:30 after it.
    const Case cases[] = {
        {0, 13, WarDayState::NoWar, std::nullopt},
        {2, 13, WarDayState::NoWar, std::nullopt},
        {3, 11, WarDayState::BeforeFight, std::nullopt},
        {3, 12, WarDayState::Fighting, 20},
        {5, 19, WarDayState::Fighting, 20},
        {1, 20, WarDayState::AfterFight, 23},
    };
    for (const Case& entry : cases) {
        // The date stays the 15th while the weekday changes, so the result has to come from the
        // weekday field and not from the date.
        const LocalTime now{
            .year = 2025, .month = 1, .day = 15, .hour = entry.hour, .minute = 30, .weekday = entry.weekday};
        const WarDay day = warDayAt(now, 12, 20);
        EXPECT_EQ(day.state, entry.state) << entry.weekday << " " << entry.hour;
        EXPECT_EQ(day.endtime.has_value(), entry.endHour.has_value());
        // Reads the two values only when both are there; the check above has already reported a
        // case where just one is.
        if (day.endtime && entry.endHour) {
            // The end is on the same day: 20:00:00 while the fight runs, and the day's last
            // second, 23:59:59, once it is over. Minutes and seconds are set because now stands at
            // half past.
            LocalTime end = now;
            end.hour = *entry.endHour;
            end.minute = *entry.endHour == 23 ? 59 : 0;
            end.second = *entry.endHour == 23 ? 59 : 0;
            EXPECT_EQ(*day.endtime, toTimestamp(end));
        }
    }
}

// An update replaces the fort of that id on the side shown, though the other side has a fort of the same id, and
// leaves the other side as it was; its stars and buff count whichever fort it names.
TEST_F(War, AFortUpdateChangesTheSideShownAndLeavesTheOtherAsItWas) {
    join();
    openMap();
    // Counts the lit images among a fort's three, which is how the map shows the stars it has
    // lost.
    const auto starsLit = [this](int index) {
        int lit = 0;
        for (int star = 1; star <= 3; ++star)
            lit += driver.find(fmt::format("{}/Image_star_light_{}", mapFort(index), star)).as<Widget>()->isVisible();
        return lit;
    };
    EXPECT_EQ(driver.text(mapFort(1) + "/Text_sever_name"), "S2 乙");
    EXPECT_EQ(starsLit(1), 0);
    // The enemy is shown after the open reply, so id 1 here means the enemy's fort. Its lit stars
    // go from 0 to 2, and the total from the reply's 2 to 4.
    push<factionwar::MSG_FACTIONWAR_UPDATE_RESP>("mstar: 1 tstar: 4 bufflevel: 2 info " + fort(1, "乙", 2));
    EXPECT_EQ(starsLit(1), 2) << "the attacked enemy fort";
    EXPECT_EQ(driver.text("UIGuildWar/Text_star_num"), "4");
    EXPECT_THAT(driver.text("UIGuildWar/Text_buff_lv"), testing::HasSubstr("Lv.2/"));
    driver.tap("UIGuildWar/Button_switch");
    EXPECT_EQ(driver.text(mapFort(1) + "/Text_sever_name"), "S1 甲") << "the own fort of the same id";
    // Still the one star of the open reply. Had the update been matched by id over both sides, two
    // would be lit.
    EXPECT_EQ(starsLit(1), 1);

    // Now the own side is shown: an update of its fort shows, and the enemy's fort 2 keeps its ruin.
    push<factionwar::MSG_FACTIONWAR_UPDATE_RESP>("mstar: 3 tstar: 4 bufflevel: 2 info " + fort(2, "丁", 3));
    EXPECT_EQ(starsLit(2), 3);
    // Three stars lost turn the own fort 2 into a ruin, and the image marks it.
    EXPECT_TRUE(driver.find(mapFort(2) + "/Image_buff").as<Widget>()->isVisible());
    EXPECT_EQ(driver.text("UIGuildWar/Text_mystar_num"), "3");
    driver.tap("UIGuildWar/Button_switch");
    EXPECT_EQ(driver.text(mapFort(2) + "/Text_sever_name"), "S2 丙");
    // The update's fort carries no ruinsnum, so if it had replaced the enemy's fort of that id,
    // this would read 0.
    EXPECT_EQ(GuildWarCache::war()->targer(1).ruinsnum(), 1u) << "the enemy's fort 2 is the open reply's";
    // The rank reply held a single player, so the second row shows the text for an empty place.
    EXPECT_EQ(driver.text("UIGuildWar/ListView_rank/2/Text_10"), g_getStrById(TextId{660}));

    // A fort that the side shown does not hold changes no fort, but its stars and buff still count.
    push<factionwar::MSG_FACTIONWAR_UPDATE_RESP>("mstar: 5 tstar: 6 bufflevel: 3 info " + fort(9, "外", 3));
    EXPECT_EQ(driver.text("UIGuildWar/Text_mystar_num"), "5");
    EXPECT_EQ(driver.text("UIGuildWar/Text_star_num"), "6");
    EXPECT_EQ(GuildWarCache::war()->bufflevel(), 3u);
    // The unknown fort is not appended either: the enemy still has the two forts of the open
    // reply.
    EXPECT_EQ(GuildWarCache::war()->targer_size(), 2);
    EXPECT_EQ(driver.text(mapFort(1) + "/Text_sever_name"), "S2 乙");

    // A new open reply of a guild with no war today leaves no fort or count of the earlier one behind its note.
    reply<factionwar::MSG_FACTIONWAR_OPEN_RESP>("");
    // An empty reply reads as status 0, which has a note of its own, apart from the one for a bye.
    EXPECT_EQ(driver.text("UIGuildWar/Text_tips_show"), g_getStrById(TextId{1769}));
    EXPECT_FALSE(driver.find(mapFort(1)));
    for (const std::string_view label : {"Text_mystar_num", "Text_star_num", "Text_guild", "Text_challenge_num"})
        EXPECT_EQ(driver.find(fmt::format("UIGuildWar/{}", label)).as<Label>()->text(), "") << label;
}

// The map shows the enemy again after each new open reply, whichever side it showed before, and updates patch that.
TEST_F(War, ANewOpenReplyShowsTheEnemyAgain) {
    join();
    openMap();
    driver.tap("UIGuildWar/Button_switch");
    ASSERT_EQ(driver.text(mapFort(1) + "/Text_sever_name"), "S1 甲");
    // Finds the label anew on each call, so that it reads the reopened screen's label as well as
    // the first one's.
    const auto labelColor = [this] { return driver.find(mapFort(1) + "/Text_sever_name").as<Label>()->textColor(); };
    EXPECT_EQ(labelColor(), (Color{242, 178, 14}));
    // Closes the map while the own side is still shown. The side is held in the cache and not in
    // the screen, so without a reset the next opening would begin on the own side.
    g_closeDlgWithName(route::UIGuildWar);
    driver.step();
    openMap();
    EXPECT_EQ(GuildWarCache::sideShown(), WarSide::Enemy);
    EXPECT_EQ(driver.text(mapFort(1) + "/Text_sever_name"), "S2 乙");
    EXPECT_EQ(labelColor(), (Color{251, 54, 12}));
    push<factionwar::MSG_FACTIONWAR_UPDATE_RESP>("mstar: 1 tstar: 4 info " + fort(1, "乙", 2));
    // The update went to the enemy's fort. With the side left on the own guild, mine(0) would have
    // become 2 and targer(0) stayed 0.
    EXPECT_EQ(GuildWarCache::war()->targer(0).star(), 2u);
    EXPECT_EQ(GuildWarCache::war()->mine(0).star(), 1u) << "the own fort of the same id";
}

// The switch names the side that it shows; the buff stands as the fight view opens and over the own side, and goes
// on the way back to the enemy's.
TEST_F(War, TheSwitchReadsTheSideShownAndTheBuffGoesOnTheWayBackToTheEnemy) {
    join();
    openMap();
    // The caption and the buff are read through functions because both are compared again after
    // each tap.
    const auto caption = [this] { return driver.text("UIGuildWar/Button_switch/Text_switch"); };
    const auto buffShown = [this] { return driver.isShown("UIGuildWar/Image_buff/Text_buff_lv"); };
    EXPECT_EQ(caption(), g_getStrById(TextId{1197}));
    EXPECT_TRUE(buffShown());
    driver.tap("UIGuildWar/Button_switch");
    EXPECT_EQ(caption(), g_getStrById(TextId{1196}));
    EXPECT_TRUE(buffShown());
    driver.tap("UIGuildWar/Button_switch");
    EXPECT_EQ(caption(), g_getStrById(TextId{1197}));
    // The enemy is shown here just as after opening, yet the buff is hidden. The side alone
    // therefore does not decide it; the way there counts too.
    EXPECT_FALSE(buffShown());
    driver.tap("UIGuildWar/Button_switch");
    EXPECT_EQ(caption(), g_getStrById(TextId{1196}));
    EXPECT_TRUE(buffShown());
}

TEST_F(War, AChallengeIsSentOnceAndItsReplyCountsAgainstTheDay) {
    join();
    openMap();
    // The tap takes the fort at place 1, which is the enemy's fort with id 1; both that id and
    // guild 102 come back in the request below.
    driver.tap(mapFort(1));
    ASSERT_TRUE(isScreenOpen(route::UIGuildWarChallenge));
    EXPECT_EQ(driver.text("UIGuildWarChallenge/Text_challenge"), "剩余挑战次数：2/2");
    driver.tap("UIGuildWarChallenge/Button_fight2");
    driver.tap("UIGuildWarChallenge/Button_fight2");  // the first is still unanswered
    // Button_fight2 sends difficulty 2, and two taps leave one request.
    EXPECT_EQ(sent(), "FACTIONWAR_CHANGELL factionid=102 id=1 formationid=1 difficulty=2");
    // A refusal costs no challenge and keeps the dialog open. It also ends the wait for an answer,
    // which lets the next tap send again.
    reply<factionwar::MSG_FACTIONWAR_CHANGELL_RESP>("returncode: 1");
    EXPECT_EQ(driver.text("UIGuildWarChallenge/Text_challenge"), "剩余挑战次数：2/2");
    driver.tap("UIGuildWarChallenge/Button_fight1");
    sent();
    // This returncode is within data and tells how the battle went, 0 being a defeat; the one
    // above stood in the reply itself and refused the challenge. The reply names no new count, so
    // the cache adds the fight itself: 0 becomes 1, and 1 of 2 is left.
    reply<factionwar::MSG_FACTIONWAR_CHANGELL_RESP>(
        "data { goundid: 4002 returncode: 0 round { round: 1 } atk { name: '白桦' } def { name: '乙' } } "
        "award { configid: 8001 count: 5 }");
    EXPECT_EQ(GuildWarCache::war()->fightcount(), 1u);
    EXPECT_FALSE(isScreenOpen(route::UIGuildWarChallenge));
    EXPECT_EQ(driver.text("UIGuildWar/Text_challenge_num"), "剩余挑战次数：1/2");

    // The battle was played and lost: the reward popup shows what it still paid.
    driver.wait(1);
    EXPECT_TRUE(driver.isShown(route::UIReward));
    // Clears the reward popup, so that it does not stand over the dialog opened next.
    DlgManager::current().cleanUp(Layer::_window);

    // The last challenge of the day spent, a fort refuses at once.
    push<factionwar::MSG_FACTIONWAR_CHANGELL_RESP>("data { goundid: 4002 round { round: 1 } }");
    // Opens the dialog with its data directly instead of tapping the map, so the refusal checked
    // is that of the dialog's own button.
    g_openDlgWithName(route::UIGuildWarChallenge,
                      {.data = parsed<factionwar::StrongholdInfo>("id: 1 name: '乙'"), .index = 1, .tfactionid = 102});
    driver.step();
    driver.tap("UIGuildWarChallenge/Button_fight3");
    expectToast(1772);
    // Nothing was sent, so the limit is checked before the request and not left to the peer's
    // answer.
    EXPECT_EQ(sent(), "");
}

/// How many cells stand in each row of a list of goods, the top row first.
std::vector<size_t> cellsByRow(const ListView& list) {
    // Keyed by height with the greatest first, since y grows upwards. Rounding puts cells whose
    // heights differ by a fraction into the same row.
    std::map<long, size_t, std::greater<>> rows;
    for (const Node* item : list.items())
        for (const Node* cell : item->children()) ++rows[std::lround(item->position().y + cell->position().y)];
    std::vector<size_t> counts;
    for (const auto& [y, count] : rows) counts.push_back(count);
    return counts;
}

// What a win pays, before the fight and after it: fewer than five stand centred in one row, five or more fill a grid
// of five a row.
TEST_F(War, AWinsGoodsStandFiveARowAndFewerCentredInOne) {
    struct Case {
        int count;
        std::vector<size_t> rows;
    };
    // Each side of the limit of five, then a grid with one cell left over and one with two full
    // rows: 11 is 5 + 5 + 1.
    const Case cases[] = {{4, {4}}, {5, {5}}, {6, {5, 1}}, {11, {5, 5, 1}}};
    // The fort of each place wins a drop of its own when it has lost no star, as many goods as its case has.
    std::vector<std::string> forts;
    std::vector<std::string> drops;
    for (size_t place = 1; place <= std::size(cases); ++place) {
        // Only the third column, AbWinDorpid, differs between the forts: 19001 for the first place
        // to 19004 for the fourth. FightGround 4002 is the ground that the battles below name.
        forts.push_back(fmt::format("{}: {{18001,18001,18001}}, 18002, {}, 18002, {{80,113,145}}, 2, 5, 1, 4002", place,
                                    19000 + place));
        // The key place * 100 + i stays unique over all cases, such as 401 to 411 for the fourth.
        // Rows of one place share their drop id, and each gives one piece of a different item.
        for (int i = 1; i <= cases[place - 1].count; ++i)
            drops.push_back(fmt::format("{}: {}, 1, 2, {}, 1, 1, 10000", place * 100 + i, 19000 + place, 8000 + i));
    }
    tables.replace("TAB_GuildWarAtk",
                   "u_WinDorpid, LoseDorpid, AbWinDorpid, AbLoseDorpid, u_WinRecord, LoseRecord, AbWinRecord, "
                   "AbLoseRecord, FightGround",
                   forts);
    tables.replace("TAB_Drop", "DropID, DropGroupID, DropType, DropItemID, MinDropNum, MaxDropNum, Weight", drops);
    join();
    for (size_t place = 1; place <= std::size(cases); ++place) {
        const Case& entry = cases[place - 1];
        SCOPED_TRACE(entry.count);
        // The index picks the fort's row in the table, while the id stays 1. The fort's text has
        // no star, which reads as 0, so the preview shows the drop for a fort that has lost none.
        g_openDlgWithName(route::UIGuildWarChallenge, {.data = parsed<factionwar::StrongholdInfo>("id: 1 name: '乙'"),
                                                       .index = static_cast<int>(place),
                                                       .tfactionid = 102});
        driver.wait(1);
        const Handle<ListView> list = driver.find("UIGuildWarChallenge/ListView_item").as<ListView>();
        EXPECT_EQ(cellsByRow(*list), entry.rows) << "the preview";
        if (entry.count < 5) {
            // The row's span, within the list, in the middle of the well that holds it.
            const Node& cells = *list->items().front();
            // Starts from the far ends, so that the first cell sets both edges.
            float left = list->width(), right = 0;
            for (const Node* cell : cells.children()) {
                left = std::min(left, cell->boundingBox().x);
                right = std::max(right, cell->boundingBox().right());
            }
            // The edges are relative to the item, so the item's and the list's own offsets are
            // added before comparing with the middle of the list's parent. One unit is allowed for
            // rounding.
            EXPECT_NEAR(list->boundingBox().x + cells.boundingBox().x + (left + right) / 2, list->parent()->width() / 2,
                        1);
        }
        g_closeDlgWithName(route::UIGuildWarChallenge);
        driver.step();

        // A won battle on that ground with as many goods as the preview had. These come from the
        // battle's award and not from the drop table, so the two layouts are checked from separate
        // sources.
        battle::BattleData data;
        data.set_goundid(4002);
        data.set_returncode(1);
        data.add_round()->set_round(1);
        Battle battle;
        battle.record = getBattleData(data);
        for (int i = 1; i <= entry.count; ++i) {
            item::Award award;
            award.set_configid(8000 + i);
            award.set_count(i);
            battle.award.push_back(award);
        }
        auto mode = std::make_shared<GuildWarMode>("乙");
        battle.mode = mode;
        mode->showResult(battle, BattleEnding::OnScreen);
        driver.wait(1);
        EXPECT_EQ(cellsByRow(*driver.find("UIGuildWarWin/ListView_reward").as<ListView>()), entry.rows)
            << "the victory";
        // Removes the victory screen, so the next case's find cannot meet the old list.
        DlgManager::current().cleanUp(Layer::_window);
        driver.step();
    }
}

TEST_F(War, AfterTheFightAnEnemyFortOnlySaysSoAndAByeShowsNoForts) {
    // Set before the map opens: 20:30 on a Wednesday is past the fight's end at 20:00, which is
    // what the map reads.
    at(20, 30);
    join();
    openMap();
    EXPECT_EQ(driver.text("UIGuildWar/Text_challenge_num"), g_getStrById(TextId{1219}));
    // The openMap reply gives 1 star to the own guild and 2 to the enemy, so the winner's mark
    // stands on the enemy's side alone.
    EXPECT_FALSE(driver.find("UIGuildWar/Image_mywinner").as<Widget>()->isVisible());
    EXPECT_TRUE(driver.find("UIGuildWar/Image_winner").as<Widget>()->isVisible());  // 1 star against 2
    driver.tap(mapFort(1));
    expectToast(1291);
    EXPECT_FALSE(isScreenOpen(route::UIGuildWarChallenge));
    g_closeDlgWithName(route::UIGuildWar);

    // Status 2 is the bye. Its reply still lists forts, so hiding the map follows from the status
    // and not from an empty list.
    openMap(0, 2);
    EXPECT_EQ(driver.text("UIGuildWar/Text_tips_show"), g_getStrById(TextId{1770}));
    EXPECT_FALSE(driver.find("UIGuildWar/ScrollView_map").as<Widget>()->isVisible());
}

TEST_F(War, AWonBattleEndsOnTheWarsVictoryAndALostOneOnTheRewardPopup) {
    // Both battles carry the same award, so the result alone chooses the screen: 1 is a victory, 0
    // a defeat.
    for (const int result : {1, 0}) {
        battle::BattleData data;
        data.set_goundid(4002);
        data.set_returncode(result);
        data.mutable_def()->set_name("乙");
        data.add_round()->set_round(1);
        item::Award award;
        award.set_configid(8001);
        award.set_count(5);
        auto mode = std::make_shared<GuildWarMode>("乙");
        Battle battle;
        battle.record = getBattleData(data);
        battle.award = {award};
        battle.mode = mode;
        mode->showResult(battle, BattleEnding::OnScreen);
        driver.step();
        EXPECT_EQ(driver.isShown(route::UIGuildWarWin), result == 1);
        EXPECT_EQ(driver.isShown(route::UIReward), result == 0);
        DlgManager::current().cleanUp(Layer::_window);
        driver.step();
    }
}

TEST_F(War, TheLogTellsEachBattleWithTheNamesAsWrittenAndTheListPutsTheOwnMatchFirst) {
    join();
    struct Case {
        std::string_view entry;
        std::string_view prefix;
        std::string_view says;
    };
    // A rival of 101 is the own guild attacking, and 102 the enemy. The prefix replaces just the
    // word before an own attacker: left empty, it drops out, while the enemy's stays. In the last
    // entry 9 stars are told as 3, the most that a fort can lose.
    const Case cases[] = {
        {"ftype: 1 rival: 101 result: 1 star: 2 ackname: '白桦' name: '#C(#FF0000)红' record: 113 factionname: '镜湖' "
         "curstar: 5",
         "我方", "我方白桦攻破【#C(#FF0000)红】夺得2星，战功+113，镜湖共5星"},
        {"ftype: 1 rival: 101 result: 1 star: 2 ackname: '白桦' name: '乙' record: 113 factionname: '镜湖' curstar: 5",
         "", "白桦攻破【乙】夺得2星"},
        {"ftype: 2 rival: 102 result: 0 ackname: '#I(x)' name: '丁'", "我方", "敌方#I(x)挑战我方废墟【丁】失败"},
        {"ftype: 1 rival: 102 result: 1 star: 9 ackname: '丙' name: '甲' record: 5 factionname: '霜狼' curstar: 4", "",
         "敌方丙攻破我方【甲】夺走3星"},
    };
    for (const Case& entry : cases) {
        const std::string sentence =
            warLogSentence(parsed<factionwar::FactionwarLog>(std::string(entry.entry)), 101, entry.prefix);
        std::string shown;
        // Joins the text runs and skips images. A name such as "#I(x)" read as markup would
        // therefore be missing from the result, and "#C(#FF0000)" would vanish into a colour; both
        // must survive as plain text.
        for (const MarkupRun& run : parseMarkup(sentence)) {
            if (!run.isImage) shown += run.content;
        }
        EXPECT_THAT(shown, testing::HasSubstr(std::string(entry.says))) << entry.entry;
    }

    g_openDlgWithName(route::UIGuildWarList, {});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_GETFIGHTLIST");
    // The own match, with guild 101 in second position, is the middle one of three. It has to move
    // to the panel on top and leave the other two as Cell_1 and Cell_2, without a gap.
    reply<factionwar::MSG_FACTIONWAR_GETFIGHTLIST_RESP>(
        "fightlist { serverid: [3, 4] rank: [1, 2] factionid: [201, 202] factionname: ['天', '地'] winid: 202 } "
        "fightlist { serverid: [1, 2] rank: [5, 6] factionid: [102, 101] factionname: ['霜狼', '镜湖'] } "
        "fightlist { serverid: [5, 6] rank: [3, 4] factionid: [301, 302] factionname: ['风', '雨'] winid: 0 }");
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIGuildWarList/Panel_myguild_show/Text_otherguild_name"), "镜湖");
    EXPECT_EQ(driver.text("UIGuildWarList/ListView_other_fight/Cell_1/Text_guild_name"), "天");
    EXPECT_EQ(driver.text("UIGuildWarList/ListView_other_fight/Cell_2/Text_guild_name"), "风");
    // The winner's id 202 is the second of that match's guilds, so the second mark shows.
    EXPECT_TRUE(driver.isShown("UIGuildWarList/ListView_other_fight/Cell_1/Image_win_2"));
    // A winid of 0 means that no winner is known yet, so the match is not marked as over.
    EXPECT_FALSE(driver.isShown("UIGuildWarList/ListView_other_fight/Cell_2/Text_over"));
    EXPECT_FALSE(driver.isShown("UIGuildWarList/Image_no_list"));
}

TEST(GuildWarRules, TheShopListsTheNextLevelLockedAndSoldOutGoodsLast) {
    // The goods are deliberately out of order, so the expected lists can only come from sorting.
    const std::vector<WarGoods> goods = {
        {.id = 1, .needLv = 1, .buyLimit = 1, .bought = 1},  // sold out
        {.id = 2, .needLv = 2, .buyLimit = 5},
        {.id = 3, .needLv = 1, .buyLimit = 5, .bought = 4},
        {.id = 4, .needLv = 3, .buyLimit = 5},  // two levels up at level 1
        {.id = 5, .needLv = 1, .buyLimit = 2},
    };
    struct Case {
        uint32_t level;
        std::vector<int> listed;
    };
    // Goods are listed up to one level above the shop's: at level 1 the goods of level 2 appear
    // and those of level 3 do not. Within a list lower levels come first, then the given order,
    // and the sold-out goods 1 goes last although its level is the lowest.
    const Case cases[] = {
        {0, {3, 5, 1}},
        {1, {3, 5, 2, 1}},
        {2, {3, 5, 2, 4, 1}},
    };
    for (const Case& entry : cases) EXPECT_EQ(warShopListed(goods, entry.level), entry.listed) << entry.level;
    // 1090 of 21800 is 5 percent. Experience beyond the goal stops at 100, and a goal of 0 gives 0
    // instead of dividing by it.
    EXPECT_FLOAT_EQ(warShopExpPercent(1090, 21800), 5);
    EXPECT_FLOAT_EQ(warShopExpPercent(30000, 21800), 100);
    EXPECT_FLOAT_EQ(warShopExpPercent(0, 0), 0);
}

TEST_F(War, AMemberOpensOneChestAndItsCellShowsWhatItHeld) {
    join();
    at(20, 30);
    // The last second of the war day. From 20:30:00 that leaves 3:29:59, the countdown expected
    // below.
    const int64_t end = toTimestamp({.year = 2025, .month = 1, .day = 15, .hour = 23, .minute = 59, .second = 59});
    g_openDlgWithName(route::UIGuildWarBox, {.eventstate = 3, .endtime = end});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_BOX");
    EXPECT_EQ(driver.text("UIGuildWarBox/Text_times"), "宝箱关闭倒计时：03:29:59");
    // The reply tells every chest's content, but only the first has an opener. That one shows the
    // name in place of the box; the other two can still be tapped.
    reply<factionwar::MSG_FACTIONWAR_BOX_RESP>(
        "boxtype: 2 boxlist { pos: 1 itemid: 8011 itemnum: 300 opendid: 77 name: '甲' } "
        "boxlist { pos: 2 itemid: 8002 itemnum: 60 } boxlist { pos: 3 itemid: 8007 itemnum: 500 }");
    driver.wait(0.5);
    EXPECT_FALSE(driver.isShown("UIGuildWarBox/Image_no_list"));
    EXPECT_EQ(driver.text("UIGuildWarBox/ListView_box/Cell_1/Text_item_name"), "甲");
    EXPECT_FALSE(driver.isShown("UIGuildWarBox/ListView_box/Cell_1/Image_box"));
    driver.tap("UIGuildWarBox/ListView_box/Cell_2/Image_box");
    driver.tap("UIGuildWarBox/ListView_box/Cell_3/Image_box");  // the first is still unanswered
    EXPECT_EQ(sent(), "FACTIONWAR_GETBOX pos=2");
    // The opener is the player, which the cache can tell from the id. From then on the member's
    // one chest is spent, and the tap on the third is answered by a toast without a request.
    reply<factionwar::MSG_FACTIONWAR_GETBOX_RESP>(fmt::format(
        "boxinfo {{ pos: 2 itemid: 8002 itemnum: 60 opendid: {} name: '白桦' }} award {{ configid: 8002 count: 60 }}",
        kMe));
    EXPECT_TRUE(driver.isShown(route::UIReward));
    EXPECT_EQ(driver.text("UIGuildWarBox/ListView_box/Cell_2/Text_item_name"), "白桦");
    DlgManager::current().cleanUp(Layer::_tips);
    driver.step();
    driver.tap("UIGuildWarBox/ListView_box/Cell_3/Image_box");
    expectToast(1756);
    EXPECT_EQ(sent(), "");
    g_closeDlgWithName(route::UIGuildWarBox);

    // Before the evening the label stays empty, and a day without chests says so.
    g_openDlgWithName(route::UIGuildWarBox, {.eventstate = 2, .endtime = end});
    driver.step();
    reply<factionwar::MSG_FACTIONWAR_BOX_RESP>("boxtype: 1");
    EXPECT_EQ(driver.text("UIGuildWarBox/Text_times"), "");
    EXPECT_TRUE(driver.isShown("UIGuildWarBox/Image_no_list"));
}

TEST_F(War, AnAchievementPassedReadsItsCountBeyondItsGoal) {
    join();
    g_openDlgWithName(route::UIGuildWarReward, {});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_ACHIEVEMENT");
    reply<factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP>(
        "wincount: 7 factionwincount: 0 achievelist { atype: 1 rewardid: 1 }");
    driver.wait(0.5);
    // The count is not cut off at the goal of 6, and passing it still leaves the button open, so
    // the test is at least and not equal.
    EXPECT_EQ(driver.text("UIGuildWarReward/ListView_reward/Cell_1/Text_frequency"), "（7/6）");
    EXPECT_FALSE(grey("UIGuildWarReward/ListView_reward/Cell_1/Button_receive"));
}

TEST_F(War, AnAchievementReachedExactlyIsClaimedAndLeavesTheListAtOnce) {
    join();
    g_openDlgWithName(route::UIGuildWarReward, {});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_ACHIEVEMENT");
    // Personal 1 needs 6 wins and guild 1 needs 3; personal 2 is claimed; an index of no row is not listed.
    reply<factionwar::MSG_FACTIONWAR_ACHIEVEMENT_RESP>(
        "wincount: 6 factionwincount: 2 "
        "achievelist { atype: 1 rewardid: 1 } achievelist { atype: 1 rewardid: 2 status: 1 } "
        "achievelist { atype: 1 rewardid: 3 } achievelist { atype: 1 rewardid: 999 } "
        "achievelist { atype: 2 rewardid: 1 }");
    driver.wait(0.5);
    const std::string first = "UIGuildWarReward/ListView_reward/Cell_1/";
    EXPECT_EQ(driver.text(first + "Text_frequency"), "（6/6）");
    EXPECT_EQ(driver.text("UIGuildWarReward/ListView_reward/Cell_2/Text_frequency"), "（6/18）");
    EXPECT_FALSE(driver.isShown("UIGuildWarReward/ListView_reward/Cell_3"));
    EXPECT_TRUE(grey("UIGuildWarReward/ListView_reward/Cell_2/Button_receive"));
    driver.tap(first + "Button_receive");
    EXPECT_EQ(sent(), "FACTIONWAR_GETACHIEVEMENT atype=1 rewardid=1");
    reply<factionwar::MSG_FACTIONWAR_GETACHIEVEMENT_RESP>("atype: 1 rewardid: 1 award { configid: 8007 count: 3000 }");
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown(route::UIReward));
    // The claimed entry is gone and reward 3 has moved up into the first cell. The check of sent()
    // below shows that the list was not asked for again.
    EXPECT_EQ(driver.text(first + "Text_frequency"), "（6/18）");
    EXPECT_EQ(sent(), "");

    // The guild's tab weighs the guild's wins.
    DlgManager::current().cleanUp(Layer::_tips);
    driver.tap("UIGuildWarReward/Button_guild");
    driver.wait(0.5);
    // The guild has 2 wins of the 3 needed; the player's 6 would have passed the goal.
    EXPECT_EQ(driver.text(first + "Text_frequency"), "（2/3）");
    EXPECT_TRUE(grey(first + "Button_receive"));
}

TEST_F(War, TheRankingFillsThePodiumItHasAndTheOwnRow) {
    join();
    g_openDlgWithName(route::UIGuildWarRank, {});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_RANK");
    // Two players for a podium of three: the third place keeps its placeholder. The player's own
    // entry is second, which the own row finds by id.
    reply<factionwar::MSG_FACTIONWAR_RANK_RESP>(
        fmt::format("ranklist {{ id: 5 name: '先锋' star: 9 record: 1200 }} "
                    "ranklist {{ id: {} name: '白桦' star: 2 record: 113 }}",
                    kMe));
    driver.wait(0.5);
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_hero_1/Text_name"), "先锋");
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_hero_3/Text_name"), "虚位以待");
    EXPECT_EQ(driver.text("UIGuildWarRank/ListView_rank/Cell_1/Text_star"), "9");
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_own/Text_rank"), "");  // the medal of place 2
    EXPECT_TRUE(driver.isShown("UIGuildWarRank/Panel_own/Image_rank"));
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_own/Text_score"), "113");
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_own/Text_star"), "2");

    g_openDlgWithName(route::UIGuildWarPrizes, {});
    // This screen gets no reply in the test. Its fourth row spans places 4 to 10, so it shows the
    // range as text where the second has a medal.
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown("UIGuildWarPrizes/ListView_rank_reward/Cell_2/Image_rank"));
    EXPECT_EQ(driver.text("UIGuildWarPrizes/ListView_rank_reward/Cell_4/Text_rank"), "4-10");
    EXPECT_FALSE(driver.isShown("UIGuildWarPrizes/ListView_rank_reward/Cell_4/Image_rank"));
}

TEST_F(War, AnUnrankedOwnRowShowsNoPlaceNoStarsAndNoRecord) {
    join();
    g_openDlgWithName(route::UIGuildWarRank, {});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_RANK");
    // The list holds somebody else only, so the own row finds no entry. It keeps its star panel
    // and score on screen with zeros and names the missing place by a text.
    reply<factionwar::MSG_FACTIONWAR_RANK_RESP>("ranklist { id: 5 name: '先锋' star: 9 record: 1200 }");
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown("UIGuildWarRank/ListView_rank/Cell_1/Panel_star"));
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_own/Text_rank"), g_getStrById(TextId{624}));
    EXPECT_TRUE(driver.isShown("UIGuildWarRank/Panel_own/Panel_star"));
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_own/Text_star"), "0");
    EXPECT_TRUE(driver.isShown("UIGuildWarRank/Panel_own/Text_score"));
    EXPECT_EQ(driver.text("UIGuildWarRank/Panel_own/Text_score"), "0");
}

TEST_F(War, TheShopLocksTheNextLevelAndAPurchaseRedrawsItsGoodsInPlace) {
    join();
    // The update in join names no diamonds, so the amount is given again before the shop shows it.
    update("factionid: 101 authority: 1 name: '白桦' diamond: 500");
    sent();
    g_openDlgWithName(route::UIGuildWarShop, {});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_OPENSHOP");
    reply<factionwar::MSG_FACTIONWAR_OPENSHOP_RESP>("shoplv: 1 shopexp: 30000 shoplist { id: 21 buycount: 4 }");
    driver.wait(0.5);
    // The text keeps the real experience, although it is beyond the goal.
    EXPECT_EQ(driver.text("UIGuildWarShop/Text_exp"), "30000/21800");
    EXPECT_EQ(driver.text("UIGuildWarShop/Text_deposit"), "500");
    // Weekly: 21 of level 1 and 22 of level 2, locked; 23 of level 5 is not listed.
    const std::string first = "UIGuildWarShop/ListView_commodity/Cell_1/";
    const std::string second = "UIGuildWarShop/ListView_commodity/Cell_2/";
    EXPECT_EQ(driver.text(first + "Text_lock"), "本周限购：4/5");
    EXPECT_EQ(driver.text(first + "Text_discount"), "5折");
    EXPECT_EQ(driver.text(first + "Text_race"), "225");
    EXPECT_EQ(driver.text(second + "Text_lock"), "商店2级解锁");
    EXPECT_FALSE(driver.isShown("UIGuildWarShop/ListView_commodity/Cell_3"));
    // A locked goods is listed but not for sale: the tap ends in a toast and the purchase dialog
    // stays closed.
    driver.tap(second + "Panel_buy");
    expectToast(1209);
    EXPECT_FALSE(driver.isShown(route::UIShopBuy));

    driver.tap(first + "Panel_buy");
    ASSERT_TRUE(driver.isShown(route::UIShopBuy));
    driver.tap("UIShopBuy/Button_buy");
    EXPECT_EQ(sent(), "FACTIONWAR_SHOPBUY id=21 num=1");
    // The reply carries the new total of purchases, 5, and not the number just bought; adding it
    // to the 4 would give 9.
    reply<factionwar::MSG_FACTIONWAR_SHOPBUY_RESP>("shop { id: 21 buycount: 5 } award { configid: 3033 count: 1 }");
    EXPECT_TRUE(driver.isShown(route::UIReward));
    // The goods is now sold out but still in the first cell, so that the list does not shift under
    // the player's finger. The mask and the text in place of the discount mark it.
    EXPECT_EQ(driver.text(first + "Text_lock"), "本周限购：5/5");
    EXPECT_EQ(driver.text(first + "Text_discount"), g_getStrById(TextId{1212}));
    EXPECT_TRUE(driver.isShown(first + "Image_mask"));

    // Sold out, it goes behind the others when the tab is chosen again; a goods for good has its own line.
    DlgManager::current().cleanUp(Layer::_tips);
    // Leaving the tab and coming back sorts the goods anew, which puts the locked one first.
    driver.tap("UIGuildWarShop/Button_ever");
    driver.tap("UIGuildWarShop/Button_week");
    driver.wait(0.5);
    EXPECT_EQ(driver.text(first + "Text_lock"), "商店2级解锁");
    driver.tap("UIGuildWarShop/Button_ever");
    driver.wait(0.5);
    EXPECT_EQ(driver.text(first + "Text_lock"), "永久限购：0/1");
    EXPECT_EQ(driver.text(first + "Text_discount"), "1折");

    // Short of diamonds: the shortage is told over the list of where to find more, which opens with it.
    update("factionid: 101 authority: 1 name: '白桦' diamond: 0");
    driver.tap(first + "Panel_buy");
    ASSERT_TRUE(driver.isShown(route::UIGetAway));
    // Exactly one toast may be on screen, so the one about the locked goods must have gone by now.
    EXPECT_THAT(driver.toasts(), testing::ElementsAre(testing::HasSubstr("不足")));
    // The toasts' own screen lies on top, which keeps the shortage readable over the list opened
    // with it.
    EXPECT_EQ(driver.screens().back(), "UITipsList");
}

}  // namespace
}  // namespace tarn::test
