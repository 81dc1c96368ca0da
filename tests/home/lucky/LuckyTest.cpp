// The treasure street and the gold touch: the light's walk, the odds, the again button and the refill times as rules;
// the screens against the local server, with late replies and a name that holds markup pushed in.
#include "base/Calendar.h"
#include "base/Clock.h"
#include "cache/ItemCache.h"
#include "cache/LuckyState.h"
#include "cache/ServerClock.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichLabel.h"
#include "home/gold/rules/GoldRefill.h"
#include "home/lucky/rules/WheelRules.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/activities.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/routes/items.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

// There are 8 cells, so five turns make 40 steps and the cell's number is added: 41 for cell 1, 45
// for cell 5 and 48 for cell 8.
TEST(WheelRules, ASpinMakesFiveTurnsAndLandsOnItsCellBeforeTheLastHold) {
    struct Case {
        int cell;
        int steps;
        double seconds;  ///< of the moves, before the last hold
    };
    for (const Case& each : {Case{1, 41, 2.808}, Case{5, 45, 2.889}, Case{8, 48, 2.950}}) {
        SCOPED_TRACE(each.cell);
        const int steps = spinSteps(each.cell);
        EXPECT_EQ(steps, each.steps);
        double seconds = 0;
        // Stops one short of the last step, whose delay is the hold of 0.5 on the result and is
        // checked by itself. With 41 steps, seven moves of 0.3 make 2.1 and the 33 quick ones
        // between them about 0.71, together 2.81.
        for (int step = 1; step < steps; ++step) seconds += stepDelay(step, steps);
        EXPECT_NEAR(seconds, each.seconds, 0.001);
        // Cells are counted from step 0, which is cell 1. Step 40 is therefore cell 1 again after
        // five turns, and step 47 is cell 8.
        EXPECT_EQ(cellOfStep(steps - 1), each.cell);  // the last move lights the result
        EXPECT_DOUBLE_EQ(stepDelay(steps, steps), 0.5);
    }
    // Slow at both ends, quickening evenly between.
    EXPECT_DOUBLE_EQ(stepDelay(2, 41), 0.3);
    // The quick stretch runs from step 3 to step 35 of 41, with delays falling from about 0.037 to
    // 0.006. Steps 2 and 36 on either side of it still take 0.3.
    EXPECT_NEAR(stepDelay(3, 41), 0.037, 0.001);
    EXPECT_NEAR(stepDelay(35, 41), 0.006, 0.001);
    EXPECT_DOUBLE_EQ(stepDelay(36, 41), 0.3);
}

// Names and chances take turns between the bars. A last name without a chance is dropped and the
// pairs before it stay; an empty text and a lone name give no pairs at all.
TEST(WheelRules, TheOddsPairNamesWithChancesAndDropAPrizeWithoutOne) {
    EXPECT_THAT(oddsOf("金币|30%|钻石|5%"), ElementsAre(Odds{"金币", "30%"}, Odds{"钻石", "5%"}));
    EXPECT_THAT(oddsOf("金币|30%|钻石"), ElementsAre(Odds{"金币", "30%"}));
    EXPECT_THAT(oddsOf(""), ElementsAre());
    EXPECT_THAT(oddsOf("金币"), ElementsAre());
}

// A default Repeat stands for the single draw. Wheel 1 still counts two awards as one draw and
// turns to the multi draw at three, while wheel 2 does so at two. No awards at all on wheel 2 also
// give the multi draw.
TEST(WheelRules, TheAgainButtonTellsASingleDrawByItsAwards) {
    const Repeat multi{.draws = 10, .tickets = 10};
    struct Case {
        uint32_t wheel;
        size_t awards;
        Repeat repeat;
    };
    for (const Case& each :
         {Case{1, 1, {}}, Case{1, 2, {}}, Case{1, 3, multi}, Case{2, 1, {}}, Case{2, 2, multi}, Case{2, 0, multi}}) {
        EXPECT_EQ(repeatOf(each.wheel, each.awards, multi), each.repeat) << each.wheel << " " << each.awards;
    }
}

// The first argument is the time at which the refresh falls due and the second is now. Zero means
// due already, equal times are free, and one second too early is not.
TEST(WheelRules, ARefreshIsFreeWhenDueNowOrOnceItsTimeHasPassed) {
    EXPECT_TRUE(refreshIsFree(0, 5000));
    EXPECT_TRUE(refreshIsFree(5000, 5000));
    EXPECT_FALSE(refreshIsFree(5001, 5000));
}

