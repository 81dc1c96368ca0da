// The martial arena: its weekend window at every bound, and the hub, the opponent's detail and the result over
// replies fed to the ladder model, with what they send.
#include <set>

#include "arena/martial/LadderReports.h"
#include "arena/martial/LadderRewards.h"
#include "arena/martial/MartialWindow.h"
#include "arena/model/ZoneCache.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "battle/line/UILine.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/ladder.h"
#include "screens/routes/replays.h"
#include "screens/text/ChatFormat.h"
#include "simulator/SampleBattles.h"
#include "tests/arena/Heard.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
/// Saturday, 8 March 2025, 00:00 UTC.
constexpr int64_t kSaturdayUtc = 1741392000;

// The window includes Saturday's first second and excludes Monday's: 0 is open and 2 * kDay is
// closed. The time left runs to that Monday, so one second before Sunday there are 172,800 -
// 86,399 = 86,401 seconds, shown as 24:00:01. Hours go past 24 instead of turning into days.
TEST(MartialWindow, OpensAllWeekendAndClosesAtMondayMidnightInAnyZone) {
    struct Case {
        int64_t sinceSaturday;  ///< local time from Saturday 00:00
        bool open;
        const char* left;
    };
    const Case cases[] = {
        {-1, false, ""},                           // Friday 23:59:59
        {0, true, "48:00:00"},                     // Saturday 00:00:00
        {10 * kHour + 30 * 60, true, "37:30:00"},  // the hours do not wrap
        {kDay - 1, true, "24:00:01"},              // Saturday 23:59:59
        {kDay, true, "24:00:00"},                  // Sunday 00:00:00
        {2 * kDay - 30, true, "00:00:30"},         // Sunday 23:59:30
        {2 * kDay - 1, true, "00:00:01"},          // the last second
        {2 * kDay, false, ""},                     // Monday 00:00:00
        {5 * kDay + 12 * kHour, false, ""},        // Thursday
    };
    // The same local times are tried east and west of UTC, so a window worked out from UTC days
    // would fail on at least one of them.
    for (const int offset : {8 * 3600, -5 * 3600}) {
        const SteppedClock clock{0, offset};
        for (const Case& entry : cases) {
            // Local midnight comes earlier in UTC by the offset. For UTC+8 that is 1741392000 -
            // 28800 = 1741363200, and the row's seconds are added to it.
            const int64_t now = kSaturdayUtc - offset + entry.sinceSaturday;
            const MartialWindow window = martialWindow(now, clock);
            EXPECT_EQ(window.open, entry.open) << offset << " " << entry.sinceSaturday;
            // The time left is compared for open rows alone; a closed window has no end to count
            // down to here.
            if (entry.open)
                EXPECT_EQ(clockText(window.secondsLeft(now)), entry.left) << offset << " " << entry.sinceSaturday;
        }
    }
    // A moment already past its end reads as zero and never as a negative time.
    EXPECT_EQ(clockText(-4), "00:00:00");
}

/// The hub over the ladder model, connected to a peer that answers nothing, so that what it sends is heard.
struct Martial : testing::Test {
    static constexpr int kMe = Model::kMe;

