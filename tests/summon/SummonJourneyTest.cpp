/*
 * Plays the summon hall through a Driver against a local server, from the tap on a pool to the
 * cards of the reveal. The SummonHall fixture walks a new player into UICall and clears the
 * requests made on the way. Each test then gives items or orders a server reply, taps a summon,
 * checks the request with summonsSent and mostly lets revealToTheEnd run the cards. That helper
 * must finish before card names or the buttons under the cards are used.
 */
#include <gmock/gmock.h>

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/tables/HeroTables.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/summon.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A hero whose card opens a showcase; the last test has the server award it.
constexpr int kTopHero = 41501;

/// A new player who has walked into the summon hall from the city.
struct SummonHall : testing::Test {
    SummonHall() {
        driver.wait(0.5, 0.1);
        driver.tap("Button_call");
        driver.until("UICall/Button_one");
        // Drops the requests of the way in, so that a test's first look holds just its own
        // summons.
        driver.sent();
    }

    /// What the summon requests sent since the last look, without their prefix and suffix.
    std::vector<std::string> summonsSent() {
        std::vector<std::string> summons;
        for (const std::string& name : driver.sent()) {
            // Three fragments cover the six summon requests: only the single friendship summon has
            // neither CATCH nor CONTINUITY in its name. HERO_CONTINUITY_CATCH_REQ matches two of
            // them and is still listed once. Other requests are dropped, as reading the record
            // also empties it.
            if (name.find("CATCH") != std::string::npos || name.find("CONTINUITY") != std::string::npos ||
                name.find("FRIEND_SINGLE") != std::string::npos) {
                summons.push_back(name);
            }
        }
        return summons;
    }

    /// Lets the reveal run, closing each showcase on its way; returns the heroes of the showcases.
    std::vector<std::string> revealToTheEnd() {
        std::vector<std::string> showcases;
        // The limit of 2000 steps of 0.05 seconds, 100 seconds of play, makes a stuck reveal fail
        // at the check below instead of hanging.
        for (int frame = 0; frame < 2000 && !driver.isShown("UIObtain/Button_ok"); ++frame) {
            if (driver.isShown("UICallNew/Text_name")) {
                showcases.push_back(driver.text("UICallNew/Text_name"));
                // The controls must not appear while a showcase is still open.
                EXPECT_FALSE(driver.isShown("UIObtain/Button_ok"));
                // The tap closes the showcase. One still open on the next pass would be listed
                // again, so a repeated name means that it did not close.
                driver.tap("UICallNew/Panel_touch");
            }
            driver.step(0.05);
        }
        EXPECT_TRUE(driver.isShown("UIObtain/Button_ok"));
        return showcases;
    }

    std::vector<std::string> cardNames(int cards) {
        std::vector<std::string> names;
        // The two layouts of the cards are separate panels, so the count picks the path: card 3 of
        // ten is UIObtain/Panel_ten/Panel_card_3.
        const char* panel = cards == 1 ? "Panel_one" : "Panel_ten";
        for (int card = 1; card <= cards; ++card) {
            const std::string path = fmt::format("UIObtain/{}/Panel_card_{}", panel, card);
            EXPECT_TRUE(driver.isShown(path)) << path;
            names.push_back(driver.text(path + "/Text_name"));
        }
        return names;
    }

    static std::string nameOf(int hero) { return std::string(g_tab<TAB_Hero>(hero)->s_Name); }

    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(SummonHall, TheFreeSeniorSummonRevealsTheHeroThatTheRosterGained) {
    const size_t before = HeroCache::heroInfo().size();
    EXPECT_EQ(driver.text("UICall/Text_one_cost"), "免费");
    // Gives the red dot time to appear before it is checked.
    driver.wait(1, 0.1);
    EXPECT_TRUE(isRedDotShown(*driver.find("UICall/Button_pool_2")));
    driver.tap("UICall/Button_one");
    driver.until("UIObtain/Panel_one");
    EXPECT_THAT(summonsSent(), ElementsAre(HasSubstr("HERO_SENIOR_CATCH_REQ")));
    revealToTheEnd();
    // Stops here if no hero was added, because the next line takes the last hero of the roster for
    // the new one.
    ASSERT_EQ(HeroCache::heroInfo().size(), before + 1);
    EXPECT_THAT(cardNames(1), ElementsAre(nameOf(static_cast<int>(HeroCache::heroInfo().back().configid()))));
    EXPECT_EQ(driver.text("UIObtain/Button_again/Text_btn"), "再召唤1次");

    driver.tap("UIObtain/Button_ok");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIObtain));
    // The free summon is used up: a countdown to the next one stands in its place, and the red dot
    // is gone.
    EXPECT_THAT(driver.text("UICall/Text_time_2"), HasSubstr("后免费"));
    EXPECT_FALSE(isRedDotShown(*driver.find("UICall/Button_pool_2")));
}

