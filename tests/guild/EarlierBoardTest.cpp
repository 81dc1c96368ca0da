// The earlier boss board: its claim flags, progress and damage as tables, and the board, the attempts popup, the
// reward preview and the result screens over replies fed to the caches, with what they send.
#include "battle/Battle.h"
#include "data/rules/Guild.h"
#include "data/tables/GuildBattleTables.h"
#include "engine/widgets/Label.h"
#include "guild/boss/GuildBossMode.h"
#include "guild/rules/GuildBoss.h"
#include "net/Inbound.h"
#include "proto/battle.pb.h"
#include "proto/faction.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Calls the board's rules directly on tables of values, then drives its screens by name, tap and
// fed reply through the Board fixture. A screen test puts a guild and its current boss in the
// caches with join() before it opens anything, because the board asks for the boss it finds there.
// sent() hands over the messages since its last call and forgets them, so each check covers just
// the steps before it, and a bare call clears the record.
TEST(EarlierBoardRules, ChestsAreBitsOfTheClaimWordAndTheBossesProgressFollowsTheCurrentOne) {
    TestTables tables;
    // Bits are counted from 1 as (boss - 1) * 3 + chest. Chest 3 of boss 2 is bit 6, and chest 2
    // of boss 11 is (11 - 1) * 3 + 2 = 32, the last one a 32-bit word holds. Boss 0 would land
    // below bit 1, so it reads as unclaimed even with every bit set.
    struct Flag {
        uint32_t flags;
        int boss;
        int chest;
        bool claimed;
    };
    const Flag flags[] = {
        {1u << 5, 2, 3, true},                                                      // bit 6
        {1u << 5, 2, 2, false},      {1u, 1, 1, true}, {0xFFFFFFFFu, 11, 2, true},  // bit 32
        {0xFFFFFFFFu, 11, 3, false},                                                // bit 33 is past the word
        {0xFFFFFFFFu, 0, 1, false},
    };
    for (const Flag& entry : flags) {
        EXPECT_EQ(earlierChestClaimed(entry.flags, entry.boss, entry.chest), entry.claimed)
            << entry.boss << " " << entry.chest;
    }
    // Progress is the life lost in ten-thousandths. A boss before the current one counts as
    // finished whatever hit points are passed, here a full 1000 of 1000.
    EXPECT_EQ(earlierBossProgress(2, 3, 1000, 1000), 10000);
    EXPECT_EQ(earlierBossProgress(3, 3, 1000, 250), 7500);
    // More life than the maximum would give a negative loss; it is held at 0.
    EXPECT_EQ(earlierBossProgress(3, 3, 1000, 2000), 0);
    EXPECT_EQ(earlierBossProgress(3, 3, 0, 0), 0);  // no maximum known yet
    // A boss after the current one stays at 0 even with no hit points, since those numbers belong
    // to the current boss.
    EXPECT_EQ(earlierBossProgress(4, 3, 1000, 0), 0);
    EXPECT_EQ(earlierBossProgress(3, 3, INT64_MAX, INT64_MAX / 2), 5000);  // no overflow on a huge boss

    const auto fought = parsed<battle::BattleData>(
        "atk { warrior { id: 1 } warrior { id: 2 } } def { warrior { id: 11 } } "
        "notes { id: 1 configid: 1 hurt: 300 } notes { id: 2 configid: 2 hurt: 200 } "
        "notes { id: 11 configid: 3 hurt: 900 } notes { id: 40 configid: 4 hurt: 70 }");
    // Only notes whose id is a warrior's under atk count: 300 + 200. The 900 is the defender's,
    // and unit 40 stands on neither side, so its 70 is left out too.
    EXPECT_EQ(attackersDamage(fought), 500);

    const std::vector<EarlierChest> chests = earlierBossChests(*g_tab<TAB_GuildLevel>(1));
    // Ends the test on any other count, because chests[2] is read next.
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(chests[2].threshold, 100);
    for (const EarlierChest& chest : chests) EXPECT_LE(chest.goods.size(), 3u);
}