    // The login carries the driver's own time as the server's, so the two agree. The clock is then
    // set to Saturday 10:30 before the ladder's messages arrive, so they are received with the
    // arena open. Rank 340, 3 attempts and 10 purchases are the baseline for the tests below,
    // which feed another INIT when they need different numbers.
    Martial() {
        connectTo(peer);
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} lv: 90 name: 'me' servertime: {} }}", kMe, now()));
        setLocal(10 * kHour + 30 * 60);
        receive<zone::MSG_ZONE_ARENA_INIT_RESP>("rank: 340 count: 3 buycount: 10 actorid: 700001 " + leaders());
        receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(opponents(5));
        sent();
    }

    /// Local time from Saturday 00:00, in the driver's UTC+8.
    void setLocal(int64_t sinceSaturday) {
        driver.clock.setNow(static_cast<double>(kSaturdayUtc - 8 * kHour + sinceSaturday));
    }
    int64_t now() const { return driver.clock.nowSeconds(); }
    std::string sent() { return takeSent(driver); }

    // One leader is enough for the top list to count as filled; a later INIT without actors leaves
    // it empty.
    static std::string leaders() { return "actor { playerid: 11 name: '甲' rank: 1 } praise: 1"; }
    // The numbers follow from the place in the list: opponent 3 has actor id 700103, player id 103
    // and rank 100 + 20 * 3 = 160. Actor and player ids differ, so a message shows which of the
    // two it carries.
    static std::string opponents(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += fmt::format(
                "actor {{ actorid: {} playerid: {} name: '对手{}' rank: {} power: {} headid: 114071 modelid: 1 "
                "}} ",
                700100 + i, 100 + i, i, 100 + 20 * i, 90000 + i);
        return text;
    }

    void open() {
        // Opened on the view layer, so that dialogs and the lineup editor can stand over the hub.
        // The step lets it draw before it is read.
        g_openDlgWithName(route::UIMartialArts, {}, Layer::_view);
        driver.step();
    }
    std::string text(std::string_view path) const { return driver.text(fmt::format("UIMartialArts/{}", path)); }
    // Compares the whole text of a toast. Where the text has a placeholder, the filling has to be
    // given, or nothing matches.
    bool toasted(int textId, std::string_view filled = {}) const {
        const std::string wanted = filled.empty() ? std::string(g_getStrById(TextId{textId}))
                                                  : formatText(g_getStrById(TextId{textId}), filled);
        return std::ranges::count(driver.toasts(), wanted) > 0;
    }
    template <ServerMessage Reply>
    void reply(const std::string& text) {
        peer.deliver(parsed<Reply>(text));
        driver.step();
    }

    /// The challenge's reply, with a short battle won or lost.
    void deliverBattle(const std::string& fields, bool won) {
        auto battle = parsed<zone::MSG_ZONE_ARENA_BATTLE_RESP>(fields);
        *battle.mutable_data() = sim::sampleBattle({.seed = 3, .unitsPerSide = 2});
        // Set after the sample battle is assigned, since the assignment replaces the whole data
        // along with its return code. Here 1 stands for a win and 2 for a loss. The fixed seed
        // keeps the battle the same in each run.
        battle.mutable_data()->set_returncode(won ? 1 : 2);
        peer.deliver(battle);
        driver.step();
    }

    // Without a server nothing answers by itself: each reply comes from the test, so the moment
    // between a request and its reply can be examined.
    Driver driver{{.withServer = false}};
    TestTables tables;
    ScriptedPeer peer;
};

// Saturday 10:30 leaves 37:30:00. The panels are then checked against the numbers of opponents():
// the first reads rank 120 and the fifth rank 200.
TEST_F(Martial, AWeekendHubShowsTheCountersTheTimeLeftAndFiveOpponents) {
    open();
    EXPECT_EQ(text("Text_finish_rich"), "距离本周结束：37:30:00");
    EXPECT_EQ(text("Text_rankdes_num"), "340");
    EXPECT_EQ(text("Text_challenge_num"), "剩余挑战次数：3");
    EXPECT_EQ(text("Text_residuals"), "剩余购买次数：10");
    EXPECT_FALSE(driver.isShown("UIMartialArts/Text_20"));
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string panel = fmt::format("Panel_hero_{}/", slot);
        EXPECT_TRUE(driver.isShown("UIMartialArts/" + panel + "Panel_show")) << slot;
        EXPECT_FALSE(driver.isShown("UIMartialArts/" + panel + "Panel_no_open")) << slot;
        EXPECT_EQ(text(panel + "Text_hero_name"), fmt::format("对手{}", slot));
        EXPECT_EQ(text(panel + "Text_hero_lv"), fmt::format("排名：{}", 100 + 20 * slot));
    }
    // A refresh asks again; the new opponents redraw the panels.
    driver.tap("UIMartialArts/Button_refresh");
    EXPECT_EQ(sent(), "ZONE_ARENA_TARGET");
    // Only two opponents come back, so panels 3 to 5 lose theirs; a redraw that left old contents
    // standing would still show a figure to tap on the third.
    receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(opponents(2));
    driver.step();
    EXPECT_EQ(text("Panel_hero_2/Text_hero_name"), "对手2");
    // A slot that the server left empty waits, with nothing to tap.
    EXPECT_FALSE(driver.isShown("UIMartialArts/Panel_hero_3/Panel_show"));
    EXPECT_TRUE(driver.isShown("UIMartialArts/Panel_hero_3/Text_hero_no"));
    driver.tap("UIMartialArts/Panel_hero_3/Panel_hero_hold");
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsChallenge));
}

