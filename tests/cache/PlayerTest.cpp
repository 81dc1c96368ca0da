/*
 * Feeds player, lineup and hero messages to the model and checks what the caches, the global
 * helpers, the screens and the outgoing requests make of them. The tests move the driver's clock
 * by hand, so times can be worked out to the second. ConnectedModel adds a connection to a
 * scripted peer, and its tests read the requests that an entry or update caused. State carries
 * over within a test: the power or guild left by one record decides what the next one does, so the
 * messages cannot be reordered freely.
 */
#include "base/Calendar.h"
#include "base/Strings.h"
#include "cache/GuildCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerVip.h"
#include "cache/ServerClock.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"
#include "screens/ScreenClass.h"
#include "screens/routes/guild.h"
#include "screens/routes/heroes.h"
#include "tests/cache/Model.h"
#include "tests/support/ScriptedPeer.h"

namespace tarn::test {
namespace {
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The reply says 100 seconds and the clock then moves by 30, so 130 is counted on locally without
// another message. Before the first reply there is no online time at all, which is not the same as
// zero.
TEST_F(Model, TheServerClockRunsOnBetweenRecords) {
    serverAhead = 5;
    enter();
    EXPECT_EQ(PlayerCache::getOnlineTime(), std::nullopt);
    receive<player::MSG_PLAYER_ONLINE_TIME_RESP>("flag { times: 100 }");
    driver.clock.advance(30);
    EXPECT_EQ(g_server_time(), now() + 5);
    EXPECT_EQ(PlayerCache::getOnlineTime(), 130);

    // 90061 is 86400 + 3600 + 60 + 1, and its last second is dropped once hours are shown. A zero
    // minute is still written after an hour, while nothing left and a time already past both give
    // an empty text.
    const std::pair<int, const char*> texts[] = {
        {90061, "1天1小时1分"}, {3600, "1小时0分"}, {61, "1分1秒"}, {59, "59秒"}, {0, ""}, {-90061, ""}};
    // The function takes a moment on the server's clock, not a length of time, hence now() + 5
    // before the seconds left.
    for (const auto& [left, text] : texts) EXPECT_EQ(g_getTimeLoadString(now() + 5 + left), text);
    EXPECT_EQ(g_getTimeLoadString(now() + 5 + 90061, TimeLeft::DaysAndHours), "1天1小时");
}

TEST_F(Model, TheServersDaysAreCountedFromItsFirstMidnight) {
    const int64_t noon = now(), midnight = noon + 12 * kSecondsPerHour;
    // The server opens at noon, so its first day lasts only twelve hours. The day changes just
    // after midnight: exactly one day past the first midnight is still day 2, and one second later
    // is day 3.
    const std::pair<int64_t, int> days[] = {{-1, 1}, {1, 2}, {kSecondsPerDay, 2}, {kSecondsPerDay + 1, 3}};
    for (const auto& [afterMidnight, day] : days) {
        driver.clock.setNow(static_cast<double>(midnight + afterMidnight));
        // The record is sent again after each move of the clock, so the test does not rely on the
        // day changing between records.
        update(fmt::format("open_time: {}", noon));
        EXPECT_EQ(g_player.svropenday, day) << afterMidnight;
    }
}

TEST_F(Model, VipAllowancesFollowEachRecord) {
    // An experience of 299 is past 60 but short of 300, so the level is 1. At 300 the third row is
    // reached, and the limit itself counts.
    tables.replace("TAB_VipPrivilege", "Vip, VipExp", {"1: 0, 0", "2: 1, 60", "3: 2, 300"});
    // At level 1 only the first row applies and gives 2. At level 2 the second row adds its 3,
    // making 5. The third row's 9 is not added to the count; it is the row that g_getVipData
    // returns.
    tables.replace("TAB_Vip", "Type, param, VIPType, u_Configure",
                   {"1: 0, 0, 10041, {2}", "2: 6, 2, 10041, {3}", "3: 4, 2, 10041, {9}"});
    enter("vipexp: 299");
    EXPECT_EQ(g_getPlayerVipLevel(), 1);
    EXPECT_EQ(g_getVipCount(VipPrivilege::FreeArenaAttacks), 2);
    EXPECT_FALSE(g_getVipData(VipPrivilege::FreeArenaAttacks));
    update("vipexp: 300");
    EXPECT_EQ(g_getVipCount(VipPrivilege::FreeArenaAttacks), 5);
    EXPECT_EQ(g_getVipData(VipPrivilege::FreeArenaAttacks)->id, 3);
}

TEST_F(Model, LineupsThatAreNotSentAreTheDefaultAndOverlongOnesAreCut) {
    // The second list does not mention type 2, so that lineup goes back to its default: a list
    // replaces all lineups instead of merging. The tenth hero of type 6 is dropped.
    receive<lineup::MSG_LINEUP_LIST_RESP>("lineups { lineuptype: 2 formationid: 4 heroid: 1 }");
    receive<lineup::MSG_LINEUP_LIST_RESP>("lineups { lineuptype: 6 formationid: 3 heroid: [1,2,3,4,5,6,7,8,9,10] }");
    EXPECT_EQ(g_player.lineupOf(2), Lineup{.lineuptype = 2});
    EXPECT_EQ(g_player.lineupOf(6), (Lineup{.lineuptype = 6, .formationid = 3, .heroid = {1, 2, 3, 4, 5, 6, 7, 8, 9}}));
}

TEST_F(Model, OnlyARiseInPowerOutsideTheHeroScreenOpensThePopup) {
    std::vector<route::FightUpArgs> popups;
    // Each popup that opened, taken down again.
    const auto look = [&] {
        const Handle<UIBase> popup = findScreen(route::UIFightUp);
        if (!popup) return;
        // The arguments are copied before the popup is closed, so that nothing is read from a
        // screen that has gone.
        const auto shown = ScreenClass::find("UIFightUp")->copyArgs(*popup);
        popups.push_back(*static_cast<const route::FightUpArgs*>(shown.get()));
        g_closeDlgWithName(route::UIFightUp);
    };
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 1 configid: 11513 lv: 1 star: 5 }");
    update("fightpower: 900");
    enter("fightpower: 1100");
    update("fightpower: 1000");
    look();
    g_openDlgWithName(route::UIMyHero, {.allDatas = {1}, .heroId = 1}, Layer::_view);
    // The rise from 1000 to 1200 opens nothing under the hero screen but is still remembered,
    // which is why the one popup below starts from 1200 and not from 1000.
    update("fightpower: 1200");
    look();
    g_closeDlgWithName(route::UIMyHero);
    update("fightpower: 1300");
    look();
    update("fightpower: 1300");
    look();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].oldPower, 1200);
    EXPECT_EQ(popups[0].newPower, 1300);

    enter("fightpower: 1500");
    update("fightpower: 1500");
    look();
    EXPECT_EQ(popups.size(), 1u) << "entering again starts from the power it brings";

    initCacheFile();
    enter("fightpower: 100");
    update("fightpower: 150");
    look();
    ASSERT_EQ(popups.size(), 2u) << "the next login's cache is heard";
    EXPECT_EQ(popups[1].oldPower, 100);
    EXPECT_EQ(popups[1].newPower, 150);
}

