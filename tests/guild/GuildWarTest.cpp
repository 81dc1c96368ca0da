// The guild war: the war day and the map's rules as tables, and the map, a fort's challenge and the end of a war
// battle over replies fed to the caches, with what they send.
#include "battle/Battle.h"
#include "battle/Battles.h"
#include "battle/playback/BattleRecord.h"
#include "data/Tunables.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/Label.h"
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

namespace tarn::test {
namespace {

TEST(GuildWarRules, TheMapHasTwentySlotsOrOneForEachRowAndAWinPaysByStarsLost) {
    EXPECT_EQ(fortSlotCount(19, 50), 20u);
    EXPECT_EQ(fortSlotCount(20, 50), 50u);
    const auto places = fortSlotPlaces(4, {300, 1000}, {100, 80}, [](size_t i) { return i == 1 ? -20.0f : 20.0f; });
    ASSERT_EQ(places.size(), 4u);
    EXPECT_FLOAT_EQ(places[0].x, 0);    // 66 - 20 - 50 stays inside the map
    EXPECT_FLOAT_EQ(places[1].x, 200);  // 234 + 20 - 50, kept off the right side
    EXPECT_FLOAT_EQ(places[0].y, 1000 - 2 * 250 - 40);
    EXPECT_GT(places[0].y, places[1].y);  // down the map

    TAB_GuildWarAtk row{};
    const int wins[] = {11, 12, 13};
    row.u_WinDorpid = List<int>(wins, 3);
    row.AbWinDorpid = 10;
    EXPECT_EQ(warWinDrop(row, 0), 10);
    EXPECT_EQ(warWinDrop(row, 2), 12);
    EXPECT_EQ(warWinDrop(row, 3), 13);
    EXPECT_EQ(warWinDrop(row, 4), std::nullopt);

    EXPECT_EQ(warChallengesLeft(2, 3), 0);
    EXPECT_EQ(warBuffValue(1000, 3, true), "30%");
    EXPECT_EQ(warBuffValue(1000, 4, true), "40%");
    EXPECT_EQ(warBuffValue(50, 2, false), "100");
    EXPECT_EQ(ownGuildWon(5, 3), true);
    EXPECT_EQ(ownGuildWon(3, 5), false);
    EXPECT_EQ(ownGuildWon(4, 4), std::nullopt);
}

struct War : Screens {
    /// Wednesday 15 January 2025 in UTC+8, the device's zone, at that hour.
    void at(int hour, int minute = 0) {
        driver.clock.setNow(SteppedClock::kDefaultStart + (hour - 12) * 3600.0 + minute * 60.0);
    }
    void join() {
        update("factionid: 101 authority: 1 name: '白桦'");
        push<faction::MSG_FACTION_INFO_RESP>("faction { id: 101 name: '镜湖守望者' lv: 5 }");
        sent();
    }
    static std::string fort(int id, std::string_view name, int star, std::string_view more = "") {
        return fmt::format("{{ id: {} name: '{}' power: 1000 star: {} {} }}", id, name, star, more);
    }
    void openMap(int fightcount = 0, int status = 1) {
        g_openDlgWithName(route::UIGuildWar, {}, Layer::_view);
        driver.step();
        EXPECT_EQ(sent(), "FACTIONWAR_OPEN, FACTIONWAR_RANK");
        reply<factionwar::MSG_FACTIONWAR_OPEN_RESP>(
            fmt::format("status: {} fightcount: {} mstar: 1 tstar: 2 tfactionid: 102 tfactionname: '北境霜狼' "
                        "serverid: 1 tserverid: 2 "
                        "targer {} targer {} mine {} mine {}",
                        status, fightcount, fort(31, "乙", 0), fort(32, "丙", 3, "ruinsnum: 1"), fort(41, "甲", 1),
                        fort(42, "丁", 0)));
        reply<factionwar::MSG_FACTIONWAR_RANK_RESP>("ranklist { id: 5 name: '先锋' }");
        driver.wait(0.3);
    }
    std::string mapFort(int index) { return fmt::format("UIGuildWar/ScrollView_map/forts_{}", index); }
};

TEST_F(War, TheDaysStateFollowsTheDevicesWeekdayAndHours) {
    struct Case {
        int weekday;
        int hour;
        WarDayState state;
        std::optional<int> endHour;
    };
    const Case cases[] = {
        {0, 13, WarDayState::NoWar, std::nullopt},
        {2, 13, WarDayState::NoWar, std::nullopt},
        {3, 11, WarDayState::BeforeFight, std::nullopt},
        {3, 12, WarDayState::Fighting, 20},
        {5, 19, WarDayState::Fighting, 20},
        {1, 20, WarDayState::AfterFight, 23},
    };
    for (const Case& entry : cases) {
        const LocalTime now{
            .year = 2025, .month = 1, .day = 15, .hour = entry.hour, .minute = 30, .weekday = entry.weekday};
        const WarDay day = warDayAt(now, 12, 20);
        EXPECT_EQ(day.state, entry.state) << entry.weekday << " " << entry.hour;
        EXPECT_EQ(day.endtime.has_value(), entry.endHour.has_value());
        if (day.endtime && entry.endHour) {
            LocalTime end = now;
            end.hour = *entry.endHour;
            end.minute = *entry.endHour == 23 ? 59 : 0;
            end.second = *entry.endHour == 23 ? 59 : 0;
            EXPECT_EQ(*day.endtime, toTimestamp(end));
        }
    }
}

TEST_F(War, AFortUpdateForTheSideNotShownIsKeptAndShowsOnSwitching) {
    join();
    openMap();
    EXPECT_EQ(driver.text(mapFort(1) + "/Text_sever_name"), "S2 乙");
    EXPECT_FALSE(driver.find(mapFort(1) + "/Image_star_light_1").as<Widget>()->isVisible());
    push<factionwar::MSG_FACTIONWAR_UPDATE_RESP>("mstar: 1 tstar: 4 bufflevel: 0 info " + fort(41, "甲", 3));
    EXPECT_EQ(driver.text("UIGuildWar/Text_star_num"), "4");
    driver.tap("UIGuildWar/Button_switch");
    EXPECT_EQ(driver.text(mapFort(1) + "/Text_sever_name"), "S1 甲");
    EXPECT_TRUE(driver.find(mapFort(1) + "/Image_star_light_3").as<Widget>()->isVisible());
    EXPECT_TRUE(driver.find(mapFort(1) + "/Image_buff").as<Widget>()->isVisible());
    EXPECT_EQ(driver.text("UIGuildWar/ListView_rank/2/Text_10"), g_getStrById(TextId{660}));
}

TEST_F(War, AChallengeIsSentOnceAndItsReplyCountsAgainstTheDay) {
    join();
    openMap();
    driver.tap(mapFort(1));
    ASSERT_TRUE(isScreenOpen(route::UIGuildWarChallenge));
    EXPECT_EQ(driver.text("UIGuildWarChallenge/Text_challenge"), "剩余挑战次数：2/2");
    driver.tap("UIGuildWarChallenge/Button_fight2");
    driver.tap("UIGuildWarChallenge/Button_fight2");  // the first is still unanswered
    EXPECT_EQ(sent(), "FACTIONWAR_CHANGELL factionid=102 id=31 formationid=1 difficulty=2");
    reply<factionwar::MSG_FACTIONWAR_CHANGELL_RESP>("returncode: 1");
    EXPECT_EQ(driver.text("UIGuildWarChallenge/Text_challenge"), "剩余挑战次数：2/2");
    driver.tap("UIGuildWarChallenge/Button_fight1");
    sent();
    reply<factionwar::MSG_FACTIONWAR_CHANGELL_RESP>(
        "data { goundid: 4002 returncode: 0 round { round: 1 } atk { name: '白桦' } def { name: '乙' } } "
        "award { configid: 8001 count: 5 }");
    EXPECT_EQ(GuildWarCache::war()->fightcount(), 1u);
    EXPECT_FALSE(isScreenOpen(route::UIGuildWarChallenge));
    EXPECT_EQ(driver.text("UIGuildWar/Text_challenge_num"), "剩余挑战次数：1/2");

    // The battle was played and lost: the reward popup shows what it still paid.
    driver.wait(1);
    EXPECT_TRUE(driver.isShown(route::UIReward));
    DlgManager::current().cleanUp(Layer::_window);

    // The last challenge of the day spent, a fort refuses at once.
    push<factionwar::MSG_FACTIONWAR_CHANGELL_RESP>("data { goundid: 4002 round { round: 1 } }");
    g_openDlgWithName(route::UIGuildWarChallenge,
                      {.data = parsed<factionwar::StrongholdInfo>("id: 31 name: '乙'"), .index = 1, .tfactionid = 102});
    driver.step();
    driver.tap("UIGuildWarChallenge/Button_fight3");
    expectToast(1772);
    EXPECT_EQ(sent(), "");
}

TEST_F(War, AfterTheFightAnEnemyFortOnlySaysSoAndAByeShowsNoForts) {
    at(20, 30);
    join();
    openMap();
    EXPECT_EQ(driver.text("UIGuildWar/Text_challenge_num"), g_getStrById(TextId{1219}));
    EXPECT_FALSE(driver.find("UIGuildWar/Image_mywinner").as<Widget>()->isVisible());
    EXPECT_TRUE(driver.find("UIGuildWar/Image_winner").as<Widget>()->isVisible());  // 1 star against 2
    driver.tap(mapFort(1));
    expectToast(1291);
    EXPECT_FALSE(isScreenOpen(route::UIGuildWarChallenge));
    g_closeDlgWithName(route::UIGuildWar);

    openMap(0, 2);
    EXPECT_EQ(driver.text("UIGuildWar/Text_tips_show"), g_getStrById(TextId{1770}));
    EXPECT_FALSE(driver.find("UIGuildWar/ScrollView_map").as<Widget>()->isVisible());
}

TEST_F(War, AWonBattleEndsOnTheWarsVictoryAndALostOneOnTheRewardPopup) {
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
        for (const MarkupRun& run : parseMarkup(sentence)) {
            if (!run.isImage) shown += run.content;
        }
        EXPECT_THAT(shown, testing::HasSubstr(std::string(entry.says))) << entry.entry;
    }