// Each panel stands its opponent's figure, and a panel without one a figure of the figures' table, no two alike; a
// new list of opponents stands the figures anew where they changed.
TEST_F(Martial, EachOpponentStandsHisOwnFigureAndAnEmptyPanelADistinctOneOfTheTable) {
    // The table is cut down to the models 0 to 4. The opponents' models below are six-digit
    // numbers, so a figure's id alone tells a placeholder from a real opponent.
    tables.replace("TAB_RoleModel", "Modelid", {"1: 0", "2: 1", "3: 2", "4: 3", "5: 4"});
    const auto offered = [](std::initializer_list<int> models) {
        std::string text;
        int rank = 100;
        for (const int model : models) {
            ++rank;
            text +=
                fmt::format("actor {{ actorid: {} name: '对手' rank: {} modelid: {} }} ", 700000 + rank, rank, model);
        }
        return text;
    };
    // Reads the model standing on each panel. A panel gives -1 unless it holds exactly one child
    // and that child is a GameEffect, so an old figure left beside the new one fails the
    // comparison just as a missing one does.
    const auto figures = [&] {
        std::vector<int64_t> models;
        for (int slot = 1; slot <= 5; ++slot) {
            const auto hold = driver.find(fmt::format("UIMartialArts/Panel_hero_{}/Panel_hero_hold", slot));
            const auto standing = hold->children();
            const auto* figure = standing.size() == 1 ? dynamic_cast<const GameEffect*>(standing.front()) : nullptr;
            models.push_back(figure ? figure->effectId() : -1);
        }
        return models;
    };
    receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(offered({112021, 114071, 115131}));
    open();
    std::vector<int64_t> shown = figures();
    EXPECT_EQ((std::vector(shown.begin(), shown.begin() + 3)), (std::vector<int64_t>{112021, 114071, 115131}));
    // Which placeholder goes to which panel is left open: the test asks that both come from the
    // table and that they differ.
    EXPECT_THAT((std::vector(shown.begin() + 3, shown.end())),
                testing::Each(testing::AllOf(testing::Ge(0), testing::Le(4))));
    EXPECT_NE(shown[3], shown[4]);
    EXPECT_EQ(driver.find("UIMartialArts/Image_coinitem").as<Image>()->pictureName(), "res/icon/Item/item_8036.png");

    // A full list has to replace both placeholders. The second opponent keeps model 114071, so
    // this also covers a panel whose figure does not change between two lists.
    receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(offered({121011, 114071, 124081, 125161, 131011}));
    driver.step();
    EXPECT_EQ(figures(), (std::vector<int64_t>{121011, 114071, 124081, 125161, 131011}));
    receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(offered({133031}));
    driver.step();
    shown = figures();
    EXPECT_EQ(shown[0], 133031);
    // A set drops duplicates, so four entries from four panels prove that no placeholder is used
    // twice.
    const std::set<int64_t> placeholders(shown.begin() + 1, shown.end());
    EXPECT_EQ(placeholders.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(placeholders, [](int64_t model) { return model >= 0 && model <= 4; }));
}

TEST_F(Martial, OnAWeekdayEveryFightAndPurchaseIsRefusedAndNothingIsSent) {
    // Set before the hub opens, because the hub decides at that moment whether the arena is open.
    setLocal(-1);  // Friday 23:59:59
    open();
    EXPECT_EQ(text("Text_finish"), g_getStrById(TextId{1689}));
    EXPECT_TRUE(driver.isShown("UIMartialArts/Panel_hero_1/Panel_no_open"));
    EXPECT_EQ(text("Panel_hero_1/Text_hero_lv"), "未上榜");
    // One control of each kind: new opponents, automatic battles, buying attempts, and an
    // opponent's panel. Each has to answer with toast 1248 and stop before a message goes out.
    for (const char* control :
         {"Button_refresh", "Button_challenge", "Button_coins_add", "Panel_hero_1/Panel_hero_hold"}) {
        driver.tap(fmt::format("UIMartialArts/{}", control));
        EXPECT_TRUE(toasted(1248)) << control;
    }
    EXPECT_EQ(sent(), "");
    // The window is taken once: midnight passing into Saturday leaves the open hub closed.
    setLocal(1);
    driver.step();
    driver.tap("UIMartialArts/Button_refresh");
    EXPECT_EQ(sent(), "");
}

// The entries that lead away from the hub work on every day, the closed ones too: each opens its own screen, the
// lineup one the editor of the ladder's defence team.
TEST_F(Martial, EachEntryOpensItsScreenOnAWeekdayToo) {
    setLocal(-1);  // Friday 23:59:59
    open();
    // Pointers to the route names, so that one loop can tap a button, check its screen and close
    // it again.
    const std::tuple<const char*, const RouteName*> entries[] = {
        {"Button_log", &route::UIMartialArtsReport}, {"Button_rewards", &route::UIMartialArtsReward},
        {"Button_shop", &route::UIMartialArtsShop},  {"Button_rank", &route::UIMartialArtsRank},
        {"Button_king", &route::UIMartialArtsTop},
    };
    for (const auto& [button, screen] : entries) {
        driver.tap(fmt::format("UIMartialArts/{}", button));
        driver.step();
        EXPECT_TRUE(isScreenOpen(*screen)) << button;
        // Toast 1248 is the refusal for a closed arena, which these entries must not raise.
        EXPECT_FALSE(toasted(1248)) << button;
        // Closed before the next round, as the next button belongs to the hub beneath.
        g_closeDlgWithName(*screen);
        driver.step();
    }
    driver.tap("UIMartialArts/Button_line");
    driver.step();
    // The editor is looked up by its fight type instead of by a route, and its mode has to name
    // lineup type 9, or the player would be editing some other team.
    const Handle<UILine> editor = UILine::of(FightType::LineupOnly);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->args().mode->lineupType(), 9) << "the ladder's defence team";
    EXPECT_TRUE(isScreenOpen(route::UIMartialArts)) << "the editor goes over the hub";
}

