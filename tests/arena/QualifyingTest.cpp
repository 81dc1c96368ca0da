// The qualifying arena: its rules as tables, and its screens over replies fed to the model, with what they send.
#include "arena/model/ArenaCache.h"
#include "arena/qualifying/ArenaChallenge.h"
#include "arena/rules/QualifyingRules.h"
#include "data/Texts.h"
#include "data/rules/Purchases.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"
#include "proto/item.pb.h"
#include "proto/shop.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/arena.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "tests/arena/Heard.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

// A free attack is tried before a ticket, so tickets matter only once the allowance is spent: 2
// allowed and 2 used is refused with no ticket and allowed with one.
TEST(QualifyingRules, AChallengeTakesAFreeAttackOrElseATicket) {
    struct Case {
        int64_t allowance;
        uint32_t used;
        int64_t tickets;
        bool allowed;
    };
    // The last row is overdrawn, 1 allowed and 5 used. A check for "not zero" instead of "above
    // zero" would let it through.
    const Case cases[] = {{3, 0, 0, true}, {3, 2, 0, true}, {2, 2, 0, false}, {2, 2, 1, true}, {1, 5, 0, false}};
    for (const Case& entry : cases)
        EXPECT_EQ(mayChallenge(entry.allowance, entry.used, entry.tickets), entry.allowed)
            << entry.allowance << " " << entry.used << " " << entry.tickets;
    // The remainder is not held at zero: 1 - 5 stays -4, so a caller must compare it with zero by
    // sign. The used count is unsigned, and the subtraction has to happen in a signed type.
    EXPECT_EQ(freeAttacksLeft(1, 5), -4);
}

// Sorting happens in place and looks at power, lowest first; the three start out of order so that
// an untouched list fails.
TEST(QualifyingRules, RivalsStandWeakestFirst) {
    std::vector<PlayerBrief> rivals(3);
    rivals[0].power = 900;
    rivals[1].power = 500;
    rivals[2].power = 700;
    sortRivals(rivals);
    EXPECT_EQ((std::vector<int64_t>{rivals[0].power, rivals[1].power, rivals[2].power}),
              (std::vector<int64_t>{500, 700, 900}));
}

// The current second comes first and the second of the last refresh after it. When the wait is
// over the answer is nullopt, not 0, so a caller can tell "ready" from a number to display.
TEST(QualifyingRules, TheRefreshCoolsDownForThreeWholeSeconds) {
    EXPECT_EQ(refreshSecondsLeft(100, 0), std::nullopt);
    EXPECT_EQ(refreshSecondsLeft(100, 100), 3);
    EXPECT_EQ(refreshSecondsLeft(101, 100), 2);
    EXPECT_EQ(refreshSecondsLeft(102, 100), 1);
    EXPECT_EQ(refreshSecondsLeft(103, 100), std::nullopt);
}

