#include <gmock/gmock.h>

#include "base/Format.h"
#include "battle/playback/BattleRecord.h"
#include "battle/playback/ReplayReplies.h"
#include "battle/results/BattleStatistics.h"
#include "battle/results/ChapterVictory.h"
#include "battle/results/ResultScreen.h"
#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Campaign.h"
#include "data/rules/Drops.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "net/NetWorkManager.h"
#include "proto/chapter.pb.h"
#include "proto/player.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "simulator/SampleBattles.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"
#include "widgets/HomeSignals.h"
#include "widgets/PlayerRequests.h"

namespace tarn {
namespace {

using namespace testing;

battle::NoteItem note(int position, int64_t hurt, int64_t cure = 0, int configid = 23509) {
    battle::NoteItem unit;
    unit.set_configid(configid);
    unit.set_position(position);
    unit.set_hurt(hurt);
    unit.set_cure(cure);
    return unit;
}

TEST(BattleStatistics, TheMostValuableUnitIsTheLastOfTheBestOnTheOwnGrid) {
    const auto best =
        mostValuableUnit(std::vector{note(1, 250), note(10, 900), note(0, 900), note(2, 250), note(3, 0)});
    EXPECT_EQ(best->unit.position(), 2u);
    EXPECT_EQ(best->percent, 50);

    const auto idle = mostValuableUnit(std::vector{note(1, 0), note(4, 0)});
    EXPECT_EQ(idle->unit.position(), 4u);
    EXPECT_EQ(idle->percent, 0);
    EXPECT_FALSE(mostValuableUnit(std::vector{note(10, 5)}));
}

TEST(BattleStatistics, RanksEachSideByItsOwnTotal) {
    const std::vector notes{note(1, 200), note(0, 400), note(2, 400), note(10, INT64_MAX), note(11, INT64_MAX)};
    const auto is = [](double percent, bool best) {
        return AllOf(Field(&Contribution::percent, percent), Field(&Contribution::isBest, best));
    };
    EXPECT_THAT(rankUnits(notes, StatisticsSide::Left, Metric::Damage),
                ElementsAre(is(40, false), is(40, true), is(20, false)));
    EXPECT_THAT(rankUnits(notes, StatisticsSide::Right, Metric::Damage), ElementsAre(is(50, false), is(50, true)));
    EXPECT_THAT(rankUnits(notes, StatisticsSide::Right, Metric::Healing), ElementsAre(is(0, false), is(0, false)));
}

struct Results : Test {
    Results() {
        log.text.clear();
        listening = HomeSignals::current().resultClosed.connect([this] { ++closings; });
        opening = g_manager().screenOpened.connect([this](UIBase& screen) { opened.emplace_back(screen.className()); });
        BattleRecord record = *getBattleData(sim::sampleBattle());
        record.notes = {note(1, 500, 10), note(2, 250, 30), note(10, 700)};
        result.battleData = std::make_shared<BattleRecord>(record);
    }

    void set(std::string_view field, int value) {
        driver.server().command(fmt::format("set {} {}", field, value));
        driver.step();
    }
    /// Whether or not that screen is built in.
    bool wasAskedFor(const std::string& screen) const {
        return std::ranges::count(opened, screen) > 0 ||
               log.text.find("no screen " + screen + " ") != std::string::npos;
    }
    Node& row(const std::string& list, size_t index) { return driver.find(list).as<ListView>()->item(index); }