TEST(GoldRefill, TheUsesComeBackAtNineAtSevenAndAtMidnight) {
    // Nothing names the clock again, but it is held for the whole test. Its offset of 8 * 3600
    // seconds is eight hours, and the cases are written in local time.
    const SteppedClock clock(SteppedClock::kDefaultStart, 8 * 3600);
    struct Case {
        LocalTime now;
        LocalTime next;
    };
    const Case cases[] = {
        {{2026, 12, 29, 0, 0, 0}, {2026, 12, 29, 9}},     {{2026, 12, 29, 8, 59, 59}, {2026, 12, 29, 9}},
        {{2026, 12, 29, 9, 0, 0}, {2026, 12, 29, 19}},  // a refill moment counts on to the next
        {{2026, 12, 29, 18, 59, 59}, {2026, 12, 29, 19}}, {{2026, 12, 29, 19, 0, 0}, {2026, 12, 30, 0}},
        {{2026, 12, 31, 23, 30, 0}, {2027, 1, 1, 0}},  // over the end of a year
        {{2028, 2, 28, 20, 0, 0}, {2028, 2, 29, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(formatTime("%Y/%m/%d %H:%M:%S", toTimestamp(each.now)));
        EXPECT_EQ(nextGoldRefill(toTimestamp(each.now)), toTimestamp(each.next));
    }
    // The result is a moment and not a length of time, so the countdown is the difference: one
    // second before nine it is 1.
    EXPECT_EQ(nextGoldRefill(toTimestamp({2026, 12, 29, 8, 59, 59})) - toTimestamp({2026, 12, 29, 8, 59, 59}), 1);
}

/// A player of level 10 and VIP 2 with keys to both wheels, in front of the treasure street.
struct Street : Home {
    // Level, VIP and keys are set on the server before the street is opened, and the wait lets
    // them reach the client. The sent() at the end clears the requests made on the way, so tests
    // begin with an empty log.
    Street() {
        for (const char* command : {"set lv 10", "set vipexp 300", "grant 1014 30", "grant 1015 30"})
            driver.server().command(command);
        driver.wait(0.2, 0.1);
        driver.drag("UICity/Panel_scenery", {400, 0});  // the street stands to the left of the city's middle
        driver.wait(1.5, 0.1);
        driver.tap("UICity/Button_lucky");
        driver.until("UILucky/Button_one");
        driver.wait(0.2);
        sent();
    }

    /// What the log shows, line by line.
    std::vector<std::string> logLines() const {
        // Each row must be a RichLabel, as the cast to a reference throws otherwise. The plain
        // text is what a reader sees, without the styling.
        std::vector<std::string> lines;
        const auto& list = *driver.find("UILucky/ListView_log").as<ListView>();
        for (Node* line : list.items()) lines.push_back(dynamic_cast<RichLabel&>(*line).plainText());
        return lines;
    }
    std::string score() const { return driver.text("UILucky/Text_score"); }
    /// The cell whose mark shows.
    int litCell() const {
        // Gives the first of the cells 1 to 8 whose mark shows, or 0 when none does.
        for (int cell = 1; cell <= 8; ++cell) {
            if (driver.isShown(fmt::format("UILucky/Image_select_{}", cell))) return cell;
        }
        return 0;
    }
    // Has the server send a message that nobody asked for, then waits for it to arrive. This is
    // how a reply can be made to come late.
    void push(std::string_view message) {
        driver.server().command(fmt::format("push {}", message));
        driver.wait(0.1);
    }
};

TEST_F(Street, ADrawSpinsToItsFirstCellAndTheLogWaitsForTheEndOfTheSpin) {
    // Kept to show that the log stands still during the spin, although the state already holds the
    // new entry.
    const std::vector<std::string> before = logLines();
    driver.tap("UILucky/Button_one");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("MSGID_TURNTABLE_RURN_REQ count=1 ttype=1")));
    // One draw adds 25 to the score and takes one of the 30 keys, which leaves 29.
    EXPECT_EQ(score(), "25/1000");  // the board follows at once
    EXPECT_EQ(driver.text("UILucky/Text_have"), "29");

    // The result cell, and what the log will say, as the state has them already.
    const WheelRecord& wheel = *LuckyState::wheel(1);
    // The newest entry stands last in the state's list, so its name is the one that the last line
    // of the log must show after the spin.
    const std::string name = wheel.loglist(wheel.loglist_size() - 1).name();
    // Short enough to fall within the spin, as the moves alone take at least 2.8 seconds.
    driver.wait(2);
    EXPECT_EQ(logLines(), before);
    driver.tap("UILucky/Button_tab_2");  // ignored while the light runs
    EXPECT_TRUE(driver.isShown("UILucky/Button_one"));
    EXPECT_EQ(score(), "25/1000");

    driver.until("UILuckyReward/Button_again");
    EXPECT_NE(litCell(), 0);
    EXPECT_THAT(logLines().back(), HasSubstr(name));
    EXPECT_EQ(driver.text("UILuckyReward/Button_again/Text_btn"), "再转1次");
}