TEST(QualifyingRules, SkippingChestsAndTheSeasonsEnd) {
    EXPECT_FALSE(maySkipBattles(19));
    // The threshold is inclusive: the twentieth attack already unlocks skipping.
    EXPECT_TRUE(maySkipBattles(20));
    // Chests are numbered from 1, hence the index number - 1. The seven split into two of kind 1,
    // two of kind 2 and three of kind 3.
    const int kinds[] = {1, 1, 2, 2, 3, 3, 3};
    for (int number = 1; number <= 7; ++number) EXPECT_EQ(chestKind(number), kinds[number - 1]) << number;
    // 143 hours, 5 minutes and 9 seconds left, with a fraction of a second to spare; none before a season is known.
    const int64_t start = 1'000'000;
    // A season lasts 7 * 86400 = 604800 seconds from its start. Here 515109.25 of them remain, and
    // the fraction is dropped rather than rounded up.
    EXPECT_EQ(seasonSecondsLeft(start, start + 7 * 86400 - (143 * 3600 + 5 * 60 + 9) - 0.25), 143 * 3600 + 5 * 60 + 9);
    // One second past the end gives 0, not -1, so a countdown never shows a negative time.
    EXPECT_EQ(seasonSecondsLeft(start, start + 7 * 86400 + 1.0), 0);
    // A start of 0 stands for a season not yet known, and is answered before any arithmetic on the
    // clock.
    EXPECT_EQ(seasonSecondsLeft(0, 1'700'000'000.0), 0);
}

// The two flags give four cases, and the table holds them all. The player has won exactly when
// both flags agree: attacked and the attacker won, or defended and the attacker lost.
TEST(QualifyingRules, EachFightOfTheLogReadsByWhoAttackedAndWhoWon) {
    struct Case {
        bool challenger;
        bool attackerWon;
        bool myWin;
        std::string_view arrow;
        int text;
        std::string_view sign;
    };
    // An arrow appears only on the player's wins, with a different picture for attack and defence.
    // The sign goes with attackerWon rather than myWin, so the two defence rows carry the opposite
    // sign to what myWin alone would suggest.
    const Case cases[] = {{true, true, true, "common_209.png", 832, "+ "},
                          {true, false, false, "", 833, "- "},
                          {false, true, false, "", 925, "+ "},
                          {false, false, true, "common_210.png", 924, "- "}};
    for (const Case& entry : cases) {
        const LoggedFight shown = loggedFight(entry.challenger, entry.attackerWon);
        EXPECT_EQ((std::tuple{shown.myWin, shown.arrow, shown.result, shown.sign}),
                  (std::tuple{entry.myWin, entry.arrow, TextId{entry.text}, entry.sign}))
            << entry.challenger << entry.attackerWon;
    }
}

TEST(QualifyingRules, TheResultShowsNoChangeWhenThePlayersScoreStood) {
    // Each side is passed as a pair of scores, and the change is their distance: 1032 and 1000
    // give 32, as do 1500 and 1468. Pairs that are equal leave moved false.
    const ScoreChanges won = scoreChanges(1032, 1000, 1500, 1468);
    EXPECT_EQ((std::tuple{won.mine, won.rival, won.moved}), (std::tuple{int64_t{32}, int64_t{32}, true}));
    EXPECT_FALSE(scoreChanges(0, 0, 800, 800).moved);
}

// A ticket costs 20 diamonds, so the most that can be bought is the diamonds divided by 20,
// rounded down and never below 0. Each way of changing the count returns the new count with a note
// on the bound it met, if any.
TEST(QualifyingRules, TicketsAreCountedFromTheDiamondsAndKeptBetweenOneAndThoseTheyPayFor) {
    using enum QuantityNote;
    struct Case {
        const char* what;
        QuantityChange made;
        QuantityChange expected;
    };
    // Follows what happens on opening: diamonds become a maximum, and the maximum picks the first
    // count. Wrapping the count as a QuantityChange without a note lets these rows share one table
    // with the button and typing rows.
    const auto fromDiamonds = [](int64_t diamonds) {
        const int64_t maximum = ticketMaximum(diamonds);
        return QuantityChange{firstQuantity(maximum)};
    };
    // Plus and minus take the current count and the maximum; typing takes the text first, then the
    // same two. The minus reports AtLeastOne on reaching one, not just when pressed there. Typing
    // 0 gives 1 even when the maximum is 0, because the lower bound is applied last; holding that
    // at none is left to the dialog, tested further down.
    const Case cases[] = {
        {"200 diamonds open at one of ten", fromDiamonds(200), {1}},
        {"39 diamonds pay for one", fromDiamonds(39), {1}},
        {"19 diamonds pay for none", fromDiamonds(19), {0}},
        {"no diamonds at all", fromDiamonds(-5), {0}},
        {"plus with none affordable stays at none", addedQuantity(0, ticketMaximum(19)), {0}},
        {"plus past the most", addedQuantity(10, ticketMaximum(200)), {10, AtMost}},
        {"minus from 5", reducedQuantity(5, 10), {4}},
        {"minus onto one says so", reducedQuantity(2, 10), {1, AtLeastOne}},
        {"minus at one stays and says so", reducedQuantity(1, 10), {1, AtLeastOne}},
        {"typed past the most", typedQuantity("12", 3, 10), {10, AtMost}},
        {"typed 0", typedQuantity("0", 3, 10), {1, AtLeastOne}},
        {"typed other than digits keeps the count", typedQuantity("3a", 3, 10), {3, NotANumber}},
        {"nothing typed is none", typedQuantity("", 3, 10), {0}},
        {"typed with none affordable", typedQuantity("3", 0, ticketMaximum(0)), {0, AtMost}},
        {"typed 0 with none affordable", typedQuantity("0", 0, ticketMaximum(0)), {1, AtLeastOne}},
        {"nothing typed with none affordable", typedQuantity("", 0, ticketMaximum(0)), {0}},
    };
    for (const Case& entry : cases) EXPECT_EQ(entry.made, entry.expected) << entry.what;
    // Both edges of the rounding: exactly 20 pays for one, and the 19 left over from 219 pay for
    // nothing more.
    EXPECT_EQ(ticketMaximum(20), 1);
    EXPECT_EQ(ticketMaximum(219), 10);
}

/// The arena screen over the models, connected to a peer that answers nothing, so that what it sends is heard.
struct ArenaScreen : OverAPeer {
    static constexpr int kMe = Model::kMe;

    // The skip flag is global and outlives a screen, so it is cleared on both sides of a test;
    // otherwise the order of the tests could decide whether the box starts ticked.
    ArenaScreen() { g_arenaSkipsBattles = false; }
    ~ArenaScreen() override { g_arenaSkipsBattles = false; }

    // Feeds the model what a login would bring, before any screen is opened. The fields are
    // protobuf text spliced into the player message, for example "diamond: 200", and tickets is
    // the count held of item 1007. The closing sent() empties the record, so a test hears only
    // what follows.
    void enter(std::string_view fields, int tickets) {
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} name: 'me' lv: 90 servertime: {} {} }}", kMe, now(), fields));
        receive<item::MSG_ITEM_BAG_RESP>(fmt::format("item {{ id: 1 configid: 1007 count: {} }}", tickets));
        receive<arena::MSG_ARENA_INIT_RESP>("score: 1000 rank: 12");
        // The rivals arrive with powers 900, 500 and 700, so a list in the order received cannot
        // pass for one sorted by power.
        receive<arena::MSG_ARENA_RANK_TARGET_RESP>(
            "rodeo { playerid: 21 name: '丙' power: 900 score: 1100 } rodeo { playerid: 22 name: '乙' power: 500 "
            "score: 1000 } "
            "rodeo { playerid: 23 name: '甲' power: 700 }");
        receive<arena::MSG_ARENA_RANK_LIST_RESP>(ranking());
        sent();
    }

    // Builds 52 places, two past the fiftieth, to reach both sides of the praise limit. Place n
    // belongs to player 100 + n and starts with 2 praises.
    static std::string ranking() {
        std::string list;
        for (int place = 1; place <= 52; ++place)
            list += fmt::format("rodeo {{ playerid: {} praise: 2 }} ", 100 + place);
        for (const int place : {1, 2, 50, 51}) list += fmt::format("praise: {} ", place);
        return list;
    }

    // The step after opening lets the screen run a frame before widgets are looked up or tapped.
    void open() {
        g_openDlgWithName(route::UIArena, {}, Layer::_view);
        driver.step();
    }
};