// "No rank" is worded as other screens word their empty values.
TEST_F(Martial, WithoutAttemptsOrRankTheHubSaysSoAndSendsNoChallenge) {
    // The wording is added before the hub opens, since the hub reads it while drawing.
    tables.addStudioTexts({"517: '尚无'"});
    // A rank of 0 means unranked. This INIT also names no leaders, which empties the top list for
    // the last check of the test.
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("rank: 0 count: 0 buycount: 2 actorid: 700001");
    receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(opponents(5));
    sent();
    open();
    EXPECT_EQ(text("Text_rankdes_num"), "尚无");
    EXPECT_EQ(text("Text_challenge_num"), "剩余挑战次数：0");
    driver.tap("UIMartialArts/Panel_hero_1/Button_fight");
    // The toast is a shared sentence filled with the name of what has run out, so the filling is
    // part of the comparison.
    EXPECT_TRUE(toasted(312, "挑战次数"));
    driver.tap("UIMartialArts/Button_challenge");
    // With no attempts the quantity dialog has nothing to offer, so it does not open at all.
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsBuy));
    EXPECT_EQ(sent(), "");
    // An empty top list has no screen to open.
    driver.tap("UIMartialArts/Button_king");
    EXPECT_TRUE(toasted(660));
}

// The opponent of the first panel holds rank 120 and the player 340. Winning swaps them: the
// player's last rank becomes 340 and his rank 120, and one of the 3 attempts is gone. The hub
// beneath the battle already shows the new count while the battle still plays.
TEST_F(Martial, AChallengeMovesTheRanksPlaysTheBattleAndEndsOnTheResult) {
    open();
    driver.tap("UIMartialArts/Panel_hero_1/Button_fight");
    // The challenge names the opponent by his rank and not by an id.
    EXPECT_EQ(sent(), "ZONE_ARENA_BATTLE rank=120");
    // A second tap before the reply sends nothing.
    driver.tap("UIMartialArts/Panel_hero_1/Button_fight");
    EXPECT_EQ(sent(), "");
    deliverBattle("rank: 120 award { configid: 8036 count: 60 }", true);
    const ZoneCache& ladder = ZoneCache::current();
    EXPECT_EQ(ladder.lastRank, 340u);
    EXPECT_EQ(ladder.myRank, 120u);
    EXPECT_EQ(ladder.count, 2u);
    EXPECT_TRUE(isBattleScreenOpen(FightType::MartialArena));
    EXPECT_EQ(text("Text_challenge_num"), "剩余挑战次数：2");

    driver.until("UIMartialArtsWin/Panel_player/Text_player_rank", 120);
    EXPECT_EQ(driver.text("UIMartialArtsWin/Panel_player/Text_player_rank"), "第120名");
    // The opponent takes the player's former place.
    EXPECT_EQ(driver.text("UIMartialArtsWin/Panel_player_other/Text_player_rank"), "第340名");
    EXPECT_EQ(driver.text("UIMartialArtsWin/Panel_player_other/Text_player_name"), "对手1");
    EXPECT_TRUE(driver.isShown("UIMartialArtsWin/Panel_player/Image_arrow"));
    // The award of the reply has to be carried through the battle to the result screen, which
    // opens much later.
    EXPECT_TRUE(driver.isShown("UIMartialArtsWin/ListView_reward"));
}

// The reply repeats the old rank 340, so nobody moves: the second opponent keeps 100 + 20 * 2 =
// 140, and neither side gets an arrow.
TEST_F(Martial, ALostChallengeMovesNobodyAndShowsNoArrows) {
    open();
    driver.tap("UIMartialArts/Panel_hero_2/Button_fight");
    sent();
    deliverBattle("rank: 340", false);
    // Left in the background, the battle still ends on its result.
    closeBattleScreen(FightType::MartialArena);
    driver.until("UIMartialArtsWin/Panel_player_other/Text_player_rank", 120);
    EXPECT_EQ(driver.text("UIMartialArtsWin/Panel_player_other/Text_player_rank"), "第140名");
    EXPECT_FALSE(driver.isShown("UIMartialArtsWin/Panel_player/Image_arrow"));
    EXPECT_FALSE(driver.isShown("UIMartialArtsWin/Panel_player_other/Image_arrow"));
}