struct Board : Screens {
    // attempts is what the board shows as left, and claimed is the word earlierChestClaimed reads,
    // three bits to a boss. The list reply makes boss 3 the current one.
    void join(uint32_t authority, int attempts, uint32_t claimed = 0) {
        update(fmt::format("factionid: 101 authority: {} name: '白桦' factionlevel_count: {} faction_level_award: {}",
                           authority, attempts, claimed));
        push<faction::MSG_FACTION_LIST_RESP>("levelid: 3");
        sent();
    }
    // Needs join() first: the level asked for is the current boss from the cache. On return the
    // request has been checked and taken off the record.
    void open() {
        g_openDlgWithName(route::UIGuildMatch, {}, Layer::_view);
        driver.step();
        EXPECT_EQ(sent(), "FACTION_LEVEL_LIST levelid=3");
        // A quarter of the third boss is gone: its first chest, at 30 %, is not open yet.
        reply<faction::MSG_FACTION_LEVEL_LIST_RESP>("level { levelid: 3 } maxhp: 1000 curhp: 750 addcount: 4");
    }
    std::string panel(int boss) { return fmt::format("UIGuildMatch/Panel_hero{}", boss); }
};

TEST_F(Board, TheHallsBossBuildingIsNotOpenYetAndTheBoardOpensByName) {
    join(1, 2);
    g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
    driver.step();
    // Drops what the hall sent while opening, so the empty record after the tap speaks for the tap
    // alone.
    sent();
    driver.wait(0.5);
    driver.tap("UIGuildHall/Button_boss");
    driver.step();
    EXPECT_TRUE(toasted(941));
    EXPECT_FALSE(isScreenOpen(route::UIGuildMatch));
    EXPECT_EQ(sent(), "");
    open();
    EXPECT_TRUE(isScreenOpen(route::UIGuildMatch));
}

TEST_F(Board, KilledCurrentAndLockedBossesShowTheirChestsAndTheCurrentOneAsksForAttempts) {
    // No attempts are left, and 1u << 5 is bit 6, so the third chest of boss 2 is already claimed.
    join(1, 0, 1u << 5);
    open();
    EXPECT_EQ(driver.text("UIGuildMatch/Text_fight_num"), "0/2");
    EXPECT_TRUE(driver.isShown(panel(2) + "/Panel_black"));
    // The label is the life left, 750 of 1000, while the chests open by the life lost, 25 %.
    EXPECT_EQ(driver.text(panel(3) + "/Text_load_num"), "75.00%");
    EXPECT_EQ(driver.text(panel(4) + "/Text_name"), "???");
    EXPECT_TRUE(driver.isShown(panel(4) + "/Panel_no_hero"));
    EXPECT_FALSE(driver.isShown(panel(3) + "/Image_reward1"));
    // The kill's chest stands on a killed boss; the claimed one of boss 2 shows without its glow.
    EXPECT_TRUE(driver.isShown(panel(2) + "/Image_reward3"));
    EXPECT_FALSE(driver.isShown(panel(2) + "/Panel_effect3"));
    EXPECT_TRUE(driver.isShown(panel(2) + "/Panel_effect2"));

    driver.tap(panel(2) + "/Image_reward3");  // claimed
    EXPECT_EQ(sent(), "");
    driver.tap(panel(2) + "/Image_reward2");
    // difficulty carries the boss and index the chest.
    EXPECT_EQ(sent(), "FACTION_LEVEL_AWARD difficulty=2 index=2");
    // The claim's goods come with the item pushes; the board opens no popup of its own.
    reply<faction::MSG_FACTION_LEVEL_AWARD_RESP>("award { configid: 8001 count: 500 }");
    EXPECT_FALSE(isScreenOpen(route::UIReward));

    // With no attempts left the tap ends in a toast and never reaches the line-up.
    driver.tap(panel(3));
    expectToast(539);
    EXPECT_FALSE(driver.isShown(route::UILine));
}

TEST_F(Board, ABattleBegunOnTheBoardEndsOnItsOwnResultWhetherWonOrLost) {
    join(1, 2);
    for (const bool won : {true, false}) {
        // No fight is played: the mode turns a reply into a battle and is then told to show its
        // result.
        const auto mode = std::make_shared<GuildBossMode>(3, GuildBossMode::From::EarlierBoard);
        const auto fought = parsed<faction::MSG_FACTION_LEVEL_RESP>(
            fmt::format("data {{ goundid: 4000 returncode: {} round {{ round: 1 }} }}", won ? 1 : 0));
        const Battle battle{mode->readReply(Inbound::of(fought)), mode};
        mode->showResult(battle, BattleEnding::OnScreen);
        driver.step();
        const auto& shown = won ? route::UIGuildWin : route::UIGuildFail;
        ASSERT_TRUE(isScreenOpen(shown)) << won;
        if (won) EXPECT_THAT(driver.text("UIGuildWin/Text_win"), testing::HasSubstr(g_tab<TAB_GuildLevel>(3)->s_Name));
        // Closed before the next round, so the lost battle's screen is not looked for behind the
        // won one's.
        g_closeDlgWithName(shown);
        driver.step();
    }
}

