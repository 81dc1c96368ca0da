// The martial arena played against the local server: a weekend's challenge watched to its result, then Monday's
// closed arena.
#include "arena/model/ZoneCache.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/framework.h"
#include "screens/routes/ladder.h"
#include "screens/routes/widgets.h"
#include "tests/arena/Heard.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

constexpr int64_t kDay = 86400;

// The clock is moved before the login, so the session begins on the weekend and the ladder is open
// from its first message. Three days less an hour and a half is 253,800 seconds: Wednesday 12:00
// becomes Saturday 12:00 and then 10:30.
ClientStart saturdayStart{"a veteran logged in on a Saturday morning", {.profile = "veteran"}, [](Driver& driver) {
                              // The usual Wednesday noon in UTC+8, moved on to Saturday 10:30.
                              driver.clock.setNow(driver.clock.now() + 3 * kDay - 1.5 * 3600);
                              driver.login();
                          }};

struct MartialOnServer : testing::Test {
    // Gives the logged-in client a second to finish its first exchanges and then discards what it
    // sent, so that each test hears its own messages alone.
    MartialOnServer() {
        driver.wait(1);
        takeSent(driver);
    }

    void openHub() {
        g_openDlgWithName(route::UIMartialArts, {}, Layer::_view);
        // Waits for the level text of the last of the five panels, which is there on closed days
        // too, so this works both on the weekend and on Monday.
        driver.until("UIMartialArts/Panel_hero_5/Text_hero_lv");
    }
    std::string sent() { return takeSent(driver); }

    // The reference below is bound to what this member holds, so the client has to be declared
    // first. It also has to live as long as the fixture, or the driver would dangle.
    StartedClient client = saturdayStart.begin();
    Driver& driver = *client;
};

// From Saturday 10:30 to Monday 00:00 is 37:30:00. The seconds used by logging in bring it just
// under that, so the test matches the hours and minutes and leaves the seconds open.
TEST_F(MartialOnServer, AWeekendChallengeEndsOnItsResultAndMondayClosesTheArena) {
    openHub();
    // Logging in took a few seconds of the morning.
    EXPECT_TRUE(driver.text("UIMartialArts/Text_finish_rich").starts_with("距离本周结束：37:29:"));
    EXPECT_EQ(driver.text("UIMartialArts/Text_challenge_num"), "剩余挑战次数：5");
    // Read before the fight, because the battle's reply overwrites the current rank and keeps this
    // one as the last rank.
    const uint32_t before = ZoneCache::current().myRank;
    const auto& offered = ZoneCache::current().ZoneChallengePlayer;
    ASSERT_EQ(offered.size(), 5u);
    // A copy, since the list is a live part of the cache and new opponents are asked for after the
    // battle; a reference into it could then name someone else or nobody.
    const PlayerBrief first = offered.front();

    driver.tap("UIMartialArts/Panel_hero_1/Panel_hero_hold");
    // The field is called playerid, but the value sent is the opponent's actor id.
    EXPECT_EQ(sent(), fmt::format("ZONE_ARENA_LOOK playerid={}", *first.actorid));
    driver.until("UIMartialArtsChallenge/ListView_hero/1");
    EXPECT_EQ(driver.text("UIMartialArtsChallenge/Text_my_name"), first.name);
    driver.tap("UIMartialArtsChallenge/Button_switching");
    EXPECT_EQ(sent(), fmt::format("ZONE_ARENA_BATTLE rank={}", first.rank));
    driver.untilGone("UIMartialArtsChallenge");
    // The longer limit leaves room for the whole battle to play before its result opens.
    driver.until("UIMartialArtsWin/Panel_player/Text_player_rank", 300);
    // Nothing but a request for new opponents follows the battle, since the places have changed
    // and the old offers no longer fit.
    EXPECT_EQ(sent(), "ZONE_ARENA_TARGET");
    // A veteran climbs into the place he took; the server says so, and the result and the hub agree.
    const ZoneCache& ladder = ZoneCache::current();
    EXPECT_EQ(ladder.lastRank, before);
    EXPECT_EQ(driver.text("UIMartialArtsWin/Panel_player/Text_player_rank"), fmt::format("第{}名", ladder.myRank));
    driver.tap("UIMartialArtsWin/Button_sure");
    driver.untilGone("UIMartialArtsWin");
    EXPECT_EQ(driver.text("UIMartialArts/Text_challenge_num"), "剩余挑战次数：4");
    EXPECT_EQ(driver.text("UIMartialArts/Text_rankdes_num"), std::to_string(ladder.myRank));
    driver.tap("UIMartialArts/Button_back");

    // Monday, a second past midnight.
    driver.clock.setNow(driver.clock.now() + 37.5 * 3600 + 1);
    driver.wait(1);
    // Cleared before the hub opens, so the empty result at the end covers the opening as well as
    // the two taps: a closed arena does not even ask for opponents.
    sent();
    openHub();
    EXPECT_TRUE(driver.isShown("UIMartialArts/Panel_hero_1/Panel_no_open"));
    driver.tap("UIMartialArts/Button_refresh");
    driver.tap("UIMartialArts/Panel_hero_1/Panel_hero_hold");
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsChallenge));
    EXPECT_EQ(sent(), "");
}