// Opening the detail asks for it by actor id. Until the reply comes the challenge button does
// nothing; afterwards it sends the opponent's rank, 160.
TEST_F(Martial, TheDetailShowsTheOpponentsGuildAndChallengesOnlyOnceItHasCome) {
    open();
    driver.tap("UIMartialArts/Panel_hero_3/Panel_hero_hold");
    EXPECT_EQ(sent(), "ZONE_ARENA_LOOK playerid=700103");
    driver.tap("UIMartialArtsChallenge/Button_switching");
    EXPECT_EQ(sent(), "");
    reply<zone::MSG_ZONE_ARENA_LOOK_RESP>(
        "actor { actorid: 700103 playerid: 103 name: '对手3' rank: 160 power: 90003 factionid: 5 factionname: "
        "'星落之庭' } "
        "hero { id: 1 configid: 112021 lv: 80 }");
    EXPECT_EQ(driver.text("UIMartialArtsChallenge/Text_guild"), "公会：星落之庭");
    EXPECT_EQ(driver.text("UIMartialArtsChallenge/Text_rank"), "第160名");
    driver.tap("UIMartialArtsChallenge/Button_switching");
    EXPECT_EQ(sent(), "ZONE_ARENA_BATTLE rank=160");
}

// The first actor has no actor id and the second no rank, so both are dropped when the list is
// taken in. The third moves up to the first panel, and the second panel has to behave as an empty
// one.
TEST_F(Martial, AnOpponentWithoutActorOrRankIsNoneAndADetailOfSomeoneElseIsRefused) {
    receive<zone::MSG_ZONE_ARENA_TARGET_RESP>(
        "actor { playerid: 201 name: '无名' rank: 120 } actor { actorid: 700202 name: '零' rank: 0 } "
        "actor { actorid: 700203 playerid: 203 name: '对手3' rank: 160 }");
    sent();
    open();
    EXPECT_EQ(ZoneCache::current().ZoneChallengePlayer.size(), 1u);
    EXPECT_EQ(text("Panel_hero_1/Text_hero_name"), "对手3");
    EXPECT_FALSE(driver.isShown("UIMartialArts/Panel_hero_2/Panel_show"));
    driver.tap("UIMartialArts/Panel_hero_2/Panel_hero_hold");
    EXPECT_EQ(sent(), "");

    // The detail that comes names another actor: nothing of it is shown or challenged, and the attempts stay.
    driver.tap("UIMartialArts/Panel_hero_1/Panel_hero_hold");
    EXPECT_EQ(sent(), "ZONE_ARENA_LOOK playerid=700203");
    // The reply is checked against the actor who was asked for: 700999 is not 700203, so the
    // dialog closes with toast 9374 instead of showing a stranger whom the next tap would
    // challenge.
    reply<zone::MSG_ZONE_ARENA_LOOK_RESP>("actor { actorid: 700999 name: '冒名' rank: 1 }");
    EXPECT_TRUE(toasted(9374));
    EXPECT_FALSE(isScreenOpen(route::UIMartialArtsChallenge));
    EXPECT_EQ(sent(), "");
    // Still the 3 of the fixture, as no challenge went out.
    EXPECT_EQ(ZoneCache::current().count, 3u);
}

TEST_F(Martial, AGuildlessOpponentReadsNoneAndARobotsHeroesStayClosed) {
    tables.addStudioTexts({"517: '尚无'"});
    open();
    // Opened directly with a player id of 0, which is how a robot is told from a player; the reply
    // gives no player id either.
    g_openDlgWithName(route::UIMartialArtsChallenge, {.actorid = 700109, .playerid = 0, .name = "机", .rank = 7});
    driver.step();
    reply<zone::MSG_ZONE_ARENA_LOOK_RESP>(
        "actor { actorid: 700109 name: '机' rank: 7 factionid: 0 factionname: '旧名' } hero { id: 1 configid: 112021 "
        "}");
    // The guild's id decides and not its name: with id 0 the name that still comes along is
    // ignored.
    EXPECT_EQ(driver.text("UIMartialArtsChallenge/Text_guild"), "公会：尚无");
    driver.tap("UIMartialArtsChallenge/ListView_hero/1");
    EXPECT_TRUE(toasted(1784));
}

