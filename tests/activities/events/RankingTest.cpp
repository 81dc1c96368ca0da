// The ranking popup against the local server: a popup opened before the page's ranking has come draws each reply
// that reaches it in place of the last, never twice over.
#include "activities/model/ActivityCache.h"
#include "cache/PlayerRecord.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

struct Ranking : testing::Test {
    Ranking() {
        driver.server().command("set lv 20");
        driver.step();
        driver.waitFor("the ranking's detail", [] { return ActivityCache::record(222) != nullptr; });
    }
    StartedClient client = namedBeginnerLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(Ranking, APopupOpenedBeforeThePagesReplyListsEachPlayerOnce) {
    // The page asks at its opening; the popup, opened before that reply, asks again. Both replies reach it.
    // In the same frame, as a tap on the rank button before any reply opens it.
    g_openDlgWithName(route::UIActivityTitleExp, {.gmid = 222}, {Layer::_view, 8888});
    g_openDlgWithName(route::UIActivityTitleGoldRank, {.rankType = 17});
    driver.wait(1.5);
    EXPECT_EQ(std::ranges::count(driver.sent(), std::string("MSGID_RANKING_INFO_REQ")), 2);
    const auto rows = driver.find("UIActivityTitleGoldRank/ListView_rank");
    ASSERT_TRUE(rows);
    // Every row the list holds, however many fills put them there: a board builds only the rows near its view, so
    // those still to be built count too.
    size_t held = 0;
    for (const Node* item : dynamic_cast<ListView&>(*rows).items()) {
        const auto* cells = dynamic_cast<const StagedCells*>(item);
        held += cells ? cells->count() : item->children().size();
    }
    EXPECT_EQ(held, 33u);  // the cast of 32 and the player
    EXPECT_EQ(dynamic_cast<Label&>(*driver.find("UIActivityTitleGoldRank/Panel_own/Text_name")).text(), g_player.name);
}

TEST_F(Ranking, TheRewardsPopupShowsTheBandOfThePlayersPlace) {
    g_openDlgWithName(route::UIActivityTitleExp, {.gmid = 222}, {Layer::_view, 8888});
    driver.wait(0.5);
    driver.tap("UIActivityTitleExp/Button_rewards");
    driver.wait(0.5);
    // The player stands last of 33, in the band of places 21 to 50.
    EXPECT_EQ(dynamic_cast<Label&>(*driver.find("UIActivityTitleGoldReward/Panel_own/Text_rank")).text(), "33");
    EXPECT_TRUE(driver.find("UIActivityTitleGoldReward/Panel_own/ListView_item/Panel_item_1"));
}

TEST_F(Ranking, BelowTheBoardsLevelTheRankingSaysSoButTheBandsStillOpen) {
    driver.server().command("set lv 12");  // the rankings board opens at 13
    driver.step();
    g_openDlgWithName(route::UIActivityTitleExp, {.gmid = 222}, {Layer::_view, 8888});
    driver.wait(0.5);
    driver.tap("UIActivityTitleExp/Button_rank");
    driver.step();
    EXPECT_THAT(driver.toasts(), testing::Contains("13级开启"));
    EXPECT_FALSE(isScreenOpen(route::UIActivityTitleGoldRank));

    driver.tap("UIActivityTitleExp/Button_rewards");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIActivityTitleGoldReward));
}

TEST_F(Ranking, ABandOfOnePlaceNamesBothItsEnds) {
    const auto band = [](uint32_t index, int first, int last) {
        activity::ActivityRule rule;
        rule.set_index(index);
        rule.add_condition(first);
        rule.add_condition(last);
        return rule;
    };
    g_openDlgWithName(route::UIActivityTitleGoldReward, {.rank = {band(4, 4, 4), band(5, 5, 10)}});
    driver.wait(0.5);
    EXPECT_EQ(driver.text("UIActivityTitleGoldReward/ListView_rewards/Cell_1/Text_rank"), "4-4");
    EXPECT_EQ(driver.text("UIActivityTitleGoldReward/ListView_rewards/Cell_2/Text_rank"), "5-10");
}

}  // namespace
}  // namespace tarn::test