    g_openDlgWithName(route::UIGuildWarList, {});
    driver.step();
    EXPECT_EQ(sent(), "FACTIONWAR_GETFIGHTLIST");
    reply<factionwar::MSG_FACTIONWAR_GETFIGHTLIST_RESP>(
        "fightlist { serverid: [3, 4] rank: [1, 2] factionid: [201, 202] factionname: ['天', '地'] winid: 202 } "
        "fightlist { serverid: [1, 2] rank: [5, 6] factionid: [102, 101] factionname: ['霜狼', '镜湖'] } "
        "fightlist { serverid: [5, 6] rank: [3, 4] factionid: [301, 302] factionname: ['风', '雨'] winid: 0 }");
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIGuildWarList/Panel_myguild_show/Text_otherguild_name"), "镜湖");
    EXPECT_EQ(driver.text("UIGuildWarList/ListView_other_fight/Cell_1/Text_guild_name"), "天");
    EXPECT_EQ(driver.text("UIGuildWarList/ListView_other_fight/Cell_2/Text_guild_name"), "风");
    EXPECT_TRUE(driver.isShown("UIGuildWarList/ListView_other_fight/Cell_1/Image_win_2"));
    EXPECT_FALSE(driver.isShown("UIGuildWarList/ListView_other_fight/Cell_2/Text_over"));
    EXPECT_FALSE(driver.isShown("UIGuildWarList/Image_no_list"));
}

}  // namespace
}  // namespace tarn::test