// A player without a rank still has a row of his own, worded as unranked instead of showing a 0.
TEST_F(Martial, TheRankingShowsEachGuildAndAnUnrankedPlayerAsSuch) {
    tables.addStudioTexts({"517: '尚无'"});
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("rank: 0 count: 5 actorid: 700001");
    g_openDlgWithName(route::UIMartialArtsRank);
    driver.step();
    // The request for opponents follows from the ladder data received above; the one for the
    // ranking comes from opening the screen.
    EXPECT_EQ(sent(), "ZONE_ARENA_TARGET, ZONE_ARENA_RANK");
    EXPECT_EQ(driver.text("UIMartialArtsRank/Panel_my_row/Text_rank"), "未上榜");
    EXPECT_EQ(driver.text("UIMartialArtsRank/Panel_my_row/Text_guild"), "公会：尚无");
    // The second actor has a guild name without an id and so reads as having no guild. The third
    // row holds rank 4, which shows that the number comes from the actor and not from his place in
    // the list.
    reply<zone::MSG_ZONE_ARENA_RANK_RESP>(
        "actor { actorid: 700101 name: '甲' rank: 1 factionid: 3 factionname: '星落之庭' } "
        "actor { actorid: 700102 name: '乙' rank: 2 factionname: '旧名' } actor { actorid: 700104 name: '丁' rank: 4 "
        "}");
    EXPECT_TRUE(driver.isShown("UIMartialArtsRank/ListView_rank/1/Image_rank"));
    EXPECT_EQ(driver.text("UIMartialArtsRank/ListView_rank/1/Text_guild"), "公会：星落之庭");
    EXPECT_EQ(driver.text("UIMartialArtsRank/ListView_rank/2/Text_guild"), "公会：尚无");
    EXPECT_EQ(driver.text("UIMartialArtsRank/ListView_rank/3/Text_rank"), "4");
    // A head in the ranking opens the same detail as the hub does, asked for by actor id.
    driver.tap("UIMartialArtsRank/ListView_rank/3/Image_head");
    EXPECT_EQ(sent(), "ZONE_ARENA_LOOK playerid=700104");
}

TEST_F(Martial, TheRewardsOfTheOwnRankStopAtTheThousandth) {
    struct Case {
        uint32_t rank;
        std::optional<int> band;
    };
    // The bands are built around the edges. Rank 3 lies in the gap between the second and third
    // bands and gets nothing. Rank 1000 fits both the fourth and the fifth and takes the fourth.
    // Rank 1001 lies inside the fifth, 5 to 2000, and still gets nothing, because the player's own
    // reward stops at 1000 whatever the table says.
    tables.replace("TAB_WarArenaRank", "RankMin, RankMax, DropId",
                   {"1: 1, 1, 26001", "2: 2, 2, 26002", "3: 4, 10, 26004", "4: 201, 1000, 26007", "5: 5, 2000, 26005"});
    for (const Case& entry : {Case{0, {}}, Case{1, 1}, Case{3, {}}, Case{4, 3}, Case{1000, 4}, Case{1001, {}}})
        EXPECT_EQ(rewardBandOf(entry.rank), entry.band) << entry.rank;

    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("rank: 1001 actorid: 700001");
    g_openDlgWithName(route::UIMartialArtsReward);
    driver.step();
    EXPECT_EQ(driver.text("UIMartialArtsReward/Panel_own/Text_rank"), "1001");
    // The own row keeps its rank but has no reward in it at 1001; at 1000, below, the first one
    // appears.
    EXPECT_FALSE(driver.find("UIMartialArtsReward/Panel_own/ListView_reward/1"));
    // The screen is closed before the new rank arrives and then opened again, so the own row is
    // drawn afresh from it.
    g_closeDlgWithName(route::UIMartialArtsReward);
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>("rank: 1000 actorid: 700001");
    g_openDlgWithName(route::UIMartialArtsReward);
    driver.step();
    EXPECT_TRUE(driver.find("UIMartialArtsReward/Panel_own/ListView_reward/1"));
    // The second place is shown as a picture, while a band of several ranks is written out as its
    // range.
    EXPECT_TRUE(driver.isShown("UIMartialArtsReward/ListView_rank/2/Image_rank"));
    EXPECT_EQ(driver.text("UIMartialArtsReward/ListView_rank/3/Text_rank"), "4-10");
}

