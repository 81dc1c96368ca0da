// The daily dungeons: their rules, their page over records fed to the model, and a difficulty fought and swept
// against the local server, with the attempts renewed at midnight.
#include "adventure/dungeons/DungeonRules.h"
#include "adventure/dungeons/InstanceCache.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "net/NetWorkManager.h"
#include "proto/instance.pb.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/adventure.h"
#include "screens/routes/widgets.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Checks the daily dungeons in three layers: the rules as plain functions, the page over records
// handed to the model, and requests sent to a local server. For the page, open() enters a player,
// hands in the records, opens the page and discards the requests sent so far, in that order, so a
// test then reads what its own taps cause. The server tests use no page: they send requests
// directly and read the outcome from InstanceCache.
TEST(DungeonRules, ARowOffersWhatThePlayersPowerAndProgressAllow) {
    EXPECT_EQ(dungeonRowOf(3, 2, 70000, 70000), DungeonRow::Challenge);
    EXPECT_EQ(dungeonRowOf(2, 2, 70000, 40000), DungeonRow::Sweep);
    EXPECT_EQ(dungeonRowOf(4, 2, 70000, 110000), DungeonRow::NotOpen);
    EXPECT_EQ(forwardDifficulty(0, 9), 1);
    EXPECT_EQ(forwardDifficulty(9, 9), 9);
    EXPECT_TRUE(mayChallenge(3, 2));
    EXPECT_FALSE(mayChallenge(4, 2));
}

TEST(DungeonRules, BoughtSweepsCostEachTheirOwnStepOfTheLadder) {
    const TestTables tables;
    struct Case {
        int kind;
        int64_t bought;
        int64_t attempts;
        int64_t price;
    };
    // The price is the sum of the steps that follow those already bought. For kind 1 the ladder
    // begins 30, 30, 50, so three from the start cost 110, and two after two bought cost 50 + 50 =
    // 100. No attempts cost 0.
    const Case cases[] = {{1, 0, 3, 110}, {1, 0, 0, 0}, {1, 2, 2, 100}, {2, 3, 2, 100}, {4, 0, 4, 300}};
    for (const Case& entry : cases) {
        EXPECT_EQ(boughtSweepsPrice(entry.kind, entry.bought, entry.attempts), entry.price)
            << entry.kind << " " << entry.bought << " " << entry.attempts;
    }
}

struct Dungeons : Model {
    // The kinds are the text of the response's fields, and an empty text gives a response without
    // records. The page opens on kind 1 unless a test names another.
    void open(std::string_view player, std::string_view kinds, int kind = 1) {
        enter(player);
        receive<instance::MSG_INSTANCE_GETINFO_RESP>(std::string(kinds));
        g_openDlgWithName(route::UIAdventureDaily, {._type = kind}, Layer::_view);
        driver.wait(0.3);
        driver.sent();
    }
    bool toasted(int id) const { return std::ranges::count(driver.toasts(), g_getStrById(TextId{id})) > 0; }
    // Places count from 1 and match the difficulty: a record with difficulty 2 puts the sweep
    // button on place 2.
    std::string row(int place, std::string_view widget) const {
        return fmt::format("UIAdventureDaily/ListView_level/Cell_{}/{}", place, widget);
    }
};

TEST_F(Dungeons, AnUntouchedKindOffersItsFirstDifficultyAndNoSweep) {
    open("lv: 40 fightpower: 50000", "instancelist { instancetype: ist_money difficulty: 0 count: 2 }");
    EXPECT_TRUE(isRedDotShown(*driver.find("UIAdventureDaily/Button_type_1")));
    EXPECT_TRUE(driver.isShown(row(1, "Button_challenge_1")));
    EXPECT_TRUE(driver.isShown(row(1, "Image_forward")));
    EXPECT_TRUE(driver.isShown(row(2, "Button_challenge_2")));
    EXPECT_TRUE(driver.isShown(row(3, "Button_not_open")));

    // Nothing is cleared yet, so there is nothing to sweep, and the tap ends in a toast.
    driver.tap("UIAdventureDaily/Button_sweep_all");
    EXPECT_TRUE(toasted(1867));
    // Difficulty 2 has a challenge button, but difficulty 1 is not cleared. The tap is refused on
    // the client, as mayChallenge(4, 2) is in the rules above, and no request leaves.
    driver.tap(row(2, "Button_challenge_2"));
    EXPECT_TRUE(toasted(386));
    EXPECT_THAT(driver.sent(), Not(Contains(HasSubstr("INSTANCE"))));
    EXPECT_TRUE(isScreenOpen(route::UIAdventureDaily));
}