TEST_F(ArenaScreen, OpeningAsksForTheLogAndListsTheRivalsWeakestFirst) {
    enter("", 0);
    open();
    // Rivals, ranking and scores are already in the model, so opening asks for the log and nothing
    // else.
    EXPECT_EQ(sent(), "ARENA_RANK_LOG");
    EXPECT_EQ(driver.text("UIArena/ListView_rival/1/Text_name"), "乙");
    EXPECT_EQ(driver.text("UIArena/ListView_rival/3/Text_name"), "丙");
    EXPECT_EQ(driver.text("UIArena/Text_score"), "积分:1000");
    EXPECT_EQ(driver.text("UIArena/Text_rank"), "排名:12");
    EXPECT_TRUE(driver.isShown("UIArena/ListView_rival/1/Button_free_challenge_1"));
}

TEST_F(ArenaScreen, WithoutFreeAttacksOrTicketsAChallengeSendsNothing) {
    // Three attacks used exhaust the free ones, so the row offers the ticket button. With no
    // ticket held, tapping it opens the screen for obtaining one instead of sending a challenge.
    enter("rank_free_atk_num: 3", 0);
    open();
    sent();
    EXPECT_TRUE(driver.isShown("UIArena/ListView_rival/1/Button_ticket_challenge"));
    driver.tap("UIArena/ListView_rival/1/Button_ticket_challenge");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
}