// The second player's button is grey from the start, whereas the first can still be praised. A
// player without a guild has an empty text here, unlike in the ranking, where a wording stands for
// none.
TEST_F(Martial, APraisedTopPlayerKeepsHisCountAndHisGreyButtonUntilTheNextLogin) {
    receive<zone::MSG_ZONE_ARENA_INIT_RESP>(
        "actorid: 700001 actor { name: '甲' praise: 4 factionid: 2 factionname: '星落之庭' } actor { name: '乙' } "
        "praise: 1");
    g_openDlgWithName(route::UIMartialArtsTop);
    driver.step();
    EXPECT_EQ(driver.text("UIMartialArtsTop/Panel_top_1/Text_guild"), "星落之庭");
    EXPECT_EQ(driver.text("UIMartialArtsTop/Panel_top_2/Text_guild"), "");
    EXPECT_TRUE(driver.find("UIMartialArtsTop/Panel_top_2/Button_click").as<Widget>()->isGrey());
    driver.tap("UIMartialArtsTop/Panel_top_1/Button_click");
    EXPECT_EQ(sent(), "ZONE_ARENA_TARGET, ZONE_ARENA_PRAISE rank=1");
    // The reply brings an award and no new count, so the client adds one itself: 4 becomes 5.
    reply<zone::MSG_ZONE_ARENA_PRAISE_RESP>("award { configid: 8001 count: 2000 }");
    EXPECT_EQ(driver.text("UIMartialArtsTop/Panel_top_1/Text_click"), "5");
    g_closeDlgWithName(route::UIMartialArtsTop);
    // Opening the screen again must not bring back the 4 of the INIT message. The raised count and
    // the used button therefore have to be kept outside the screen, in what survives its closing.
    g_openDlgWithName(route::UIMartialArtsTop);
    driver.step();
    EXPECT_EQ(driver.text("UIMartialArtsTop/Panel_top_1/Text_click"), "5");
    EXPECT_TRUE(driver.find("UIMartialArtsTop/Panel_top_1/Button_click").as<Widget>()->isGrey());
    // The third place has nobody to praise.
    EXPECT_EQ(driver.text("UIMartialArtsTop/Panel_top_3/Text_name"), "虚位以待");
}

// The player is actor 700001. A report where he attacked shows the defender, and any other shows
// the attacker. The rank is his own place changed by off_rank: 200 - 50 = 150 after a won attack,
// 100 + 50 = 150 after a lost defence, and unchanged when the attacker lost.
TEST(LadderReports, EachSideOfAWinOrALossReadsAsThePlayerFaredAndTheRankItLeft) {
    Driver driver{{.withServer = false}};
    TestTables tables;
    struct Case {
        uint32_t attacker;
        bool atkwin;
        int result;
        bool filled;
        int64_t rank;
        const char* shown;
    };
    const Case cases[] = {
        {700001, true, 832, true, 150, "乙"},    // attacked at 200 and won, 50 places up
        {700001, false, 833, false, 200, "乙"},  // attacked and lost
        {700009, true, 925, false, 150, "甲"},   // defended at 100 and lost, 50 places down
        {700009, false, 924, true, 100, "甲"},   // defended and held
    };
    // The unknown case runs first, because the INIT message that names the player's actor stays in
    // force for the rest of the test.
    for (const bool knowsHimself : {false, true}) {
        if (knowsHimself) receive<zone::MSG_ZONE_ARENA_INIT_RESP>("actorid: 700001");
        for (const Case& entry : cases) {
            // The expression for off_rank gives -50 when the player attacks and wins, 50 when
            // another attacker wins, and 0 when the attacker loses, since then nobody moves.
            LadderReport report{.atk = {.id = entry.attacker, .name = "甲"},
                                .def = {.id = 5, .name = "乙"},
                                .atk_rank = 200,
                                .def_rank = 100,
                                .atkwin = entry.atkwin,
                                .off_rank = entry.atkwin ? (entry.attacker == 700001 ? -50 : 50) : 0};
            const OwnReportLine line = ownReportLine(report);
            // Before the ladder names the player's actor, every report reads as defended.
            if (!knowsHimself && entry.attacker == 700001) continue;
            EXPECT_EQ(static_cast<int>(line.result), entry.result) << entry.attacker << entry.atkwin;
            EXPECT_EQ(line.rankFilled, entry.filled) << entry.attacker << entry.atkwin;
            EXPECT_EQ(line.rank, entry.rank) << entry.attacker << entry.atkwin;
            EXPECT_EQ(line.shown->name, entry.shown) << entry.attacker << entry.atkwin;
        }
        if (!knowsHimself) {
            // The player's own attack, read before his actor is known, is taken for a defence and
            // so shows the attacker, who is he himself.
            const LadderReport mine{.atk = {.id = 700001, .name = "甲"}, .def = {.id = 5, .name = "乙"}};
            EXPECT_EQ(ownReportLine(mine).shown->name, "甲");
        }
    }
}