TEST_F(Board, ThePurchaseIsRefusedAtTheCapBeforeTheRankIsLookedAt) {
    struct Case {
        uint32_t authority;
        int addcount;
        std::optional<int> toast;
        std::string_view sent;
    };
    // At 10 bought, a member of authority 1 fails both checks, so toast 7678 proves the cap is
    // judged first. At 4 only the rank is left to refuse, and authority 2 passes.
    const Case cases[] = {
        {1, 10, 7678, ""},
        {1, 4, 7679, ""},
        {2, 4, std::nullopt, "FACTION_LEVEL_BUY"},
    };
    for (const Case& entry : cases) {
        join(entry.authority, 2);
        // In the cache before the popup opens, which shows what is left: 10 - 4 gives 6/10.
        push<faction::MSG_FACTION_LEVEL_LIST_RESP>(fmt::format("level {{ levelid: 3 }} addcount: {}", entry.addcount));
        g_openDlgWithName(route::UIGuildHint, {});
        driver.step();
        EXPECT_EQ(driver.text("UIGuildHint/Text_buy_num"), fmt::format("{}/10", 10 - entry.addcount));
        driver.tap("UIGuildHint/Button_sure");
        if (entry.toast) expectToast(*entry.toast);
        EXPECT_EQ(sent(), entry.sent) << entry.authority << " " << entry.addcount;
        g_closeDlgWithName(route::UIGuildHint);
        driver.step();
    }
}

TEST_F(Board, ThePreviewNamesTheBossesReachedAndTheResultSumsTheAttackers) {
    join(1, 2);
    g_openDlgWithName(route::UIGuildReward, {});
    driver.step();
    EXPECT_EQ(driver.text("UIGuildReward/ListView_hero/3/Text_name"), g_tab<TAB_GuildLevel>(3)->s_Name);
    // Boss 4 lies past the current one, so a numbered placeholder stands in for its name.
    EXPECT_EQ(driver.text("UIGuildReward/ListView_hero/4/Text_name"), "第4个首领");
    EXPECT_TRUE(driver.isShown("UIGuildReward/ListView_hero/1/Image_select"));
    EXPECT_EQ(driver.text("UIGuildReward/ListView_goods/1/Text_blood_num"), "30%");
    EXPECT_TRUE(driver.isShown("UIGuildReward/ListView_goods/3/Text_blood_kill"));
    driver.tap("UIGuildReward/ListView_hero/2");
    EXPECT_TRUE(driver.isShown("UIGuildReward/ListView_hero/2/Image_select"));
    EXPECT_FALSE(driver.isShown("UIGuildReward/ListView_hero/1/Image_select"));
    g_closeDlgWithName(route::UIGuildReward);

    // Both sides are complete with warriors and positions because the replay further down is
    // started from this same data.
    const auto fought = parsed<battle::BattleData>(
        "goundid: 4000 returncode: 1 round { round: 1 } "
        "atk { name: '白桦' "
        "      warrior { id: 1 wtype: herotp configid: 11202 position: 2 curr_hp: 100 max_hp: 100 star: 5 } } "
        "def { name: '萤火巨像' "
        "      warrior { id: 11 wtype: monster configid: 36001 position: 2 curr_hp: 100 max_hp: 100 } } "
        "notes { id: 1 configid: 11202 hurt: 300 } notes { id: 11 configid: 36001 hurt: 900 }");
    g_openDlgWithName(route::UIGuildWin, {.battles = {fought}, .fightDes = "萤火巨像"});
    driver.step();
    // The defender's 900 is not added.
    EXPECT_EQ(driver.text("UIGuildWin/Text_hurt_num"), "300");
    EXPECT_EQ(driver.text("UIGuildWin/Text_win"), "击败萤火巨像");
    driver.tap("UIGuildWin/Button_reply");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIFight));
    EXPECT_FALSE(isScreenOpen(route::UIGuildWin));

    // While the replay runs, a second result's replay does nothing.
    g_openDlgWithName(route::UIGuildFail, {.battles = {fought}, .index = 0});
    driver.step();
    driver.tap("UIGuildFail/Button_reply");
    driver.step();
    // The fight screen opened by the first replay is still up, so this tap neither restarts it nor
    // closes the result.
    EXPECT_TRUE(isScreenOpen(route::UIGuildFail));
}

}  // namespace
}  // namespace tarn::test