TEST_F(Dungeons, TheSweepAllQuoteAddsUpTheRisingLadder) {
    // VIP 6 may buy three a day: 30, 30 and then 50.
    open("lv: 40 fightpower: 50000 vipexp: 10000", "instancelist { instancetype: ist_money difficulty: 2 count: 0 }");
    // The record has no attempts left, so the 3 after the label counts the attempts that can still
    // be bought.
    EXPECT_EQ(driver.text("UIAdventureDaily/Text_count"), fmt::format("{}3", g_getStrById(TextId{745})));
    EXPECT_EQ(driver.text(row(2, "Button_sweep/Text_cost")), "30");
    driver.tap("UIAdventureDaily/Button_sweep_all");
    const std::string asked = driver.text("UISureAgain/Text_tips");
    // The quote must be 30 + 30 + 50 = 110. Three times the first step would be 90, which the next
    // check rules out.
    EXPECT_THAT(asked, HasSubstr("110"));
    EXPECT_THAT(asked, Not(HasSubstr("90")));
}

TEST_F(Dungeons, WithNothingLeftToBuyNeitherSweepSendsAnything) {
    // This player has no VIP experience, and the one attempt already bought uses up the day's
    // purchases.
    open("lv: 40 fightpower: 50000", "instancelist { instancetype: ist_money difficulty: 2 count: 0 buycount: 1 }");
    driver.tap(row(2, "Button_sweep"));
    driver.tap("UIAdventureDaily/Button_sweep_all");
    // Two toasts are expected, one from the row's own button and one from the sweep of all.
    EXPECT_EQ(std::ranges::count(driver.toasts(), g_getStrById(TextId{1643})), 2);
    EXPECT_THAT(driver.sent(), Not(Contains(HasSubstr("AUTOCHALLENGE"))));
}

TEST_F(Dungeons, AKindBelowItsLevelOnlySaysWhenItOpens) {
    open("lv: 15 fightpower: 50000", "");
    driver.tap("UIAdventureDaily/Button_type_5");
    // The toast is the text 7 with the kind's opening level filled in. The level comes from
    // InstanceCache, so the check follows the value that the game uses.
    EXPECT_TRUE(std::ranges::count(driver.toasts(), formatText(g_getStrById(TextId{7}), InstanceCache::gateLevel(5))) >
                0);
    EXPECT_TRUE(driver.isShown("UIAdventureDaily/Button_type_5/Text_lock"));
}

struct DungeonsOnServer : testing::Test {
    DungeonsOnServer() { driver.wait(0.5, 0.1); }
    template <class Request>
    void send(const Request& request) {
        // The wait lets the answer arrive and the model take it in. Without it, the caller would
        // read the record as it was before the request.
        NetWorkManager::sendMsg(request);
        driver.wait(0.5, 0.1);
    }
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(DungeonsOnServer, MidnightBringsBackTheAttemptsOfAKindThatUsedThemUp) {
    // The fight comes first because it clears difficulty 1, which the sweep below then names. The
    // sweep takes the remaining attempts at once, bringing the count to 0.
    instance::MSG_INSTANCE_CHALLENGE_REQ challenge;
    challenge.set_instancetype(instance::ist_money);
    challenge.set_difficulty(1);
    send(challenge);
    ASSERT_EQ(InstanceCache::getDataByType(1)->difficulty(), 1u) << "the veteran clears the easiest";
    instance::MSG_INSTANCE_AUTOCHALLENGE_REQ sweep;
    sweep.set_instancetype(instance::ist_money);
    sweep.set_difficulty(1);
    sweep.set_all(1);
    send(sweep);
    ASSERT_EQ(InstanceCache::getDataByType(1)->count(), 0u);

    // A whole day ahead crosses one midnight at whatever hour the test begins. The wait after it
    // gives the client time to fetch or renew the records.
    driver.clock.setNow(driver.clock.now() + 24 * 3600);
    driver.wait(2, 0.5);
    EXPECT_EQ(InstanceCache::getDataByType(1)->count(), 2u);
    EXPECT_EQ(InstanceCache::getDataByType(1)->buycount(), 0u);
}

}  // namespace
}  // namespace tarn::test