TEST_F(Martial, TheReportsAskOncePerTabReplayAndShareWithTheNamesSwapped) {
    g_openDlgWithName(route::UIMartialArtsReport);
    driver.step();
    // Opening the screen asks for the player's own reports. Tapping the tab that is already
    // showing must not ask again.
    EXPECT_EQ(sent(), "ZONE_ARENA_LOG");
    driver.tap("UIMartialArtsReport/Button_my");
    EXPECT_EQ(sent(), "");
    // One report from each side. In the first the player attacked from 200 and rose 50 places to
    // 150; in the second he defended 130 and fell 10 places to 140.
    reply<zone::MSG_ZONE_ARENA_LOG_RESP>(
        "log { atk_id: 700001 atk_name: 'me' atk_rank: 200 def_id: 700105 def_name: '对手5' def_rank: 150 def_power: "
        "88000 atkwin: true off_rank: -50 battleid: 9001 create_time: 1583197507 atk_serverid: 1 def_serverid: 2 } "
        "log { atk_id: 700102 atk_name: '对手2' atk_rank: 140 def_id: 700001 def_rank: 130 atkwin: true off_rank: 10 "
        "battleid: 9002 }");
    // The cells are read after a short wait in small steps, which gives the list time to fill in.
    driver.wait(0.3, 0.05);
    const auto cell = [](int row, std::string_view name) {
        return fmt::format("UIMartialArtsReport/ListView_myreport/Cell_{}/{}", row, name);
    };
    EXPECT_FALSE(driver.isShown("UIMartialArtsReport/Image_no_list"));
    EXPECT_EQ(driver.text(cell(1, "Text_name_my")), "对手5");
    EXPECT_EQ(driver.text(cell(1, "Text_power_num")), "88000");
    EXPECT_EQ(driver.text(cell(1, "Text_myrank")), "挑战成功");
    EXPECT_EQ(driver.text(cell(1, "Text_rankup")), "排名升至150");
    // 3 March 2020, 09:05:07 in the driver's UTC+8.
    EXPECT_EQ(driver.text(cell(1, "Text_mytimes")), "2020-03-03 09:05 07");
    // As the defender he sees the attacker's name, the failed defence and the rank that he fell
    // to.
    EXPECT_EQ(driver.text(cell(2, "Text_name_my")), "对手2");
    EXPECT_EQ(driver.text(cell(2, "Text_myrank")), "防守失败");
    EXPECT_EQ(driver.text(cell(2, "Text_rankup")), "排名：140");

    driver.tap(cell(1, "Button_video"));
    EXPECT_EQ(sent(), "ZONE_BATTLE_PLAY_BACK battleid=9001");
    // The picker posts the share record with the sides swapped: its attacker is the report's defender.
    driver.tap(cell(1, "Button_share"));
    driver.until(route::UIVideoShareTips);
    driver.tap("UIVideoShareTips/Button_world");
    // The expected record is written by the same function as the real one, so the test fixes the
    // swapped names and the battle id without repeating the record's format.
    const std::string record = writeShare(BattleShare{.atkName = "对手5", .defName = "me", .battleId = 9001});
    // The record travels as the message's parameter with an empty context, and its quotes are
    // escaped to match the way sent messages are printed.
    EXPECT_EQ(sent(), fmt::format("CHAT_CHANNEL channel=CHANNEL_WORLD context=\"\" playerid={} param=\"{}\"", kMe,
                                  replaceAll(record, "\"", "\\\"")));
    g_closeDlgWithName(route::UIVideoShareTips);
    driver.step();

    driver.tap("UIMartialArtsReport/Button_hero");
    EXPECT_EQ(sent(), "ZONE_ARENA_STRONG_LOG");
    EXPECT_FALSE(driver.isShown("UIMartialArtsReport/Panel_myreport"));
    // An empty reply is a valid answer: the notice for an empty list appears and has to go again
    // once the next reply brings a report.
    reply<zone::MSG_ZONE_ARENA_STRONG_LOG_RESP>("");
    EXPECT_TRUE(driver.isShown("UIMartialArtsReport/Image_no_list"));
    reply<zone::MSG_ZONE_ARENA_STRONG_LOG_RESP>(
        "log { atk_id: 3 atk_name: '甲' atk_rank: 2 def_id: 4 def_name: '乙' def_rank: 1 battleid: 9003 }");
    driver.wait(0.3, 0.05);
    const std::string strong = "UIMartialArtsReport/ListView_other/Cell_1/";
    EXPECT_FALSE(driver.isShown("UIMartialArtsReport/Image_no_list"));
    EXPECT_EQ(driver.text(strong + "Text_rank"), "排名:2");
    EXPECT_EQ(driver.text(strong + "Text_rank_other"), "排名:1");
    // The report leaves atkwin out, which reads as false, so the defender is marked as the winner.
    EXPECT_FALSE(driver.isShown(strong + "Image_win_my"));
    EXPECT_TRUE(driver.isShown(strong + "Image_win_other"));
    driver.tap(strong + "Button_look");
    EXPECT_EQ(sent(), "ZONE_BATTLE_PLAY_BACK battleid=9003");
    // Going back to the first tab asks for its reports again, unlike the tap on the tab already
    // showing at the start.
    driver.tap("UIMartialArtsReport/Button_my");
    EXPECT_EQ(sent(), "ZONE_ARENA_LOG");
}

}  // namespace
}  // namespace tarn::test
