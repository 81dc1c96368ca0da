// The leaderboards played against the local server: from the city's door to each board and a milestone box claimed.
#include "cache/RankCache.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/arena.h"
#include "screens/routes/boards.h"
#include "screens/routes/guild.h"
#include "screens/routes/idle.h"
#include "screens/routes/widgets.h"
#include "tests/arena/Heard.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

TEST(BoardsOnServer, TheCitysDoorLeadsToEachBoardAndAClaimedBoxPutsItsDotsOut) {
    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
    driver.wait(1);
    // The cast has gone further than any stage milestone asks.
    ASSERT_TRUE(RankCache::reddotReward());
    EXPECT_TRUE(isRedDotShown(*driver.find("UICity/Button_UIRank")));
    takeSent(driver);

    driver.tap("UICity/Button_action");  // the side list of the city's doors
    driver.wait(0.5);
    driver.tap("UICity/Button_UIRank");
    EXPECT_EQ(takeSent(driver), "RANKING_RANKFIRST ranktype=4,3,5,16");
    driver.until("UIRank/ListView_rank/Cell_3/Text_floor");
    EXPECT_EQ(driver.text("UIRank/ListView_rank/Cell_3/Text_floor"), "第26层");
    driver.wait(1);  // dots are asked again at most so often
    EXPECT_TRUE(isRedDotShown(*driver.find("UIRank/ListView_rank/Cell_2/Button_box")));

    driver.tap("UIRank/ListView_rank/Cell_1");
    driver.until("UIFightRank/ListView_rank/Cell_3/Text_score");
    EXPECT_EQ(takeSent(driver), "RANKING_INFO rank=4");
    g_closeDlgWithName(route::UIFightRank);
    driver.tap("UIRank/ListView_rank/Cell_2");
    driver.until("UILevelRank/ListView_rank/Cell_3/Text_score");
    EXPECT_EQ(takeSent(driver), "RANKING_INFO rank=3");
    g_closeDlgWithName(route::UILevelRank);
    driver.step();
    // The strongest guild, with its badge and power and no one to look up, leads to the guilds' own board.
    EXPECT_TRUE(driver.isShown("UIRank/ListView_rank/Cell_4/Image_guild"));
    EXPECT_FALSE(driver.isShown("UIRank/ListView_rank/Cell_4/Image_head"));
    EXPECT_FALSE(driver.text("UIRank/ListView_rank/Cell_4/Text_name").empty());
    EXPECT_FALSE(driver.text("UIRank/ListView_rank/Cell_4/Text_guild_power").empty());
    driver.tap("UIRank/ListView_rank/Cell_4");
    driver.until("UIGuildRank");
    EXPECT_EQ(takeSent(driver), "RANKING_INFO rank=16");
    g_closeDlgWithName(route::UIGuildRank);
    driver.step();

    driver.tap("UIRank/ListView_rank/Cell_2/Button_box");
    EXPECT_EQ(takeSent(driver), "RANKING_BOX ranktype=3");
    driver.until("UIRankReward/ListView_reward/1/Panel_reward");
    // Every reached box is claimed, one after another; the last claim puts the dots out.
    const size_t boxes = RankCache::boxinfo(3).size();
    size_t claimed = 0;
    for (size_t box = 1; box <= boxes && RankCache::reddotBoxType(3); ++box) {
        if (RankCache::boxinfo(3)[box - 1].list().empty()) break;
        auto list = driver.find("UIRankReward/ListView_reward").as<ListView>();
        list->scrollToItem(box - 1, ListAlign::Center);
        driver.wait(0.2);
        driver.tap(fmt::format("UIRankReward/ListView_reward/{}/Panel_reward", box));
        driver.until("UIReward");
        g_closeDlgWithName(route::UIReward);
        driver.untilGone("UIReward");
        ++claimed;
    }
    EXPECT_GT(claimed, 10u);
    EXPECT_THAT(takeSent(driver), testing::HasSubstr("RANKING_GETBOX ranktype=3 boxindex=1"));
    EXPECT_FALSE(RankCache::reddotBoxType(3));
    driver.find("UIRankReward/ListView_reward").as<ListView>()->scrollToItem(0);
    driver.wait(0.2);
    EXPECT_TRUE(driver.isShown("UIRankReward/ListView_reward/1/Image_claimed"));
    g_closeDlgWithName(route::UIRankReward);
    driver.step();
    EXPECT_FALSE(isRedDotShown(*driver.find("UIRank/ListView_rank/Cell_2/Button_box")));
}

}  // namespace
}  // namespace tarn::test