TEST_F(ArenaScreen, AChallengeWithATicketNamesTheRivalAndTheSkippedResultShowsBothScores) {
    enter("rank_free_atk_num: 3 rank_atk_count: 25", 1);
    open();
    sent();
    // No tap ticked the box: the fixture cleared the flag, and with 25 attacks made, past the 20
    // needed, the box opens ticked.
    EXPECT_TRUE(driver.find("UIArena/CheckBox_skip").as<CheckBox>()->isChecked());
    driver.tap("UIArena/ListView_rival/1/Button_ticket_challenge");
    // The first row is the weakest rival, so the request must carry that player's id, 22, and not
    // the 21 that came first in the reply.
    EXPECT_EQ(sent(), "ARENA_RANK_CHALLENGE playerid=22");
    // A second tap before the reply sends nothing.
    driver.tap("UIArena/ListView_rival/1/Button_ticket_challenge");
    EXPECT_EQ(sent(), "");
    // The reply carries new scores only. The changes come from the scores known before: 1032
    // against the player's 1000, and 968 against the rival's 1000. Both read 32, the rival's loss
    // without a sign.
    reply<arena::MSG_ARENA_RANK_CHALLENGE_RESP>(fmt::format(
        "data {{ {} }} rank: 9 atk_score: 1032 def_score: 968 award {{ configid: 8001 count: 300 }}", arenaBattle(1)));
    // A finished challenge makes the rivals, the ranking and the player's own standing out of
    // date, so all three are asked for again.
    EXPECT_EQ(sent(), "ARENA_RANK_TARGET, ARENA_RANK_LIST, ARENA_INIT");
    EXPECT_TRUE(driver.isShown("UIArenaEnd/Button_sure"));
    EXPECT_EQ(driver.text("UIArenaEnd/Panel_my/Text_score"), "1032");
    EXPECT_EQ(driver.text("UIArenaEnd/Panel_my/Text_change"), "32");
    EXPECT_EQ(driver.text("UIArenaEnd/Panel_other/Text_score"), "968");
    EXPECT_EQ(driver.text("UIArenaEnd/Panel_other/Text_change"), "32");
    // The result's way back finds the arena open, and only closes.
    driver.tap("UIArenaEnd/Button_go");
    EXPECT_FALSE(driver.isShown("UIArenaEnd/Button_sure"));
    EXPECT_TRUE(isScreenOpen(route::UIArena));
}

TEST_F(ArenaScreen, BelowTwentyAttacksTheSkipBoxStaysEmpty) {
    enter("rank_atk_count: 19", 0);
    open();
    // The tap on the box is undone as well as refused: the toast appears, the box goes back to
    // empty and the global flag stays false.
    driver.tap("UIArena/CheckBox_skip");
    EXPECT_TRUE(toasted(1105));
    EXPECT_FALSE(driver.find("UIArena/CheckBox_skip").as<CheckBox>()->isChecked());
    EXPECT_FALSE(g_arenaSkipsBattles);
}

TEST_F(ArenaScreen, TheRefreshCountsDownItsThreeSeconds) {
    enter("", 0);
    open();
    sent();
    driver.tap("UIArena/Button_refresh");
    EXPECT_EQ(sent(), "ARENA_RANK_TARGET");
    EXPECT_EQ(driver.text("UIArena/Button_refresh/Text_btn"), "3s");
    // A tap during the wait is swallowed, and does not restart the countdown: one second later the
    // label reads 2s.
    driver.tap("UIArena/Button_refresh");
    EXPECT_EQ(sent(), "");
    driver.step(1.0);
    EXPECT_EQ(driver.text("UIArena/Button_refresh/Text_btn"), "2s");
    // Brings the total to the full three seconds, at which the label returns to its usual text.
    driver.step(2.0);
    EXPECT_EQ(driver.text("UIArena/Button_refresh/Text_btn"), g_getStrById(TextId{247}));
}

TEST_F(ArenaScreen, PraiseKeepsToTheBoardsPlacesAndTheDaysLimit) {
    enter("", 0);
    open();
    driver.tap("UIArena/Button_tab_2");
    sent();
    // Place 50 is the last that may be praised; 51 lies past it.
    auto& list = *driver.find("UIArena/ListView_rank").as<ListView>();
    // Rows 50 and 51 lie far down the list, so it is scrolled and stepped to bring them up before
    // they are tapped.
    list.scrollToItem(48);
    driver.step();
    driver.tap("UIArena/ListView_rank/51/Button_praise");
    EXPECT_TRUE(std::ranges::count(driver.toasts(), "只能给前50名点赞") > 0);
    EXPECT_EQ(sent(), "");
    driver.tap("UIArena/ListView_rank/50/Button_praise");
    EXPECT_EQ(sent(), "ARENA_RANK_PRAISE rank=50");
    // The count goes from 2 to 3 on the tap itself, before the reply has been fed in.
    EXPECT_EQ(driver.text("UIArena/ListView_rank/50/Text_praise"), "3");
    // The reply's praisednum goes into the cache and reaches the day's limit, so the next tap, on
    // a place well within the fifty, is met by a toast and sends nothing.
    reply<arena::MSG_ARENA_RANK_PRAISE_RESP>("praisednum: 3");
    EXPECT_EQ(ArenaCache::current().praisednum, 3u);
    list.scrollToItem(0);
    driver.step();
    driver.tap("UIArena/ListView_rank/1/Button_praise");
    EXPECT_TRUE(toasted(1611));
    EXPECT_EQ(sent(), "");
}