struct ConnectedModel : Model {
    ConnectedModel() {
        NetWorkManager::connect(peer.address());
        peer.accept();
        pollUntil(NetWorkManager::isConnected);
    }
    /// The requests since the last call, without the beginning and end that all their names share.
    std::string sent() {
        // The space added at the end lets the last name match "_REQ " like the others, and the
        // line after next takes it off again. With no requests the text is that one space, so the
        // result is empty.
        const std::string names = fmt::to_string(fmt::join(driver.sent(), " ")) + " ";
        const std::string shortened = replaceAll(replaceAll(names, "MSGID_", ""), "_REQ ", " ");
        return shortened.substr(0, shortened.size() - 1);
    }

    ScriptedPeer peer;
};

const std::string kMissionsAndBoxes =
    "MISSION_GET_LIST MISSION_GET_LIST MISSION_GET_LIST MISSION_GET_LIST RANKING_BOX RANKING_BOX RANKING_BOX";
// Must stay below kMissionsAndBoxes, because strings at namespace scope in one file are built in
// the order of their definitions.
const std::string kMidnight =
    "MAIL_LOAD PLAYER_ONLINE_TIME PLAYER_PLAN RECHARGE_VIPGIFT FACTION_REDENVELOPE_LIST INFINITETRIAL_OPEN "
    "INSTANCE_GETINFO "
    "ACTIVITY_LIST ACTIVITY_GOLD " +
    kMissionsAndBoxes;

