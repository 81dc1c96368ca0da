// The guilds' ranking over replies fed to the caches: the rows, the podium and the own guild's bar.
#include "engine/widgets/ListView.h"
#include "proto/ranking.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Opens the ranking for a player of guild 104 and builds replies in which that guild takes fourth
// place, provided at least four are listed.
struct Ranking : Screens {
    void open() {
        update("factionid: 104 authority: 1 lv: 40");
        // Clears the log so that the check below sees the opening's request alone.
        sent();
        g_openDlgWithName(route::UIGuildRank, {.rankType = 16});
        driver.step();
        EXPECT_EQ(sent(), "RANKING_INFO rank=16");
    }
    // Numbers derive from the place: place 2 has factionid 102, param 8, param2 998 and player id
    // 502, so a mixed-up field shows as a wrong number.
    static std::string guilds(int count) {
        std::string text;
        for (int place = 1; place <= count; ++place)
            text += fmt::format(
                "ranker {{ factionid: {} value: '公会{}' param: {} params: [30, 18] param2: {} name: "
                "'会长{}' id: {} }} ",
                100 + place, place, 10 - place, 1000 - place, place, 500 + place);
        return text;
    }
    std::string row(int place, std::string_view name) {
        return driver.text(fmt::format("UIGuildRank/ListView_guild_rank/Cell_{}/{}", place, name));
    }
};

TEST_F(Ranking, RowsShowTheGuildAndTheOwnGuildIsFoundByItsId) {
    open();
    reply<ranking::MSG_RANKING_INFO_RESP>(guilds(5));
    driver.wait(0.3);
    EXPECT_EQ(row(1, "Text_name"), "公会1");
    EXPECT_EQ(row(1, "Text_master"), fmt::format("{}会长1", g_getStrById(TextId{418})));
    // params holds 30, then 18, and the row shows them the other way round.
    EXPECT_EQ(row(2, "Text_member"), "18/30");
    // The score is param2, 1000 - 2, and not param, which is 8.
    EXPECT_EQ(row(2, "Text_score"), "998");
    EXPECT_EQ(driver.text("UIGuildRank/Panel_hero_2/Text_name"), "会长2");
    // The own guild, fourth: its number and no medal.
    EXPECT_EQ(driver.text("UIGuildRank/Panel_my/Text_rank"), "4");
    EXPECT_FALSE(driver.isShown("UIGuildRank/Panel_my/Image_rank"));
    EXPECT_EQ(driver.text("UIGuildRank/Panel_my/Text_name"), "公会4");
    EXPECT_FALSE(driver.isShown("UIGuildRank/Image_no_list"));

    // A ranking reply that the screen did not ask for lists nothing twice.
    reply<ranking::MSG_RANKING_INFO_RESP>(guilds(5));
    driver.wait(0.3);
    EXPECT_TRUE(driver.isShown("UIGuildRank/ListView_guild_rank/Cell_5"));
    EXPECT_FALSE(driver.isShown("UIGuildRank/ListView_guild_rank/Cell_6"));
}

TEST_F(Ranking, AGuildNotListedAndAnEmptyListSaySo) {
    open();
    // Guilds 101 and 102 only, so the own guild 104 is missing and the podium's third place has
    // nobody to show.
    reply<ranking::MSG_RANKING_INFO_RESP>(guilds(2));
    driver.wait(0.3);
    EXPECT_EQ(driver.text("UIGuildRank/Panel_my/Text_no_guild"), g_getStrById(TextId{7339}));
    EXPECT_EQ(driver.text("UIGuildRank/Panel_my/Text_name"), "");
    EXPECT_EQ(driver.text("UIGuildRank/Panel_hero_3/Text_name"), g_getStrById(TextId{3603}));
    // Closed first, because open() expects the screen to send its request anew.
    g_closeDlgWithName(route::UIGuildRank);
    open();
    reply<ranking::MSG_RANKING_INFO_RESP>();
    EXPECT_TRUE(driver.isShown("UIGuildRank/Image_no_list"));
}

}  // namespace
}  // namespace tarn::test