    test::StartedClient client = test::beginnerLoggedIn.begin();
    Driver& driver = *client;
    test::CapturedLog log;
    route::BattleResultArgs result{.fight_des = "切磋", .leftName = "甲", .rightName = "乙", .fight_type = 100};
    int closings = 0;
    std::vector<std::string> opened;
    Subscription listening;
    Subscription opening;
};

TEST_F(Results, AVictoryShowsItsBestUnitAndLeavesOnceByItself) {
    int leavings = 0;
    result.onLeave = [&] { ++leavings; };
    auto title = std::make_shared<player::AppearanceData>();
    title->set_appearancetype(3);
    result.appearanceData = title;
    result.award.emplace_back().set_configid(itemId::kGold);
    g_openDlgWithNameMore(route::UIWin, result);

    driver.wait(tunable(Tunable::ResultScreenSeconds) - 0.5, 0.25);
    EXPECT_EQ(driver.text("UIWin/Text_mvp_fight_num"), "500(66.67%)");
    EXPECT_EQ(driver.text("UIWin/Text_fight_fun"), "切磋");
    EXPECT_EQ(driver.text("UIWin/ListView_reward/Text_name"), g_tab<TAB_Item>(itemId::kGold)->s_Name);
    EXPECT_EQ(driver.text("UIWin/Text_close_time"), formatText(g_getStrById(TextId{178}), 1));
    EXPECT_EQ(leavings, 0);

    driver.wait(2, 0.25);
    EXPECT_THAT(driver.screens(), Not(Contains("UIWin")));
    EXPECT_EQ(leavings, 1);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(wasAskedFor("UITempleReward"));
}

TEST_F(Results, AVictoryWithoutAGroundOrARecordStillEnds) {
    g_openDlgWithNameMore(route::UIWin, {.fight_type = 7});
    EXPECT_FALSE(driver.isShown("UIWin/Button_sure"));
    g_openDlgWithNameMore(route::UIWin, {.fight_type = 100});
    EXPECT_FALSE(driver.isShown("Panel_mvp"));
    driver.wait(tunable(Tunable::ResultScreenSeconds) + 1, 0.25);
    EXPECT_EQ(closings, 2);
}

TEST_F(Results, AChapterVictoryTellsOfTheNextRewardAndLeadsToANewArea) {
    const TAB_Level& rewarding = *nextExtraReward(0);
    const std::string_view prize = g_tab<TAB_Item>(dropRows(rewarding.ExtraDropid).back().DropItemID)->s_Name;
    set("levelid", rewarding.id - 3);
    EXPECT_EQ(asChapterVictory(result).hint, formatText(g_getStrById(TextId{1820}), 3, prize));
    EXPECT_FALSE(asChapterVictory(result).sureText);
    set("levelid", rewarding.id);
    EXPECT_EQ(asChapterVictory(result).hint, formatText(g_getStrById(TextId{1821}), prize));
    set("exta_award_levelid", 9999);
    EXPECT_FALSE(asChapterVictory(result).hint);

    set("levelid", 11);
    g_openDlgWithNameMore(route::UIWin, asChapterVictory(result));
    EXPECT_EQ(driver.text("UIWin/Text_sure"), g_getStrById(TextId{1882}));
    driver.tap("UIWin/Button_sure");
    EXPECT_TRUE(wasAskedFor("UIHookExp"));
    EXPECT_TRUE(wasAskedFor("UIMap"));
}

TEST_F(Results, ADefeatOffersAdviceAndShortcuts) {
    g_openDlgWithNameMore(route::UILose, result);
    driver.tap("UILose/Button_back");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{161})));
    driver.tap("UILose/Button_sure");
    EXPECT_EQ(closings, 0);

    const bool hadHomeBar = isScreenOpen(route::UIMainHome);
    g_openDlgWithName(route::UISureAgain, {.text = "?"}, Layer::_view);
    g_openDlgWithNameMore(route::UILose, result);
    driver.tap("UILose/Button_fun_2");
    EXPECT_THAT(driver.screens(), Each(Not(AnyOf("UILose", "UISureAgain", "UICity"))));
    EXPECT_EQ(isScreenOpen(route::UIMainHome), hadHomeBar);
    EXPECT_TRUE(wasAskedFor("UIMyHeroBag"));
    EXPECT_EQ(closings, 1);
}

TEST_F(Results, TheStatisticsSwitchMetricsAndOpenOnlyOwnHeroes) {
    const int ownHero = static_cast<int>(HeroCache::heroInfo().front().configid());
    g_openDlgWithName(
        route::UIFightData,
        {.notes = {note(1, 300, 10), note(2, 100, 30, ownHero), note(10, 700, 0, 10011)}, .leftWon = false});
    const auto topShare = [&] {
        driver.wait(0.5, 0.1);
        return row("ListView_atk", 0).get<ProgressBar>("LoadingBar_treat").percent();
    };
    EXPECT_FLOAT_EQ(topShare(), 75);
    EXPECT_TRUE(driver.isShown("ListView_def/Image_result"));
    EXPECT_FALSE(driver.isShown("ListView_atk/Image_result"));
    EXPECT_FALSE(driver.isShown("Button_video"));

    driver.tap("Button_now");
    EXPECT_FLOAT_EQ(topShare(), 75);
    EXPECT_EQ(driver.text("ListView_atk/Text_treat_num"), "30");
    EXPECT_FALSE(driver.isShown("ListView_def/Image_mvp"));

    driver.tap("ListView_def/Panel_23_0");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{777})));
    driver.tap(row("ListView_atk", 1).get<Widget>("Panel_23"));
    EXPECT_FALSE(wasAskedFor("UISpaceHeroMessage"));
    driver.tap(row("ListView_atk", 0).get<Widget>("Panel_23"));
    EXPECT_TRUE(wasAskedFor("UISpaceHeroMessage"));
}

TEST_F(Results, AReplayPrefersTheServersCopyAndClearsTheResult) {
    set("lv", 10);
    route::FightDataArgs statistics = statisticsOf(result);
    statistics.battleid = 5;
    g_openDlgWithName(route::UIFightData, statistics);
    driver.tap("Button_video");
    EXPECT_THAT(driver.sent(), Contains(HasSubstr("PLAYER_PLAY_BACK_REQ")));
    EXPECT_FALSE(wasAskedFor("UIFight"));

    g_openDlgWithNameMore(route::UIWin, result);
    driver.tap("UIWin/Button_data");
    EXPECT_EQ(driver.text("UIFightData/Text_def_camp"), "甲");
    driver.tap("Button_video");
    EXPECT_TRUE(wasAskedFor("UIFight"));
    EXPECT_THAT(driver.screens(), Each(Not(AnyOf("UIWin", "UIFightData"))));
    EXPECT_EQ(closings, 0);
}

TEST_F(Results, AStoredBattleIsReplayedUnlessOnlyItsStatisticsWereWanted) {
    NetWorkManager::sendMsg(chapter::MSG_CHAPTER_CHALLENGE_REQ());
    ReplayReplies::current().isNotOpenFight = true;
    g_fightVideo(1);
    driver.step();
    EXPECT_FALSE(wasAskedFor("UIFight"));

    set("lv", 10);
    g_openDlgWithName(route::UIFightData, {.battleid = 1});
    driver.tap("Button_video");
    driver.step();
    EXPECT_TRUE(wasAskedFor("UIFight"));
}

}  // namespace
}  // namespace tarn