TEST_F(ArenaScreen, AnUnrankedPlayerGetsNoRewardsOfEitherList) {
    enter("", 0);
    // Replaces the rank of 12 that enter() delivered, and must come before open() so that the
    // screen is built for an unranked player.
    receive<arena::MSG_ARENA_INIT_RESP>("score: 0 rank: 0");
    open();
    driver.tap("UIArena/Button_tab_3");
    EXPECT_EQ(driver.text("UIArena/Text_myrank_3"), "排名:0");
    EXPECT_FALSE(driver.isShown("UIArena/Text_no_reward_3"));
    driver.tap("UIArena/Button_tab_2");
    EXPECT_EQ(driver.text("UIArena/Panel_my_rank/Text_rank"), "0");
}

TEST_F(ArenaScreen, ARewardBandOfOnePlaceNamesBothItsEnds) {
    // Each band is first place, last place and reward. The table is swapped before the screen
    // opens, so that the tab is built from these three bands.
    tables.replace("TAB_QualifyingReward", "u_EveryDayReward", {"1: {{1,1,13501},{4,4,13504},{5,10,13505}}"});
    enter("", 0);
    open();
    driver.tap("UIArena/Button_tab_3");
    driver.wait(0.5);
    // First place is shown by a picture instead of a text; the other single place, 4, is written
    // as a range with equal ends.
    EXPECT_TRUE(driver.isShown("UIArena/ListView_band_3/Cell_1/Panel_band_place/Image_rank"));
    EXPECT_EQ(driver.text("UIArena/ListView_band_3/Cell_2/Panel_band_place/Text_rank"), "4-4");
    EXPECT_EQ(driver.text("UIArena/ListView_band_3/Cell_3/Panel_band_place/Text_rank"), "5-10");
}

TEST_F(ArenaScreen, TicketsAreBoughtFromEitherPlusForTheDiamondsHeldWhenTheDialogOpened) {
    enter("diamond: 200", 0);
    g_openDlgWithName(route::UIArenaMain, {}, Layer::_view);
    driver.step();
    driver.tap("UIArenaMain/Button_add");
    ASSERT_TRUE(isScreenOpen(route::UIArenaBuy));
    EXPECT_EQ(driver.text("UIArenaBuy/Text_title"), "格斗场挑战券");
    EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), "1");
    // The figure is diamonds held over the price of the current count: 1 * 20 at first, and 5 * 20
    // = 100 after four taps on plus.
    EXPECT_EQ(driver.text("UIArenaBuy/Text_total"), "200/20");
    for (int tap = 0; tap < 4; ++tap) driver.tap("UIArenaBuy/Button_add");
    EXPECT_EQ(driver.text("UIArenaBuy/Text_total"), "200/100");
    // A tap beside the panel closes it, and buys nothing.
    driver.tapAt({40, 1240});
    EXPECT_FALSE(isScreenOpen(route::UIArenaBuy));
    sent();

    open();
    sent();
    driver.tap("UIArena/Button_add");
    ASSERT_TRUE(isScreenOpen(route::UIArenaBuy));
    // Diamonds gained while it is open move the figure held, not the most it sells.
    receive<player::MSG_PLAYER_UPDATE_RESP>(fmt::format("player {{ id: {} diamond: 12000 }}", kMe));
    driver.step();
    // The new 12000 is shown in units of ten thousand, while the price stays at 20 for one ticket.
    EXPECT_EQ(driver.text("UIArenaBuy/Text_total"), "1.2万/20");
    driver.type("UIArenaBuy/TextField_num", "999");
    // The maximum was fixed at 200 / 20 = 10 on opening. Had it followed the new diamonds it would
    // be 600, and 999 would have been cut to that.
    EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), "10");
    EXPECT_TRUE(toasted(1101));
    driver.tap("UIArenaBuy/Button_buy");
    driver.tap("UIArenaBuy/Button_buy");  // waits for the reply: sends nothing more
    EXPECT_EQ(sent(), "SHOP_SIMPLE_BUY configid=1007 num=10");

    // A refusal leaves it as it was; the purchase then shows what it gave and closes.
    reply<shop::MSG_SHOP_SIMPLE_BUY_RESP>("returncode: 1021");
    EXPECT_TRUE(isScreenOpen(route::UIArenaBuy));
    EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), "10");
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    driver.tap("UIArenaBuy/Button_buy");
    EXPECT_EQ(sent(), "SHOP_SIMPLE_BUY configid=1007 num=10");
    // The bag's update is a message of its own, and the arena's ticket count follows the bag; the
    // purchase reply supplies the award that is shown.
    receive<item::MSG_ITEM_UPDATE_RESP>("item { id: 1 configid: 1007 count: 10 }");
    reply<shop::MSG_SHOP_SIMPLE_BUY_RESP>("award { configid: 1007 count: 10 }");
    EXPECT_FALSE(isScreenOpen(route::UIArenaBuy));
    EXPECT_TRUE(isScreenOpen(route::UIReward));
    EXPECT_EQ(driver.text("UIArena/Text_ticket"), "10");
}

