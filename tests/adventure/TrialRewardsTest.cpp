// The endless trial's ranking and reward tables: which first-clear milestones a tab lists, counted from the line that
// the tab shows, and what the ranking shows of a player who has no place.
#include "adventure/trial/TrialRewardRules.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/infinitetrial.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

TEST(TrialRewardRules, AComprehensiveTabListsTheNextTenOrTheLastTen) {
    std::vector<int64_t> params;
    // Forty milestones, with level 5 * (i + 1) at index i: index 25 is level 130 and index 39
    // level 200.
    for (int64_t level = 5; level <= 200; level += 5) params.push_back(level);
    const auto positions = [](size_t from, size_t to) {
        std::vector<size_t> range;
        for (size_t i = from; i <= to; ++i) range.push_back(i);
        return range;
    };
    struct Case {
        int64_t best;
        std::vector<size_t> shown;
    };
    // The list starts at the first milestone not below the best, and moves back when fewer than
    // ten would remain. For 126 the start is index 25, level 130. For 186 it would be index 37, so
    // it moves back to 30.
    const Case cases[] = {
        {186, positions(30, 39)},  // three unreached: the last ten
        {201, positions(30, 39)},  // none unreached
        {126, positions(25, 34)},  // fifteen unreached: the first ten of them
        {130, positions(25, 34)},  // one at the best level counts as ahead
    };
    for (const Case& entry : cases) EXPECT_EQ(comprehensiveMilestones(params, entry.best), entry.shown) << entry.best;
    EXPECT_EQ(comprehensiveMilestones(std::vector<int64_t>{5, 10}, 0), positions(0, 1));
}

TEST(TrialRewardRules, ARaceTabListsOnlyWhatLiesBeyondTheLevel) {
    const std::vector<int64_t> params{5, 10, 15, 20};
    // A milestone equal to the level is left out here, unlike in the comprehensive tab, and a
    // level at the last milestone gives an empty list instead of the last ten.
    EXPECT_EQ(raceMilestones(params, 10), (std::vector<size_t>{2, 3}));
    EXPECT_TRUE(raceMilestones(params, 20).empty());
    EXPECT_EQ(lineProgress(LineRecordLevels{.maxchapterid = 41, .curchapterid = 30}, 99).current, 30);
    EXPECT_EQ(lineProgress(std::nullopt, 60).best, 60) << "a line without a record is known by its plan";
    EXPECT_EQ(lineProgress(std::nullopt, std::nullopt).current, 0);
}

// The bound of 1.2 times the player's power is included: 12000 against 10000 passes and 12001 does
// not. A much weaker hero passes too.
TEST(TrialRewardRules, AFriendsHeroMayBeAFifthStrongerThanThePlayer) {
    EXPECT_TRUE(mayTakeLease(10000, 12000));
    EXPECT_FALSE(mayTakeLease(10000, 12001));
    EXPECT_TRUE(mayTakeLease(10000, 500));
}

struct TrialTables : Model {
    void open(int best) {
        enter("lv: 150");
        receive<player::MSG_PLAYER_PLAN_RESP>(
            "planlist { tid: 3 val: 236 } planlist { tid: 4 val: 41 } planlist { tid: 5 val: 60 }");
        receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(fmt::format(
            "ctype: 0 over: 1 infinitelist {{ ctype: 1 curchapterid: 1 maxchapterid: {} initchapterid: 1 }} "
            "infinitelist {{ ctype: 2 curchapterid: 30 maxchapterid: 41 initchapterid: 1 }}",
            best));
        g_openDlgWithName(route::UIAdventureTrialReward, {.ctype = 1});
        driver.wait(0.5);
    }
    ListView& list(std::string_view name) {
        return *driver.find(fmt::format("UIAdventureTrialReward/{}", name)).as<ListView>();
    }
    void selectTab(size_t index) {
        list("ListView_tab").scrollToItem(index);
        driver.step();
        driver.tap(list("ListView_tab").item(index).get("Button_tab"));
        driver.wait(0.5);
    }
    // Cells are named from 1 while row counts from 0, so row 0 reads Cell_1. The rows read are
    // cells inside the list's first item, not items of their own.
    std::string rowText(size_t row, std::string_view label) {
        return list("ListView_reward").item(0).get<Widget>(fmt::format("Cell_{}", row + 1)).get<Label>(label).text();
    }
};