TEST_F(SummonHall, TenNormalSummonsTurnTenCardsAndAgainSummonsTenMore) {
    // Tickets for both rounds of ten.
    driver.server().command("grant 1002 20");
    driver.tap("UICall/Button_pool_1");
    driver.step();
    driver.tap("UICall/Button_ten");
    driver.until("UIObtain/Panel_ten");
    EXPECT_THAT(summonsSent(), ElementsAre(HasSubstr("HERO_NORMAL_CONTINUITY_REQ")));
    revealToTheEnd();
    EXPECT_EQ(cardNames(10).size(), 10u);
    // The text shows the tickets held against the ten needed. The count comes from the cache, so
    // tickets that the player had before do not matter.
    EXPECT_EQ(driver.text("UIObtain/Text_cost"), fmt::format("{}/10", ItemCache::getItemCount(1002)));

    // Summons again from the reveal itself, without going back to the hall, and must send the same
    // request for the same pool.
    driver.tap("UIObtain/Button_again");
    driver.until("UIObtain/Panel_ten");
    EXPECT_THAT(summonsSent(), ElementsAre(HasSubstr("HERO_NORMAL_CONTINUITY_REQ")));
    revealToTheEnd();
    // Takes whatever is left rather than a fixed number, so that the next tap surely finds no
    // tickets.
    driver.server().command(fmt::format("take 1002 {}", ItemCache::getItemCount(1002)));
    driver.step();
    driver.tap("UIObtain/Button_again");  // no tickets left: nothing is sent, and the reveal closes all the same
    driver.step();
    EXPECT_THAT(summonsSent(), IsEmpty());
    EXPECT_FALSE(isScreenOpen(route::UIObtain));
}

TEST_F(SummonHall, EveryTapOnASummonSendsItsRequestWithNoneHeldInFlight) {
    // Stocks all three pools, so that a missing request cannot be put down to a lack of items.
    for (const char* grant : {"grant 1002 20", "grant 1003 20", "grant 8027 2000"}) driver.server().command(grant);
    driver.step();
    driver.server().command("silence");  // no reply comes between the taps
    struct Case {
        const char* pool;
        const char* button;
        const char* request;
    };
    for (const auto& [pool, button, request] : {
             Case{"UICall/Button_pool_1", "UICall/Button_one", "HERO_NORMAL_CATCH_REQ"},
             Case{"UICall/Button_pool_1", "UICall/Button_ten", "HERO_NORMAL_CONTINUITY_REQ"},
             Case{"UICall/Button_pool_2", "UICall/Button_one", "HERO_SENIOR_CATCH_REQ"},
             Case{"UICall/Button_pool_2", "UICall/Button_ten", "HERO_CONTINUITY_CATCH_REQ"},
             Case{"UICall/Button_pool_3", "UICall/Button_one", "HERO_FRIEND_SINGLE_REQ"},
             Case{"UICall/Button_pool_3", "UICall/Button_ten", "HERO_FRIEND_CONTINUITY_REQ"},
         }) {
        driver.tap(pool);
        driver.wait(0.35);
        // Clears what changing the pool may have sent, so that only the two taps are counted.
        driver.sent();
        driver.tap(button);
        driver.wait(0.35);
        driver.tap(button);
        driver.wait(0.35);
        // Two taps give two equal requests: the second goes out although the first is still
        // unanswered.
        EXPECT_THAT(summonsSent(), ElementsAre(HasSubstr(request), HasSubstr(request))) << pool << " " << button;
    }
}

TEST_F(SummonHall, AFriendshipSummonNeedsItsCoins) {
    // The player starts without enough coins, so the first tap sends nothing.
    driver.tap("UICall/Button_pool_3");
    driver.step();
    driver.tap("UICall/Button_one");
    driver.step();
    EXPECT_THAT(summonsSent(), IsEmpty());
    EXPECT_TRUE(isScreenOpen(route::UIGetAway));  // where the coins come from
    g_closeDlgWithName(route::UIGetAway);
    // Enough for a single summon, and the same button now sends its request.
    driver.server().command("grant 8027 100");
    driver.step();
    driver.tap("UICall/Button_one");
    driver.until("UIObtain/Panel_one");
    EXPECT_THAT(summonsSent(), ElementsAre(HasSubstr("HERO_FRIEND_SINGLE_REQ")));
}

TEST_F(SummonHall, ATopHeroStopsTheRevealForItsShowcaseWithTheIntroSkippedOrNot) {
    for (const bool skip : {false, true}) {
        // Ticked once, in the second round only, so the first round plays the intro.
        if (skip) driver.tap("UICall/CheckBox_skip");
        // Fixes the reply, so that the card is surely the top hero. The doubled braces are fmt's
        // way to write single ones.
        driver.server().command(fmt::format("answer HERO_SENIOR_CATCH_REQ award {{configid: {} count: 1}}", kTopHero));
        // A ticket for each round, because the free summon cannot pay for both.
        driver.server().command("grant 1003 1");
        driver.step();
        driver.tap("UICall/Button_one");
        driver.until("UIObtain/Panel_one");
        // Skipped, the title and the first card come at once; else after the intro, which a tap does not hurry.
        driver.tapAt({360, 120});  // the table under the cards
        driver.step();
        // One step after the tap the title is there only if the intro was skipped.
        EXPECT_EQ(driver.isShown("UIObtain/Panel_title"), skip);
        // Exactly one showcase, with the awarded hero, and the reveal still reaches its end.
        EXPECT_THAT(revealToTheEnd(), ElementsAre(nameOf(kTopHero)));
        // Closes the reveal, so that the next round can reach the hall's buttons.
        driver.tap("UIObtain/Button_ok");
        driver.step();
    }
}

}  // namespace
}  // namespace tarn