TEST_F(ConnectedModel, EnteringAsksForWhatTheLevelAndGuildAllow) {
    // A refusal without a player record asks for nothing. The same refusal with a record, at the
    // end of this test, counts as a full entry.
    receive<player::MSG_PLAYER_ENTER_SECEN_RESP>("returncode: 5");
    EXPECT_EQ(sent(), "");

    enter("lv: 6");
    const std::string beginner = sent();
    EXPECT_EQ(std::ranges::count(beginner, ' ') + 1, 40);
    EXPECT_THAT(beginner, StartsWith("MAIL_LOAD HERO_BAG LINEUP_LIST "));
    EXPECT_THAT(beginner, EndsWith("ITEM_BAG WARREPORT_COLLECTION_LIST " + kMissionsAndBoxes + " NFRIEND_LEASELIST"));

    const std::string champion =
        replaceAll(beginner, "ARENA_RANK_LIST", "ARENA_RANK_LIST ARENA_CHAMP_INIT ARENA_CHAMP_RANK");
    const std::pair<const char*, std::string> cases[] = {
        {"lv: 7", champion},
        {"lv: 79", champion},
        {"lv: 80",
         replaceAll(champion, "COLLECTION_LIST", "COLLECTION_LIST ZONE_ARENA_INIT ZONE_CHAMP_INIT ZONE_ARENA_TARGET")},
        {"factionid: 3 reset: 1", kMidnight + " FACTION_INFO FACTION_LINEUP PLAYER_TRICKINFO " + beginner},
    };
    for (const auto& [fields, requests] : cases) {
        enter(fields);
        EXPECT_EQ(sent(), requests) << fields;
    }
    // Guild 3 is already known from the last case, so only the reset's requests go out.
    update("factionid: 3 reset: 1");
    EXPECT_EQ(sent(), kMidnight);
    receive<player::MSG_PLAYER_ENTER_SECEN_RESP>("returncode: 5 " + playerWith("lv: 6"));
    EXPECT_EQ(sent(), beginner);
}

TEST_F(ConnectedModel, ARecordWithAnotherGuildJoinsOrLeaves) {
    enter();
    // Throws away the requests of the entry, so that the next call shows only those of the opened
    // screen.
    sent();
    g_openDlgWithName(route::UIGuildCreate);
    EXPECT_EQ(sent(), "FACTION_LIST");

    // The hall opens as the player comes in and asks for its own; then the model asks for the new guild's records.
    update("name: 'Ada' factionid: 3 authority: 2");
    driver.step();
    EXPECT_EQ(sent(),
              "PLAYER_BURYINGPOINT FACTION_INFO FACTION_REQUEST_LIST FACTION_MEMBER "
              "FACTION_LIST FACTION_INFO FACTION_LINEUP PLAYER_TRICKINFO FACTION_REDENVELOPE_LIST");
    EXPECT_THAT(driver.toasts(), ElementsAre(HasSubstr("Ada")));
    EXPECT_TRUE(isScreenOpen(route::UIGuildHall) && !isScreenOpen(route::UIGuildCreate));
    ASSERT_TRUE(GuildCache::joined());
    EXPECT_EQ(GuildCache::myGuild()->authority, GuildRole::ViceLeader);

    receive<faction::MSG_FACTION_MEMBER_RESP>("member { playerid: 7 authority: 2 }");
    // Neither a repeated record nor a refused one with the same guild counts as joining again, so
    // nothing is requested.
    update("factionid: 3");
    receive<player::MSG_PLAYER_UPDATE_RESP>("returncode: 5 " + playerWith("factionid: 3"));
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(GuildCache::getMemberPos(kMe), GuildRole::ViceLeader);

    // A record without factionid means no guild: the hall gives way to the create screen and the
    // member list is forgotten.
    update();
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate) && !isScreenOpen(route::UIGuildHall));
    EXPECT_FALSE(GuildCache::joined());
    EXPECT_EQ(GuildCache::getMemberPos(kMe), std::nullopt);
}

}  // namespace
}  // namespace tarn::test