TEST_F(Street, TheMultiDrawAsksForVipFirstAndKeysSecond) {
    set("vipexp", 0);
    // There are keys enough, 30 of them, so the toast can only come from the VIP level, which is
    // tested first.
    driver.tap("UILucky/Button_ten");
    EXPECT_THAT(driver.toasts(), Contains("VIP2及以上才能十连转"));
    set("vipexp", 300);
    // The refused draw took no keys, so 30 less 25 leaves 5, too few for ten draws.
    driver.server().command("take 1014 25");
    driver.wait(0.2);
    driver.tap("UILucky/Button_ten");
    EXPECT_TRUE(isScreenOpen(route::UIGetAway) || !driver.toasts().empty());
    // The log hasn't been read since the fixture cleared it, so this covers both taps.
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("RURN"))));
}

TEST_F(Street, ClosedDuringASpinTheResultShowsAtOnceAndDrawsNoMore) {
    driver.tap("UILucky/Button_one");
    driver.wait(1);
    // Makes sure that the light is still running, or the closing below would not be the case meant
    // here.
    ASSERT_FALSE(isScreenOpen(route::UILuckyReward));
    driver.tap("UILucky/Button_close");
    EXPECT_FALSE(isScreenOpen(route::UILucky));
    driver.until("UILuckyReward/Button_again");
    driver.wait(1);
    // Greyed, it takes no touch: a draw from it would show its result nowhere.
    EXPECT_TRUE(driver.find("UILuckyReward/Button_again").as<Widget>()->isGrey());
}

TEST_F(Street, ABoxClaimThatComesAfterATabSwitchGoesToItsOwnWheel) {
    driver.tap("UILucky/Button_tab_2");
    EXPECT_EQ(score(), "0/1000");
    // The ordinary wheel's claim arrives late, while the high wheel is shown.
    push("TURNTABLE_GETBOXREWARD_RESP ttype: 1 boxpos: 1 boxmark: 1 score: 480");
    // The reply's own ttype decides which wheel's state changes, not the tab on show. Wheel 2 must
    // keep its zeros, and the board in front must not move.
    EXPECT_EQ(LuckyState::wheel(1)->boxscore(), 480u);
    EXPECT_EQ(LuckyState::wheel(1)->boxmark(), 1u);
    EXPECT_EQ(LuckyState::wheel(2)->boxscore(), 0u);
    EXPECT_EQ(LuckyState::wheel(2)->boxmark(), 0u);
    EXPECT_EQ(score(), "0/1000");

    driver.tap("UILucky/Button_tab_1");
    // The switch back draws the board from the state, so the claim that came unseen now shows.
    EXPECT_EQ(score(), "480/1000");
    // And the high wheel's, while the ordinary one is shown.
    push("TURNTABLE_GETBOXREWARD_RESP ttype: 2 boxpos: 2 boxmark: 2 score: 130");
    EXPECT_EQ(LuckyState::wheel(2)->boxscore(), 130u);
    EXPECT_EQ(LuckyState::wheel(2)->boxmark(), 2u);
    EXPECT_EQ(LuckyState::wheel(1)->boxscore(), 480u);
    EXPECT_EQ(score(), "480/1000");
    // Wheel 1 has mark 1, which greys the first chest and leaves the second. Wheel 2's mark of 2
    // must not show here.
    EXPECT_TRUE(driver.find("UILucky/Panel_box_1/Image_chest").as<Widget>()->isGrey());
    EXPECT_FALSE(driver.find("UILucky/Panel_box_2/Image_chest").as<Widget>()->isGrey());
    // A claimed box only shows its prize.
    driver.tap("UILucky/Panel_box_1");
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("GETBOXREWARD"))));
    EXPECT_TRUE(isScreenOpen(route::UITipsItem));
}

TEST_F(Street, AWinnersNameShowsAsWrittenAndStartsNoRunOfItsOwn) {
    push(
        "TURNTABLE_GETINFO_RESP "
        "tablelist { ttype: 1 rewardlist { itemid: 8001 count: 5 pos: 1 } loglist { name: '#C(#FF0000)红名' configid: "
        "8002 num: 5 } loglist { name: '#I(T0)res/icon/Item/item_8002.png大亨' configid: 8001 num: 7 } }"
        "tablelist { ttype: 2 }");
    // Both names hold what a rich label would read as a colour or a picture, and must come out
    // letter by letter. The rest of each line is made from the entry: item 8002 with num 5 reads
    // 钻石*5.
    EXPECT_THAT(logLines(),
                ElementsAre("#C(#FF0000)红名 抽中了钻石*5", "#I(T0)res/icon/Item/item_8002.png大亨 抽中了金币*7"));
    const auto& list = *driver.find("UILucky/ListView_log").as<ListView>();
    for (Node* line : list.items()) {
        // Checks the elements too, so that no picture has been made from the second name.
        for (const RichLabel::Element& element : dynamic_cast<RichLabel&>(*line).elements())
            EXPECT_FALSE(element.isPicture);
    }
}

