// The boss dungeon: its arithmetic as tables, and the dungeon, its result and its ranking over replies fed to the
// caches, with what they send.
#include "cache/GuildCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"
#include "guild/rules/GuildBoss.h"
#include "proto/chat.pb.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Checks the dungeon's arithmetic on tables of values, then its main screen, result and ranking
// through the Dungeon fixture. join() puts the guild and its current chapter in the caches, open()
// shows the dungeon and answers the request it makes, and a test goes on with taps, replies and
// unasked pushes. bossList() builds the record that both the dungeon and the result read. sent()
// forgets what it returns, so each check sees only the messages since the last one.
TEST(GuildBossRules, AChapterStandsAgainstTheCurrentBossAndShowsItsLifeInCeilingPercent) {
    struct Case {
        uint32_t chapter;
        int64_t curhp;
        int64_t maxhp;
        ChapterState state;
        int percent;
    };
    // The percent is rounded up and held to 100. One hit point of a million is 0.0001 %, shown as
    // 1; 1,000,001 of a million would round up to 101 and is cut to 100. INT64_MAX is odd, so half
    // of it, rounded down, is just under 50 % and rounds up to 50.
    const Case cases[] = {
        {2, 500, 1000, ChapterState::Cleared, 0},            // a cleared chapter whatever the reply holds
        {3, 1, 1'000'000, ChapterState::Current, 1},         // one hit point left is not yet dead
        {3, 0, 1'000'000, ChapterState::Current, 0},         // only a dead boss shows 0
        {3, 500'000, 1'000'000, ChapterState::Current, 50},  // an exact share is not rounded up
        {3, 1'000'001, 1'000'000, ChapterState::Current, 100},
        {3, 10, 0, ChapterState::Current, 100},  // no maximum known: untouched
        {4, 0, 1000, ChapterState::Locked, 100},
        // hit points near what 64 bits hold: a hundred times them would not fit
        {3, INT64_MAX, INT64_MAX, ChapterState::Current, 100},
        {3, INT64_MAX / 2, INT64_MAX, ChapterState::Current, 50},
        {3, 1, INT64_MAX, ChapterState::Current, 1},
    };
    for (const Case& entry : cases) {
        // The state is judged against chapter 3 and passed on, since the percent depends on it: a
        // cleared chapter is 0 and a locked one 100 before any hit points are looked at.
        const ChapterState state = chapterState(entry.chapter, 3);
        EXPECT_EQ(state, entry.state) << entry.chapter;
        EXPECT_EQ(bossLifePercent(state, entry.curhp, entry.maxhp), entry.percent)
            << entry.chapter << " " << entry.curhp << "/" << entry.maxhp;
    }
}

TEST(GuildBossRules, TheStripScrollsTheCurrentBossFirstOrItsLastFiveIntoView) {
    // The place is (current - 1) / (count - 5) in percent, held to 100. Of 150 chapters, the 146th
    // gives 145 / 145 = 100, and the 30th gives 29 / 145 = 20.
    EXPECT_FLOAT_EQ(chapterScrollPercent(1, 150), 0);
    EXPECT_FLOAT_EQ(chapterScrollPercent(146, 150), 100);
    EXPECT_FLOAT_EQ(chapterScrollPercent(148, 150), 100);  // N - 2 of N
    EXPECT_FLOAT_EQ(chapterScrollPercent(151, 150), 100);  // past the last chapter
    EXPECT_FLOAT_EQ(chapterScrollPercent(30, 150), 29 * 100.0f / 145);
    // With exactly five chapters the divisor count - 5 would be 0, so short strips have to be
    // answered before the division.
    EXPECT_FLOAT_EQ(chapterScrollPercent(3, 5), 0);  // five or fewer never scroll
    // The second number is hundredths of a percent for each step of the first: 3 * 200 = 600 is
    // 6%, and 1 * 250 is 2.5%. Decimals that are zero are dropped.
    EXPECT_EQ(bossBonusText(3, 200), "6%");
    EXPECT_EQ(bossBonusText(1, 250), "2.5%");
    EXPECT_EQ(bossBonusText(0, 200), "0%");
}

TEST(GuildBossRules, TheBestUnitMayBeTheBossesAndTheLastAwardOfAnItemCounts) {
    const auto notes = parsed<faction::LevelLog>(
        "note { id: 1 configid: 11202 hurt: 500 position: 2 } note { id: 2 configid: 36001 hurt: 900 position: 11 } "
        "note { id: 3 configid: 11407 hurt: 900 position: 3 }");
    const std::vector<battle::NoteItem> units(notes.note().begin(), notes.note().end());
    // Ends the test on an empty result, which the next line would dereference.
    ASSERT_TRUE(bestUnit(units));
    EXPECT_EQ(bestUnit(units)->configid(), 36001u);  // the first of equals, of the boss's side
    EXPECT_FALSE(bestUnit({}));

    const auto reply = parsed<faction::MSG_FACTION_LEVEL_RESP>(
        "award { configid: 8001 count: 10 } award { configid: 8001 count: 30 } award { configid: 1001 count: 2 }");
    const std::vector<item::Award> awards(reply.award().begin(), reply.award().end());
    // A later entry replaces an earlier one for the same item: 30, not 10 and not the sum of 40.
    // An item without an entry counts as 0.
    EXPECT_EQ(awardOf(awards, 8001), 30);
    EXPECT_EQ(awardOf(awards, 8007), 0);

    const auto level = parsed<faction::Level>(
        "loglist { playerid: 1 hurtsum: 5 } loglist { playerid: 2 hurtsum: 9 } loglist { playerid: 3 hurtsum: 5 }");
    std::vector<uint32_t> order;
    for (const faction::LevelLog& record : byDamage(level)) order.push_back(record.playerid());
    // Highest damage first, and equals keep the order of the reply: players 1 and 3 both have 5,
    // and 1 came first.
    EXPECT_THAT(order, testing::ElementsAre(2u, 1u, 3u));
}

struct Dungeon : Screens {
    // Chapters 1 and 2 lie before it and 4 and up after it, so a single fixture offers cleared,
    // current and locked chapters.
    static constexpr int kCurrent = 3;

    // authority decides who may send the rally call. Whatever joining sends is dropped at the end.
    void join(uint32_t authority) {
        update(fmt::format("factionid: 101 authority: {} diamond: 500 name: '白桦'", authority));
        push<faction::MSG_FACTION_LIST_RESP>(fmt::format("levelid: {}", kCurrent));
        sent();
    }
    /// The current boss's record, with the player's own entry when asked.
    static std::string bossList(int count, int buycount, bool mine, std::string_view more = "") {
        // The entries stand out of order on purpose of the ranking checks, 300 before 900, so a
        // list left unsorted shows. One hit point of a million keeps the boss barely alive. Braces
        // of the message are doubled because fmt reads single ones as its own.
        return fmt::format(
            "level {{ levelid: {} loglist {{ playerid: 21 name: '甲' hurtsum: 300 }} "
            "loglist {{ playerid: 22 name: '乙' hurtsum: 900 }} {} }} count: {} buycount: {} maxhp: 1000000 curhp: 1 "
            "{}",
            kCurrent, mine ? fmt::format("loglist {{ playerid: {} name: '白桦' hurtsum: 500 }}", kMe) : "", count,
            buycount, more);
    }
    // By default the member has two attempts, three purchases and a fight on record. Needs join()
    // first, as the chapter asked for comes from the cache.
    void open(int count = 2, int buycount = 3, bool mine = true) {
        g_openDlgWithName(route::UIGuildCopies, {}, Layer::_view);
        driver.step();
        EXPECT_EQ(sent(), fmt::format("FACTION_LEVEL_LIST levelid={}", kCurrent));
        reply<faction::MSG_FACTION_LEVEL_LIST_RESP>(bossList(count, buycount, mine));
        driver.wait(0.5);  // the strip's cells pop in
    }
    // Cells are numbered by chapter, from 1.
    std::string cell(int chapter) { return fmt::format("UIGuildCopies/ListView_monster/Cell_{}", chapter); }
    /// The name of the boss of a chapter: its hero's.
    static std::string bossName(int chapter) {
        // Looked up from chapter to hero to name, so the checks follow the sample tables and not a
        // copied name.
        return std::string(g_tab<TAB_Hero>(g_tab<TAB_GuildLevel>(chapter)->u_HeroId.id)->s_Name);
    }
};

// The sample chapters name and badge their boss by the chapter's hero, and draw it as a creature of the bestiary grown
// to a boss: no chapter fields a hero's own figure.
TEST(GuildBossRules, EachChaptersBossIsNamedByItsHeroAndDrawnAsABestiaryBoss) {
    // A plain TEST has no Screens fixture, so it puts the sample tables in place itself.
    TestTables tables;
    for (const auto& row : g_tabSrc<TAB_GuildLevel>()) {
        const auto hero = g_tab<TAB_Hero>(row.u_HeroId.id);
        const auto boss = g_tab<TAB_Monster>(row.u_Monster.nth(1).id);
        // Stops before a missing row is dereferenced below.
        ASSERT_TRUE(hero && boss) << row.s_Name;
        // Hero and monster are separate rows, so the name and the job on the stage could drift
        // from those the dungeon shows.
        EXPECT_EQ(boss->s_Name, hero->s_Name) << row.s_Name;
        EXPECT_EQ(boss->HeroType, hero->HeroType) << row.s_Name;
        // Gathers the figures of the hero's star models; the boss's figure must be none of them.
        std::vector<int> shapes;
        for (const RowRef<TAB_StarModel>& model : LocalData::starModel(hero->id)) shapes.push_back(model->RoleShapesID);
        EXPECT_THAT(shapes, testing::Not(testing::Contains(boss->RoleShapesID))) << row.s_Name;
    }
}

// The chapter's hero names the boss and gives its job badge, whatever monster stands on the stage.
TEST_F(Dungeon, TheBossIsNamedAndBadgedByTheChaptersHero) {
    // Hero 42502 and monster 36003 are paired because they differ, so a screen that read the
    // monster would show another name.
    const std::string chapter = "{42502,1}, 1, {{36003,2}}, 4000, {18418,18301,18301}, {}";
    // Done before the screen opens, which draws from these rows. Chapters 1 to 3 are all given,
    // since the current one is 3.
    tables.replace("TAB_GuildLevel", "s_Name, u_HeroId, Formationid, u_Monster, FightGround, u_Drop, u_RewardDrop",
                   {"1: '一', " + chapter, "2: '二', " + chapter, "3: '三', " + chapter});
    join(1);
    open();
    EXPECT_EQ(driver.text("UIGuildCopies/Text_boss_name"), g_tab<TAB_Hero>(42502)->s_Name);
    // Guards the check above it: with equal names it would pass whichever row was read.
    EXPECT_NE(g_tab<TAB_Monster>(36003)->s_Name, g_tab<TAB_Hero>(42502)->s_Name);
    // The badge's number is 27 plus the hero's type, so type 1 would be common_28.png.
    EXPECT_THAT(std::string(driver.find("UIGuildCopies/Image_type").as<Image>()->pictureName()),
                testing::HasSubstr(fmt::format("common_{}.png", 27 + g_tab<TAB_Hero>(42502)->HeroType)));
}

TEST_F(Dungeon, TheCurrentBossShowsItsLifeAndBestAndTheStripItsClearedAndLockedChapters) {
    join(1);
    open();
    // One hit point of a million, rounded up, and so no kill banner either.
    EXPECT_EQ(driver.text("UIGuildCopies/Text_69"), "1%");
    EXPECT_FALSE(driver.find("UIGuildCopies/Image_kill_over").as<Widget>()->isVisible());
    // Second in the reply but first by damage, 900 against the member's 500.
    EXPECT_EQ(driver.text("UIGuildCopies/ListView_hurt_rank/Cell_1/Text_player_name"), "乙");
    EXPECT_EQ(driver.text("UIGuildCopies/ListView_hurt_rank/Cell_2/Text_player_name"), "白桦");
    EXPECT_EQ(driver.text("UIGuildCopies/Text_buy_num"), "2");
    EXPECT_TRUE(driver.find(cell(2) + "/Image_over").as<Widget>()->isVisible());
    EXPECT_TRUE(driver.find(cell(4) + "/Image_lock").as<Widget>()->isVisible());
    EXPECT_FALSE(driver.find(cell(3) + "/Image_lock").as<Widget>()->isVisible());
    EXPECT_EQ(driver.text("UIGuildCopies/Text_boss_name"), bossName(kCurrent));

    // A locked chapter is refused and nothing changes; a cleared one is asked for and shows dead.
    driver.tap(cell(5));
    expectToast(1031);
    EXPECT_EQ(sent(), "");
    // The strip may stand scrolled to the current boss, and the tap needs the first cell in view.
    driver.find("UIGuildCopies/ListView_monster").as<ListView>()->scrollToStart();
    driver.step();
    driver.tap(cell(1));
    EXPECT_EQ(sent(), "FACTION_LEVEL_LIST levelid=1");
    reply<faction::MSG_FACTION_LEVEL_LIST_RESP>("level { levelid: 1 } count: 2 buycount: 3 maxhp: 1000000 curhp: 1");
    // The reply still says one hit point, but a cleared chapter is dead whatever it holds.
    EXPECT_EQ(driver.text("UIGuildCopies/Text_69"), "0%");
    EXPECT_TRUE(driver.find("UIGuildCopies/Image_kill_over").as<Widget>()->isVisible());
    EXPECT_TRUE(grey("UIGuildCopies/Button_challenge"));
    EXPECT_TRUE(grey("UIGuildCopies/Button_raiding"));
    EXPECT_TRUE(driver.find("UIGuildCopies/Text_no").as<Widget>()->isVisible());
    EXPECT_EQ(driver.text("UIGuildCopies/Text_boss_name"), bossName(1));
}

TEST_F(Dungeon, ASweepNeedsAnEarlierFightAndAPurchaseRereadsWhatIsLeftOnConfirming) {
    join(1);
    // No attempts, one purchase and no fight on record. The missing fight is what greys the sweep:
    // it lights up below with the attempts still at 0.
    open(/*count=*/0, /*buycount=*/1, /*mine=*/false);
    EXPECT_TRUE(grey("UIGuildCopies/Button_raiding"));

    driver.tap("UIGuildCopies/Button_add_num");
    ASSERT_TRUE(isScreenOpen(route::UISureAgain));
    // The last purchase was used elsewhere before the player confirms.
    push<faction::MSG_FACTION_BUY_LEVEL_RESP>("count: 1 buycount: 0");
    // The sweep's reply uses up the attempt just bought, so neither an attempt nor a purchase is
    // left when the player confirms.
    push<faction::MSG_FACTION_LEVELAUTO_RESP>();
    driver.tap("UISureAgain/Button_Sure");
    // Confirming reads the cache again and does not go by what the dialog was opened with, so it
    // is refused and nothing is sent.
    expectToast(526);
    EXPECT_EQ(sent(), "");

    // Now the member has an entry, with no attempts and one purchase, so the sweep has to buy
    // before it can run.
    reply<faction::MSG_FACTION_LEVEL_LIST_RESP>(bossList(0, 1, true));
    EXPECT_FALSE(grey("UIGuildCopies/Button_raiding"));
    driver.tap("UIGuildCopies/Button_raiding");
    driver.tap("UISureAgain/Button_Sure");
    // The purchase and, right behind it, the sweep.
    EXPECT_EQ(sent(), "FACTION_BUY_LEVEL count=1, FACTION_LEVELAUTO");
    // The purchase's reply raises the attempts from 0 to 1, and the sweep's takes that one away
    // again.
    reply<faction::MSG_FACTION_BUY_LEVEL_RESP>("count: 1 buycount: 0");
    EXPECT_EQ(driver.text("UIGuildCopies/Text_buy_num"), "1");
    reply<faction::MSG_FACTION_LEVELAUTO_RESP>("award { configid: 8007 count: 30 }");
    expectToast(1180);
    EXPECT_EQ(driver.text("UIGuildCopies/Text_buy_num"), "0");
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

TEST_F(Dungeon, AKillPushMovesTheStripAndTheSelectionToTheNextBoss) {
    join(1);
    open();
    // The new boss comes with full life, and nothing was tapped: the push alone moves the screen
    // on.
    push<faction::MSG_FACTION_LEVEL_UPDATE_RESP>(fmt::format(
        "levelid: {} maxhp: 8000000 curhp: 8000000 curlevel {{ levelid: {} }}", kCurrent + 1, kCurrent + 1));
    // The record held is the dead boss's, so the screen asks for the next one by itself.
    EXPECT_EQ(sent(), fmt::format("FACTION_LEVEL_LIST levelid={}", kCurrent + 1));
    EXPECT_TRUE(driver.find(cell(kCurrent) + "/Image_over").as<Widget>()->isVisible());
    EXPECT_FALSE(driver.find(cell(kCurrent + 1) + "/Image_lock").as<Widget>()->isVisible());
    EXPECT_TRUE(driver.find(cell(kCurrent + 1) + "/Image_select").as<Widget>()->isVisible());
    // joined() is asked first, so the guild is only dereferenced when there is one.
    EXPECT_TRUE(GuildCache::joined() && GuildCache::myGuild()->killed);
}

TEST_F(Dungeon, TheRallyCallTellsItWasSentOnlyOnceTheServerTookItWithTheNameAsLiteralText) {
    join(1);
    open();
    // A member of authority 1 is turned away before any dialog opens.
    driver.tap("UIGuildCopies/Button_gather");
    expectToast(493);
    EXPECT_FALSE(isScreenOpen(route::UISureAgain));

    // A rank that may call, and a name that holds a colour code of the game's rich text.
    update("factionid: 101 authority: 3 name: '#C(#ff0000)红'");
    driver.tap("UIGuildCopies/Button_gather");
    driver.tap("UISureAgain/Button_Sure");
    // Kept in a variable because two checks read it and sent() would be empty the second time.
    const std::string said = sent();
    EXPECT_THAT(said, testing::HasSubstr("CHAT_CHANNEL channel=CHANNEL_FACTION"));
    // Sent as it stands, the code would colour the message and the name would not be read as
    // written.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("#C(#ff0000)红")));
    reply<chat::MSG_CHAT_CHANNEL_RESP>("returncode: 1");
    // Looked at while the tip would still stand: a toast is gone within two seconds.
    driver.wait(0.3);
    // Return code 1 is a refusal, so the tip of success must not appear.
    EXPECT_FALSE(toasted(623));
    driver.tap("UIGuildCopies/Button_gather");
    driver.tap("UISureAgain/Button_Sure");
    sent();
    // A reply without a return code is an acceptance, and only now does the tip come.
    reply<chat::MSG_CHAT_CHANNEL_RESP>();
    expectToast(623);
}

TEST_F(Dungeon, TheResultDrawsTheMembersDamageAndTellsOfAKillAsItClosesByItself) {
    join(1);
    const auto fought = parsed<faction::MSG_FACTION_LEVEL_RESP>("award { configid: 8001 count: 900 }");
    // The goods are passed in with the route, while the damage is not: the result asks for the
    // boss's record to find the member's own entry.
    g_openDlgWithName(route::UIGuildCopiesEnd,
                      {.award = {fought.award().begin(), fought.award().end()}, .leveleid = kCurrent});
    driver.step();
    EXPECT_EQ(sent(), fmt::format("FACTION_LEVEL_LIST levelid={}", kCurrent));
    reply<faction::MSG_FACTION_LEVEL_LIST_RESP>(bossList(1, 3, true));
    // The member's own 500, not the 900 of the leader. The gold is the award's count, and
    // devotion, which has no award here, reads 0.
    EXPECT_EQ(driver.text("UIGuildCopiesEnd/Text_hurt_num"), "500");
    EXPECT_EQ(driver.text("UIGuildCopiesEnd/Text_gold_num"), "900");
    EXPECT_EQ(driver.text("UIGuildCopiesEnd/Text_devotion_num"), "0");
    // A record without the member's entry draws nothing.
    reply<faction::MSG_FACTION_LEVEL_LIST_RESP>(bossList(1, 3, false));
    // The 500 drawn from the earlier reply stays and is not overwritten with a 0.
    EXPECT_EQ(driver.text("UIGuildCopiesEnd/Text_hurt_num"), "500");

    // Arrives while the result is still open; the toast is due only once the screen has closed.
    push<faction::MSG_FACTION_LEVEL_UPDATE_RESP>(fmt::format("levelid: {}", kCurrent + 1));
    // Waits by the tunable itself, with half a second to spare, so a changed duration does not
    // break the test.
    driver.wait(tunable(Tunable::ResultScreenSeconds) + 0.5);
    EXPECT_FALSE(isScreenOpen(route::UIGuildCopiesEnd));
    expectToast(1179);
}

TEST_F(Dungeon, AMemberAbsentFromTheRankingHasNoPlaceAndNoDamage) {
    join(1);
    const auto level = parsed<faction::Level>("loglist { playerid: 22 name: '乙' hurtsum: 900 }");
    g_openDlgWithName(route::UIGuildCopiesRank, {.loglist = byDamage(level)});
    driver.wait(0.5);
    // In place of a number stands the text for those without a place, and the score is a visible
    // 0, not a blank.
    EXPECT_EQ(driver.text("UIGuildCopiesRank/Panel_my/Text_rank"), g_getStrById(TextId{624}));
    EXPECT_TRUE(driver.isShown("UIGuildCopiesRank/Panel_my/Text_score"));
    EXPECT_EQ(driver.text("UIGuildCopiesRank/Panel_my/Text_score"), "0");
}

TEST_F(Dungeon, TheRankingPraisesOnlyOthersOfTheFirstThreeAndOnlyOnce) {
    join(1);
    // By damage the places are 22, the member, 21 and 23, so row 2 is the member's own and row 4
    // is the first without a praise button.
    const auto level = parsed<faction::Level>(fmt::format(
        "loglist {{ playerid: 22 name: '乙' hurtsum: 900 praise: 4 }} loglist {{ playerid: {} name: '白桦' hurtsum: "
        "500 "
        "}} "
        "loglist {{ playerid: 21 name: '甲' hurtsum: 300 }} loglist {{ playerid: 23 name: '丙' hurtsum: 100 }}",
        kMe));
    g_openDlgWithName(route::UIGuildCopiesRank, {.loglist = byDamage(level)});
    driver.wait(0.5);
    const auto row = [](int place) { return fmt::format("UIGuildCopiesRank/ListView_guild_rank/Cell_{}", place); };
    EXPECT_FALSE(driver.find(row(4) + "/Button_click").as<Widget>()->isVisible());
    EXPECT_EQ(driver.text("UIGuildCopiesRank/Panel_my/Text_rank"), "");  // a medal for the second place

    // Praising oneself is refused with a toast and no message.
    driver.tap(row(2) + "/Button_click");
    expectToast(1185);
    EXPECT_EQ(sent(), "");
    // Both taps come before the reply, so the first has to block the second without the server's
    // answer.
    driver.tap(row(1) + "/Button_click");
    driver.tap(row(1) + "/Button_click");  // asked once
    EXPECT_EQ(sent(), "FACTION_LEVELPRAISE ptype=70001 roleid=22");
    reply<faction::MSG_FACTION_LEVELPRAISE_RESP>("ptype: 70001 roleid: 22 award { configid: 8001 count: 2000 }");
    driver.wait(0.3);
    // The reply carries no count: the 4 from the record goes up by one.
    EXPECT_EQ(driver.text(row(1) + "/Button_click/Text_click"), "5");
    driver.tap(row(1) + "/Button_click");
    // Once praised, a row answers with a toast instead of another request.
    expectToast(1173);
    EXPECT_EQ(sent(), "");
}

}  // namespace
}  // namespace tarn::test