TEST_F(TrialTables, TheRaceTabsOpenAt200AndEachCountsFromItsOwnLine) {
    // The plans received are the same for both openings, 236 among them, yet this one shows three
    // tabs: the recorded best of 199 decides.
    open(199);
    EXPECT_EQ(list("ListView_tab").itemCount(), 3u);
    g_closeDlgWithName(route::UIAdventureTrialReward);

    open(236);
    ASSERT_EQ(list("ListView_tab").itemCount(), 7u);
    selectTab(2);
    EXPECT_EQ(rowText(0, "Text_title"), "通关第155关") << "236 has passed them all: the last ten";
    EXPECT_EQ(rowText(0, "Text_left"), "");
    selectTab(3);
    EXPECT_EQ(rowText(0, "Text_title"), "通关第35关") << "line 2 stands at level 30";
    EXPECT_EQ(rowText(0, "Text_left"), "") << "and its best is 41";
    selectTab(4);
    EXPECT_EQ(rowText(0, "Text_title"), "通关第65关") << "line 3 has no record, and its plan says 60";
    // 65 is the first milestone beyond 60, so 65 - 60 = 5 levels are left. This text counts from
    // the best, which is why it was empty for 35 with a best of 41.
    EXPECT_EQ(rowText(0, "Text_left"), formatText(g_getStrById(TextId{602}), 5));
}

struct TrialRanking : Model {};

TEST_F(TrialRanking, WithoutAPlaceTheOwnRowSaysSoAndTheBandsShowMedalsOrTheirEnds) {
    enter("lv: 150 fightpower: 4321");
    route::TrialRankArgs ranking{.ctype = 1};
    for (int place = 1; place <= 2; ++place) {
        // The local variable named ranking does not hide the namespace here, because a lookup
        // before :: passes over variables.
        ranking::Ranker& entry = ranking.rankdata.emplace_back();
        entry.set_index(place);
        entry.set_id(900 + place);
        entry.set_name("镜湖钓客");
        entry.set_configid(1);
        entry.set_param(300 - place);
    }
    g_openDlgWithName(route::UIAdventureTrialRank, ranking);
    driver.wait(0.5);
    // Neither entry is the player's own, so the own row falls back on the player's power and a
    // score of 0.
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Panel_own/Text_power"), "4321");
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Panel_own/Text_score"), "0");
    EXPECT_FALSE(driver.isShown("UIAdventureTrialRank/Panel_own/Image_rank"));
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Cell_2/Text_score"), "298");

    driver.tap("UIAdventureTrialRank/Button_tab_band");
    driver.wait(0.5);
    EXPECT_FALSE(driver.isShown("UIAdventureTrialRank/Panel_own"));
    EXPECT_TRUE(driver.isShown("UIAdventureTrialRank/ListView_band/Cell_1/Image_rank"));
    EXPECT_EQ(driver.text("UIAdventureTrialRank/ListView_band/Cell_4/Text_rank"), "4-10");
}

// The server's places stand as it numbers them, wherever they stand in its list.
TEST_F(TrialRanking, EachRowTakesItsPlaceFromTheEntryAndShowsTheBareBestAndPower) {
    enter("lv: 150 fightpower: 4321");
    route::TrialRankArgs ranking{.ctype = 1};
    // The first element names the tuple's type and the braces after it take that type. Places 2, 6
    // and 9 stand at positions 1, 2 and 3, so a row numbered by its position would show 2 where
    // the player's 6 belongs.
    for (const auto& [place, id, best, power] : {std::tuple(2, 901, 298, 5000), {6, kMe, 40, 777}, {9, 903, 12, 300}}) {
        ranking::Ranker& entry = ranking.rankdata.emplace_back();
        entry.set_index(place);
        entry.set_id(id);
        entry.set_name("镜湖钓客");
        entry.set_configid(1);
        entry.set_param(best);
        entry.set_power(power);
    }
    g_openDlgWithName(route::UIAdventureTrialRank, ranking);
    driver.wait(0.5);
    EXPECT_TRUE(driver.isShown("UIAdventureTrialRank/Cell_1/Image_rank"));
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Cell_2/Text_rank"), "6");
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Cell_3/Text_rank"), "9");
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Cell_3/Text_score"), "12");
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Cell_3/Text_power"), "300");
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Panel_own/Text_rank"), "6");
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Panel_own/Text_score"), "40");
    // This power comes from the player's entry in the ranking; 4321 would mean that the player's
    // own record was shown instead.
    EXPECT_EQ(driver.text("UIAdventureTrialRank/Panel_own/Text_power"), "777");
}

}  // namespace
}  // namespace tarn::test
