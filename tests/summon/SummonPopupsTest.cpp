/*
 * Drives the summon popups of a logged-in client against a local server. Each test puts the server
 * in a state by commands, opens a popup by its route with the arguments under test, taps nodes by
 * path, and reads back open screens, texts, toasts and sent requests. The client acts only as the
 * driver steps, so a step, wait or `until` has to stand between a command or a tap and the check
 * that depends on it.
 */
#include <gmock/gmock.h>

#include "cache/HeroCache.h"
#include "data/tables/HeroTables.h"
#include "screens/Navigation.h"
#include "screens/ScreenClass.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

struct SummonPopups : testing::Test {
    // Whatever the client still sends while it settles after login is taken out here, because a
    // later test expects `sent()` to be empty.
    SummonPopups() {
        driver.wait(0.5, 0.1);
        driver.sent();
    }

    // Matches a part of the name, so HERO_ACCRUED_CATCH_REQ counts. It reads through `sent()`, so
    // call it once for each tap and keep the result if it is needed twice.
    bool claimSends() {
        for (const std::string& name : driver.sent()) {
            if (name.find("ACCRUED_CATCH_REQ") != std::string::npos) return true;
        }
        return false;
    }

    // Has to stay declared above `driver`: members are initialised in the order of declaration,
    // and the reference is bound to what this pointer holds.
    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(SummonPopups, ThePointsBoxOpensOnlyWhenFullAndForEnoughVip) {
    driver.server().command("set catch_score 1000");
    struct Case {
        bool full;
        int vipexp;  ///< 60 is VIP1, 300 VIP2, the level that the box needs
        bool sends;
    };
    // The server's score stays 1000 throughout, so the first case differs from the last only in
    // the `full` handed to the popup, and the second only in the VIP level. The claiming case
    // comes last because the reward screen is looked for after the loop.
    for (const Case& each : {Case{false, 300, false}, Case{true, 60, false}, Case{true, 300, true}}) {
        driver.server().command(fmt::format("set vipexp {}", each.vipexp));
        driver.step();
        g_openDlgWithName(route::UICallKeep, {.full = each.full});
        driver.until("UICallKeep/Button_get");
        driver.tap("UICallKeep/Button_get");
        driver.wait(0.5);
        EXPECT_EQ(claimSends(), each.sends) << each.full << " " << each.vipexp;
        // A claim that goes through closes the popup by itself; one held back by the client leaves
        // it open, and the close below clears it for the next case's arguments.
        EXPECT_EQ(isScreenOpen(route::UICallKeep), !each.sends);
        g_closeDlgWithName(route::UICallKeep);
        driver.step();
    }
    EXPECT_TRUE(isScreenOpen(route::UIReward));
}

TEST_F(SummonPopups, ARefusedClaimLeavesThePopupOpen) {
    driver.server().command("set catch_score 1000");
    driver.server().command("set vipexp 300");
    // Fullness and VIP level both pass here, so the request does go out and the server turns it
    // down. That shows the popup closing on a good reply and not on the tap.
    driver.server().command("refuse HERO_ACCRUED_CATCH_REQ 1021");
    driver.step();
    g_openDlgWithName(route::UICallKeep, {.full = true});
    driver.until("UICallKeep/Button_get");
    driver.tap("UICallKeep/Button_get");
    driver.wait(0.5);
    EXPECT_TRUE(claimSends());
    EXPECT_TRUE(isScreenOpen(route::UICallKeep));
    EXPECT_FALSE(isScreenOpen(route::UIReward));
}

TEST_F(SummonPopups, TheHelpsLookButtonsOnlySaySo) {
    g_openDlgWithName(route::UICallTips);
    driver.until("UICallTips/Button_look_1");
    for (int pool = 1; pool <= 4; ++pool) {
        driver.tap(fmt::format("UICallTips/Button_look_{}", pool));
        driver.step();
        EXPECT_THAT(driver.toasts(), Contains(HasSubstr("功能暂未开放"))) << pool;
        EXPECT_FALSE(isScreenOpen(route::UICallShowTips));
    }
    EXPECT_THAT(driver.sent(), IsEmpty());
}

TEST_F(SummonPopups, APoolListsItsHeroesWithTheirChances) {
    // The same screen takes two kinds of argument: a plain number lists a summon pool, and
    // `CrystalContents` lists a crystal.
    g_openDlgWithName(route::UICallShowTips, 4);
    driver.wait(2, 0.1);
    // 11407 is the first row of the points box's pool, with 536 hundredths of a percent.
    EXPECT_EQ(driver.text("UICallShowTips/ListView_show/1/Cell_1/Text_chance"), "5.36%");
    driver.tap("UICallShowTips/ListView_show/1/Cell_1/Panel_item");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UITipsItem));
}