TEST_F(Street, ARefreshIsFreeWhenDueAndOtherwiseNeedsItsDiamonds) {
    EXPECT_TRUE(driver.isShown("UILucky/Text_free_refresh"));
    // The inner command answers with the number of diamonds held, so the outer one takes exactly
    // all of them. The first refresh must still go through, because it is free.
    driver.server().command("take 8002 " + driver.server().command("count 8002"));
    driver.wait(0.2);
    driver.tap("UILucky/Button_refresh");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("MSGID_TURNTABLE_RESET_REQ ttype=1")));
    EXPECT_TRUE(driver.isShown("UILucky/Panel_paid_refresh"));
    EXPECT_EQ(driver.text("UILucky/Text_refresh_cost"), "30");
    driver.tap("UILucky/Button_refresh");
    // The free refresh is used up and the next costs 30, so with no diamonds the second tap must
    // send nothing.
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("RESET"))));
}

/// A beginner in front of the gold touch.
struct GoldTouch : Home {
    // Leaves the log as it is, since the first test looks for the request that opening the screen
    // makes.
    GoldTouch() {
        g_openDlgWithName(route::UIGold);
        driver.until("UIGold/Button_free_1");
    }
};

TEST_F(GoldTouch, AUseToastsItsGoldAndAnOfferUsedUpShowsItsMark) {
    EXPECT_THAT(sent(), Contains(HasSubstr("MSGID_ACTIVITY_GOLD_REQ")));
    driver.wait(0.3);
    EXPECT_TRUE(isRedDotShown(*driver.find("UIGold/Button_free_1")));
    // Read before the use and compared at the end: the amount shown on the offer must not change
    // once it is used.
    const std::string gold = driver.text("UIGold/Text_gold_1");
    driver.tap("UIGold/Button_free_1");
    EXPECT_THAT(sent(), Contains(HasSubstr("MSGID_ACTIVITY_GETGOLD_REQ id=1")));
    EXPECT_THAT(driver.toasts(), Contains(HasSubstr("点金获得")));
    EXPECT_TRUE(driver.isShown("UIGold/Image_used_1"));
    EXPECT_FALSE(driver.isShown("UIGold/Button_free_1"));
    driver.wait(1.2);  // the markers' refresh that the use asked for
    EXPECT_FALSE(isRedDotShown(*driver.find("UIGold/Button_free_1")));
    EXPECT_EQ(driver.text("UIGold/Text_gold_1"), gold);
}

TEST_F(GoldTouch, APriceThatCannotBePaidSendsNothing) {
    // Takes every diamond by the server's own count, so the price can't be met whatever the player
    // began with.
    driver.server().command("take 8002 " + driver.server().command("count 8002"));
    driver.wait(0.2);
    sent();
    driver.tap("UIGold/Button_price_2");
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("GETGOLD"))));
}

TEST_F(GoldTouch, TheCountdownAsksOnceAtTheRefillAndTheUsesComeBack) {
    // Uses the free offer up first, so that its return at the refill can be seen.
    driver.tap("UIGold/Button_free_1");
    ASSERT_TRUE(driver.isShown("UIGold/Image_used_1"));
    sent();
    // Two seconds before the next refill.
    const int64_t left = nextGoldRefill(g_server_time()) - g_server_time();
    // Moves the clock to two seconds before the refill. One second of waiting then leaves 00:00:01
    // on the countdown, and 1.5 more pass the refill by half a second.
    driver.clock.setNow(driver.clock.now() + static_cast<double>(left) - 2);
    driver.wait(1, 0.5);
    EXPECT_THAT(driver.text("UIGold/Text_countdown"), HasSubstr("00:00:01"));
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("MSGID_ACTIVITY_GOLD_REQ"))));
    driver.wait(1.5, 0.5);
    // An exact match, so the refill must ask just once even though the screen goes on running
    // after it.
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("MSGID_ACTIVITY_GOLD_REQ")));
    EXPECT_TRUE(driver.isShown("UIGold/Button_free_1"));
    // The countdown has started towards the next refill. The shortest stretch between two, from
    // 19:00 to midnight, is five hours, so it can't begin with zeros again.
    EXPECT_THAT(driver.text("UIGold/Text_countdown"), Not(HasSubstr("00:00:0")));
}

}  // namespace
}  // namespace tarn::test
