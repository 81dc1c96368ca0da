// The dimension boss against the local server: fought on a Tuesday, its place and damage kept with the battle whether
// the player watches to the end, leaves and comes back, or lets it end behind other screens; refused on a Wednesday.
#include "base/Format.h"
#include "battle/Battles.h"
#include "data/Texts.h"
#include "data/tables/TextTables.h"
#include "island/boss/BossCache.h"
#include "screens/Navigation.h"
#include "screens/routes/island.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;

constexpr double kTuesdayNoon = SteppedClock::kDefaultStart - 86400;

/// A veteran that logs in at that time.
struct LoggedInAt {
    explicit LoggedInAt(double time)
        : start(fmt::format("a veteran logged in at {}", time), {.profile = "veteran"}, [time](Driver& driver) {
              driver.clock.setNow(time);
              driver.login();
          }) {}
    ClientStart start;
};
LoggedInAt onTuesdayNoon{kTuesdayNoon};

struct BossJourney : testing::Test {
    explicit BossJourney(const LoggedInAt& start = onTuesdayNoon) : client(start.start.begin()) {
        driver.wait(0.5, 0.1);
    }

    std::vector<std::string> sent() { return driver.sentWithFields(); }

    void openBoss() {
        g_openDlgWithName(route::UIIsland, {}, Layer::_view);
        driver.step();
        sent();
        driver.tap("UIIsland/Panel_island_3/Image_island");
        driver.until("UIReverse/Button_challenge");
        driver.waitFor("the boss", [] { return BossCache::state().has_value(); });
    }

    /// Challenges with the strongest heroes, until the battle is on the screen; what that sent.
    std::vector<std::string> challenge() {
        driver.tap("UIReverse/Button_challenge");
        driver.until("UILine/Button_challenge");
        driver.tap("UILine/Button_battle");
        sent();
        driver.tap("UILine/Button_challenge");
        std::vector<std::string> asked = sent();
        EXPECT_THAT(asked, Contains("MSGID_DIMENSIONAL_ACK_REQ"));
        driver.waitFor("the battle", [] { return isBattleRunning(FightType::DimensionBoss); });
        driver.wait(1, 0.1);
        return asked;
    }

    /// What the result shows against what the server has since said of the player's total.
    void expectFigures() {
        driver.until("UIReverseEnd/Text_rank", 120);
        EXPECT_NE(driver.text("UIReverseEnd/Text_rank"), "0");
        const int64_t total = BossCache::state()->lasthust;  // the battle's reply names the total
        EXPECT_GT(total, 0);
        EXPECT_EQ(driver.text("UIReverseEnd/Text_sum"), formatText(g_getStrById(TextId{1284}), total));
        EXPECT_THAT(driver.text("UIReverseEnd/Text_hurt"), HasSubstr(std::to_string(total)))
            << "the first battle's damage is the whole total";
    }

    StartedClient client;
    Driver& driver = *client;
};

TEST_F(BossJourney, OpensAsksAndFightsOnATuesday) {
    openBoss();
    driver.wait(0.5, 0.1);
    EXPECT_EQ(driver.text("UIReverse/Text_fight_num"), "3");
    EXPECT_THAT(challenge(), testing::IsSupersetOf({"MSGID_RANKING_INFO_REQ rank=13", "MSGID_DIMENSIONAL_OPEN_REQ"}))
        << "the battle's reply asks for the ranking and the boss again";
    expectFigures();
    EXPECT_EQ(BossCache::state()->fightnum, 2);
    driver.tap("UIReverseEnd/Button_sure");
    driver.untilGone("UIReverseEnd");
    EXPECT_TRUE(isScreenOpen(route::UIReverse));
}

// The reply's place and damage are kept with the battle: left and taken up again from the island, it ends on them.
TEST_F(BossJourney, ABattleLeftAndResumedEndsOnTheFiguresOfItsReply) {
    openBoss();
    challenge();
    closeBattleScreen(FightType::DimensionBoss);
    driver.wait(0.5, 0.1);
    g_closeDlgWithName(route::UIReverse);
    driver.tap("UIIsland/Panel_island_3/Image_island");
    driver.until("UILine");
    EXPECT_FALSE(isScreenOpen(route::UIReverse)) << "the island takes up the running battle instead";
    expectFigures();
}

TEST_F(BossJourney, ABattleThatEndsBehindOtherScreensShowsItsFiguresToo) {
    openBoss();
    challenge();
    closeBattleScreen(FightType::DimensionBoss);
    g_closeDlgWithName(route::UIReverse);
    driver.waitFor(
        "the battle's end", [] { return !isBattleRunning(FightType::DimensionBoss); }, 180);
    expectFigures();
}

// The window closes while the lineup is shown: the server refuses the challenge, the lineup can be changed and sent
// again, and no attempt is spent.
struct BossAtClosingTime : BossJourney {
    static constexpr double kLastMinute = kTuesdayNoon + 9 * 3600 + 59 * 60;  // 21:59 on the phone and the server
    static inline LoggedInAt atTheLastMinute{kLastMinute};
    BossAtClosingTime() : BossJourney(atTheLastMinute) {}
};

TEST_F(BossAtClosingTime, AChallengeSentAfterTheWindowIsRefusedAndSpendsNothing) {
    openBoss();
    driver.tap("UIReverse/Button_challenge");
    driver.until("UILine/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.clock.setNow(kLastMinute + 90);
    sent();
    driver.tap("UILine/Button_challenge");
    driver.wait(1, 0.1);
    EXPECT_THAT(sent(), Contains("MSGID_DIMENSIONAL_ACK_REQ"));
    EXPECT_THAT(driver.toasts(), Contains(std::string(g_tab<TAB_Error>(1012)->s_ErrorInformation)));
    EXPECT_FALSE(isBattleRunning(FightType::DimensionBoss));
    EXPECT_EQ(BossCache::state()->fightnum, 3);
    EXPECT_TRUE(driver.isShown("UILine/Button_challenge")) << "the lineup stays to be sent again";
    driver.tap("UILine/Button_challenge");
    EXPECT_THAT(sent(), Contains("MSGID_DIMENSIONAL_ACK_REQ")) << "the refusal unlocked the lineup";
}

struct BossOnAWednesday : BossJourney {
    static inline LoggedInAt onWednesday{SteppedClock::kDefaultStart};
    BossOnAWednesday() : BossJourney(onWednesday) {}
};

TEST_F(BossOnAWednesday, EveryActionSaysWhenItOpensAndSendsNothing) {
    openBoss();
    driver.wait(0.5, 0.1);
    sent();
    for (const char* button : {"UIReverse/Button_challenge", "UIReverse/Button_buy"}) driver.tap(button);
    EXPECT_THAT(sent(), testing::IsEmpty());
    EXPECT_THAT(driver.toasts(), Contains(HasSubstr("周四")));
    EXPECT_FALSE(isScreenOpen(route::UILine));
}

}  // namespace
}  // namespace tarn::test
