/*
 * Plays chapter battles through the real screens, from arranging the lineup to the result dialog
 * and the replay. A challenge moves the screen from Editing to Watching, and a refusal moves it
 * back. The battle belongs to the chapter rather than to its screen: closing the screen leaves it
 * running, and opening it again picks it up. The tests therefore look the screen up afresh after
 * each step that may close it, and read the outcome from the fixture's results.
 */
#include "cache/HeroCache.h"
#include "data/tables/CampaignTables.h"
#include "screens/routes/battle.h"
#include "tests/battle/line/LineFixture.h"

namespace tarn {
namespace {

using namespace testing;

struct ChapterBattle : test::LineFixture {
    ChapterBattle() : LineFixture("veteran") { command("set levelid 11"); }

    // Looked up on each call, and empty while no chapter screen is open, so a caller must not
    // dereference it after leaving the battle.
    static Handle<UILine> screen() { return UILine::of(FightType::Chapter); }
    void openAndFill() {
        openChapterBattle();
        driver.tap("UILine/Button_battle");
        driver.sent();
    }
};

TEST_F(ChapterBattle, IsArrangedChallengedLeftResumedWonAndReplayed) {
    openChapterBattle();
    driver.wait(0.5);
    openChapterBattle();
    EXPECT_THAT(driver.screens(), Contains("UILine").Times(1));
    // Read before the drag changes the lineup. The array counts from 0 and the editor's panels
    // from 1, so index 1 is the hero in panel 2, who must then fight at position 9.
    const uint64_t moved = g_player.lineupOf().heroid[1];
    const auto centreOf = [&](int slot) {
        return driver.find(fmt::format("LineupEditor/Panel_hero_{}", slot))->worldBounds().center();
    };
    driver.dragBetween(centreOf(2), centreOf(9));
    driver.tap("UILine/Button_challenge");
    EXPECT_THAT(driver.sent(), IsSupersetOf({HasSubstr("LINEUP_SAVE_REQ"), HasSubstr("CHAPTER_CHALLENGE_REQ")}));
    playUntil([] { return screen()->stage().isPlaying(); });
    EXPECT_EQ(screen()->stage().heroAt(9)->look().configid,
              static_cast<int>(HeroCache::getHeroInfo(moved)->configid()));
    EXPECT_FALSE(driver.isShown("UILine/Button_skip"));

    driver.tap("UILine/Button_back");
    EXPECT_FALSE(screen());
    openChapterBattle();
    // Reopening resumes the battle under way instead of offering the lineup again.
    EXPECT_EQ(screen()->phase(), UILine::Phase::Watching);
    // The level has already gone from 11 to 12 although the battle is still being watched, so
    // progress does not wait for the playback to end.
    EXPECT_EQ(g_player.levelid, 12);
    EXPECT_EQ(driver.text("UILine/Text_foename"), g_tab<TAB_Level>(12)->s_Name);

    playToTheResult();
    EXPECT_THAT(results, ElementsAre("UIWin"));
    EXPECT_FALSE(isBattleRunning(FightType::Chapter));

    driver.tap("UIWin/Button_data");
    driver.tap("UIFightData/Button_video");
    driver.until(route::UIFight);
}

TEST_F(ChapterBattle, TheHomeBarLeavesItAndLeadsBackToIt) {
    openAndFill();
    driver.tap("UILine/Button_challenge");
    driver.tap("UIMainHome/Button_btn_func6");
    EXPECT_FALSE(screen());
    driver.tap("UIMainHome/Button_btn_func9");
    playUntil([] { return screen()->stage().isPlaying(); });
    playToTheResult();
    EXPECT_THAT(results, ElementsAre("UIWin"));
}

TEST_F(ChapterBattle, ARefusedChallengeUnlocksTheLineup) {
    openAndFill();
    // The refusal covers one request only: the second tap below goes through without any further
    // command.
    command("refuse CHAPTER_CHALLENGE_REQ 1021");
    driver.tap("UILine/Button_challenge");
    driver.step();
    EXPECT_EQ(screen()->phase(), UILine::Phase::Editing);
    driver.tap("UILine/Button_challenge");
    driver.step();
    EXPECT_EQ(screen()->phase(), UILine::Phase::Watching);
}

TEST_F(ChapterBattle, ABattleWhoseReplyComesAfterLeavingRunsInTheBackground) {
    openAndFill();
    touchFuncCallBack(screen()->widget("Button_challenge"));
    // No step runs between the press and this close, so the reply finds no screen, yet the result
    // must still appear.
    screen()->closeUI();
    playToTheResult();
    EXPECT_THAT(results, ElementsAre("UIWin"));
}

TEST_F(ChapterBattle, AChallengeAtOnceShowsTheLineupOnlyWhenItIsRefused) {
    command("refuse CHAPTER_CHALLENGE_REQ 1021");
    openBattle({.challengeAtOnce = true});
    EXPECT_FALSE(driver.isShown("UILine/Button_challenge"));
    driver.until("UILine/Button_challenge");
    // Closed so that the next opening makes a challenge of its own, this time with no refusal
    // waiting for it.
    screen()->closeUI();

    openBattle({.challengeAtOnce = true});
    playUntil([] { return screen()->stage().isPlaying(); });
}

TEST_F(ChapterBattle, TheLineupEditorIsAScreenOfItsOwnThatNeverFights) {
    int returns = 0;
    openAndFill();
    openLineupEditor(Lineup::kMainType, [&] { ++returns; });
    touchFuncCallBack(screen()->widget("Button_challenge"));
    driver.wait(0.5);
    EXPECT_EQ(screen()->phase(), UILine::Phase::Watching);
    EXPECT_EQ(UILine::of(FightType::LineupOnly)->phase(), UILine::Phase::Editing);

    // Closes the lineup editor but leaves the chapter's own screen, which is watching a battle,
    // open. The editor's return callback does not run when it is closed this way.
    closeBattleScreens(FightType::Chapter);
    EXPECT_FALSE(isBattleScreenOpen(FightType::LineupOnly));
    EXPECT_TRUE(screen());
    EXPECT_EQ(returns, 0);
}

/// The first stage tells its story before the battle and after it; a player reads it through.
struct FirstStage : test::LineFixture {
    // Taps a story on whenever its touch panel is up, before each look at the condition, as an
    // unread story would hold the battle back.
    void readStoriesUntil(const std::function<bool()>& condition) {
        playUntil([&] {
            if (driver.isShown("UIGuideFirst/Panel_touch_2")) driver.tap("UIGuideFirst/Panel_touch_2");
            return condition();
        });
    }
};

TEST_F(FirstStage, TheReinforcementRunsInBeforeTheFirstAction) {
    openChapterBattle();
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    const auto screen = UILine::of(FightType::Chapter);
    readStoriesUntil([&] { return screen->stage().isPlaying(); });

    const std::vector<Warrior>& own = screen->battle()->record->atk.warrior;
    const auto helper = std::ranges::find_if(own, &Warrior::reinforcement);
    // Must stop the test here, because the iterator is dereferenced below and would be invalid if
    // no warrior were a reinforcement.
    ASSERT_NE(helper, own.end());
    EXPECT_TRUE(screen->stage().heroAt(helper->position)->isShown());
    // A positive x means the slot has already come in past the left edge when playback starts.
    EXPECT_GT(screen->stage().field().slot(helper->position).position().x, 0);
    // Another story may follow the battle, so reading goes on until a result is recorded.
    readStoriesUntil([this] { return !results.empty(); });
}

}  // namespace
}  // namespace tarn