TEST_F(ArenaScreen, TheTicketCountSaysWhereItsBoundsAreAndStaysAtNoneWithoutDiamonds) {
    enter("diamond: 200", 0);
    g_openDlgWithName(route::UIArenaBuy);
    driver.step();
    // Each entry is looked at once the toasts of the one before have gone.
    const auto settle = [&] {
        driver.waitFor(
            "the toasts to go", [&] { return driver.toasts().empty(); }, 10, 0.1);
    };
    using Toasts = std::vector<std::string>;
    struct Typed {
        const char* text;
        const char* count;
        Toasts toasts;
    };
    // The rows depend on their order, since each starts from the count the one before left. "abc"
    // keeps the 10 that "12" was cut to, and the closing empty entry leaves 0 for the purchase
    // that follows.
    const Typed typings[] = {
        {"12", "10", {"已达到可挑战的最大次数"}},
        {"abc", "10", {"请输入数字"}},
        {"0", "1", {"至少挑战1次"}},
        {"4", "4", {}},
        {"", "0", {}},
    };
    for (const Typed& typing : typings) {
        settle();
        driver.type("UIArenaBuy/TextField_num", typing.text);
        EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), typing.count) << typing.text;
        EXPECT_EQ(driver.toasts(), typing.toasts) << typing.text;
        // The field is emptied after each entry, and the accepted count is shown by the separate
        // text, so a refused entry does not linger.
        EXPECT_EQ(driver.text("UIArenaBuy/TextField_num"), "") << typing.text;
        EXPECT_TRUE(driver.isShown("UIArenaBuy/Text_quantity")) << typing.text;
    }
    // An emptied count buys nothing and asks for one; the minus at one says so too.
    settle();
    driver.tap("UIArenaBuy/Button_buy");
    EXPECT_EQ(driver.toasts(), Toasts{"至少挑战1次"});
    settle();
    // Plus lifts the emptied count from 0 to 1 first, so that the minus is pressed exactly at the
    // lower bound.
    driver.tap("UIArenaBuy/Button_add");
    driver.tap("UIArenaBuy/Button_reduce");
    EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), "1");
    EXPECT_EQ(driver.toasts(), Toasts{"至少挑战1次"});
    EXPECT_EQ(sent(), "");
    driver.tap("UIArenaBuy/Button_close");

    // 19 diamonds pay for none: it stays at none whatever is pressed, and says what is short.
    receive<player::MSG_PLAYER_UPDATE_RESP>(fmt::format("player {{ id: {} diamond: 19 }}", kMe));
    g_openDlgWithName(route::UIArenaBuy);
    driver.step();
    EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), "0");
    EXPECT_EQ(driver.text("UIArenaBuy/Text_total"), "19/0");
    driver.tap("UIArenaBuy/Button_add");
    EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), "0");
    // A typed count is tested as always, and only then held at none.
    const Typed withNone[] = {{"0", "0", {"至少挑战1次"}}, {"5", "0", {"已达到可挑战的最大次数"}}, {"", "0", {}}};
    for (const Typed& typing : withNone) {
        settle();
        driver.type("UIArenaBuy/TextField_num", typing.text);
        EXPECT_EQ(driver.text("UIArenaBuy/Text_quantity"), typing.count) << typing.text;
        EXPECT_EQ(driver.toasts(), typing.toasts) << typing.text;
    }
    // With no ticket affordable, buying leads to the screen for obtaining more, where the same tap
    // on an emptied count with 200 diamonds brought only a toast.
    driver.tap("UIArenaBuy/Button_buy");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));
}

}  // namespace
}  // namespace tarn::test