// Walks from the town to the list of modes, into the second one, back to the list and into the
// first. The list has to stay open beneath the second mode, because the first is tapped straight
// after that mode is closed.
TEST_F(MartialOnServer, TheCitysBuildingLeadsToBothCrossServerModes) {
    driver.drag("UICity/Panel_scenery", {450, 0});  // the building stands on the left of the town
    driver.wait(1);
    driver.tap("UICity/Button_violent");
    driver.until("UISeverFightMain/ListView_fightmain/2");
    EXPECT_FALSE(driver.isShown("UISeverFightMain/ListView_fightmain/1/Image_noopen"));
    driver.tap("UISeverFightMain/ListView_fightmain/2/Image_fightmain");
    driver.until("UIArenaMain/Image_week_title");
    // Other messages may follow the first one, so just the beginning is compared.
    EXPECT_TRUE(sent().starts_with("ZONE_CHAMP_INIT"));
    driver.tap("UIArenaMain/Button_close");
    driver.tap("UISeverFightMain/ListView_fightmain/1/Image_fightmain");
    driver.until("UIMartialArts/Panel_hero_1/Panel_show");
}

// The dialog starts at one attempt and one tap makes it 2: the attempts go from 5 to 7, the
// purchases left from 10 to 8, and the price is 2 * 20 = 40. The server's own count of item 8002
// is compared, so the payment is checked where it is really taken.
TEST_F(MartialOnServer, BoughtAttemptsArePaidAndAutomaticBattlesSpendThem) {
    openHub();
    const int64_t diamonds = std::stoll(driver.server().command("count 8002"));
    driver.tap("UIMartialArts/Button_coins_add");
    driver.tap("UIMartialArtsSure/Button_add");
    driver.tap("UIMartialArtsSure/Button_sure");
    EXPECT_EQ(sent(), "ZONE_ARENA_BUY num=2");
    driver.untilGone("UIMartialArtsSure");
    EXPECT_EQ(driver.text("UIMartialArts/Text_challenge_num"), "剩余挑战次数：7");
    EXPECT_EQ(driver.text("UIMartialArts/Text_residuals"), "剩余购买次数：8");
    EXPECT_EQ(std::stoll(driver.server().command("count 8002")), diamonds - 40);

    driver.tap("UIMartialArts/Button_challenge");
    // Six is more than the 5 attempts of the start, so it is accepted as typed only if the limit
    // already includes the 2 that were bought. Spending 6 of 7 leaves 1.
    driver.type("UIMartialArtsBuy/TextField_number", "6");
    driver.tap("UIMartialArtsBuy/Button_Sure");
    EXPECT_EQ(sent(), "ZONE_ARENA_AUTO num=6");
    driver.until("UIReward");
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsBuy));
    EXPECT_EQ(driver.text("UIMartialArts/Text_challenge_num"), "剩余挑战次数：1");
}