TEST_F(SummonPopups, ACrystalListsBothSectionsWithTheirTitles) {
    g_openDlgWithName(route::UICallShowTips, route::CrystalContents{1});
    driver.wait(1);
    // Section titles are rows of the list themselves, at 1 and 3, so the numbers in these paths
    // count titles as well as items.
    EXPECT_EQ(driver.text("UICallShowTips/ListView_show/1/Text_title_cell"), "4星英雄碎片（80%）");
    EXPECT_EQ(driver.text("UICallShowTips/ListView_show/3/Text_title_cell"), "5星英雄碎片（20%）");
    driver.tap("UICallShowTips/ListView_show/4/Panel_item");  // an item of the second section
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UITipsItem));
}

TEST_F(SummonPopups, TheShowcaseDrawsTheStarItIsGivenAndLeafsThroughTheOwnedHeroesOfItsRace) {
    constexpr int kThreeStar = 13303;  // race 1, two skills
    constexpr int kFourStar = 21407;   // race 2, three skills
    constexpr int kSameRace = 11202;
    driver.server().command(fmt::format("hero {}", kFourStar));
    driver.server().command(fmt::format("hero {}", kSameRace));
    driver.wait(0.2);
    // This hero is not granted above, hence the "new" mark. Its star is given as 5 while its table
    // row says 3, so five lit stars can only come from the argument.
    g_openDlgWithName(route::UICallNew, {.heroId = kThreeStar, .star = 5});
    driver.until("UICallNew/Text_name");
    for (int star = 1; star <= 5; ++star) EXPECT_TRUE(driver.isShown(fmt::format("UICallNew/Image_star_{}", star)));
    EXPECT_TRUE(driver.isShown("UICallNew/Image_rare"));
    EXPECT_TRUE(driver.isShown("UICallNew/Image_new"));
    EXPECT_TRUE(driver.isShown("UICallNew/Panel_skills_4"));  // three slots only for exactly three skills
    EXPECT_FALSE(driver.isShown("UICallNew/Panel_skills_3"));
    EXPECT_EQ(g_tab<TAB_Hero>(kThreeStar)->InitialStar, 3);

    driver.tap("UICallNew/Button_skill");
    driver.step();
    const Handle<UIBase> book = findScreen(route::UIHandbook);
    ASSERT_TRUE(book);
    // `copyArgs` hands back an untyped owner: `shown` has to outlive the `handbook` reference, and
    // the cast holds only because the arguments of UIHandbook are `HandbookArgs`.
    const auto shown = ScreenClass::find("UIHandbook")->copyArgs(*book);
    const auto& handbook = *static_cast<const route::HandbookArgs*>(shown.get());
    EXPECT_EQ(handbook.starMod.heroId, kThreeStar);
    EXPECT_TRUE(handbook.isHide);
    EXPECT_THAT(handbook.allDatas, Contains(route::HeroKindArgs{kSameRace, 2}));
    // Only owned heroes of race 1: not the race 2 hero just granted.
    for (const route::HeroKindArgs& kind : handbook.allDatas) EXPECT_EQ(g_tab<TAB_Hero>(kind.heroId)->HeroRace, 1);
    g_closeDlgWithName(route::UIHandbook);
    g_closeDlgWithName(route::UICallNew);
    driver.step();

    // Owned already, and no reveal waiting: the showcase only closes.
    g_openDlgWithName(route::UICallNew, {.heroId = kFourStar});
    driver.until("UICallNew/Text_name");
    EXPECT_FALSE(driver.isShown("UICallNew/Image_new"));
    EXPECT_TRUE(driver.isShown("UICallNew/Panel_skills_3"));
    // No star is passed this time, and the fifth one stays hidden.
    EXPECT_FALSE(driver.isShown("UICallNew/Image_star_5"));
    driver.tap("UICallNew/Panel_touch");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UICallNew));
}

}  // namespace
}  // namespace tarn