TEST_F(MartialOnServer, AFoughtChallengeIsReportedAndReplayedBesideTheStrongestsBattles) {
    openHub();
    // The last opponent offered stands on the fifth panel, which is tapped next. He is copied
    // because the list may be replaced after the battle.
    const PlayerBrief fought = ZoneCache::current().ZoneChallengePlayer.back();
    driver.tap("UIMartialArts/Panel_hero_5/Button_fight");
    driver.until("UIMartialArtsWin/Panel_player/Text_player_rank", 300);
    driver.tap("UIMartialArtsWin/Button_sure");
    driver.untilGone("UIMartialArtsWin");
    sent();

    driver.tap("UIMartialArts/Button_log");
    EXPECT_EQ(sent(), "ZONE_ARENA_LOG");
    driver.until("UIMartialArtsReport/ListView_myreport/Cell_1/Button_video");
    const std::string cell = "UIMartialArtsReport/ListView_myreport/Cell_1/";
    EXPECT_EQ(driver.text(cell + "Text_name_my"), fought.name);
    // The battle may go either way here, so both wordings are accepted; the outcome is printed if
    // it is neither.
    const std::string result = driver.text(cell + "Text_myrank");
    EXPECT_TRUE(result == "挑战成功" || result == "挑战失败") << result;
    // The first entry of the log belongs to the first cell. The reference stays valid only while
    // the log is not replaced, and no new log is asked for before its last use below.
    const LadderReport& report = ZoneCache::current().myLogData.front();
    driver.tap(cell + "Button_video");
    EXPECT_EQ(sent(), fmt::format("ZONE_BATTLE_PLAY_BACK battleid={}", report.battleid));
    driver.until("UIFight");
    // The replay covers the report, so it is closed before the cell is tapped again.
    g_closeDlgWithName(route::UIFight);

    // Shared to the world: the share record names the report's defender as its attacker.
    driver.tap(cell + "Button_share");
    driver.until("UIVideoShareTips/Button_world");
    driver.tap("UIVideoShareTips/Button_world");
    const std::string shared = sent();
    EXPECT_THAT(shared, testing::HasSubstr("CHAT_CHANNEL channel=CHANNEL_WORLD"));
    // The sent text prints its parameter with the inner quotes escaped, so the pattern has to
    // contain the backslashes too: the text looked for begins [\"battleid\"]=.
    EXPECT_THAT(shared, testing::HasSubstr(fmt::format("[\\\"battleid\\\"]={}", report.battleid)));
    EXPECT_THAT(shared, testing::HasSubstr(fmt::format("[\\\"atk_name\\\"]=\\\"{}\\\"", report.def.name)));
    driver.untilGone("UIVideoShareTips");

    // The other tab has a list of its own, asked for separately when it is first shown.
    driver.tap("UIMartialArtsReport/Button_hero");
    EXPECT_EQ(sent(), "ZONE_ARENA_STRONG_LOG");
    driver.until("UIMartialArtsReport/ListView_other/Cell_1/Button_look");
    EXPECT_FALSE(driver.isShown("UIMartialArtsReport/Image_no_list"));
}

TEST_F(MartialOnServer, TheShopSellsForCoinsRefusesWhatIsShortOrSoldOutAndCountsWhatIsBought) {
    // Taking whatever the profile holds before granting 2000 makes the balance exact, so that 2500
    // is out of reach and the sums below come out the same whatever the profile started with.
    driver.server().command("take 8036 " + driver.server().command("count 8036"));
    driver.server().command("grant 8036 2000");
    driver.wait(0.5);
    openHub();
    driver.tap("UIMartialArts/Button_shop");
    driver.until("UIMartialArtsShop/ListView_rank/Cell_8/Text_price");
    // The first goods costs 2,500 coins: its sources open instead of the dialog.
    EXPECT_EQ(driver.text("UIMartialArtsShop/ListView_rank/Cell_1/Text_price"), "2500");
    driver.tap("UIMartialArtsShop/ListView_rank/Cell_1/Panel_buy");
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
    g_closeDlgWithName(route::UIGetAway);
    driver.untilGone("UIGetAway");

    // The second, 500 coins and five a day: bought twice, then four at once sell it out.
    driver.tap("UIMartialArtsShop/ListView_rank/Cell_2/Panel_buy");
    driver.until("UIShopBuy/Button_buy");
    driver.tap("UIShopBuy/Button_buy");
    driver.wait(0.5);
    // Buying one for 500 takes the balance from 2000 to 1500, which is then read both from the
    // server and from the hub beneath the shop.
    EXPECT_THAT(sent(), testing::HasSubstr("SHOP_BUY_GOODS configid=14 position=2 count=1"));
    driver.until("UIReward");
    g_closeDlgWithName(route::UIReward);
    driver.wait(0.5);
    EXPECT_EQ(driver.server().command("count 8036"), "1500");
    EXPECT_EQ(driver.text("UIMartialArts/Text_coinitem_num"), "1500");
    // Four more cost 2000, which the 1500 left would not cover.
    driver.server().command("grant 8036 2000");
    driver.wait(0.5);
    driver.tap("UIMartialArtsShop/ListView_rank/Cell_2/Panel_buy");
    driver.until("UIShopBuy/Button_buy");
    // The dialog starts at 1, so three taps make 4. With the one bought before, that is the day's
    // five, and the goods must show as sold out.
    for (int more = 0; more < 3; ++more) driver.tap("UIShopBuy/Button_add");
    driver.tap("UIShopBuy/Button_buy");
    driver.wait(0.5);
    EXPECT_THAT(sent(), testing::HasSubstr("SHOP_BUY_GOODS configid=14 position=2 count=4"));
    driver.until("UIReward");
    g_closeDlgWithName(route::UIReward);
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown("UIMartialArtsShop/ListView_rank/Cell_2/Image_sold_out"));
    driver.tap("UIMartialArtsShop/ListView_rank/Cell_2/Panel_buy");
    driver.wait(0.3);
    EXPECT_FALSE(isScreenOpen(route::UIShopBuy));
    // A tap on sold-out goods is answered by the client alone: one toast, no dialog and no
    // message.
    EXPECT_EQ(std::ranges::count(driver.toasts(), "该商品已售罄"), 1);
    EXPECT_EQ(sent(), "");
}

}  // namespace
}  // namespace tarn::test
